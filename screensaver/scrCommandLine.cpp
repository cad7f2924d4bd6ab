/*
 * Turns the saver's arguments into a TscrCommandLine in three passes. An optional first argument
 * picks the mode by its first letter, with an optional window id after it. Options follow, and the
 * first error stops the scan and is returned in Error. Last, -root, -window-id and
 * XSCREENSAVER_WINDOW decide the target window; this step is skipped when there is an error or
 * help was asked for.
 */
#include "screensaver/scrCommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/lvParseNumber.h"

namespace glyphora {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The desktop saver's options (one or two dashes) and ours (two dashes) are options;
// any other first argument is a mode.
bool IsOption(const std::string& a) {
  // Anything that starts with two dashes counts as an option, so an unknown one is reported as
  // unknown rather than taken as a mode.
  if (a.rfind("--", 0) == 0) return true;
  static const char* const kDesktop[] = {"-root", "-window-id", "-fps", "-background", "-no-background",
                                         "-date-time", "-no-date-time"};
  return std::find(std::begin(kDesktop), std::end(kDesktop), a) != std::end(kDesktop);
}

// "--root" and "-root" alike.
std::string OptionName(const std::string& a) { return a.rfind("--", 0) == 0 ? a.substr(1) : a; }

// The trailing %c makes any text after the seconds produce a seventh match, so "2024-03-05
// 15:07:09x" is rejected.
bool ParseDateTime(const std::string& v, std::tm& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char extra = 0;
  if (std::sscanf(v.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &extra) != 6) return false;
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_isdst = -1;
  std::tm check = t;
  // Dates before 1970, and any date mktime cannot place, are rejected.
  if (y < 1970 || std::mktime(&check) == -1) return false;
  // mktime moves a 31 April on to 1 May: only a real date comes back unchanged.
  if (check.tm_mday != d || check.tm_mon != mo - 1 || check.tm_year != y - 1900 || h > 23 || mi > 59 || s > 59)
    return false;
  out = t;
  return true;
}

}  // namespace

// Reads a window id: "0x" switches to hex, so "0x1A" gives 26. The first character must be a hex
// digit, which rejects signs and spaces that strtoull would skip; a decimal id starting with a
// letter then fails the end check. Values above 32 bits are refused.
bool ParseWindowId(const std::string& text, unsigned long& id) {
  std::string t = Lower(text);
  int base = 10;
  if (t.rfind("0x", 0) == 0) {
    base = 16;
    t = t.substr(2);
  }
  if (t.empty() || !std::isxdigit(static_cast<unsigned char>(t[0]))) return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(t.c_str(), &end, base);
  if (*end != '\0' || errno != 0 || v > 0xFFFFFFFFull) return false;
  id = static_cast<unsigned long>(v);
  return true;
}

