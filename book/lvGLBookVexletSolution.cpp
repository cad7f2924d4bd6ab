/*
 * Runs the solver page: a board control with its rack, two centred labels for the target score and
 * the solution, and four buttons. Clicks start the work and PageTick finishes it. Each tick
 * PageTick polls Board->Finished and calls SolveDone or PuzzleDone. It also counts down the red
 * message, the delay before a puzzle starts and the dots of the progress mark. TargetScore is the
 * caption that ResetLabels and an expiring message restore to the target label.
 */
#include "book/lvGLBookVexletSolution.h"

#include "book/lvGLBookTurnPage.h"
#include "engine/lvLanguageManager.h"
#include "lexicon/lvLetterCodes.h"

namespace glyphora {

namespace {
constexpr TlvColor kRed{192, 0, 0};
constexpr TlvColor kBlack{0, 0, 0};
}  // namespace

TlvGLBookVexletSolution::TlvGLBookVexletSolution(TlvGLBookEnvironment& env, uint64_t seed)
    : TlvGLBookPage(env, true) {
  Title = "Glyphora Solution";
  AddNavButtons(nbClose | nbPrevious | nbNext);
  Board = &Controls.Add<TlvBookBoard>(Fonts, env.Language, seed);
  Board->Left = 4;
  Board->Top = 70;
  // The board's own print request runs the same path as the Print button.
  Board->OnPrint = [this] { PrintClick(); };
  auto label = [&](int left, int top, int width) -> TlvGLBookLabel& {
    TlvGLBookLabel& l = Controls.Add<TlvGLBookLabel>(Fonts);
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = 14;
    // Both labels are 14 pixels high and centred; the solution label then has its font style
    // cleared to 0.
    l.Alignment = 1;
    return l;
  };
  TargetLabel = &label(21, 400, 200);
  SolutionLabel = &label(11, 420, 220);
  SolutionLabel->FontStyle = 0;
  TlvGLBookButton** buttons[4] = {&ClearButton, &SolveButton, &PuzzleButton, &PrintButton};
  for (int i = 0; i < 4; ++i) {
    TlvGLBookButton& b = Controls.Add<TlvGLBookButton>(Fonts, env.Text(32 + i));
    // Four 60-pixel buttons in a row at y 450 spanning x 1 to 241, captioned with texts 32 to 35.
    b.Left = 1 + 60 * i;
    b.Top = 450;
    b.Width = 60;
    b.FontHeight = -9;
    *buttons[i] = &b;
  }
  ClearButton->OnClick = [this](TlvGLGUI&) { ClearClick(); };
  SolveButton->OnClick = [this](TlvGLGUI&) { SolveClick(); };
  PuzzleButton->OnClick = [this](TlvGLGUI&) { PuzzleClick(); };
  PrintButton->OnClick = [this](TlvGLGUI&) { PrintClick(); };
}

void TlvGLBookVexletSolution::SetActive(bool value) {
  TlvGLBookPage::SetActive(value);
  // Leaving the spread gives up work in progress; a puzzle half made is cleared.
  if (!value && Board->Busy()) {
    Board->Cancel();
    TargetScore.clear();
  }
  // Any change of activation drops a pending puzzle delay, so that puzzle never starts.
  MessageTicks = PuzzleTicks = WorkTicks = 0;
  ResetLabels();
  Board->RemoveFocus();
}

void TlvGLBookVexletSolution::Render() {
  if (!OnRender) return;
  TlvBitmap page(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  DrawBackground(page);
  RenderPicture(page);
}

void TlvGLBookVexletSolution::ResetLabels() {
  TargetLabel->FontColor = SolutionLabel->FontColor = kBlack;
  TargetLabel->SetCaption(TargetScore);
  SolutionLabel->SetCaption("");
}

void TlvGLBookVexletSolution::ShowMessage(TlvGLBookLabel& label, const std::string& text) {
  label.FontColor = kRed;
  label.SetCaption(text);
  MessageTicks = kMessageTicks;
}

void TlvGLBookVexletSolution::PageTick() {
  // When a message expires, the labels return to black, with TargetScore and an empty solution.
  if (MessageTicks > 0 && --MessageTicks == 0) {
    TargetLabel->FontColor = SolutionLabel->FontColor = kBlack;
    TargetLabel->SetCaption(TargetScore);
    SolutionLabel->SetCaption("");
  }
  // The puzzle starts on the tick its delay reaches zero; setting PuzzleTicks to 0 beforehand
  // cancels it.
  if (PuzzleTicks > 0 && --PuzzleTicks == 0) Board->StartPuzzle();
  switch (Board->Finished()) {
    case TlvBookBoard::wkSolve: SolveDone(); break;
    case TlvBookBoard::wkPuzzle: PuzzleDone(); break;
    default: break;
  }
  if (Board->Busy()) {
    // The progress mark: the dots after "Working" grow once every few ticks.
    ++WorkTicks;
    // The dots cycle 1, 2, 3 every 8 ticks: ticks 1 to 7 show one dot, 8 to 15 two, 16 to 23
    // three, and 24 one again. Padding with spaces keeps the mark three characters long.
    const int dots = 1 + (WorkTicks / 8) % 3;
    // WorkLabel is the label of the work started last: solution for Solve, target for Puzzle.
    if (WorkLabel) WorkLabel->SetCaption(Env.Text(31) + " " + std::string(dots, '.') + std::string(3 - dots, ' '));
  }
}

void TlvGLBookVexletSolution::ClearClick() {
  if (Board->Busy()) Board->Cancel();
  PuzzleTicks = 0;
  TargetScore.clear();
  MessageTicks = 0;
  ResetLabels();
  Board->RemoveFocus();
  Board->ClearBoard();
}

void TlvGLBookVexletSolution::SolveClick() {
  Board->RemoveFocus();
  // Ignored while the board is busy or a puzzle is waiting to start.
  if (Board->Busy() || PuzzleTicks > 0) return;
  Board->ClearSolution();
  // If the solve does not start, the labels are left as they were.
  if (!Board->StartSolve()) return;
  WorkTicks = 0;
  WorkLabel = SolutionLabel;
  SolutionLabel->FontColor = kBlack;
  SolutionLabel->SetCaption(Env.Text(31) + " .  ");
}

void TlvGLBookVexletSolution::SolveDone() {
  const TlvScanResult* best = Board->BestResult();
  if (!best) {
    // No result shows text 29 in red until the message ticks run out.
    ShowMessage(*SolutionLabel, Env.Text(29));
    return;
  }
  SolutionLabel->FontColor = kBlack;
  SolutionLabel->SetCaption(best->LongText(Env.Language));
  Board->ShowSolution(*best);
}

void TlvGLBookVexletSolution::PuzzleClick() {
  if (Board->Busy() || PuzzleTicks > 0) return;
  // Clearing first also cancels any message and empties the board before the puzzle.
  ClearClick();
  TargetLabel->SetCaption(Env.Text(31) + " ...");
  PuzzleTicks = kPuzzleDelayTicks;
  WorkTicks = 0;
  WorkLabel = TargetLabel;
}

void TlvGLBookVexletSolution::PuzzleDone() {
  SolutionLabel->SetCaption("");
  // BestResult is consulted only when the puzzle was found.
  const TlvScanResult* best = Board->PuzzleFound() ? Board->BestResult() : nullptr;
  if (!best) {
    // On failure the board and labels are cleared, then the red message goes on the target label.
    ClearClick();
    ShowMessage(*TargetLabel, Env.Text(30));
    return;
  }
  // Stored so that later resets and expiring messages show the target again.
  TargetScore = Env.Text(28) + " - " + std::to_string(best->Score);
  TargetLabel->FontColor = kBlack;
  TargetLabel->SetCaption(TargetScore);
}

void TlvGLBookVexletSolution::PrintClick() {
  Board->RemoveFocus();
  if (Board->Busy() || !OnPrint) return;
  std::string rack;
  for (const TBookBoardCell& cell : Board->RackCells)
    if (cell.Letter != 0) rack.push_back(static_cast<char>(cell.Letter));
  switch (OnPrint(Board->Solver.Board, rack, TargetScore)) {
    case TlvPrintOutcome::Printed: break;
    case TlvPrintOutcome::NoPrinter: ShowMessage(*SolutionLabel, Env.Text(172)); break;
    case TlvPrintOutcome::Failed: ShowMessage(*SolutionLabel, Env.Text(173)); break;
  }
}

void TlvGLBookVexletSolution::LoadGamePosition(const TlvBasicBoard& gameBoard, const std::string& rack) {
  ClearClick();
  Board->CopyLayout(gameBoard);
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      const uint8_t letter = gameBoard.GetLetter(r, c);
      // Only non-empty cells whose premium is not '#' are copied onto the board.
      if (letter != 0 && gameBoard.GetPremium(r, c) != '#') Board->SetCell(r, c, letter);
    }
  for (int i = 0; i < 7; ++i)
    Board->SetRackCell(i, i >= static_cast<int>(rack.size()) ? 0
                          : rack[i] == '?'                   ? '?'
                                                             : UpCaseLetter(static_cast<uint8_t>(rack[i])));
  // A loaded position is solved at once; SolveClick ignores the request if the board is busy.
  SolveClick();
}

void TlvGLBookVexletSolution::DictionaryApplied(const std::string& file) {
  // The new lexicon clears the target and the solution shown, but the board's letters stay.
  Board->LoadLexicon(file);
  TargetScore.clear();
  MessageTicks = 0;
  ResetLabels();
  Board->ClearSolution();
}

}  // namespace glyphora
