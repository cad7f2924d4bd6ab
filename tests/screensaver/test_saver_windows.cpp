// The saver drawing inside windows it is given (preview, -window-id, the desktop saver's
// window), and its settings dialog driven by the pointer.
#include "tests/screensaver/saver_fixture.h"

namespace glyphora {
namespace {

class InWindow : public SaverProgram {
 protected:
  // Starts the saver on a window of the test's own at (100, 100), waits for its first
  // picture there, checks it is inside, that input does not end it, and that it ends
  // when the window is destroyed.
  void DrawsInsideUntilTheWindowGoes(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                     unsigned long window) {
    const pid_t pid = Start(args, env);
    ASSERT_TRUE(WaitFor([&] { return ClearColourAt(104, 104) || !Running(pid); }, 20000)) << "no picture";
    ASSERT_TRUE(Running(pid)) << Err();
    EXPECT_FALSE(ClearColourAt(96, 96)) << "drawn outside the window";
    const auto children = X.Children(window);
    ASSERT_EQ(children.size(), 1u) << "the saver's window is not inside";
    Xdotool("mousemove 150 150 click 1 key x mousemove_relative -- 40 40");
    Pause(400);
    EXPECT_TRUE(Running(pid)) << "input ended a saver drawing inside another window";
    X.DestroyWindow(window);
    int code = -2;
    EXPECT_TRUE(WaitExit(pid, 5000, code)) << "still running after its window went";
    EXPECT_EQ(code, 0) << Err();
  }
};

TEST_F(InWindow, PreviewInsideTheGivenWindow) {
  const unsigned long w = X.CreateWindow(100, 100, 320, 200);
  DrawsInsideUntilTheWindowGoes({"/p", std::to_string(w), "-no-background"}, {}, w);
}

TEST_F(InWindow, WindowIdInHex) {
  const unsigned long w = X.CreateWindow(100, 100, 320, 200);
  DrawsInsideUntilTheWindowGoes({"-window-id", Hex(w), "-no-background"}, {}, w);
}

TEST_F(InWindow, TheDesktopSaversWindowWithRootOrAlone) {
  unsigned long w = X.CreateWindow(100, 100, 320, 200);
  DrawsInsideUntilTheWindowGoes({"--root", "--no-background"}, {"XSCREENSAVER_WINDOW=" + Hex(w)}, w);
  Pause(200);
  w = X.CreateWindow(100, 100, 320, 200);
  DrawsInsideUntilTheWindowGoes({"--no-background"}, {"XSCREENSAVER_WINDOW=" + std::to_string(w)}, w);
}

class ConfigureDialog : public SaverProgram {
 protected:
  // Starts the dialog and waits for it; its top-left corner on the screen.
  pid_t Open(const std::vector<std::string>& args, int& x, int& y) {
    const pid_t pid = Start(args);
    EXPECT_TRUE(WaitFor([&] { return X.FindWindow("scrConfigure", x, y) != 0 || !Running(pid); }, 20000));
    EXPECT_TRUE(Running(pid)) << Err();
    Pause(150);
    return pid;
  }
  void Click(int x, int y) {
    Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    Pause(150);
  }
  void Closes(pid_t pid) {
    int code = -2;
    EXPECT_TRUE(WaitExit(pid, 5000, code)) << "the dialog did not close";
    EXPECT_EQ(code, 0) << Err();
  }
};

TEST_F(ConfigureDialog, CancelLeavesTheSettingsAndOkStoresThem) {
  int x = 0, y = 0;
  pid_t pid = Open({"/c"}, x, y);
  EXPECT_EQ(x, (ScreenW - 340) / 2) << "centred";
  EXPECT_EQ(y, (ScreenH - 165) / 2);
  Click(x + 24, y + 132);   // "Show background"
  Click(x + 296, y + 142);  // Cancel
  Closes(pid);
  EXPECT_FALSE(fs::exists(SettingsFile()));

  pid = Open({"/c"}, x, y);
  Click(x + 24, y + 132);   // "Show background" off
  Click(x + 217, y + 142);  // OK
  Closes(pid);
  const std::string stored = Read(SettingsFile());
  EXPECT_NE(stored.find("scrShowBackground = bool:0"), std::string::npos) << stored;
  EXPECT_NE(stored.find("scrShowDateTime = bool:1"), std::string::npos) << stored;

  pid = Open({"/c"}, x, y);
  Click(x + 24, y + 151);   // "Show date & time" off
  Click(x + 296, y + 142);  // Cancel
  Closes(pid);
  EXPECT_EQ(Read(SettingsFile()), stored);
}

TEST_F(ConfigureDialog, ItIsDraggedAndBelongsToTheParentOfTheWindowGiven) {
  const unsigned long owner = X.CreateWindow(50, 50, 200, 150);
  const unsigned long inner = X.CreateWindow(10, 10, 50, 50, owner);
  int x = 0, y = 0;
  const pid_t pid = Open({"/c:" + std::to_string(inner)}, x, y);
  const unsigned long dialog = X.FindWindow("scrConfigure", x, y);
  EXPECT_TRUE(WaitFor([&] { return X.TransientFor(dialog) == owner; }, 3000)) << "not the owner's dialog";
  // Dragged by its logo, far past the top-left corner: it stops at the screen's edge.
  Xdotool("mousemove " + std::to_string(x + 200) + " " + std::to_string(y + 40) +
          " mousedown 1 mousemove_relative -- -60 -30 mousemove 0 0 mouseup 1");
  EXPECT_TRUE(WaitFor([&] { return X.FindWindow("scrConfigure", x, y) && x == 0 && y == 0; }, 3000))
      << "at " << x << ", " << y;
  Xdotool("key Escape");
  Closes(pid);
}

}  // namespace
}  // namespace glyphora