TscrCommandLine ParseSaverCommandLine(const std::vector<std::string>& args, const char* xscreensaverWindow) {
  TscrCommandLine c;
  size_t i = 0;
  std::string modeArgument;  // the first argument when it chose the mode
  if (!args.empty() && !IsOption(args[0])) {
    modeArgument = args[0];
    std::string m = Lower(args[0]);
    // One leading '/' and then one '-' are stripped, so "/s", "-s", "s" and "/-s" all give "s"; a
    // single-character argument is left as it is.
    if (m.size() > 1 && m[0] == '/') m.erase(0, 1);
    if (m.size() > 1 && m[0] == '-') m.erase(0, 1);
    i = 1;
    const bool second = args.size() > 1 && !IsOption(args[1]);
    // Only the first letter decides the mode, and any letter not listed falls through to
    // configure.
    switch (m[0]) {
      case 'a':
        c.Mode = TscrSaverMode::ChangePassword;
        if (second) i = 2;  // the window of the password dialog: no use here
        break;
      case 'l':
      case 'p':
        c.Mode = TscrSaverMode::Preview;
        // Preview cannot run without the window to draw inside, so a missing or bad id ends the
        // parse here.
        if (!second) {
          c.Error = "\"" + args[0] + "\" needs the id of the window to draw inside";
          return c;
        }
        if (!ParseWindowId(args[1], c.Window)) {
          c.Error = "\"" + args[1] + "\" is not a window id (decimal, or hex as 0x...)";
          return c;
        }
        i = 2;
        break;
      case 's':
        c.Mode = TscrSaverMode::Run;
        break;
      default: {
        c.Mode = TscrSaverMode::Configure;
        std::string parent;
        // "/c:1234" is lowercased to "c:1234", giving the parent "1234"; a parent that does not
        // parse leaves Window at 0.
        if (m.size() > 2 && m[1] == ':') {
          parent = m.substr(2);
        } else if (second) {
          parent = args[1];
          i = 2;
        }
        if (!parent.empty() && !ParseWindowId(parent, c.Window)) c.Window = 0;
        break;
      }
    }
  }
  // Takes the next argument as the option's value by moving i past it; at the end of the arguments
  // it sets the error instead.
  auto value = [&](const std::string& option, std::string& out) {
    if (i + 1 >= args.size()) {
      c.Error = option + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  bool windowIdGiven = false;
  // The scan stops at the first error, so only one problem is reported.
  for (; i < args.size() && c.Error.empty(); ++i) {
    const std::string& a = args[i];
    if (!IsOption(a)) {
      c.Error = "unexpected argument \"" + a + "\" (options begin with --)";
      break;
    }
    const std::string name = OptionName(a);
    std::string v;
    long n = 0;
    if (name == "-help") {
      c.Help = true;
    } else if (name == "-root") {
      c.Root = true;
    } else if (name == "-window-id") {
      if (!value(a, v)) break;
      if (!ParseWindowId(v, c.Window)) c.Error = a + " wants a window id (decimal, or hex as 0x...), not \"" + v + "\"";
      windowIdGiven = true;
    } else if (name == "-fps") {
      c.ShowFps = true;
    } else if (name == "-background" || name == "-no-background") {
      c.ShowBackground = name == "-background";
    } else if (name == "-date-time" || name == "-no-date-time") {
      c.ShowDateTime = name == "-date-time";
    } else if (name == "-windowed") {
      if (!value(a, v)) break;
      size_t x = v.find('x');
      long w = 0, h = 0;
      // Both sides must be whole numbers within 64..16384 by 48..16384, with an 'x' between them.
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
          h < 48 || w > 16384 || h > 16384)
        c.Error = a + " wants WIDTHxHEIGHT of at least 64x48, not \"" + v + "\"";
      c.Windowed = true;
      c.WindowWidth = static_cast<int>(w);
      c.WindowHeight = static_cast<int>(h);
    } else if (name == "-frames") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 1000000000) c.Error = a + " wants a count from 1 to 1000000000, not \"" + v + "\"";
      c.Frames = n;
    } else if (name == "-screenshot") {
      if (!value(a, v)) break;
      c.Screenshot = v;
    } else if (name == "-max-fps") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 0 || n > 1000) c.Error = a + " wants 0 (as fast as it draws) or 1..1000, not \"" + v + "\"";
      c.MaxFps = static_cast<int>(n);
    } else if (name == "-stats") {
      c.Stats = true;
    } else if (name == "-time-step") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 3600000) c.Error = a + " wants milliseconds from 1 to 3600000, not \"" + v + "\"";
      c.TimeStepMs = static_cast<int>(n);
    } else if (name == "-clock-at") {
      if (!value(a, v)) break;
      std::tm t{};
      if (!ParseDateTime(v, t)) c.Error = a + " wants \"YYYY-MM-DD HH:MM:SS\" (1970 or later), not \"" + v + "\"";
      c.ClockAt = t;
    } else if (name == "-seed") {
      if (!value(a, v)) break;
      char* end = nullptr;
      errno = 0;
      // A seed must start with a digit, so "-1" and " 5" leave end null and are reported; strtoull
      // sets errno for values too large for 64 bits.
      const unsigned long long s = v.empty() || !std::isdigit(static_cast<unsigned char>(v[0]))
                                       ? 0
                                       : std::strtoull(v.c_str(), &end, 10);
      if (!end || *end != '\0' || errno != 0)
        c.Error = a + " wants a whole number from 0 to 18446744073709551615, not \"" + v + "\"";
      c.Seed = s;
    } else if (name == "-dialog-timeout") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 3600000) c.Error = a + " wants milliseconds from 1 to 3600000, not \"" + v + "\"";
      c.DialogTimeoutMs = static_cast<int>(n);
    } else {
      c.Error = "unknown option \"" + a + "\"";
    }
  }
  // Help and errors skip the window decision.
  if (!c.Error.empty() || c.Help) return c;
  const bool envWindow = xscreensaverWindow && *xscreensaverWindow;
  // -root or -window-id means the desktop saver is calling, which forces preview mode and rules
  // out a mode argument.
  if (c.Root || windowIdGiven) {
    if (!modeArgument.empty()) {
      c.Error = "-root and -window-id choose the window to draw into; they do not go with \"" + modeArgument + "\"";
      return c;
    }
    c.Mode = TscrSaverMode::Preview;
    c.FromDesktopSaver = true;
    // An explicit window id wins over -root.
    if (windowIdGiven) c.Root = false;
  } else if (modeArgument.empty() && envWindow) {
    c.Mode = TscrSaverMode::Preview;
    c.FromDesktopSaver = true;
    c.Root = true;
  }
  if (c.Root) {
    // The desktop saver's window stands in for the root window.
    c.Window = 0;
    if (envWindow) {
      if (!ParseWindowId(xscreensaverWindow, c.Window))
        c.Error = std::string("XSCREENSAVER_WINDOW is not a window id: \"") + xscreensaverWindow + "\"";
      c.Root = false;
    }
  }
  return c;
}

