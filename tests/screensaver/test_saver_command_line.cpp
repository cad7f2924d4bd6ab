// The screen saver's command line: the mode of the first argument, its window id, the
// desktop saver's options, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screensaver/scrCommandLine.h"

namespace glyphora {
namespace {

using M = TscrSaverMode;

// One row gives the arguments after the program name, the environment value, and the mode, window
// id and root flag the parser must produce.
struct TModeCase {
  std::vector<std::string> Args;
  const char* Env;  // $XSCREENSAVER_WINDOW, or null
  M Mode;
  // The expected id, or 0 where none is given or the text after the switch is not a number.
  unsigned long Window;
  // Set only by "-root" when the environment names no window.
  bool Root;
};

// The first letter decides the mode whatever its case. One leading "/" is taken off, then one
// leading "-".
TEST(SaverCommandLine, ModesFromTheFirstArgument) {
  // Ids are decimal or hex: "0x4D2" is 1234 and "0x162E" is 5678. "--root" with
  // $XSCREENSAVER_WINDOW set previews into that window with Root false. With no arguments and no
  // environment the mode is Configure, but with the environment it is Preview.
  const TModeCase cases[] = {
      {{"/S"}, nullptr, M::Run, 0, false},
      {{"-s"}, nullptr, M::Run, 0, false},
      {{"s"}, nullptr, M::Run, 0, false},
      {{"/s", "--frames", "3"}, nullptr, M::Run, 0, false},
      {{"/p", "1234"}, nullptr, M::Preview, 1234, false},
      {{"/l", "0x4D2"}, nullptr, M::Preview, 1234, false},
      {{"-P", "0x1a00003"}, nullptr, M::Preview, 0x1a00003, false},
      {{"/c:5678"}, nullptr, M::Configure, 5678, false},
      {{"/C:0x162E"}, nullptr, M::Configure, 5678, false},
      {{"/c", "5678"}, nullptr, M::Configure, 5678, false},
      {{"/c:abc"}, nullptr, M::Configure, 0, false},  // no number: a dialog without a parent
      {{"/c", "12ab"}, nullptr, M::Configure, 0, false},
      {{"/c"}, nullptr, M::Configure, 0, false},
      {{}, nullptr, M::Configure, 0, false},
      {{"/a", "77"}, nullptr, M::ChangePassword, 0, false},
      {{"A"}, nullptr, M::ChangePassword, 0, false},
      {{"/x"}, nullptr, M::Configure, 0, false},  // any other letter
      {{"/"}, nullptr, M::Configure, 0, false},   // one character: nothing is taken off
      {{"/-s"}, nullptr, M::Run, 0, false},       // "/" then "-"
      {{"-/s"}, nullptr, M::Configure, 0, false}, // "-" then "/" is not taken off
      {{"/s"}, "0x500", M::Run, 0, false},        // a mode argument wins over the desktop's window
      // The desktop saver's conventions.
      {{"-root"}, nullptr, M::Preview, 0, true},
      {{"--root"}, "0x500", M::Preview, 0x500, false},
      {{"--root", "--no-background", "--no-date-time"}, "1280", M::Preview, 1280, false},
      {{"-window-id", "0x600"}, "0x500", M::Preview, 0x600, false},
      {{"--window-id", "99"}, nullptr, M::Preview, 99, false},
      {{}, "0x500", M::Preview, 0x500, false},
      {{"-fps"}, "0x500", M::Preview, 0x500, false},
  };
  // Every row here is valid input, so each must leave Error empty.
  for (const TModeCase& c : cases) {
    std::string shown;
    // The arguments are joined so that a failing row can be told apart in the output.
    for (const auto& a : c.Args) shown += a + " ";
    const TscrCommandLine o = ParseSaverCommandLine(c.Args, c.Env);
    EXPECT_EQ(o.Error, "") << shown;
    EXPECT_EQ(o.Mode, c.Mode) << shown;
    EXPECT_EQ(o.Window, c.Window) << shown;
    EXPECT_EQ(o.Root, c.Root) << shown;
  }
}

// The two display settings are optionals: "--no-background" stores false, and a setting left off
// stays unset so the stored value applies. A window from the environment marks the run as coming
// from the desktop saver.
TEST(SaverCommandLine, DesktopOptionsSetTheRun) {
  TscrCommandLine o = ParseSaverCommandLine({"--root", "--no-background", "-fps"}, "7");
  EXPECT_EQ(o.ShowBackground, std::optional<bool>(false));
  EXPECT_FALSE(o.ShowDateTime.has_value());
  EXPECT_TRUE(o.ShowFps);
  EXPECT_TRUE(o.FromDesktopSaver);
  // "--windowed 640x360" is split into width and height. "--clock-at" fills a std::tm whose month
  // counts from zero, so March gives tm_mon 2.
  o = ParseSaverCommandLine({"/s", "--date-time", "--windowed", "640x360", "--time-step", "40", "--seed", "3",
                             "--clock-at", "2024-03-05 15:07:09", "--max-fps", "0"},
                            nullptr);
  ASSERT_EQ(o.Error, "");
  EXPECT_EQ(o.ShowDateTime, std::optional<bool>(true));
  EXPECT_EQ(o.WindowWidth, 640);
  EXPECT_EQ(o.WindowHeight, 360);
  EXPECT_EQ(o.TimeStepMs, 40);
  EXPECT_EQ(o.Seed, std::optional<uint64_t>(3));
  ASSERT_TRUE(o.ClockAt.has_value());
  EXPECT_EQ(o.ClockAt->tm_mon, 2);
  EXPECT_EQ(o.ClockAt->tm_hour, 15);
  // A zero frame-rate cap is accepted.
  EXPECT_EQ(o.MaxFps, 0);
}

// Messages are matched by substring, so they may say more than the named part, but each must fit
// on one line.
TEST(SaverCommandLine, BadInputIsNamed) {
  struct TBad {
    std::vector<std::string> Args;
    const char* Env;
    const char* Named;
  };
  // "4294967296" is 2 to the 32nd power, one past the largest 32-bit value. "2024-02-30" is not a
  // real date. An option in the place of an id counts as a missing id, and "--frames 0" is
  // refused.
  const TBad cases[] = {
      {{"/p", "abc"}, nullptr, "\"abc\" is not a window id"},
      {{"/p", "-12"}, nullptr, "\"-12\" is not a window id"},
      {{"/p", "0x"}, nullptr, "\"0x\" is not a window id"},
      {{"/p", "4294967296"}, nullptr, "\"4294967296\" is not a window id"},
      {{"/p"}, nullptr, "\"/p\" needs the id of the window"},
      {{"/l", "--stats"}, nullptr, "\"/l\" needs the id of the window"},
      {{"-window-id", "zz"}, nullptr, "-window-id wants a window id"},
      {{"-window-id"}, nullptr, "-window-id needs a value"},
      {{"--root"}, "junk", "XSCREENSAVER_WINDOW is not a window id: \"junk\""},
      {{"/s", "-root"}, nullptr, "do not go with \"/s\""},
      {{"/s", "extra"}, nullptr, "unexpected argument \"extra\""},
      {{"--bogus"}, nullptr, "unknown option \"--bogus\""},
      {{"/s", "--frames", "0"}, nullptr, "--frames wants a count"},
      {{"/s", "--windowed", "20x20"}, nullptr, "--windowed wants WIDTHxHEIGHT"},
      {{"/s", "--clock-at", "2024-02-30 10:00:00"}, nullptr, "--clock-at wants"},
      {{"/s", "--max-fps", "x"}, nullptr, "--max-fps wants"},
  };
  for (const TBad& c : cases) {
    const TscrCommandLine o = ParseSaverCommandLine(c.Args, c.Env);
    // Every row has at least one argument, so Args[0] exists.
    EXPECT_NE(o.Error.find(c.Named), std::string::npos) << c.Args[0] << ": " << o.Error;
    EXPECT_EQ(o.Error.find('\n'), std::string::npos) << "one line";
  }
}

// 27262979 and 0x1A00003 are the same id. The hex prefix is accepted in either case.
TEST(SaverCommandLine, WindowIdsAreDecimalOrHex) {
  unsigned long id = 0;
  EXPECT_TRUE(ParseWindowId("27262979", id));
  EXPECT_EQ(id, 27262979u);
  EXPECT_TRUE(ParseWindowId("0X1A00003", id));
  EXPECT_EQ(id, 0x1a00003u);
  // Refused: the empty string, surrounding spaces, a sign, a signed hex value, an exponent and a
  // non-hex digit.
  for (const char* bad : {"", " 5", "+5", "5 ", "0x-1", "1e3", "0xg"}) EXPECT_FALSE(ParseWindowId(bad, id)) << bad;
}

TEST(SaverCommandLine, HelpListsTheModesAndOptions) {
  // "--help" only sets the Help flag. Each word is searched for as a substring, so
  // "-no-background" is also found inside "--no-background".
  EXPECT_TRUE(ParseSaverCommandLine({"--help"}, nullptr).Help);
  const std::string usage = SaverUsageText();
  for (const char* word : {"/s", "/p ID", "/c:ID", "/a", "-root", "-window-id", "-fps", "-no-background",
                           "--frames", "--screenshot", "--time-step", "--clock-at", "--stats"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace glyphora
