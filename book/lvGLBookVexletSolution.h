#pragma once
// The puzzle solver's page (right page of the "Glyphora Solution" spread): the small
// board on which a position and a rack are typed (TlvBookBoard), a target and a
// solution line, and the buttons Clear, Solve, Puzzle and Print.
//
// Solve and Puzzle run on the board's worker thread: the page shows "Working ..." with
// a moving mark while they run, looks once a tick whether they have ended, and cancels
// them when the spread is left. A message (no solution, no puzzle, no printer) stays
// for kMessageTicks ticks.

#include <functional>
#include <string>

#include "book/lvBookBoard.h"
#include "book/lvGLBookPage.h"
#include "book/lvPrintBoard.h"

namespace glyphora {

class TlvGLBookVexletSolution : public TlvGLBookPage {
 public:
  static constexpr int kMessageTicks = 45;
  static constexpr int kPuzzleDelayTicks = 2;

  TlvGLBookVexletSolution(TlvGLBookEnvironment& env, uint64_t seed);

  void SetActive(bool value) override;
  void Render() override;
  void PageTick() override;

  void ClearClick();
  void SolveClick();
  void PuzzleClick();
  void PrintClick();
  // The game's position and a rack (letter codes, "?" a blank, at most seven) onto the
  // board, then Solve: the hint button's request.
  void LoadGamePosition(const TlvBasicBoard& gameBoard, const std::string& rack);
  // A dictionary the book applied: into the board's own engine.
  void DictionaryApplied(const std::string& file);
  // "Target score - N" of the shown puzzle, "" when there is none.
  std::string PrintCaption() const { return TargetScore; }

  TlvBookBoard* Board = nullptr;
  TlvGLBookLabel* TargetLabel = nullptr;
  TlvGLBookLabel* SolutionLabel = nullptr;
  TlvGLBookButton* ClearButton = nullptr;
  TlvGLBookButton* SolveButton = nullptr;
  TlvGLBookButton* PuzzleButton = nullptr;
  TlvGLBookButton* PrintButton = nullptr;
  int MessageTicks = 0;
  int PuzzleTicks = 0;
  int WorkTicks = 0;
  // Hands the board, the rack and the caption to the printer.
  std::function<TlvPrintOutcome(const TlvBasicBoard& board, const std::string& rack, const std::string& caption)>
      OnPrint;

 private:
  void ShowMessage(TlvGLBookLabel& label, const std::string& text);
  void ResetLabels();
  void SolveDone();
  void PuzzleDone();
  std::string TargetScore;
  TlvGLBookLabel* WorkLabel = nullptr;  // where the progress mark shows
};

}  // namespace glyphora
