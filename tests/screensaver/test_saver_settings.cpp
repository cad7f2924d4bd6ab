// The saver's two settings and the settings dialog without its window: the boxes come
// from the settings, OK stores them, Cancel stores nothing, and the dialog is dragged
// but never off the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/lvEvents.h"
#include "resources/SaverResources.h"
#include "screensaver/scrConfigure.h"
#include "screensaver/scrSettings.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, named from the process id and the test name, so tests
// and parallel runs share no settings file.
class SaverSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("glyphora-saver-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing the folder first clears whatever an earlier run with the same id and name left
    // behind.
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    Where.UserFolder = Dir;
    Where.MachineFolder = Dir / "machine";
    // Notices are gathered as lines, so a test can require none at all, or one that names the
    // file's path.
    Where.Notices->Sink = [this](const std::string& line) { Notices += line + "\n"; };
  }
  void TearDown() override { fs::remove_all(Dir); }
  fs::path File() const { return Dir / "Quillmere Software" / "Quillmere Software.conf"; }
  void Write(const std::string& text) {
    fs::create_directories(File().parent_path());
    std::ofstream(File()) << text;
  }
  std::string Read() const {
    std::ifstream in(File());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // A click on the middle of a control of the dialog.
  static void Click(TfrmConfigure& d, const TscrRect& r) {
    // The last two arguments are the pointer's screen position, which matters only for dragging; a
    // press on a control does not drag.
    d.MouseDown(r.Left + r.Width / 2, r.Top + r.Height / 2, 0, 0);
    d.MouseUp(r.Left + r.Width / 2, r.Top + r.Height / 2);
  }

  fs::path Dir;
  TlvSettingsLocation Where;
  std::string Notices;
  TlvResources Resources{SaverResources()};
  TlvFontRenderer Fonts;
};

TEST_F(SaverSettings, BothDefaultToTrueAndAreReadFromTheSaversSection) {
  TscrSettings s = LoadSettings(Where);
  EXPECT_TRUE(s.ShowBackground);
  EXPECT_TRUE(s.ShowDateTime);
  EXPECT_FALSE(fs::exists(File())) << "reading creates nothing";
  // Only the "Quillmere Software" section counts, so the 0 under [Glyphora3D] leaves
  // ShowBackground at its default.
  Write("[Glyphora3D]\nscrShowBackground = bool:0\n[Quillmere Software]\nscrShowDateTime = bool:0\n");
  s = LoadSettings(Where);
  EXPECT_TRUE(s.ShowBackground) << "another section's value is not the saver's";
  EXPECT_FALSE(s.ShowDateTime);
  EXPECT_EQ(Notices, "");
}

TEST_F(SaverSettings, AFileThatCannotBeReadGivesTheDefaultsAndIsNotWrittenOver) {
  // A folder in the file's place makes both reading and writing fail.
  fs::create_directories(File());  // a folder where the file should be
  const TscrSettings s = LoadSettings(Where);
  EXPECT_TRUE(s.ShowBackground);
  EXPECT_TRUE(s.ShowDateTime);
  EXPECT_NE(Notices.find(File().string()), std::string::npos) << Notices;
  // Saving reports the failure with false and leaves the folder standing.
  EXPECT_FALSE(SaveSettings(Where, TscrSettings{false, false}));
  EXPECT_TRUE(fs::is_directory(File()));

  fs::remove(File());
  Write("[Quillmere Software]\nscrShowBackground = str:no\n");
  // "str:no" is not a bool value, so ShowBackground keeps its default of true.
  EXPECT_TRUE(LoadSettings(Where).ShowBackground) << "a value of the wrong kind gives its default";
}

TEST_F(SaverSettings, TheDialogShowsTheStoredSettingsAndOkStoresTheBoxes) {
  Write("# kept\n[Quillmere Software]\nscrShowBackground = bool:0\n");
  TfrmConfigure d(Resources, Fonts, Where, 1920, 1080);
  // The dialog is centred: (1920 - 340) / 2 = 790 and (1080 - 165) / 2 = 457.5, which becomes 457.
  EXPECT_EQ(d.Left, 790);
  EXPECT_EQ(d.Top, 457);
  EXPECT_FALSE(d.ShowBackground);
  EXPECT_TRUE(d.ShowDateTime);
  // Each click flips its box, so the background goes from off to on and the date and time from on
  // to off.
  Click(d, TfrmConfigure::ShowBackgroundRect);
  Click(d, TfrmConfigure::ShowDateTimeRect);
  EXPECT_EQ(d.Result, TfrmConfigure::mrNone);
  Click(d, TfrmConfigure::OKRect);
  EXPECT_EQ(d.Result, TfrmConfigure::mrOK);
  const TscrSettings s = LoadSettings(Where);
  EXPECT_TRUE(s.ShowBackground);
  EXPECT_FALSE(s.ShowDateTime);
  // rfind at position 0 is true only for a prefix, so the file must still begin with its comment
  // line.
  EXPECT_EQ(Read().rfind("# kept\n", 0), 0u) << Read();
}

