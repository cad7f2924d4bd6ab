/*
 * Runs the video mode manager against a scripted display. The display offers a fixed mode list,
 * counts switches and window placements, and keeps one gamma ramp. Settings live in a temporary
 * per-process folder that is cleared before and after each test. Time comes from the fixture's
 * Clock through a lambda, so tests move it by assignment. The tests cover the filtered mode list,
 * the gamma formula, the fallback for a stored size that is no longer offered, tentative switches
 * with a timed revert, and the restore when the manager is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lvSettingsNames.h"
#include "render/lvGLVideoModeManager.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

// A display that offers a fixed list and records what was asked of it.
class TScriptedDisplay : public TlvDisplay {
 public:
  std::vector<TlvDisplayMode> Offered;
  TlvDisplayMode Screen{1920, 1080, 24, 60};
  TlvDisplayMode Desktop{1920, 1080, 24, 60};
  int Switches = 0, Placements = 0;
  TlvGammaRamp Ramp{};

  std::vector<TlvDisplayMode> Modes() override { return Offered; }
  TlvDisplayMode DesktopMode() override { return Desktop; }
  TlvDisplayMode CurrentMode() override { return Screen; }
  // Only width and height are compared, so 1024x768 at 60 Hz and at 75 Hz both pass.
  bool TestMode(const TlvDisplayMode& m) override {
    for (const auto& o : Offered)
      if (o.Width == m.Width && o.Height == m.Height) return true;
    return false;
  }
  bool SwitchMode(const TlvDisplayMode& m) override {
    if (!TestMode(m)) return false;
    ++Switches;
    // A switched mode always reports 60 Hz.
    Screen = {m.Width, m.Height, m.BitsPerPixel, 60};
    return true;
  }
  void RestoreMode(const TlvDisplayMode& d) override { Screen = d; }
  void PlaceWindow(bool, int, int, int, int) override { ++Placements; }
  bool GetGammaRamp(TlvGammaRamp& r) override {
    r = Ramp;
    return true;
  }
  bool SetGammaRamp(const TlvGammaRamp& r) override {
    Ramp = r;
    return true;
  }
};

class VideoModes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps concurrent runs apart.
    Where.UserFolder = fs::temp_directory_path() / ("glyphora-vm-" + std::to_string(::getpid()));
    Where.MachineFolder = Where.UserFolder / "machine";
    fs::remove_all(Where.UserFolder);
    // Of these six, 320x200 is below 640x480 and the two 1024x768 entries share a size, so the
    // manager keeps four.
    Display.Offered = {{640, 480, 24, 60}, {320, 200, 24, 60}, {1920, 1080, 24, 60}, {1024, 768, 24, 60},
                       {1024, 768, 24, 75}, {1280, 720, 24, 60}};
  }
  void TearDown() override { fs::remove_all(Where.UserFolder); }

  TlvSettingsLocation Where;
  TScriptedDisplay Display;
  uint32_t Clock = 0;
};

TEST_F(VideoModes, OffersEachModeOfAtLeast640x480Once) {
  TlvVideoModeManager m(Display, Where, [&] { return Clock; });
  ASSERT_EQ(m.ModeCount(), 4);
  // The offered order is kept: 640x480, 1920x1080, 1024x768, 1280x720. The current 1920x1080 is
  // index 1.
  EXPECT_EQ(m.ModeText(3), "1280 x 720");
  // An out-of-range index gives empty text and a null mode.
  EXPECT_EQ(m.ModeText(9), "");
  EXPECT_EQ(m.ModeAt(-1), nullptr);
  EXPECT_EQ(m.FindMode(1024, 768), 2);
  EXPECT_EQ(m.FindMode(800, 600), -1);
  EXPECT_EQ(m.CurrentModeIndex(), 1);
  EXPECT_FLOAT_EQ(m.AspectRatio, 1920.0f / 1080.0f);  // the widest mode
}

TEST_F(VideoModes, GammaRampFormula) {
  // A value of 10 is neutral: each entry is its index times 256.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(GammaEntry(i, 10), i * 256);
  // At 0 the exponent is 2, so 255 gives 255 × 255 / 255 × 256 = 65280.
  EXPECT_EQ(GammaEntry(255, 0), 65280);
  EXPECT_EQ(GammaEntry(128, 0), 64 * 256);  // 128 x 128 / 255 = 64.25
  EXPECT_EQ(GammaEntry(100, 20), 255 * 256);  // exponent 0: every entry full
  TlvVideoModeManager m(Display, Where, [&] { return Clock; });
  m.SetGamma(10, 0, 10);
  // Ramp channel 1 takes the second argument, so 0 squares the curve there while channels 0 and 2
  // stay neutral.
  EXPECT_EQ(Display.Ramp[1][128], 64 * 256);
  EXPECT_EQ(Display.Ramp[0][128], 128 * 256);
}

TEST_F(VideoModes, StoredSizeNoLongerOfferedIsReplacedByTheScreenSizeAndWrittenBack) {
  {
    TlvRegistry reg(Where);
    ASSERT_TRUE(reg.OpenKey(settings::VideoAudioKey, true));
    // 800x600 is not among the offered sizes.
    reg.WriteInteger(settings::VideoWidth, 800);
    reg.WriteInteger(settings::VideoHeight, 600);
  }
  std::vector<std::string> told;
  Where.Notices->Sink = [&](const std::string& m) { told.push_back(m); };
  TlvVideoModeManager m(Display, Where, [&] { return Clock; });
  m.SetFullScreen(true);
  // Exactly one notice, naming the stored size that was refused.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("800 x 600"), std::string::npos) << told[0];
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::VideoAudioKey, false));
  EXPECT_EQ(reg.ReadInteger(settings::VideoWidth, 0), 1920);
  EXPECT_EQ(reg.ReadInteger(settings::VideoHeight, 0), 1080);
  // The stored gamma is written back as neutral at the same time.
  EXPECT_EQ(reg.ReadInteger(settings::GammaRed, 0), 10);
  EXPECT_EQ(Display.Switches, 0);  // the screen already has that size
}

TEST_F(VideoModes, AskingForTheCurrentModeChangesNothing) {
  TlvVideoModeManager m(Display, Where, [&] { return Clock; });
  // Set directly, without the checks SetFullScreen makes.
  m.FullScreen = true;
  int placements = Display.Placements;
  m.SetDisplayMode(m.ModeAt(m.FindMode(1920, 1080)), false);
  // Asking for the mode the screen already has neither places the window nor switches.
  EXPECT_EQ(Display.Placements, placements);
  EXPECT_EQ(Display.Switches, 0);
  m.FullScreen = false;
  m.SetDisplayMode(m.ModeAt(m.FindMode(1024, 768)), false);  // windowed: nothing
  EXPECT_EQ(Display.Switches, 0);
}

TEST_F(VideoModes, TentativeSwitchRevertsAfterTenSecondsUnlessSaved) {
  {
    TlvRegistry reg(Where);
    ASSERT_TRUE(reg.OpenKey(settings::VideoAudioKey, true));
    reg.WriteInteger(settings::VideoWidth, 1920);
    reg.WriteInteger(settings::VideoHeight, 1080);
  }
  TlvVideoModeManager m(Display, Where, [&] { return Clock; });
  m.SetFullScreen(true);
  // True makes the switch tentative.
  m.SetDisplayMode(m.ModeAt(m.FindMode(1024, 768)), true);
  EXPECT_EQ(Display.Screen.Width, 1024);
  EXPECT_EQ(m.ModeWidth, 1920);  // a tentative mode is not recorded
  Clock = 9999;
  m.Poll();
  EXPECT_EQ(Display.Screen.Width, 1024);
  Clock = 10000;
  m.Poll();
  // The revert comes at 10000, ten seconds after the switch at 0, and restores the stored 1920
  // width. At 9999 nothing happened yet.
  EXPECT_EQ(Display.Screen.Width, 1920);
  EXPECT_FALSE(m.RevertDeadline.has_value());

  m.SetDisplayMode(m.ModeAt(m.FindMode(1280, 720)), true);
  // Saving before the deadline records 1280x720 as the stored mode, so the later poll keeps it.
  m.SaveSettings();
  Clock = 30000;
  m.Poll();
  EXPECT_EQ(Display.Screen.Width, 1280);  // saved in time: the stored mode is the new one
}

TEST_F(VideoModes, DestroyingRestoresTheDesktopAndItsRamp) {
  // A marker entry, to see that the original ramp is put back.
  Display.Ramp[0][5] = 1234;
  {
    TlvVideoModeManager m(Display, Where, [&] { return Clock; });
    m.SetFullScreen(true);
    m.SetDisplayMode(m.ModeAt(m.FindMode(1024, 768)), false);
    m.SetGamma(3, 3, 3);
    EXPECT_NE(Display.Ramp[0][5], 1234);
  }
  // Leaving the scope destroys the manager. The screen returns to the desktop mode and the ramp to
  // its saved entries.
  EXPECT_EQ(Display.Screen.Width, 1920);
  EXPECT_EQ(Display.Ramp[0][5], 1234);
}

}  // namespace
}  // namespace glyphora
