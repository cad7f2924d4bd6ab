// The logo's clock-timed motion, the background disc, and the clocks and texts of the
// corner: no display needed.
#include <gtest/gtest.h>

#include <cmath>

#include "screensaver/scrClock.h"
#include "screensaver/scrLogoMotion.h"

namespace glyphora {
namespace {

TEST(LogoMotion, APauseOfTwoSecondsAdvancesFiftyDegrees) {
  TscrLogoMotion m;
  m.Angle = 100;
  m.Advance(2000);
  EXPECT_FLOAT_EQ(m.Angle, 150);
  m.Advance(39);  // less than a fortieth of a second still counts
  EXPECT_NEAR(m.Angle, 150.975f, 1e-4);
}

TEST(LogoMotion, PhasesAlternateAtSevenHundredTwentyAndEachOrbitTurnsTheOtherWay) {
  TscrLogoMotion m;
  m.Clockwise = true;
  m.Angle = 719;
  m.Advance(80);  // 2 degrees: 721 -> 1, the orbit begins, the other way round
  EXPECT_FLOAT_EQ(m.Angle, 1);
  EXPECT_TRUE(m.OrbitMode);
  EXPECT_FALSE(m.Clockwise);
  m.Angle = 719;
  m.Advance(40);  // exactly 720: back to tumbling, the direction kept
  EXPECT_FLOAT_EQ(m.Angle, 0);
  EXPECT_FALSE(m.OrbitMode);
  EXPECT_FALSE(m.Clockwise);
  m.Angle = 719;
  m.Advance(40);
  EXPECT_TRUE(m.OrbitMode);
  EXPECT_TRUE(m.Clockwise);
  // 28.8 s of 25 degrees a second make one phase.
  TscrLogoMotion t;
  for (int i = 0; i < 28; ++i) t.Advance(1000);
  EXPECT_FALSE(t.OrbitMode);
  t.Advance(800);
  EXPECT_TRUE(t.OrbitMode);
}

TEST(LogoMotion, TheEye) {
  TscrLogoMotion m;
  m.Angle = 0;
  TVector3 e = m.Eye();
  EXPECT_FLOAT_EQ(e.X, 0);
  EXPECT_FLOAT_EQ(e.Y, 0);
  EXPECT_FLOAT_EQ(e.Z, 35);
  m.Angle = 300;  // tumbling: the eye stays
  EXPECT_FLOAT_EQ(m.Eye().Z, 35);
  m.OrbitMode = true;
  m.Clockwise = true;
  m.Angle = 180;  // h = 90 degrees: beside the emblem, above it when clockwise
  e = m.Eye();
  EXPECT_NEAR(e.X, -20, 1e-4);
  EXPECT_NEAR(e.Y, 20, 1e-4);
  EXPECT_NEAR(e.Z, 0, 1e-4);
  m.Clockwise = false;
  EXPECT_NEAR(m.Eye().Y, -20, 1e-4);
  m.Angle = 360;  // h = 180: behind
  EXPECT_NEAR(m.Eye().Z, -35, 1e-4);
}

TEST(LogoMotion, TheBackgroundFadesInOnceThenStaysAtEightyFivePercent) {
  TscrLogoMotion m;
  m.Angle = 0;
  EXPECT_FLOAT_EQ(m.BackgroundBrightness(), 0);
  m.Angle = 120;  // sin 30 degrees
  EXPECT_NEAR(m.BackgroundBrightness(), 0.5f, 1e-5);
  EXPECT_TRUE(m.BackgroundFadeIn);
  m.Angle = 233;  // sin 58.25 degrees: just over 0.849 ends it
  EXPECT_GT(m.BackgroundBrightness(), 0.849f);
  EXPECT_FALSE(m.BackgroundFadeIn);
  m.Angle = 10;
  EXPECT_FLOAT_EQ(m.BackgroundBrightness(), 0.85f);
}

TEST(LogoMotion, TheDiscCoversTheSquareFromItsCentre) {
  float x = 0, y = 0;
  for (int j = 0; j < kDiscPoints; j += 37) {
    DiscPoint(0, j, x, y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
  }
  DiscPoint(1, 0, x, y);
  EXPECT_NEAR(x, 0.5f + 1 / 1.414f, 1e-6);
  EXPECT_NEAR(y, 0.5f, 1e-6);
  DiscPoint(1, 32, x, y);  // 45 degrees: the square's corner (1, 1)
  EXPECT_NEAR(x, 1.0f, 2e-4);
  EXPECT_NEAR(y, 1.0f, 2e-4);
  float x256 = 0, y256 = 0;
  DiscPoint(1, 0, x, y);
  DiscPoint(1, 256, x256, y256);  // the ring closes
  EXPECT_NEAR(x, x256, 1e-5);
  EXPECT_NEAR(y, y256, 1e-5);
}

std::tm At(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_isdst = -1;
  std::mktime(&t);
  return t;
}

TEST(ClockTexts, DayDateAndTimeEachBeginWithABlank) {
  TscrClockTexts texts("C");
  struct TCase {
    std::tm T;
    const char *Day, *Date, *Time;
  };
  const TCase cases[] = {
      {At(2024, 3, 5, 15, 7, 9), " Tuesday", " 05 March 2024", " 3:07:09 pm"},
      {At(2023, 12, 31, 0, 0, 0), " Sunday", " 31 December 2023", " 12:00:00 am"},
      {At(2024, 1, 1, 12, 30, 59), " Monday", " 01 January 2024", " 12:30:59 pm"},
      {At(2024, 7, 4, 11, 59, 5), " Thursday", " 04 July 2024", " 11:59:05 am"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(texts.Day(c.T), c.Day);
    EXPECT_EQ(texts.Date(c.T), c.Date);
    EXPECT_EQ(texts.Time(c.T), c.Time);
  }
}

TEST(ClockTexts, AFixedClockMovesByItsStepAndCarriesTheTimeShown) {
  TscrClock c = FixedClock(400, At(2024, 3, 5, 23, 59, 59));
  const uint32_t first = c.Ticks();
  EXPECT_NE(first, 0u);
  EXPECT_EQ(c.Ticks() - first, 400u);
  EXPECT_EQ(c.Now().tm_sec, 59);
  c.Ticks();
  c.Ticks();  // 1.6 s after the clock began: the next day
  const std::tm t = c.Now();
  EXPECT_EQ(t.tm_mday, 6);
  EXPECT_EQ(t.tm_hour, 0);
  EXPECT_EQ(t.tm_sec, 0);
}

}  // namespace
}  // namespace glyphora
