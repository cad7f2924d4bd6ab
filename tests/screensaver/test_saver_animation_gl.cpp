// The logo animation in a window of the test's own under a real OpenGL context (Xvfb in
// ./test.sh): the first tick draws nothing, the clock times the motion, and the two
// settings decide what besides the logo is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "platform/lvImageFiles.h"
#include "render/lvGLReadFrame.h"
#include "resources/SaverResources.h"
#include "screensaver/scrQuillmereSoftware.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 480, kHeight = 270;

class LogoAnimationGL : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./test.sh runs these under Xvfb)";
    Session = std::make_unique<TlvSdlSession>();
    ASSERT_TRUE(Session->Ok()) << Session->Error();
    Window = std::make_unique<TlvWindow>("test", kWidth, kHeight);
    Saver = std::make_unique<TscrSaverWindow>(*Window);
    Saver->BeforeSwap = [this] {
      ++Swaps;
      Shot = ReadBackBuffer(kWidth, kHeight);
    };
    Where.UserFolder = fs::temp_directory_path() / ("glyphora-saver-gl-" + std::to_string(::getpid()));
  }
  void TearDown() override {
    if (Animation && Saver) Animation->DoneAnimation(*Saver);
    Animation.reset();
    Saver.reset();
    Window.reset();
    Session.reset();
    if (!Where.UserFolder.empty()) fs::remove_all(Where.UserFolder);
  }
  void Start(int stepMs, bool background, bool dateTime) {
    std::tm at{};
    at.tm_year = 124;
    at.tm_mon = 2;
    at.tm_mday = 5;
    at.tm_hour = 15;
    at.tm_isdst = -1;
    Animation = std::make_unique<TscrLogoAnimation>(TscrAnimationSetup{
        Resources, Fonts, Where, background, dateTime, FixedClock(stepMs, at), 1, "C"});
    Animation->InitAnimation(*Saver);
    ASSERT_TRUE(Animation->Ready);
  }
  // How many pixels of a rectangle are near a colour (R, G, B).
  int Near(int x0, int y0, int w, int h, int r, int g, int b, int within) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* p = Shot.Pixel(x, y);
        n += std::abs(p[2] - r) <= within && std::abs(p[1] - g) <= within && std::abs(p[0] - b) <= within;
      }
    return n;
  }

  std::unique_ptr<TlvSdlSession> Session;
  std::unique_ptr<TlvWindow> Window;
  std::unique_ptr<TscrSaverWindow> Saver;
  std::unique_ptr<TscrLogoAnimation> Animation;
  TlvResources Resources{SaverResources()};
  TlvFontRenderer Fonts;
  TlvSettingsLocation Where;
  int Swaps = 0;
  TlvBitmap Shot;
};

TEST_F(LogoAnimationGL, TheFirstTickDrawsNothingAndATwoSecondPauseAdvancesFiftyDegrees) {
  Start(2000, false, false);
  EXPECT_EQ(Animation->Motion.Angle, 0);
  Animation->DrawAnimationFrame(*Saver);
  EXPECT_EQ(Swaps, 0);
  EXPECT_NE(Animation->Motion.LastTick, 0u);
  EXPECT_EQ(Animation->Motion.Angle, 0);
  Animation->DrawAnimationFrame(*Saver);
  EXPECT_EQ(Swaps, 1);
  EXPECT_FLOAT_EQ(Animation->Motion.Angle, 50);
  Animation->DrawAnimationFrame(*Saver);
  EXPECT_FLOAT_EQ(Animation->Motion.Angle, 100);
}

TEST_F(LogoAnimationGL, WithBothSettingsOffOnlyTheLogoIsDrawnOnTheClearColour) {
  Start(40, false, false);
  Animation->DrawAnimationFrame(*Saver);
  Animation->DrawAnimationFrame(*Saver);
  ASSERT_EQ(Swaps, 1);
  SavePng(Shot, "saver_logo_only.png");
  // The clear colour (0.1, 0.1, 0.2) everywhere but the middle, where the emblem is.
  EXPECT_EQ(Near(0, 0, kWidth, 60, 26, 26, 51, 1), kWidth * 60);
  EXPECT_EQ(Near(0, kHeight - 60, kWidth, 60, 26, 26, 51, 1), kWidth * 60);
  const int middle = 120 * 120 - Near(kWidth / 2 - 60, kHeight / 2 - 60, 120, 120, 26, 26, 51, 1);
  EXPECT_GT(middle, 2000) << "no emblem";
}

TEST_F(LogoAnimationGL, TheBackgroundFillsTheWindowAndTheCornerShowsDayDateAndTime) {
  Start(1000, true, true);
  for (int i = 0; i < 12; ++i) Animation->DrawAnimationFrame(*Saver);  // 275 degrees: faded in
  ASSERT_FALSE(Animation->Motion.BackgroundFadeIn);
  SavePng(Shot, "saver_background_date.png");
  EXPECT_LT(Near(0, 0, kWidth, 40, 26, 26, 51, 1), kWidth * 40 / 20) << "the disc covers the clear colour";
  // Text in the label colour (160, 160, 192) in the lower left, three lines high.
  EXPECT_GT(Near(0, kHeight - 3 * kHeight / 32, kWidth / 4, 3 * kHeight / 32, 160, 160, 192, 40), 40);
  EXPECT_EQ(Near(kWidth - 60, kHeight - 30, 60, 30, 160, 160, 192, 12), 0) << "nothing in the lower right";
}

}  // namespace
}  // namespace glyphora
