#include "book/lvBookBoardWork.h"

#include <cassert>

namespace glyphora {

void TlvBookBoardWork::Start(std::function<void()> job) {
  assert(!Running() && "TlvBookBoardWork::Start: one job at a time; Wait for the last one first");
  DoneFlag = false;
  Thread = std::thread([this, job = std::move(job)] {
    job();
    DoneFlag = true;
  });
}

void TlvBookBoardWork::Wait() {
  if (Thread.joinable()) Thread.join();
}

}  // namespace glyphora
