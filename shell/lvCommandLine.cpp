/*
 * Turns the program's argument list into a TlvCommandLine, with any problem given as its Error
 * text. It also supplies a debugger check and the usage text. ParseCommandLine first looks for one
 * of two special first arguments, then walks the rest in order. An option that takes a value reads
 * the next argument through a local helper that moves the shared index past it. The walk stops at
 * the first error, so only that one is reported. A last check rejects --load-game with --seats or
 * --edition, whatever their order, and several game options also set NewGame.
 */
#include "shell/lvCommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/lvLanguageManager.h"
#include "platform/lvParseNumber.h"

namespace glyphora {

TlvCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TlvCommandLine c;
  size_t i = 0;
  // Only the very first argument is tested for these two words; setting i to 1 keeps the option
  // loop from reading it as an unknown option.
  if (!args.empty() && args[0] == "Laogbc_Gxalgtjn_Cvxx") {
    c.DeveloperMode = true;
    i = 1;
  } else if (!args.empty() && args[0] == "PrintToBitmapFile") {
    c.PrintToBitmapFile = true;
    i = 1;
  }
  // value moves i onto the option's argument, and the loop's ++i then steps past it. For the list
  // ["--frames"], i + 1 = 1 is not below the size 1, so Error is set and the caller breaks out.
  auto value = [&](const std::string& option, std::string& out) {
    if (i + 1 >= args.size()) {
      c.Error = option + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  bool seatsGiven = false;
  // The test on Error ends the walk at the first bad option, so later options are not read.
  for (; i < args.size() && c.Error.empty(); ++i) {
    const std::string& a = args[i];
    std::string v;
    long n = 0;
    if (a == "--help" || a == "-h") {
      c.Help = true;
    } else if (a == "--list-resources") {
      c.ListResources = true;
    } else if (a == "--sound-only") {
      if (!value(a, v)) break;
      c.SoundOnly = v;
    } else if (a == "--intro") {
      c.Intro = 1;
    } else if (a == "--no-intro") {
      c.Intro = 0;
    } else if (a == "--windowed") {
      if (!value(a, v)) break;
      // The text splits at its first 'x': "1024x768" gives w 1024 and h 768. Each side must lie
      // from 320 or 240 up to 16384.
      size_t x = v.find('x');
      long w = 0, h = 0;
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 320 ||
          h < 240 || w > 16384 || h > 16384)
        c.Error = "--windowed wants WIDTHxHEIGHT of at least 320x240, not \"" + v + "\"";
      c.Windowed = true;
      c.WindowWidth = static_cast<int>(w);
      c.WindowHeight = static_cast<int>(h);
    } else if (a == "--frames") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 1000000000)
        c.Error = "--frames wants a count from 1 to 1000000000, not \"" + v + "\"";
      c.Frames = n;
    } else if (a == "--screenshot") {
      if (!value(a, v)) break;
      c.Screenshot = v;
    } else if (a == "--fps") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 0 || n > 1000) c.Error = "--fps wants 0 (unthrottled) or 1..1000, not \"" + v + "\"";
      c.Fps = static_cast<int>(n);
    } else if (a == "--stats") {
      c.Stats = true;
    } else if (a == "--fail-at-stage") {
      if (!value(a, v)) break;
      // The range is negative: -5 is accepted, while 0 and 5 fail the n > -1 test.
      if (!ParseInt(v, n) || n > -1 || n < -23) c.Error = "--fail-at-stage wants -1..-23, not \"" + v + "\"";
      c.FailAtStage = static_cast<int>(n);
    } else if (a == "--fail-at-frame") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 1000000000)
        c.Error = "--fail-at-frame wants a frame number from 1 to 1000000000, not \"" + v + "\"";
      c.FailAtFrame = n;
    } else if (a == "--dialog-timeout") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 3600000)
        c.Error = "--dialog-timeout wants milliseconds from 1 to 3600000, not \"" + v + "\"";
      c.DialogTimeoutMs = static_cast<int>(n);
    } else if (a == "--new-game") {
      c.NewGame = true;
    } else if (a == "--seats") {
      if (!value(a, v)) break;
      // seatsGiven is set even for a bad value, so the final check against --load-game still sees
      // it.
      seatsGiven = true;
      // "hc-c" passes. "----" fails because no seat plays, "hcchc" fails for having five seats,
      // and "hx" fails on the x.
      if (v.empty() || v.size() > 4 || v.find_first_not_of("hc-") != std::string::npos ||
          v.find_first_not_of('-') == std::string::npos)
        c.Error = "--seats wants one of h, c, - per seat (1 to 4 seats, at least one playing), not \"" + v + "\"";
      c.Seats = v;
      c.NewGame = true;
    } else if (a == "--edition") {
      if (!value(a, v)) break;
      std::string code = v;
      // The code is upper-cased, so "fr" finds the same edition as "FR". EditionFromCode gives 0
      // when it knows no such code.
      for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      c.Edition = TlvLanguageManager::EditionFromCode(code);
      if (c.Edition == 0) c.Error = "--edition wants an edition code such as EN, FR or SP, not \"" + v + "\"";
      c.NewGame = true;
    } else if (a == "--autoplay") {
      c.Autoplay = c.NewGame = true;
    } else if (a == "--games") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 100000) c.Error = "--games wants a count from 1 to 100000, not \"" + v + "\"";
      c.Games = static_cast<int>(n);
      c.Autoplay = c.NewGame = true;
    } else if (a == "--robot") {
      c.Robot = true;
    } else if (a == "--seed") {
      if (!value(a, v)) break;
      unsigned long long seed = 0;
      char* end = nullptr;
      // strtoull only sets errno on failure, so it is cleared first. ERANGE then marks a number
      // above 18446744073709551615.
      errno = 0;
      // The leading digit is required because strtoull would also take a sign or spaces: "-1"
      // would wrap round to the largest value.
      if (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0]))) seed = std::strtoull(v.c_str(), &end, 10);
      // A null end pointer is never read, because the two tests before it already fail in that
      // case. Trailing text such as "42x" leaves end on the 'x' and is rejected.
      if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])) || *end != '\0' || errno != 0)
        c.Error = "--seed wants a whole number from 0 to 18446744073709551615, not \"" + v + "\"";
      c.SeedGiven = true;
      c.Seed = seed;
    } else if (a == "--screenshot-every") {
      // This option takes two values in a row, the frame count K and then the folder DIR.
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 1000000000)
        c.Error = "--screenshot-every wants a frame count from 1 to 1000000000, not \"" + v + "\"";
      c.ScreenshotEvery = static_cast<int>(n);
      if (!value(a, v)) break;
      c.ScreenshotDir = v;
    } else if (a == "--skill") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 10) c.Error = "--skill wants 1..10, not \"" + v + "\"";
      c.Skill = static_cast<int>(n);
    } else if (a == "--load-game" || a == "--load-board") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 10) c.Error = a + " wants a slot 1..10, not \"" + v + "\"";
      (a == "--load-game" ? c.LoadGame : c.LoadBoard) = static_cast<int>(n);
    } else if (a == "--save-pace") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 1000) c.Error = "--save-pace wants milliseconds from 1 to 1000, not \"" + v + "\"";
      c.SavePaceMs = static_cast<int>(n);
    } else if (a == "--edit-pace") {
      if (!value(a, v)) break;
      if (!ParseInt(v, n) || n < 1 || n > 1000) c.Error = "--edit-pace wants milliseconds from 1 to 1000, not \"" + v + "\"";
      c.EditPaceMs = static_cast<int>(n);
    } else if (a == "--ui-script") {
      if (!value(a, v)) break;
      c.UiScript = v;
    } else if (a == "--open-book") {
      c.OpenBook = true;
    } else if (a == "--print-to") {
      if (!value(a, v)) break;
      // The last four characters are compared, case-sensitively. "a.pdf" passes, while a bare
      // ".pdf" has no name before it and gives an empty ext.
      const std::string ext = v.size() > 4 ? v.substr(v.size() - 4) : "";
      if (ext != ".pdf" && ext != ".png") c.Error = "--print-to wants a FILE.pdf or FILE.png, not \"" + v + "\"";
      c.PrintTo = v;
    } else if (a == "--print-mono") {
      c.PrintMono = true;
    } else if (a == "--report") {
      if (!value(a, v)) break;
      c.Report = v;
    } else {
      c.Error = "unknown option \"" + a + "\"";
    }
  }
  // The check runs after the walk so that the order of the options does not matter; --load-board
  // is not part of it.
  if (c.Error.empty() && c.LoadGame > 0 && (seatsGiven || c.Edition != 0))
    c.Error = "--load-game plays the slot's seats and dictionary; --seats and --edition do not go with it";
  return c;
}

