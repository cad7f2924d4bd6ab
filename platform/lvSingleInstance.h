#pragma once
// One running copy per user: the first copy holds a lock file and listens on a local
// socket beside it; a second copy finds the lock taken, asks the first through the
// socket to bring its window forward, and ends. Files live in $XDG_RUNTIME_DIR (else
// /tmp) as "Glyphora 3D - Quillmere Software.<uid>.lock" and ".sock".

#include <filesystem>
#include <string>

namespace glyphora {

class TlvSingleInstance {
 public:
  // Takes the lock when free. folder: where the lock and socket live (tests pass
  // their own); empty means the default above.
  TlvSingleInstance(const std::string& name, const std::filesystem::path& folder = {});
  ~TlvSingleInstance();
  TlvSingleInstance(const TlvSingleInstance&) = delete;
  TlvSingleInstance& operator=(const TlvSingleInstance&) = delete;

  // True when this copy is the first one.
  bool First() const { return LockFd >= 0; }
  // Second copy: asks the first one to come forward; true when it answered.
  bool SignalFirst();
  // First copy: true when another copy has asked since the last call (never blocks).
  bool PollRaiseRequest();

 private:
  std::filesystem::path LockPath, SocketPath;
  int LockFd = -1;
  int ListenFd = -1;
};

}  // namespace glyphora