std::string SaverUsageText() {
  return "Usage: glyphora-saver [MODE [ID]] [options]\n"
         "Modes (the first argument):\n"
         "  /s, -s, s            run: full screen until a key, a button or a move of the mouse\n"
         "  /p ID, /l ID         preview inside window ID (decimal or 0x hex) until it goes away\n"
         "  /c, /c:ID, /c ID     the settings dialog (over the parent of window ID); also no argument\n"
         "  /a                   passwords belong to the desktop's screen locker: says so and ends\n"
         "Desktop screen saver (XScreenSaver) options:\n"
         "  -root                draw into $XSCREENSAVER_WINDOW, else the root window\n"
         "  -window-id ID        draw into window ID\n"
         "  -fps                 show the frame rate\n"
         "  -no-background, -background, -no-date-time, -date-time\n"
         "                       the settings for this run, over the stored ones\n"
         "Tests and measuring:\n"
         "  --windowed WxH       run mode in a window of that size\n"
         "  --frames N           end in order after N pictures\n"
         "  --screenshot FILE    the last picture as PNG (configure: the dialog)\n"
         "  --max-fps N          pictures a second at most (default 60); 0 as fast as they draw\n"
         "  --time-step MS       a fixed clock that moves MS per timer tick instead of the real one\n"
         "  --clock-at \"YYYY-MM-DD HH:MM:SS\"  the day, date and time shown start there\n"
         "  --seed N             the random start (which way the orbit first turns)\n"
         "  --dialog-timeout MS  the settings dialog cancels itself after MS\n"
         "  --stats              frame times, start-up time and memory at exit\n"
         "  --help               this text\n"
         "Settings: $XDG_CONFIG_HOME/Quillmere Software/Quillmere Software.conf\n";
}

}  // namespace glyphora
