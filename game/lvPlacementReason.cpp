/*
 * Turns a refused placement into a reason that can be shown to the person, and gives each reason
 * its interface text number. ExplainRefusal scans the grid once. It notes whether any earlier tile
 * exists and whether this turn's tiles share one row or one column, then picks between the two
 * reasons that result can mean. Its answer goes to RefusalText.
 */
#include "game/lvPlacementReason.h"

namespace glyphora {

TlvRefusalReason ExplainRefusal(const TlvPlacementGrid& grid, TlvPlacementResult result) {
  bool earlier = false;
  int placed = 0, firstRow = -1, firstCol = -1;
  bool oneRow = true, oneColumn = true;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const TlvSquareState state = grid.Square(r, c).State;
      if (state == TlvSquareState::Earlier) earlier = true;
      if (state != TlvSquareState::PlacedNow) continue;
      if (placed++ == 0) {
        firstRow = r;
        firstCol = c;
      }
      oneRow = oneRow && r == firstRow;
      oneColumn = oneColumn && c == firstCol;
    }
  switch (result) {
    case TlvPlacementResult::NotInOneLine:
      // Tiles that all lie in one row or one column already form a line, so the line must be
      // broken by an empty square.
      return oneRow || oneColumn ? TlvRefusalReason::Gap : TlvRefusalReason::NotInLine;
    case TlvPlacementResult::NotConnected:
      // With no earlier tile on the board this is the first word, so what it missed is the start
      // square.
      return earlier ? TlvRefusalReason::Touching : TlvRefusalReason::FirstNotOnStart;
    case TlvPlacementResult::TooShort:
      return TlvRefusalReason::OneLetter;
    default:
      return TlvRefusalReason::None;
  }
}

int RefusalText(TlvRefusalReason reason) {
  switch (reason) {
    case TlvRefusalReason::NotInLine: return 150;
    case TlvRefusalReason::Gap: return 151;
    case TlvRefusalReason::FirstNotOnStart: return 152;
    case TlvRefusalReason::Touching: return 153;
    case TlvRefusalReason::OneLetter: return 154;
    case TlvRefusalReason::None: break;
  }
  return 0;
}

}  // namespace glyphora
