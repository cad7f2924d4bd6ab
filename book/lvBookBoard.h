#pragma once
// The puzzle solver's small board on the book page: 15 x 15 cells and a rack of seven
// on which a person types a position; the search itself is the display-free
// TlvPuzzleSolver it owns, which runs on a worker thread of its own (TlvBookBoardWork)
// so the scene keeps drawing while a full board is solved or a puzzle is made.
//
// Cell letters: 0 empty, '*' the start-square marker, a letter code (upper case a
// tile, lower case a blank), the same | 0x80 for a tile of the shown solution.
// Geometry in control pixels: cells 13 x 17 one pixel apart, the top-left cell at
// (17, 18), the rack's seven cells at (72 + 14 i, 309); the control is 229 x 330.
//
// Keys (while the board or the rack has the focus): letters of the edition, space (a
// blank, rack only), Backspace, Delete, Tab, the arrows, Return, Home; Ctrl+1..3 (SP:
// CH, LL, RR) and Ctrl+1..7 (HU: CS, GY, LY, NY, SZ, TY, ZS) the digraph tiles. Any
// edit first removes a shown solution. A click on a cell gives it the focus; a click
// elsewhere in the control removes it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "book/lvGLBookGUIControls.h"
#include "game/lvPuzzleSolver.h"

namespace glyphora {

class TlvBookBoardWork;

struct TBookBoardCell {
  uint8_t Letter = 0;
  TlvColor Colour = kParchment;
};

class TlvBookBoard : public TlvGLBookGUI {
 public:
  static constexpr int kCellWidth = 13, kCellHeight = 17;
  static constexpr int kGridLeft = 17, kGridTop = 18, kRackLeft = 72, kRackTop = 309;
  static constexpr int kWidth = 229, kHeight = 330;

  TlvBookBoard(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const TlvLanguageManager& language, uint64_t seed);
  ~TlvBookBoard() override;

  void Paint() override;

  // The premium codes of every square, and the cells' colours from them.
  void CopyLayout(const TlvBasicBoard& gameBoard);
  void LoadLexicon(const std::string& file);  // waits for work in progress first
  void SetCell(int row, int col, uint8_t ch);
  void SetRackCell(int i, uint8_t ch);
  std::string RackString() const;  // the rack cells' letters in order
  void SetBoardFocus(bool value);
  void SetRackFocus(bool value);
  void RemoveFocus() {
    SetBoardFocus(false);
    SetRackFocus(false);
  }
  void ClearBoard();
  void ClearSolution();
  void ShowSolution(const TlvScanResult& result);
  const TlvScanResult* BestResult() const;

  // Work on the worker thread. While it runs the control takes no input and its
  // solver is not touched; Finished (once a frame) tells what has just ended.
  enum TWork { wkNone, wkSolve, wkPuzzle };
  bool StartSolve();  // false: the rack is empty, nothing started
  void StartPuzzle();
  bool Busy() const;
  TWork Finished();
  bool PuzzleFound() const { return LastPuzzleFound; }
  void Cancel();  // stops work in progress (a puzzle is given up, the board cleared)

  std::array<TBookBoardCell, 225> Cells{};
  std::array<TBookBoardCell, 7> RackCells{};
  int CursorCol = 7, CursorRow = 7, RackCursor = 0;
  bool BoardFocus = false, RackFocus = false;
  int Direction = 0;  // 0 across, 1 down
  std::function<void()> OnPrint;  // the Print Screen key
  TlvRandom Random;
  TlvPuzzleSolver Solver;

 private:
  void KeyDownAction(int& key, unsigned shift);
  void KeyPressAction(std::string& text);
  void MouseDownAction(int x, int y, int button);
  void TypeLetter(uint8_t code);
  void Advance(int step);
  void EraseAt(int row, int col);
  uint8_t EmptyLetter(int row, int col) const;
  void PaintCell(TlvBitmap& b, int x, int y, const TBookBoardCell& cell, bool noGo, bool focused);
  void ShowPuzzle();

  const TlvLanguageManager& Language;
  std::unique_ptr<TlvBookBoardWork> Work;
  TWork Running = wkNone;
  bool LastPuzzleFound = false;
};

}  // namespace glyphora
