/*
 * Checks TGLThread's frame timing and the watch hand angles. Most tests build the thread with
 * first argument true and a synchronise function that only returns true, feed durations or
 * timestamps straight into RecordFrame or CountFrame, and read its public counters. One test
 * builds it with false and counts frames made through the synchronise function.
 */
#include <gtest/gtest.h>

#include "render/lvGLThread.h"
#include "render/lvGLWatch.h"

namespace glyphora {
namespace {


TEST(FramePacing, PeriodsRoundHalvesToEven) {
  // The values fit 1000 / fps + 0.5 rounded to the nearest, halves to even. For 30, that is 33.83,
  // giving 34; for 50, exactly 20.5, giving 20.
  EXPECT_EQ(TGLThread::FramePeriod(30), 34);
  EXPECT_EQ(TGLThread::FramePeriod(50), 20);  // 20.5 -> 20
  EXPECT_EQ(TGLThread::FramePeriod(60), 17);
  EXPECT_EQ(TGLThread::FramePeriod(0), 34);   // 0 counts as the default 30
}

TEST(FramePacing, SleepIsTheRestOfThePeriod) {
  TGLThread t(true, nullptr, [](const std::function<void()>&) { return true; }, 30, [] { return 0u; });
  // At 30 fps the period is 34, so a 10 ms frame leaves 24 ms of sleep.
  EXPECT_EQ(t.RecordFrame(10), 24);
  EXPECT_EQ(t.RecordFrame(40), 0);  // a 40 ms frame sleeps not at all
  // A 40 ms frame overruns the 34 ms period by 6. The returned sleep stops at 0, while SleepTime
  // keeps the -6.
  EXPECT_EQ(t.SleepTime, -6);
  EXPECT_FLOAT_EQ(t.AverageDrawTime, 25.0f);  // only the frames seen
  // IdleTime is the ideal period 33.33 minus the average draw time 25.
  EXPECT_NEAR(t.IdleTime, 1000.0f / 30 - 25.0f, 1e-4);
  t.Unthrottled = true;
  EXPECT_EQ(t.RecordFrame(5), 0);
  // When unthrottled, no frame sleeps and idle time reads 0.
  EXPECT_EQ(t.IdleTime, 0.0f);
}

TEST(FramePacing, HistoryKeepsTheLastFiftyFrames) {
  TGLThread t(true, nullptr, [](const std::function<void()>&) { return true; }, 30, [] { return 0u; });
  // The ten 1000 ms frames fall out of the 50-frame history, so only 10 ms frames remain in the
  // average.
  for (int i = 0; i < 60; ++i) t.RecordFrame(i < 10 ? 1000 : 10);
  EXPECT_EQ(t.FrameTimes.size(), 50u);
  EXPECT_FLOAT_EQ(t.AverageDrawTime, 10.0f);
  t.ClearHistory();
  EXPECT_TRUE(t.FrameTimes.empty());
}

TEST(FramePacing, FramesPerSecondWaitsForAFullSecond) {
  TGLThread t(true, nullptr, [](const std::function<void()>&) { return true; }, 30, [] { return 0u; });
  // There are 26 calls, at 0, 40, …, 1000. Even at exactly 1000 ms after the first, the rate stays
  // 0, so the window must exceed a full second.
  for (uint32_t ms = 0; ms <= 1000; ms += 40) t.CountFrame(ms, ms);
  EXPECT_EQ(t.FramesPerSecond, 0.0f);
  t.CountFrame(1040, 1040);  // 27 frames in a window of 1040 ms
  EXPECT_NEAR(t.FramesPerSecond, 27 * 1000.0f / 1040, 1e-3);
}

TEST(FramePacing, RunningThreadCallsTheFrameThroughSynchronize) {
  std::atomic<int> frames{0}, synced{0};
  TGLThread t(false, [&] { ++frames; },
              [&](const std::function<void()>& fn) {
                ++synced;
                fn();
                return true;
              },
              1000, [] { return 0u; });
  while (frames < 5) std::this_thread::yield();
  // Terminate asks the loop to stop, and Join waits for it, before the counts are compared.
  t.Terminate();
  t.Join();
  // Equal counts mean every frame ran inside the synchronise function.
  EXPECT_EQ(frames.load(), synced.load());
}

TEST(Watch, HandsAtHalfPastTen) {
  std::tm t{};
  t.tm_hour = 10;
  t.tm_min = 30;
  t.tm_sec = 0;
  t.tm_mday = 31;
  t.tm_wday = 0;  // Sunday
  // The angles are negative degrees and fit these values: hour -(10 + 30/60) x 30 = -315, minute
  // -30 x 6 = -180, day -31 x 360/31 = -360. Sunday, weekday 0, gives 0.
  TWatchHands h = WatchHandAngles(t);
  EXPECT_FLOAT_EQ(h.Hour, -315.0f);
  EXPECT_FLOAT_EQ(h.Minute, -180.0f);
  EXPECT_FLOAT_EQ(h.Second, 0.0f);
  EXPECT_FLOAT_EQ(h.Day, -360.0f);
  EXPECT_FLOAT_EQ(h.WeekDay, 0.0f);
}

}  // namespace
}  // namespace glyphora
