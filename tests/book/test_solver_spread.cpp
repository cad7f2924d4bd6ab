// The puzzle solver's spread: typing a position with the pointer and the keys, Solve
// against glyphora-solve on the same position, Puzzle's unique answer, leaving the
// spread while it works, the hint's position, and Print without a printer.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>
#include <algorithm>

#include "book/lvGLBookContents.h"
#include "book/lvGLBookVexletSolution.h"
#include "book/lvGLBookVexletSolutionHelp.h"
#include "lexicon/lvLetterCodes.h"
#include "platform/lvEvents.h"
#include "render/lvGLCamera.h"
#include "tests/book/book_fixture.h"
#include "tests/game/solver_fixture.h"
#include "tools/solve/lvSolveTool.h"

namespace glyphora::test {
namespace {

// The solver's spread number, used to open the book and to check which spread is current.
constexpr int kSolver = 4;

class SolverSpread : public ::testing::Test {
 protected:
  void SetUp() override {
    // The camera is set and handed to the host before MakeBook builds the book.
    Camera.SetPosition({0, 23.5f, 0});
    Camera.SetTarget({0, 0.6f, -20});
    Rig.Host.Camera = &Camera;
    Rig.AddDictionary("en.lex", "English", "Test words (EN)", BagWords(3, 6000));
    Rig.MakeBook();
    // Opens straight at the solver spread and lets the book settle. ClickAt needs the cursor to be
    // visible.
    Rig.Book->OpenBook(kSolver);
    Rig.Settle();
    ASSERT_EQ(Rig.Book->CurrentSpread, kSolver);
    ASSERT_TRUE(Rig.Book->Cursor.Visible);
  }
  TlvGLBookVexletSolution& Page() { return *Rig.Book->Solution; }
  TlvBookBoard& Board() { return *Page().Board; }

  // The pointer pressed and released at a pixel of the right page.
  void ClickAt(int x, int y) {
    TGLBookCursor& cursor = Rig.Book->Cursor;
    // Converts the right page's pixel (page 1) to cursor coordinates. The mouse move is the
    // distance from the cursor's present position times 50, rounded, and the button is then
    // pressed and released there.
    const float px = TGLBookCursor::PosXOf(1, x), pz = TGLBookCursor::PosZOf(y);
    cursor.Input->OnMouseMove(0, static_cast<int>(std::lround((px - cursor.PosX) * 50)),
                              static_cast<int>(std::lround((pz - cursor.PosZ) * 50)));
    cursor.Input->OnMouseDown(mbLeft, 0, 0, 0);
    cursor.Input->OnMouseUp(mbLeft, 0, 0, 0);
  }
  void ClickCell(int row, int col) {
    // Grid cells are 14 pixels wide and 18 tall, and +6 and +8 aim inside the cell. Row 7, column
    // 5 is at kGridLeft + 76, kGridTop + 134 from the board.
    ClickAt(Board().Left + TlvBookBoard::kGridLeft + 14 * col + 6, Board().Top + TlvBookBoard::kGridTop + 18 * row + 8);
  }
  void ClickRack(int i) {
    // Rack slots are 14 pixels wide in one row, sampled 6 in and 8 down.
    ClickAt(Board().Left + TlvBookBoard::kRackLeft + 14 * i + 6, Board().Top + TlvBookBoard::kRackTop + 8);
  }
  // Frames until the board's worker is done (the page looks once a frame).
  void WaitForWork() {
    // Runs frames, because the page only checks the worker once a frame, until the board is idle
    // and PuzzleTicks has reached 0. After 60 s the assertion fails.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((Board().Busy() || Page().PuzzleTicks > 0) && std::chrono::steady_clock::now() < end) {
      Rig.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(Board().Busy());
  }
  // Cells are stored row by row, 15 to a row.
  uint8_t CellLetter(int row, int col) { return Board().Cells[row * 15 + col].Letter; }

