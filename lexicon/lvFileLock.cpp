#include "lexicon/lvFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace glyphora {

std::string LockFileName(const std::string& path) { return path + ".lock"; }

TlvFileLock::TlvFileLock(const std::string& lockFile) {
  Fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (Fd < 0) {
    const int createError = errno;
    // A lock file that exists in a folder we may not write to can still be locked.
    if (createError == EACCES || createError == EROFS) Fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) throw std::runtime_error("Cannot create the lock file " + lockFile + ": " + std::strerror(createError));
  }
  while (::flock(Fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const std::string reason = std::strerror(errno);
    ::close(Fd);
    throw std::runtime_error("Cannot lock " + lockFile + ": " + reason);
  }
}

TlvFileLock::~TlvFileLock() {
  if (Fd >= 0) ::close(Fd);  // closing releases the flock
}

}  // namespace glyphora
