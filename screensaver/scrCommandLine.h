#pragma once
// The screen saver's command line.
//
// The mode comes from the first argument, lower-cased: a leading "/" and then a leading
// "-" are removed when it is longer than one character, and its first character chooses:
// "a" change password, "c" configure, "l" or "p" preview, "s" run; any other character,
// and no argument at all, configure. So "/S", "-s" and "s" run; "/p 1234" previews inside
// window 1234; "/c:5678" and "/c 5678" configure over the parent of window 5678 (a text
// that is no window id gives no parent); "/x" configures. Window ids are decimal or hex
// ("0x1a00003").
//
// The Linux desktop's screen saver daemon (XScreenSaver) starts a saver with options
// instead, and they draw into a window the same way a preview does:
//   -root               into the window in $XSCREENSAVER_WINDOW, else the root window
//   -window-id ID       into window ID
//   -fps                the frame rate in the upper left corner
//   -no-background, -background, -no-date-time, -date-time
//                       the two settings for this run, over the stored ones
// (each also with two dashes). $XSCREENSAVER_WINDOW alone, without a mode argument or
// -window-id, draws into that window as well.
//
// Options of our own, for tests and measuring, follow the mode and its window id:
//   glyphora-saver /s --windowed 800x600 --time-step 40 --frames 100 --screenshot a.png

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace glyphora {

// The Part's numbering: 0 change password, 1 preview, 2 configure, 3 run.
enum class TscrSaverMode { ChangePassword = 0, Preview = 1, Configure = 2, Run = 3 };

struct TscrCommandLine {
  TscrSaverMode Mode = TscrSaverMode::Configure;
  // Preview: the window drawn inside (0 with Root: the root window, found at run time).
  // Configure: the window whose parent owns the dialog (0: none).
  unsigned long Window = 0;
  bool Root = false;
  bool FromDesktopSaver = false;  // -root, -window-id or $XSCREENSAVER_WINDOW chose the window
  std::optional<bool> ShowBackground, ShowDateTime;  // this run's, over the stored settings
  bool ShowFps = false;

  bool Windowed = false;  // run mode in a window of this size instead of the whole screen
  int WindowWidth = 0, WindowHeight = 0;
  long Frames = -1;          // end in order after this many pictures
  std::string Screenshot;    // PNG of the last picture (configure: of the dialog)
  int MaxFps = 60;           // pictures a second at most; 0 as fast as they draw
  bool Stats = false;        // frame times, start-up time and memory at exit
  int TimeStepMs = 0;        // > 0: a fixed clock that moves this far per timer tick
  std::optional<std::tm> ClockAt;   // the day, date and time shown start here
  std::optional<uint64_t> Seed;     // the random start (the orbit's direction)
  int DialogTimeoutMs = 0;   // configure: the dialog cancels itself after this time
  bool Help = false;

  std::string Error;  // one line naming the bad option or value (exit code 2)
};

// xscreensaverWindow: the value of $XSCREENSAVER_WINDOW, or null when it is not set.
TscrCommandLine ParseSaverCommandLine(const std::vector<std::string>& args, const char* xscreensaverWindow);
// A window id in decimal or hex ("0x..."), no sign, no blanks, below 2^32.
bool ParseWindowId(const std::string& text, unsigned long& id);
std::string SaverUsageText();

}  // namespace glyphora
