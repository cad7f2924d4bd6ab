#pragma once
// The frame pacer: a background thread that draws nothing itself. Each period it
// has the main thread run the frame callback (and waits for it), measures the draw
// time, keeps statistics and sleeps the rest of the period.
//
// Period = round(1000 / MaxFps) ms, halves to even: 30 fps -> 34 ms, 50 fps -> 20 ms.
// A "Max fps" of 0 or less counts as 30.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/lvRegistry.h"

namespace glyphora {

class TGLThread {
 public:
  // Runs the callback on the main thread and waits; false when that is no longer possible.
  using TSynchronize = std::function<bool(const std::function<void()>&)>;

  TGLThread(bool createSuspended, std::function<void()> onFrame, TSynchronize synchronize, int maxFps,
            std::function<uint32_t()> tickCount);
  ~TGLThread();  // terminates and joins
  TGLThread(const TGLThread&) = delete;
  TGLThread& operator=(const TGLThread&) = delete;

  // "Max fps" from the program's root key (opened without creating), default 30.
  static int ReadMaxFps(const TlvSettingsLocation& settings);
  static int FramePeriod(int maxFps);

  void Resume();
  // The loop ends before its next frame.
  void Terminate();
  void Join();
  bool Terminated() const { return Stop; }
  void ClearHistory();

  // One measured frame of D ms: appends to FrameTimes (at most 50), updates the mean,
  // SleepTime and IdleTime; returns the ms to sleep (0 when none).
  int RecordFrame(int drawMs);
  // Frame-rate window: counts the frame that started at t0 and closes the window once
  // more than 1000 ms have passed since it opened at windowStart.
  void CountFrame(uint32_t t0, uint32_t now);

  std::deque<int> FrameTimes;
  std::atomic<float> AverageDrawTime{0};
  std::atomic<float> FramesPerSecond{0};
  std::atomic<int> SleepTime{0};
  std::atomic<float> IdleTime{0};
  int MaxFps = 30;
  std::function<void()> OnFrame;
  std::atomic<bool> Unthrottled{false};
  // Every draw time in microseconds while KeepDrawTimes is set (the speed report).
  std::atomic<bool> KeepDrawTimes{false};
  std::vector<int64_t> DrawTimesUs;

 private:
  void Run();
  TSynchronize Synchronize;
  std::function<uint32_t()> Ticks;
  std::atomic<bool> Stop{false};
  std::atomic<bool> Started{false};
  std::mutex HistoryLock;
  uint32_t WindowStart = 0;
  int Count = 0;
  std::thread Thread;
};

}  // namespace glyphora
