#include "engine/lvSearchLine.h"

#include "engine/lvLexiconGameLine.h"

namespace glyphora {

void TlvSearchLine::Build(const TlvBasicBoard& board, const TlvLexiconGameLine& fit, int line, uint8_t direction,
                          int rackLength) {
  Length = kBoardSize;
  AnyStart = false;
  HasLetter = false;
  const uint8_t empty = static_cast<uint8_t>(fit.LexEmpty), noGo = static_cast<uint8_t>(fit.LexNoGo);
  // A neighbour line's text holds each square's letter | 0x20, else "*" where this line's
  // square is a start square, else a space; any of them but LexEmpty and LexNoGo touches.
  auto touches = [&](uint8_t n) { return n != empty && n != noGo; };
  const bool starTouches = touches('*');
  const int dr = direction == 0 ? 1 : 0, dc = 1 - dr;  // towards the neighbour lines
  const bool before = line > 0, after = line < kBoardSize - 1;
  for (int k = 1; k <= Length; ++k) {
    const int r = direction == 0 ? line : k - 1, c = direction == 0 ? k - 1 : line;
    // The line's text, in lower case, as the line fit reads it.
    const char premium = board.GetPremium(r, c);
    uint8_t ch = premium == '#' ? static_cast<uint8_t>(board.NoGoChar) : board.GetLetter(r, c);
    if (ch == 0) ch = ' ';
    if (ch != ' ' && ch != '?' && ch != '#' && ch != '*') ch |= 0x20;
    Cell[k] = ch == empty ? kEmpty : ch == noGo ? kNoGo : ch;
    HasLetter |= Cell[k] != kEmpty && Cell[k] != kNoGo;
    const bool star = starTouches && IsStartSquare(premium);
    const uint8_t above = before ? board.GetLetter(r - dr, c - dc) : 0;
    const uint8_t below = after ? board.GetLetter(r + dr, c + dc) : 0;
    Contact[k] = (before && (above ? touches(above | 0x20) : star)) || (after && (below ? touches(below | 0x20) : star));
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
