#pragma once
// Reading a whole input file that must be an ordinary file of bounded size. A FIFO, a
// device or a directory is refused without waiting on it or reading from it, and a
// file larger than the caller's limit is refused before it is read:
//   ReadRegularFile("/dev/zero", 4096)  -> throws "/dev/zero: is not a regular file"
//   ReadRegularFile("Lexicons", 4096)   -> throws "Lexicons: is a directory"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace glyphora {

// "PATH: reason"; Reason alone for callers that word the message themselves.
class EFileReadError : public std::runtime_error {
 public:
  EFileReadError(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), Reason(reason) {}
  std::string Reason;
};

// Empty when `path` names a regular file; else why not: "is a directory", "is not a
// regular file", or the system's reason ("No such file or directory").
std::string RegularFileProblem(const std::string& path);

// The file's bytes. Throws EFileReadError for what is not a regular file, a file of more
// than `maxBytes` bytes, or a read error.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace glyphora
