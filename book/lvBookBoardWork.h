#pragma once
// One piece of the solver's work on a thread of its own: the page starts it, asks once
// a frame whether it has ended, and may cancel it. Only one runs at a time; whatever
// the job touches belongs to it until Done is true (or Wait has returned).

#include <atomic>
#include <functional>
#include <thread>

namespace glyphora {

class TlvBookBoardWork {
 public:
  TlvBookBoardWork() = default;
  ~TlvBookBoardWork() { Wait(); }
  TlvBookBoardWork(const TlvBookBoardWork&) = delete;
  TlvBookBoardWork& operator=(const TlvBookBoardWork&) = delete;

  void Start(std::function<void()> job);
  bool Running() const { return Thread.joinable(); }
  bool Done() const { return DoneFlag.load(); }
  void Wait();  // joins a started job

 private:
  std::thread Thread;
  std::atomic<bool> DoneFlag{false};
};

}  // namespace glyphora
