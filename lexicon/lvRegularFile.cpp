/*
 * Checks and reads files that must be regular. Both entry points classify a stat result through
 * one helper. ReadRegularFile tests type and size on the descriptor it has already opened, so the
 * tests concern the very file that is read, and it restores blocking reads only after those tests
 * pass.
 */
#include "lexicon/lvRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace glyphora {

namespace {

std::string KindProblem(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "is a directory";
  return "is not a regular file";
}

std::string TooLarge(std::size_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

std::string RegularFileProblem(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file passes.
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  return KindProblem(st);
}

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  auto fail = [&](const std::string& why) { throw EFileReadError(path, why); };
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(std::strerror(errno));
  // Closes the descriptor on every exit, including the exceptions thrown by fail.
  struct Closer {
    int Fd;
    ~Closer() { ::close(Fd); }
  } closer{fd};
  struct stat st {};
  // fstat on the open descriptor rather than the path, so the checks apply to the opened file
  // itself.
  if (::fstat(fd, &st) != 0) fail(std::strerror(errno));
  if (std::string kind = KindProblem(st); !kind.empty()) fail(kind);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) fail(TooLarge(maxBytes));
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A read interrupted by a signal is retried.
      if (errno == EINTR) continue;
      fail(std::strerror(errno));
    }
    if (n == 0) break;
    // A file that grows past maxBytes while it is being read is refused too, so the result never
    // exceeds maxBytes.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) fail(TooLarge(maxBytes));  // it grew meanwhile
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return data;
}

}  // namespace glyphora
