// The saver program in run mode, its pictures, and the command lines it refuses.
#include <algorithm>

#include "platform/lvImageFiles.h"
#include "tests/screensaver/saver_fixture.h"

namespace glyphora {
namespace {

class RunMode : public SaverProgram {
 protected:
  // Starts run mode with the pointer in the middle of the screen and waits for the
  // first picture (the clear colour in the corner, since the background is off).
  pid_t StartAndWait() {
    // Placing the pointer before the saver starts gives the later relative moves a known starting
    // point in the middle of the screen, clear of every edge.
    Xdotool("mousemove " + std::to_string(ScreenW / 2) + " " + std::to_string(ScreenH / 2));
    // The background and the date and time are off, so once drawing begins the pixel at (3, 3)
    // shows the clear colour; with the background on, the top rows hold no clear colour at all, as
    // the picture test checks.
    const pid_t pid = Start({"/s", "-no-background", "-no-date-time"});
    // The wait also ends when the process has died, so a crash at start-up fails at once instead
    // of after 20 seconds, and the next check prints its error output.
    EXPECT_TRUE(WaitFor([&] { return ClearColourAt(3, 3) || !Running(pid); }, 20000)) << "no picture";
    EXPECT_TRUE(Running(pid)) << Err();
    return pid;
  }
};

TEST_F(RunMode, AKeyOrAButtonEndsIt) {
  // Each input gets a fresh saver, because the one before it has exited on its input.
  for (const char* input : {"key x", "key Escape", "click 1", "click 2", "click 3"}) {
    const pid_t pid = StartAndWait();
    Xdotool(input);
    // The -2 marks the code as unset, so if WaitExit leaves it untouched the check against 0
    // fails.
    int code = -2;
    EXPECT_TRUE(WaitExit(pid, 5000, code)) << input;
    EXPECT_EQ(code, 0) << input << ": " << Err();
  }
}

TEST_F(RunMode, AMoveOfFivePixelsDoesNotEndItSixDo) {
  struct TMove {
    const char *Five, *Sixth;
  };
  // The threshold is tried in both directions: after "5 5" the pointer is five pixels off on each
  // axis and the saver runs on, then "1 0" makes x six off; the second case does the same on y
  // with "-5 -5" and "0 -1".
  for (const TMove& m : {TMove{"5 5", "1 0"}, TMove{"-5 -5", "0 -1"}}) {
    const pid_t pid = StartAndWait();
    Xdotool(std::string("mousemove_relative -- ") + m.Five);
    // Half a second lets the saver handle the motion before Running is checked, so a saver that
    // did end on it would already be gone.
    Pause(500);
    EXPECT_TRUE(Running(pid)) << "five pixels (" << m.Five << ") ended it";
    Xdotool(std::string("mousemove_relative -- ") + m.Sixth);
    int code = -2;
    EXPECT_TRUE(WaitExit(pid, 5000, code)) << "the sixth pixel (" << m.Sixth << ") did not end it";
    EXPECT_EQ(code, 0) << Err();
  }
}

TEST_F(RunMode, ASecondStartOnlyBringsTheFirstForward) {
  const pid_t first = StartAndWait();
  int code = -2;
  const pid_t second = Start({"/s"});
  EXPECT_TRUE(WaitExit(second, 10000, code));
  EXPECT_EQ(code, 0);
  // The pause gives the first saver time to react to whatever the second start did before it is
  // checked.
  Pause(300);
  EXPECT_TRUE(Running(first));
  // Space must still end the first saver, which shows it kept taking input after the second start.
  Xdotool("key space");
  EXPECT_TRUE(WaitExit(first, 5000, code));
}

TEST_F(SaverProgram, PicturesAtSeveralClockTimes) {
  // A fixed clock of 400 ms a tick: picture N shows Angle 10 (N - 1) degrees.
  struct TShot {
    const char* Name;
    int Pictures;
    std::vector<std::string> Settings;
  };
  // With 10 degrees a picture and a phase of 720 degrees: 30 pictures reach 290 (tumbling); 90
  // reach 890, which is 170 into the orbit; 110 reach 1090, which is 370 into the same orbit.
  const TShot shots[] = {
      {"saver_tumble_plain.png", 3, {"-no-background", "-no-date-time"}},
      {"saver_tumble_all.png", 30, {}},
      {"saver_orbit_all.png", 90, {}},  // 890 degrees: 170 into the first orbit
      {"saver_orbit_date_only.png", 110, {"-no-background"}},
  };
  std::vector<TlvBitmap> pictures;
  for (const TShot& s : shots) {
    // The seed, the time step and the clock time are the same for every shot, so the shots differ
    // only in their picture count and settings.
    std::vector<std::string> args{"/s", "--windowed", "640x360", "--max-fps", "0", "--time-step", "400",
                                  "--seed", "2", "--clock-at", "2024-03-05 15:07:09", "--frames",
                                  std::to_string(s.Pictures), "--screenshot", s.Name};
    args.insert(args.end(), s.Settings.begin(), s.Settings.end());
    ASSERT_EQ(Run(args), 0) << Err();
    pictures.push_back(LoadPng(s.Name));  // kept in build/tests for a look
    ASSERT_EQ(pictures.back().Width(), 640) << s.Name;
    ASSERT_EQ(pictures.back().Height(), 360) << s.Name;
  }
  // Pixels of the clear colour (0.1, 0.1, 0.2) in a rectangle.
  auto clear = [](const TlvBitmap& b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += b.Pixel(x, y)[2] == 26 && b.Pixel(x, y)[1] == 26 && b.Pixel(x, y)[0] == 51;
    return n;
  };
  EXPECT_EQ(clear(pictures[0], 0, 300, 640, 60), 640 * 60) << "no date and time";
  EXPECT_EQ(clear(pictures[1], 0, 0, 640, 20), 0) << "the background covers the window";
  EXPECT_EQ(clear(pictures[3], 500, 0, 140, 60), 140 * 60) << "no background";
  // Fewer than 1,800 of these 2,000 pixels may be clear, which means text is drawn there.
  EXPECT_LT(clear(pictures[3], 0, 340, 100, 20), 100 * 20 * 9 / 10) << "the time in the lower left";
  // Each picture must differ from the one before it byte for byte.
  for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i].Bytes(), pictures[i - 1].Bytes());
}

