/*
 * Turns arrow positions and keys into edits of the board's layout, passing the current Symmetry
 * bits with every edit. Click and KeyUp do nothing while inactive. Set is private and is reached
 * only from KeyUp after that check.
 */
#include "scene/lvBoardDesigner.h"

#include "platform/lvEvents.h"
#include "scene/lvGLBoard.h"

namespace glyphora {

void TlvBoardDesigner::Click(const TVector3& at, bool up) {
  if (!Active) return;
  // SquareAt is negative off the board. Otherwise division and remainder by kBoardSize split the
  // index into the two cell coordinates.
  const int square = Board.SquareAt(at);
  if (square >= 0) Board.Layout.CycleCellCode(square / kBoardSize, square % kBoardSize, up, Symmetry);
}

void TlvBoardDesigner::Wheel(const TVector3& at, int delta) {
  // Negative deltas step up, positive deltas step down, and zero is ignored.
  if (delta != 0) Click(at, delta < 0);
}

void TlvBoardDesigner::Set(const TVector3& at, int value) {
  const int square = Board.SquareAt(at);
  if (square >= 0) Board.Layout.SetCellCode(square / kBoardSize, square % kBoardSize, Symmetry, value);
}

void TlvBoardDesigner::ToggleSymmetry(int bit) {
  // XOR flips one mirror, so pressing the same key twice restores the previous bits.
  Symmetry ^= bit;
  if (OnSymmetryChange) OnSymmetryChange(Symmetry);
}

bool TlvBoardDesigner::KeyUp(int key, unsigned shift, const TVector3& at) {
  if (!Active) return false;
  if (key == vk::Escape) {
    if (OnEscape) OnEscape();
    return true;
  }
  if (shift & ssCtrl) {
    switch (key) {
      case 'C': Board.Layout.ClearLayout(); return true;
      case 'R':
        if (RestoreLayout) RestoreLayout();
        return true;
      case 'H': ToggleSymmetry(kSymmetryHorizontal); return true;
      case 'V': ToggleSymmetry(kSymmetryVertical); return true;
      case 'D': ToggleSymmetry(kSymmetryDiagonal); return true;
      default: return false;
    }
  }
  // Shift or Alt without Ctrl leaves the key for other handlers. Digits map to values 0..9.
  if (shift & (ssShift | ssAlt)) return false;
  if (key == vk::Delete) Set(at, kNoGoValue);
  else if (key >= '0' && key <= '9') Set(at, key - '0');
  else return false;
  return true;
}

}  // namespace glyphora