// Reads the Linux per-process status file, where TracerPid is the id of a tracing process and 0
// when there is none.
bool RunningUnderDebugger() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("TracerPid:", 0) == 0) return std::atol(line.c_str() + 10) != 0;
  return false;
}

std::string UsageText() {
  return "Usage: Glyphora3D [options]\n"
         "  --windowed WxH       a window of that size instead of full screen\n"
         "  --list-resources     print every embedded resource (name, kind, bytes) and end\n"
         "  --frames N           shut down in order after N drawn frames\n"
         "  --screenshot FILE    write the last frame (or the error dialog) as PNG\n"
         "  --fps N              frame-rate cap for this run instead of \"Max fps\"; 0 unthrottled\n"
         "  --new-game           start a game at once (seats and dictionary from the settings)\n"
         "  --seats SPEC         one character per seat 1-4: h human, c computer, - not playing\n"
         "                       (default hccc); implies --new-game\n"
         "  --edition CODE       play the edition CODE (EN, FR, GE, SP, ...) with the stored\n"
         "                       dictionary when it is of that edition, else its first one\n"
         "  --autoplay           every playing seat is a computer; shut down when the game ends\n"
         "                       (or after --frames N)\n"
         "  --games N            autoplay N games one after another in one run (implies\n"
         "                       --autoplay); the report lists each game's memory and GL objects\n"
         "  --robot              human seats are played through the pointer by the program\n"
         "  --skill N            every seat's skill 1..10 (10: the whole board is searched)\n"
         "  --seed N             seed every random choice, so a game replays exactly\n"
         "  --screenshot-every K DIR  a PNG every K frames into DIR\n"
         "  --report FILE.json   the game's report at exit: seats, moves, totals, final racks,\n"
         "                       how it ended, frame statistics and the tile check\n"
         "  --load-game N        start with game slot N (1..10) loaded; with --autoplay its\n"
         "                       playing seats are computers\n"
         "  --load-board N       start with the layout of board slot N (1..10)\n"
         "  --open-book          start with the dictionary book open on its contents\n"
         "  --print-to FILE      the solver's Print writes the sheet to FILE.pdf or FILE.png\n"
         "                       (300 dpi) instead of sending it to the default printer\n"
         "  --print-mono         ... drawn as for a monochrome printer\n"
         "  --intro, --no-intro  play the introduction or not (by default it plays, except in\n"
         "                       runs with work of their own: a game, a script, frames, shots)\n"
         "  --ui-script FILE     drive the program with a script of keys, clicks on captions,\n"
         "                       waits, screenshots and expectations (see README)\n"
         "  --stats              print frame times and start-up time at exit\n"
         "  --fail-at-stage S    (tests) raise an error at start-up stage S, -1..-23\n"
         "  --fail-at-frame N    (tests) raise an error in drawn frame N\n"
         "  --dialog-timeout MS  (tests) the error dialog closes itself after MS\n"
         "  --save-pace MS       (tests) slot files are written in pieces MS apart\n"
         "  --edit-pace MS       (tests) a dictionary edit pauses MS between its steps and\n"
         "                       the pieces of the new file\n"
         "  --sound-only NAME    (tests) play no sound effect but NAME (e.g. TileOnBoard)\n"
         "  --help               this text\n"
         "Settings: $XDG_CONFIG_HOME/Quillmere Software/Glyphora3D.conf\n";
}

}  // namespace glyphora
