#include "engine/lvSearchLine.h"

#include <utility>

#include "engine/lvLexiconGameLine.h"

namespace glyphora {

void TlvSearchLine::Build(const TlvBasicBoard& board, const TlvLexiconGameLine& fit, int line, uint8_t direction,
                          int rackLength) {
  Length = kBoardSize;
  AnyStart = false;
  HasLetter = false;
  const uint8_t empty = static_cast<uint8_t>(fit.LexEmpty), noGo = static_cast<uint8_t>(fit.LexNoGo);
  auto at = [&](int along, int across) {
    return direction == 0 ? std::pair{across, along} : std::pair{along, across};
  };
  for (int k = 1; k <= Length; ++k) {
    const auto [r, c] = at(k - 1, line);
    // The line's text, in lower case, as the line fit reads it.
    uint8_t ch = board.GetPremium(r, c) == '#' ? static_cast<uint8_t>(board.NoGoChar) : board.GetLetter(r, c);
    if (ch == 0) ch = ' ';
    if (ch != ' ' && ch != '?' && ch != '#' && ch != '*') ch |= 0x20;
    Cell[k] = ch == empty ? kEmpty : ch == noGo ? kNoGo : ch;
    HasLetter |= Cell[k] != kEmpty && Cell[k] != kNoGo;
    // The neighbour lines' texts: a letter, else "*" on a start square of this line.
    const bool startSquare = IsStartSquare(board.GetPremium(r, c));
    Contact[k] = false;
    for (int side = -1; side <= 1; side += 2) {
      if (line + side < 0 || line + side >= kBoardSize) continue;
      const auto [nr, nc] = at(k - 1, line + side);
      const uint8_t l = board.GetLetter(nr, nc);
      const uint8_t n = static_cast<uint8_t>((l ? l : startSquare ? '*' : ' ') | 0x20);
      if (n != empty && n != noGo) Contact[k] = true;
    }
  }
  Cell[0] = Cell[Length + 1] = kEmpty;
  Contact[0] = Contact[Length + 1] = false;

  // Empty starts, from the end backwards: the first cell at or after the start that a
  // neighbour touches ends the reach there, a letter right after it one cell further.
  int reach = 0, extra = 0;  // of the cell after the current one; reach 0: none
  for (int s = Length; s >= 1; --s) {
    int sReach = 0, sExtra = 0;
    if (Cell[s] == kNoGo) {
      sReach = 0;
    } else if (!fit.LexLineIntersect || Contact[s]) {
      sReach = 1;
    } else if (s + 1 <= Length && Cell[s + 1] != kEmpty) {
      sReach = 1;
      sExtra = 1;
    } else if (reach > 0) {
      sReach = reach + 1;
      sExtra = extra;
    }
    reach = sReach;
    extra = sExtra;
    if (s == Length) continue;
    MinLength[s] = 0;
    FromLetter[s] = Cell[s] != kEmpty && Cell[s] != kNoGo;
    if (Cell[s] == kNoGo || (s > 1 && !Open(s - 1))) continue;
    if (FromLetter[s]) {
      int i = 1;
      while (s + i <= Length && Cell[s + i] != kEmpty && Cell[s + i] != kNoGo) ++i;
      if (s + i <= Length && Cell[s + i] == kEmpty) MinLength[s] = static_cast<uint8_t>(i + 1);
    } else if (sReach > 0 && sReach <= rackLength) {
      MinLength[s] = static_cast<uint8_t>(sReach + sExtra);
    }
    AnyStart |= MinLength[s] != 0;
  }
}

}  // namespace glyphora
