#include "book/lvBookBoardWork.h"

#include <cassert>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace glyphora {

void TlvBookBoardWork::Start(std::function<void()> job) {
  assert(!Running() && "TlvBookBoardWork::Start: one job at a time; Wait for the last one first");
  DoneFlag = false;
  Thread = std::thread([this, job = std::move(job)] {
#ifdef __linux__
    // The frames come first: on a machine of two cores the search shares them with the
    // drawing, which must not wait for it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    job();
    DoneFlag = true;
  });
}

void TlvBookBoardWork::Wait() {
  if (Thread.joinable()) Thread.join();
}

}  // namespace glyphora
