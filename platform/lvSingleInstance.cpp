/*
 * Keeps one copy per user: the first takes an exclusive, non-blocking flock on a lock file and
 * listens on a Unix socket beside it, and a later copy fails the flock and connects to that socket
 * in SignalFirst, which the holder notices in PollRaiseRequest.
 */
#include "platform/lvSingleInstance.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace glyphora {

namespace {

sockaddr_un Address(const std::filesystem::path& p) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // The zeroed address and the limit one below the buffer keep the path terminated; a longer path
  // is cut short.
  std::strncpy(a.sun_path, p.c_str(), sizeof(a.sun_path) - 1);
  return a;
}

}  // namespace

TlvSingleInstance::TlvSingleInstance(const std::string& name, const std::filesystem::path& folder) {
  std::filesystem::path dir = folder;
  if (dir.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    dir = runtime && *runtime ? runtime : "/tmp";
  }
  // Name "app" with uid 1000 gives "app.1000.lock" and "app.1000.sock", one pair per user.
  std::string base = name + "." + std::to_string(::getuid());
  LockPath = dir / (base + ".lock");
  SocketPath = dir / (base + ".sock");
  int fd = ::open(LockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;  // no lock possible: behave as the first copy without one
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  LockFd = fd;
  ::unlink(SocketPath.c_str());
  ListenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un a = Address(SocketPath);
  if (ListenFd >= 0 && (::bind(ListenFd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(ListenFd, 4) != 0)) {
    ::close(ListenFd);
    ListenFd = -1;
  }
}

TlvSingleInstance::~TlvSingleInstance() {
  if (ListenFd >= 0) {
    ::close(ListenFd);
    ::unlink(SocketPath.c_str());
  }
  if (LockFd >= 0) ::close(LockFd);
}

bool TlvSingleInstance::SignalFirst() {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un a = Address(SocketPath);
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && ::write(fd, "raise\n", 6) == 6;
  ::close(fd);
  return ok;
}

bool TlvSingleInstance::PollRaiseRequest() {
  if (ListenFd < 0) return false;
  bool asked = false;
  for (;;) {
    // The socket is non-blocking, so accept4 fails once no connection waits and the loop ends; the
    // sent text is never read, and each connection counts only as a request.
    int c = ::accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) break;
    asked = true;
    ::close(c);
  }
  return asked;
}

}  // namespace glyphora
