#pragma once
// An exclusive lock on a file, taken through a lock file beside it, so that edits by
// several programs (or several lexicon objects of one program) of the same file happen
// one after the other. The lock is an advisory flock on "NAME.lock":
//   TlvFileLock lock(LockFileName("Lexicons/EN.lex"));   // waits for "Lexicons/EN.lex.lock"
//   ... read, change and rewrite Lexicons/EN.lex ...
// and it is released when the object goes. The lock file itself stays: removing it
// would let two programs lock two different files of the same name.

#include <string>

namespace glyphora {

// "Lexicons/EN.lex" -> "Lexicons/EN.lex.lock".
std::string LockFileName(const std::string& path);

class TlvFileLock {
 public:
  // Waits until the lock is ours. Creates the lock file when it is missing; throws
  // std::runtime_error naming the lock file and the reason when it can be neither
  // created nor opened ("... EN.lex.lock: Permission denied").
  explicit TlvFileLock(const std::string& lockFile);
  ~TlvFileLock();
  TlvFileLock(const TlvFileLock&) = delete;
  TlvFileLock& operator=(const TlvFileLock&) = delete;

 private:
  int Fd = -1;
};

}  // namespace glyphora