TEST_F(SaverSettings, CancelEscapeAndAReleaseElsewhereStoreNothing) {
  {
    // Each dialog lives in its own block and is destroyed before the file is checked, so
    // destroying a dialog is shown to store nothing either.
    TfrmConfigure d(Resources, Fonts, Where, 1024, 768);
    Click(d, TfrmConfigure::ShowBackgroundRect);
    Click(d, TfrmConfigure::CancelRect);
    EXPECT_EQ(d.Result, TfrmConfigure::mrCancel);
  }
  EXPECT_FALSE(fs::exists(File()));
  Write("[Quillmere Software]\nscrShowBackground = bool:1\nscrShowDateTime = bool:0\n");
  const std::string before = Read();
  {
    TfrmConfigure d(Resources, Fonts, Where, 1024, 768);
    Click(d, TfrmConfigure::ShowBackgroundRect);
    // Escape gives the same result as Cancel.
    d.KeyDown(vk::Escape);
    EXPECT_EQ(d.Result, TfrmConfigure::mrCancel);
  }
  {
    TfrmConfigure d(Resources, Fonts, Where, 1024, 768);
    // OK pressed, then released over Cancel: neither acts.
    d.MouseDown(TfrmConfigure::OKRect.Left + 5, TfrmConfigure::OKRect.Top + 5, 0, 0);
    // The release is over Cancel while the press was over OK.
    d.MouseUp(TfrmConfigure::CancelRect.Left + 5, TfrmConfigure::CancelRect.Top + 5);
    EXPECT_EQ(d.Result, TfrmConfigure::mrNone);
  }
  // The file must be unchanged byte for byte after all three dialogs.
  EXPECT_EQ(Read(), before);
  TfrmConfigure d(Resources, Fonts, Where, 1024, 768);
  d.KeyDown(vk::Return);
  EXPECT_EQ(d.Result, TfrmConfigure::mrOK);
}

TEST_F(SaverSettings, TheDialogIsDraggedFromAnywhereButItsControlsAndStaysOnTheScreen) {
  TfrmConfigure d(Resources, Fonts, Where, 1024, 768);
  const int left = d.Left, top = d.Top;
  d.MouseDown(200, 60, 500, 400);  // on the logo picture
  EXPECT_TRUE(d.Dragging);
  // The pointer has moved (+30, -10) on the screen since the press, so the dialog moves by exactly
  // that amount.
  d.MouseMove(200, 60, 530, 390);
  EXPECT_EQ(d.Left, left + 30);
  EXPECT_EQ(d.Top, top - 10);
  d.MouseMove(200, 60, -2000, -2000);
  EXPECT_EQ(d.Left, 0);
  EXPECT_EQ(d.Top, 0);
  // The drag is clamped to 1024 - 340 = 684 and 768 - 165 = 603, so the whole dialog stays on the
  // screen.
  d.MouseMove(200, 60, 5000, 5000);
  EXPECT_EQ(d.Left, 1024 - TfrmConfigure::Width);
  EXPECT_EQ(d.Top, 768 - TfrmConfigure::Height);
  d.MouseUp(200, 60);
  EXPECT_FALSE(d.Dragging);
  // Once the button is released, pointer moves no longer shift the dialog.
  d.MouseMove(200, 60, 0, 0);
  EXPECT_EQ(d.Left, 1024 - TfrmConfigure::Width) << "no drag without the button";
  d.MouseDown(TfrmConfigure::OKRect.Left + 3, TfrmConfigure::OKRect.Top + 3, 10, 10);
  EXPECT_FALSE(d.Dragging) << "a button is pressed, not dragged";
}

TEST_F(SaverSettings, TheDialogsPictureShowsLogoPanelBoxesAndButtons) {
  TfrmConfigure d(Resources, Fonts, Where, 1024, 768);
  const TlvBitmap on = d.Picture();
  ASSERT_EQ(on.Width(), 340);
  ASSERT_EQ(on.Height(), 165);
  const uint8_t* panel = on.Pixel(150, 160);  // B, G, R: colour 13162455
  EXPECT_EQ(panel[0], 200);
  EXPECT_EQ(panel[1], 215);
  EXPECT_EQ(panel[2], 215);
  const uint8_t* logo = on.Pixel(300, 10);
  EXPECT_LT(logo[2], 120) << "the logo picture is dark";
  // Unticking a box changes its glyph, nothing else.
  d.ShowBackground = false;
  const TlvBitmap off = d.Picture();
  int changed = 0, outside = 0;
  for (int y = 0; y < 165; ++y)
    for (int x = 0; x < 340; ++x)
      if (std::memcmp(on.Pixel(x, y), off.Pixel(x, y), 3) != 0) {
        ++changed;
        outside += !TfrmConfigure::ShowBackgroundRect.Contains(x, y);
      }
  EXPECT_GT(changed, 5);
  // At least six pixels differ, and every one of them lies within the box's rectangle.
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace glyphora