TEST_F(SaverProgram, StatsTellFrameTimesStartUpAndMemory) {
  // The timed mode the speed figures of the issue are measured with.
  ASSERT_EQ(Run({"/s", "--windowed", "320x200", "--frames", "6", "--max-fps", "0", "--stats"}), 0) << Err();
  const std::string out = Out();
  for (const char* line : {"renderer: ", "size: 320x200\n", "pictures: 6\n", "median frame ms: ",
                           "startup to first frame ms: ", "cpu ms to first frame (all threads): ",
                           "cpu ms per picture (all threads): ", "peak resident MB: "})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
  const size_t at = out.find("peak resident MB: ");
  ASSERT_NE(at, std::string::npos);
  // The 18 skips the label "peak resident MB: ", so atof reads the number that follows it.
  EXPECT_GT(std::atof(out.c_str() + at + 18), 1.0) << out;
}

TEST_F(SaverProgram, BadInputEndsWithCodeTwoAndOneLineNamingIt) {
  struct TBad {
    std::vector<std::string> Args;
    std::vector<std::string> Env;
    const char* Named;
  };
  const TBad cases[] = {
      {{"/p", "abc"}, {}, "\"abc\" is not a window id"},
      {{"/p", "0x7ffffff0"}, {}, "window 2147483632 (0x7ffffff0) does not exist"},
      {{"-window-id", "zz"}, {}, "-window-id wants a window id"},
      {{"--root"}, {"XSCREENSAVER_WINDOW=nope"}, "XSCREENSAVER_WINDOW is not a window id"},
      {{"/s", "--frames", "x"}, {}, "--frames wants a count"},
      {{"--bogus"}, {}, "unknown option \"--bogus\""},
  };
  for (const TBad& c : cases) {
    EXPECT_EQ(Run(c.Args, c.Env), 2) << c.Args[0];
    const std::string err = Err();
    EXPECT_NE(err.find(c.Named), std::string::npos) << err;
    // Exactly one newline in the error output means the complaint is a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(SaverProgram, PasswordsBelongToTheDesktopsLockerAndHelpListsTheOptions) {
  EXPECT_EQ(Run({"/a", "1234"}), 0);
  EXPECT_NE(Out().find("screen locker"), std::string::npos) << Out();
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(Out().find("-window-id ID"), std::string::npos) << Out();
}

}  // namespace
}  // namespace glyphora
