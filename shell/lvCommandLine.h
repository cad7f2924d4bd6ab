#pragma once
// The game's command line. The first argument may switch developer mode on
// ("Laogbc_Gxalgtjn_Cvxx") or board printing to a file ("PrintToBitmapFile"); the
// options below are our own, for automation and tests (see UsageText()):
//   Glyphora3D --windowed 1024x768 --frames 120 --screenshot shot.png --fps 30 --stats

#include <cstdint>
#include <string>
#include <vector>

namespace glyphora {

struct TlvCommandLine {
  bool DeveloperMode = false;
  bool PrintToBitmapFile = false;
  bool Windowed = false;
  int WindowWidth = 0, WindowHeight = 0;
  long Frames = -1;          // shut down in order after this many drawn frames
  std::string Screenshot;    // PNG of the last frame (or of the error dialog)
  int Fps = -1;              // overrides "Max fps" for this run when > 0; 0 unthrottled
  bool Stats = false;        // print frame statistics at exit
  int FailAtStage = 0;       // test hook: raise an error at this start-up stage (-1..-23)
  int DialogTimeoutMs = 0;   // test hook: the error dialog closes itself after this time
  long FailAtFrame = 0;      // test hook: raise an error in this drawn frame (1..)
  bool Help = false;
  // Games without the notebook, and automation.
  bool NewGame = false;              // start a game at once
  std::string Seats = "hccc";        // one character per seat: h human, c computer, - not playing
  int Edition = 0;                   // 0: the stored dictionary's edition
  bool Autoplay = false;             // every playing seat a computer; shut down when the game ends
  int Games = 1;                     // autoplay: this many games one after another
  bool Robot = false;                // human seats are played through the pointer by the program
  bool SeedGiven = false;
  uint64_t Seed = 0;                 // every random choice of the game
  int ScreenshotEvery = 0;           // a PNG every K frames into ScreenshotDir
  std::string ScreenshotDir;
  std::string Report;                // JSON report of the game at exit
  std::string UiScript;              // a script of input that drives the program
  bool OpenBook = false;             // start with the dictionary book open on its contents
  std::string PrintTo;               // the solver's Print writes this PDF or PNG instead
  bool PrintMono = false;            // ... drawn as for a monochrome printer
  int Skill = 0;                     // 1..10 for every seat instead of the settings' skill
  int LoadGame = 0;                  // 1..10: start with that game slot loaded
  int LoadBoard = 0;                 // 1..10: start with that board slot's layout
  int SavePaceMs = 0;                // test hook: slot files are written in pieces this far apart
  int EditPaceMs = 0;                // test hook: dictionary edits pause this long between steps
  bool ListResources = false;  // print the embedded resources and end
  std::string SoundOnly;        // test hook: only the effect of that name is played
  int Intro = -1;              // --intro 1, --no-intro 0, else -1: see PlaysIntro()

  // The introduction plays at an ordinary start; runs with work of their own skip it.
  bool PlaysIntro() const { return Intro >= 0 ? Intro == 1 : !(AsksForWork() || OpenBook); }

  // Work of its own that a second copy cannot hand to the running one.
  bool AsksForWork() const {
    return !Report.empty() || !Screenshot.empty() || Autoplay || NewGame || Frames > 0 || ScreenshotEvery > 0 ||
           !UiScript.empty() || LoadGame > 0 || LoadBoard > 0;
  }
  std::string Error;  // an unknown option or a bad value: the program prints it and ends (exit 2)
};

TlvCommandLine ParseCommandLine(const std::vector<std::string>& args);
// Developer mode is also on while a debugger is attached (TracerPid in /proc/self/status).
bool RunningUnderDebugger();
std::string UsageText();

}  // namespace glyphora
