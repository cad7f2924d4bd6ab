#pragma once
// The board layout designer at the table. While it runs (the notebook lies away with
// its cover open), the pointer changes the premium of the square under the arrow:
//
//   left click     one step up (10 wraps to 0)     right click   one step down (0 wraps to 10)
//   wheel          towards the user a step up, away from the user a step down
//   0..9           that value                      Delete        a no-go square (10)
//   Ctrl+C         every square plain              Ctrl+R        the original layout again
//   Ctrl+H, V, D   the horizontal, vertical or diagonal mirror on or off
//   Escape         the notebook comes back
//
// Each change goes through the layout's SetCellCode with the symmetry bits, so the
// mirror images follow, and reaches the logical board (and so the word engine) and the
// board's drawing at once. Off the board nothing happens.

#include <functional>

#include "render/lvGLVector.h"

namespace glyphora {

class TGLBoard;

class TlvBoardDesigner {
 public:
  explicit TlvBoardDesigner(TGLBoard& board) : Board(board) {}

  void Click(const TVector3& at, bool up);
  void Wheel(const TVector3& at, int delta);
  // True when the key was the designer's.
  bool KeyUp(int key, unsigned shift, const TVector3& at);

  bool Active = false;
  int Symmetry = 0;  // bits of lvBoardLayout.h: 1 horizontal, 2 vertical, 4 diagonal
  std::function<void(int bits)> OnSymmetryChange;  // after Ctrl+H, V or D
  std::function<void()> RestoreLayout;             // Default.brd, else the built-in layout
  std::function<void()> OnEscape;

 private:
  void Set(const TVector3& at, int value);
  void ToggleSymmetry(int bit);
  TGLBoard& Board;
};

}  // namespace glyphora
