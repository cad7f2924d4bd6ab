// The book's puzzle solver in the running program, driven by scripts as a person would:
// a position typed on the small board and solved to glyphora-solve's best score, printed
// into a file with --print-to, said to have no printer without one, a puzzle made with
// every frame drawn, and a person's hint in a game bringing that game's position.
#include <cstdlib>
#include <sstream>

#include "platform/lvImageFiles.h"
#include "tests/shell/program_fixture.h"
#include "tools/solve/lvSolveTool.h"

namespace glyphora {
namespace {

const std::string kOpenSolver =
    "wait-idle\nkey F6\nwait-idle\nexpect-page CONTENTS\nclick Glyphora Solution\nwait-idle\n"
    "expect-page Glyphora Solution\n";

// STONE across from F8 and the rack RETAIN with a blank, typed with the pointer and keys.
const std::string kTypePosition =
    "click-solver-cell 7 5\ntype stone\nclick-solver-rack 0\ntype retain\nkey Space\n";

// The best score of the position, as glyphora-solve finds it (equal scores may be found
// in another order, so the page is held to the score).
std::string BestOf(const std::string& lexicon) {
  std::string board;
  for (int r = 0; r < 15; ++r) board += (r == 7 ? ".....STONE....." : "...............") + std::string("\n");
  const std::string file = (fs::temp_directory_path() / ("solver-position-" + std::to_string(::getpid()))).string();
  std::ofstream(file) << board;
  std::ostringstream out, err;
  RunSolveTool({"--lexicon", lexicon, "--board", file, "--rack", "RETAIN?", "--top", "1"}, out, err);
  fs::remove(file);
  const std::string text = out.str();
  const size_t dash = text.find(") - ");
  if (dash == std::string::npos) return {};
  return text.substr(dash, text.find(' ', dash + 4) - dash + 1);  // ") - 80 "

}

TEST_F(Program, ATypedPositionIsSolvedAsGlyphoraSolveSolvesItAndPrintedIntoAFile) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  const std::string best = BestOf((root / "Lexicons" / "EN.lex").string());
  ASSERT_FALSE(best.empty());
  const fs::path sheet = Dir / "sheet.png";
  ASSERT_EQ(RunScript(kOpenSolver + kTypePosition +
                          "time solve\n"
                          "click Solve\n"
                          "wait-solver\n"
                          "time\n"
                          "expect-caption " + best + "\n"
                          "screenshot " + (Dir / "solved.png").string() + "\n"
                          "click Print\n"
                          "wait 2\n",
                      "--print-to '" + sheet.string() + "'"),
            0)
      << Read(Dir / "out.txt");
  ASSERT_TRUE(fs::exists(sheet)) << Read(Dir / "out.txt");
  const TlvBitmap page = LoadPng(sheet);
  EXPECT_EQ(page.Width(), 2481);
  EXPECT_EQ(page.Height(), 3507);  // A4 at 300 dpi
}

TEST_F(Program, PrintWithoutAPrinterSaysSoOnThePage) {
  ProgramOfItsOwn({"EN.lex"});
  setenv("CUPS_SERVER", (Dir / "no-print-server.sock").c_str(), 1);
  const int status = RunScript(kOpenSolver + kTypePosition + "click Print\nexpect-caption No printer\n");
  unsetenv("CUPS_SERVER");
  EXPECT_EQ(status, 0) << Read(Dir / "out.txt");
}

// The puzzle is made on the solver's thread while the frames go on (how long they take
// is measured by the script's "time" sections, not asserted here).
TEST_F(Program, APuzzleMadeOnTheSolversThreadShowsItsTarget) {
  ProgramOfItsOwn({"EN.lex"});
  EXPECT_EQ(RunScript(kOpenSolver +
                      "click Puzzle\n"
                      "wait-solver\n"
                      "expect-caption Target score - \n"),
            0)
      << Read(Dir / "out.txt");
}

// A computer plays first; at the person's turn the hint opens the solver on the game's
// board and the person's rack, solved at once.
TEST_F(Program, AHintDuringAGameShowsThatGamesPositionAndSolvesIt) {
  ProgramOfItsOwn({"EN.lex"});
  ASSERT_EQ(RunScript("wait-turn\n"
                      "press-button 1\n"
                      "wait-idle\n"
                      "expect-page Glyphora Solution\n"
                      "wait-solver\n"
                      "expect-solver-position\n"
                      "expect-caption  - \n"
                      "screenshot " + (Dir / "hint.png").string() + "\n",
                      "--seats ch-- --seed 4"),
            0)
      << Read(Dir / "out.txt");
}

}  // namespace
}  // namespace glyphora