  TGLCamera Camera;
  BookRig Rig;
};

TEST_F(SolverSpread, TheContentsEntryOpensTheSpreadWithBothPagesTitled) {
  // Home from the solver spread, then the contents entry at index 4 opens it again.
  Rig.Key(vk::Home);
  Rig.Settle();
  Rig.Click(*Rig.Book->Contents->Entries[4]);
  Rig.Settle();
  EXPECT_EQ(Rig.Book->CurrentSpread, kSolver);
  EXPECT_EQ(Page().Title, "Glyphora Solution");
  EXPECT_EQ(Rig.Book->SolutionHelp->Title, "Glyphora Solution");
  EXPECT_EQ(Page().Header, "English");
}

TEST_F(SolverSpread, TypedPositionSolvesAsGlyphoraSolveDoes) {
  ClickCell(7, 5);
  EXPECT_TRUE(Board().BoardFocus);
  EXPECT_EQ(Board().CursorRow, 7);
  EXPECT_EQ(Board().CursorCol, 5);
  // Five letters across from column 5 leave the cursor at column 10.
  Rig.Type("stone");
  EXPECT_EQ(Board().CursorCol, 10);
  ClickRack(0);
  EXPECT_TRUE(Board().RackFocus);
  EXPECT_FALSE(Board().BoardFocus);
  Rig.Type("retain");
  // Space enters a blank, which RackString shows as '?'.
  Rig.Key(vk::Space);  // a blank
  EXPECT_EQ(Board().RackString(), "RETAIN?");
  Rig.Click(*Page().SolveButton);
  WaitForWork();
  ASSERT_NE(Board().BestResult(), nullptr);

  // The same position as a board file for glyphora-solve.
  std::string board;
  for (int r = 0; r < 15; ++r) board += (r == 7 ? ".....STONE....." : "...............") + std::string("\n");
  const std::string boardFile = (Rig.Dir.Path / "position.txt").string();
  WriteFile(boardFile, board);
  std::ostringstream out, err;
  // The tool lists up to 22 moves, so moves that tie on the best score can be found among them.
  ASSERT_EQ(RunSolveTool({"--lexicon", (Rig.Dir.Path / "Lexicons" / "en.lex").string(), "--board", boardFile, "--rack",
                          "RETAIN?", "--top", "22"},
                         out, err),
            0)
      << err.str();
  // The same score, and a move glyphora-solve lists with it (equal scores may come in
  // another order: the lines are scanned in random order).
  std::istringstream lines(out.str());
  std::vector<std::string> best;
  for (std::string line; std::getline(lines, line);)
    if (line.find(") - " + std::to_string(Board().BestResult()->Score) + " ") != std::string::npos) best.push_back(line);
  ASSERT_FALSE(best.empty()) << out.str();
  // The tool's first line must carry the page's best score, so both found the same top score.
  EXPECT_EQ(out.str().substr(0, out.str().find('\n')).find(") - " + std::to_string(Board().BestResult()->Score) + " ") ==
                std::string::npos,
            false)
      << "glyphora-solve's best score\n" << out.str();
  // The page's solution caption must match one of the tied lines exactly.
  EXPECT_NE(std::find(best.begin(), best.end(), Page().SolutionLabel->Caption), best.end())
      << Page().SolutionLabel->Caption << "\n" << out.str();
  int shown = 0;
  // Letters with bit 0x80 set are the shown solution's tiles.
  for (const TBookBoardCell& cell : Board().Cells) shown += (cell.Letter & 0x80) ? 1 : 0;
  EXPECT_GT(shown, 0) << "the solution's tiles are on the board in their own marking";
  // The next edit takes the shown solution away.
  ClickCell(0, 0);
  Rig.Type("a");
  shown = 0;
  for (const TBookBoardCell& cell : Board().Cells) shown += (cell.Letter & 0x80) ? 1 : 0;
  EXPECT_EQ(shown, 0);
}

TEST_F(SolverSpread, KeysMoveTheCursorAndEditCellsAsTheHelpSays) {
  ClickCell(3, 13);
  // From column 13, two letters fill 13 and 14 and the cursor stops on 14. A third letter
  // overwrites column 14.
  Rig.Type("ab");
  EXPECT_EQ(Board().CursorCol, 14) << "the cursor stays on the last column";
  Rig.Type("c");
  EXPECT_EQ(CellLetter(3, 14), 'C');
  EXPECT_EQ(Board().CursorCol, 14);
  struct Step {
    int Key;
    int Row, Col, Direction;
  };
  // Each step is a key with the cursor's expected row, column and direction. Down sets direction 1
  // and Left sets 0. Return goes to column 0 of the row, and Home goes to the centre square (7,
  // 7).
  const Step steps[] = {{vk::Down, 4, 14, 1}, {vk::Up, 3, 14, 1},  {vk::Left, 3, 13, 0},
                        {vk::Return, 3, 0, 0}, {vk::Home, 7, 7, 0}, {vk::Right, 7, 8, 0}};
  for (const Step& s : steps) {
    Rig.Key(s.Key);
    EXPECT_EQ(Board().CursorRow, s.Row) << s.Key;
    EXPECT_EQ(Board().CursorCol, s.Col) << s.Key;
    EXPECT_EQ(Board().Direction, s.Direction) << s.Key;
  }
  EXPECT_EQ(Rig.Book->CurrentSpread, kSolver) << "Home moved the cursor, not the book";
  ClickCell(3, 13);
  // Delete empties the cell under the cursor. Then Right and Backspace move back to column 13 and
  // leave column 14's C in place.
  Rig.Key(vk::Delete);
  EXPECT_EQ(CellLetter(3, 13), 0);
  Rig.Key(vk::Right);
  Rig.Key(vk::Back);
  EXPECT_EQ(Board().CursorCol, 13);
  EXPECT_EQ(CellLetter(3, 14), 'C') << "Backspace empties the cell it moves back to";
  ClickCell(7, 6);
  Rig.Type("x");
  Rig.Key(vk::Back);
  EXPECT_EQ(CellLetter(7, 6), 0);
  Rig.Key(vk::Right);
  Rig.Key(vk::Back);
  EXPECT_EQ(CellLetter(7, 7), '*') << "an emptied start square shows its star again";
  // Tab moves focus to the rack. Space and q give "?Q", and Home puts the rack cursor on slot 0.
  Rig.Key(vk::Tab);
  EXPECT_TRUE(Board().RackFocus);
  Rig.Key(vk::Space);
  Rig.Type("q");
  EXPECT_EQ(Board().RackString(), "?Q");
  Rig.Key(vk::Home);
  EXPECT_EQ(Board().RackCursor, 0);
  // A click off the board and rack takes away both focuses.
  ClickAt(100, 30);  // the page above the board
  EXPECT_FALSE(Board().RackFocus || Board().BoardFocus);
}

TEST_F(SolverSpread, PuzzleShowsItsTargetAndItsAnswerIsUnique) {
  Rig.Click(*Page().PuzzleButton);
  // The caption changes to Working ... as soon as Puzzle is clicked, before any frame runs.
  EXPECT_EQ(Page().TargetLabel->Caption, "Working ...");
  WaitForWork();
  const TlvScanResultsList& results = Board().Solver.Results();
  // Two results with the first strictly higher mean the top score is reached by only one move.
  ASSERT_GE(results.Count(), 2) << Page().TargetLabel->Caption;
  EXPECT_GT(results.Item(0).Score, results.Item(1).Score);
  const int target = results.Item(0).Score;
  EXPECT_EQ(Page().TargetLabel->Caption, "Target score - " + std::to_string(target));
  EXPECT_EQ(Board().RackString().size(), 7u);
  int letters = 0;
  // '*' marks the empty start square, so it is not counted as a letter.
  for (const TBookBoardCell& cell : Board().Cells) letters += (cell.Letter != 0 && cell.Letter != '*') ? 1 : 0;
  EXPECT_GT(letters, 0);
  Rig.Click(*Page().SolveButton);
  WaitForWork();
  ASSERT_NE(Board().BestResult(), nullptr);
  // Solving the puzzle's own position must reach the target, and the target caption stays.
  EXPECT_EQ(Board().BestResult()->Score, target) << "Solve finds the puzzle's target";
  EXPECT_EQ(Page().TargetLabel->Caption, "Target score - " + std::to_string(target));
}

TEST_F(SolverSpread, LeavingTheSpreadGivesUpAPuzzleAtOnce) {
  // A 60-second limit, far longer than the 5 seconds the leave is allowed below.
  Board().Solver.TimeLimitMs = 60000;
  // The page learns that the work has ended only at its next tick: leaving right after
  // the tick that started it always finds it running (a puzzle may take a few
  // milliseconds only, so the tick that starts it is the last one before leaving).
  for (int attempt = 0; attempt < 5 && !Board().Busy(); ++attempt) {
    Rig.Click(*Page().PuzzleButton);
    while (Page().PuzzleTicks > 0) Rig.Frame();
  }
  ASSERT_TRUE(Board().Busy());
  const auto start = std::chrono::steady_clock::now();
  // PageDown leaves the spread. The work must stop within this call, taking less than 5 s, and the
  // board, rack and target must be cleared.
  Rig.Key(vk::PageDown);
  EXPECT_FALSE(Board().Busy());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(Board().RackString().empty());
  EXPECT_EQ(CellLetter(7, 7), '*');
  EXPECT_EQ(Page().TargetLabel->Caption, "");
}

TEST_F(SolverSpread, TheHintShowsTheGamePositionAndRackAndSolvesIt) {
  TlvBasicBoard game;
  game.SetLetter(7, 6, 'T');
  game.SetLetter(7, 7, 'o');  // a blank standing for O
  game.SetLetter(7, 8, 'N');
  game.SetLetter(7, 9, 'E');
  Rig.Book->CloseBook();
  Rig.Settle();
  // The hint opens the solver spread from the closed book. The rack comes up in capitals with '?'
  // kept, and solving starts without a click, hence WaitForWork.
  Rig.Book->ShowHint(game, "stare?d");
  Rig.Settle();
  EXPECT_EQ(Rig.Book->CurrentSpread, kSolver);
  EXPECT_EQ(CellLetter(7, 6), 'T');
  EXPECT_EQ(CellLetter(7, 7), 'o') << "a blank stays a blank";
  EXPECT_EQ(Board().RackString(), "STARE?D");
  WaitForWork();
  ASSERT_NE(Board().BestResult(), nullptr);
  EXPECT_EQ(Page().SolutionLabel->Caption, Board().BestResult()->LongText(Rig.Language));
}

TEST_F(SolverSpread, PrintWithoutAPrinterSaysSo) {
  // CUPS_SERVER points at a socket that does not exist, so Print finds no printer. It is unset
  // again before the checks.
  setenv("CUPS_SERVER", (Rig.Dir.Path / "no-such-server.sock").c_str(), 1);
  ClickCell(7, 7);
  Rig.Type("ab");
  Rig.Click(*Page().PrintButton);
  unsetenv("CUPS_SERVER");
  EXPECT_EQ(Page().SolutionLabel->Caption, "No printer");
  // The message shows with a red component of 192. It clears after kMessageTicks frames.
  EXPECT_EQ(Page().SolutionLabel->FontColor.R, 192);
  for (int i = 0; i < TlvGLBookVexletSolution::kMessageTicks; ++i) Rig.Frame();
  EXPECT_EQ(Page().SolutionLabel->Caption, "");
}

TEST(SolverSpreadEditions, SpanishCtrl2EntersTheLlTileAndTheHelpListsTheCtrlLine) {
  BookRig rig;
  TGLCamera camera;
  camera.SetPosition({0, 23.5f, 0});
  camera.SetTarget({0, 0.6f, -20});
  rig.Host.Camera = &camera;
  rig.AddTyped("sp.lex", "Español", 4, {"llama", "chorro", "perro"});
  rig.MakeBook();
  rig.Book->OpenBook(kSolver);
  rig.Settle();
  TlvBookBoard& board = *rig.Book->Solution->Board;
  board.SetBoardFocus(true);
  // Ctrl+2 enters one tile whose code is the single letter EncodeWord gives for "ll". It is placed
  // in capitals on the focused centre square, and the cursor moves on to column 8.
  rig.Key('2', ssCtrl);
  const std::string ll = rig.Language.EncodeWord("ll");
  ASSERT_EQ(ll.size(), 1u);
  EXPECT_EQ(board.Cells[7 * 15 + 7].Letter, UpCaseLetter(static_cast<uint8_t>(ll[0])));
  EXPECT_EQ(board.CursorCol, 8);
  // The help page's key list has the ctrl line (one line more of ink below the others).
  rig.Book->SolutionHelp->Render();
  rig.Book->TurnPage.ShowBackPages();
  const TlvBitmap& left = rig.Book->TurnPage.Front(TlvGLBookTurnPage::Left);
  EXPECT_GT(CountInk(left, {24, 14 * 19 + 12 * 8, 200, 12}), 10);
}

}  // namespace
}  // namespace glyphora::test
