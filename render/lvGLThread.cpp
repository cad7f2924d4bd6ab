/*
 * Runs the frame pacer's loop on its own thread. Each pass hands OnFrame to Synchronize, times it,
 * records the time, sleeps for what is left of the period and updates the frames-per-second
 * window. RecordFrame and CountFrame hold the statistics and are public, so they can also be
 * driven directly. FrameTimes is shared with ClearHistory under HistoryLock.
 */
#include "render/lvGLThread.h"

#include <chrono>
#include <cmath>

#include "platform/lvSettingsNames.h"

namespace glyphora {

TGLThread::TGLThread(bool createSuspended, std::function<void()> onFrame, TSynchronize synchronize, int maxFps,
                     std::function<uint32_t()> tickCount)
    : MaxFps(maxFps > 0 ? maxFps : settings::MaxFpsDefault),
      OnFrame(std::move(onFrame)),
      Synchronize(std::move(synchronize)),
      Ticks(std::move(tickCount)) {
  if (!createSuspended) Resume();
}

TGLThread::~TGLThread() {
  Terminate();
  Join();
}

int TGLThread::ReadMaxFps(const TlvSettingsLocation& settings) {
  TlvRegistry reg(settings);
  int fps = settings::MaxFpsDefault;
  if (reg.OpenKey(settings::RootKey, false)) fps = reg.ReadInteger(settings::MaxFps, fps);
  return fps;
}

int TGLThread::FramePeriod(int maxFps) {
  if (maxFps <= 0) maxFps = settings::MaxFpsDefault;
  // Adds 0.5 before rounding, so 60 fps gives 16.67 + 0.5 = 17.17, which becomes 17 ms.
  return static_cast<int>(std::lrint(1000.0 / maxFps + 0.5));
}

void TGLThread::Resume() {
  // The exchange lets only the first call start a thread; every later call returns at once.
  if (Started.exchange(true)) return;
  Thread = std::thread([this] { Run(); });
}

void TGLThread::Terminate() { Stop = true; }

void TGLThread::Join() {
  // The join is skipped when called from the loop's own thread, because a thread cannot join
  // itself.
  if (Thread.joinable() && Thread.get_id() != std::this_thread::get_id()) Thread.join();
}

void TGLThread::ClearHistory() {
  std::lock_guard<std::mutex> g(HistoryLock);
  FrameTimes.clear();
}

int TGLThread::RecordFrame(int drawMs) {
  {
    std::lock_guard<std::mutex> g(HistoryLock);
    FrameTimes.push_back(drawMs);
    if (FrameTimes.size() > 50) FrameTimes.pop_front();
    long sum = 0;
    for (int t : FrameTimes) sum += t;
    AverageDrawTime = static_cast<float>(sum) / static_cast<float>(FrameTimes.size());
  }
  if (Unthrottled) {
    SleepTime = 0;
    IdleTime = 0;
  } else {
    // SleepTime goes negative when drawing overruns the period: at 30 fps a 40 ms frame gives 34 -
    // 40 = -6, and the function returns 0.
    SleepTime = FramePeriod(MaxFps) - drawMs;
    IdleTime = 1000.0f / static_cast<float>(MaxFps) - AverageDrawTime;
  }
  int sleep = SleepTime;
  return sleep > 0 && sleep < 1000 ? sleep : 0;
}

void TGLThread::CountFrame(uint32_t t0, uint32_t now) {
  ++Count;
  // The signed difference keeps this comparison right across a wrap of the 32-bit tick counter.
  if (static_cast<int32_t>(t0 - WindowStart) > 1000) {
    FramesPerSecond = static_cast<float>(Count) * 1000.0f / static_cast<float>(t0 - WindowStart);
    Count = 0;
    WindowStart = now;
  }
}

void TGLThread::Run() {
  WindowStart = Ticks();
  Count = 0;
  while (!Stop) {
    uint32_t t0 = Ticks();
    auto start = std::chrono::steady_clock::now();
    // A false from Synchronize ends the loop even if Terminate was never called.
    if (OnFrame && !Synchronize(OnFrame)) break;
    auto spent = std::chrono::steady_clock::now() - start;
    if (KeepDrawTimes) DrawTimesUs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(spent).count());
    int sleep = RecordFrame(static_cast<int>(Ticks() - t0));
    if (sleep > 0 && !Stop) std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
    CountFrame(t0, Ticks());
  }
}

}  // namespace glyphora
