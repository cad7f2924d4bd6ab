#include "engine/lvSearchLine.h"

#include <cstring>

#include "engine/lvLexiconGameLine.h"

namespace glyphora {

void TlvSearchLine::BuildAll(const TlvBasicBoard& board, const TlvLexiconGameLine& fit, int rackLength,
                             TlvSearchLine (&lines)[2][kBoardSize]) {
  const uint8_t empty = static_cast<uint8_t>(fit.LexEmpty), noGo = static_cast<uint8_t>(fit.LexNoGo);
  // A neighbour line's text holds each square's letter | 0x20, else "*" where the line's
  // own square is a start square, else a space; any of them but LexEmpty and LexNoGo touches.
  auto touches = [&](uint8_t n) { return n != empty && n != noGo; };
  const bool starTouches = touches('*');
  uint8_t cell[kBoardSize][kBoardSize];
  // Per direction, line by line (bit `along`): squares with a letter, letters that touch,
  // and start squares that touch.
  uint32_t letters[2][kBoardSize] = {}, touching[2][kBoardSize] = {}, stars[2][kBoardSize] = {};
  // Cells neither empty nor no-go (a letter, or a text character the fit reads as one).
  uint32_t filled[2][kBoardSize] = {};
  // An empty square's cell, as the line text's space reads.
  const uint8_t space = ' ' == empty ? kEmpty : ' ' == noGo ? kNoGo : ' ';
  const bool spaceFilled = space != kEmpty && space != kNoGo;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      // The line's text, in lower case, as the line fit reads it.
      const char premium = board.GetPremium(r, c);
      const uint8_t l = board.GetLetter(r, c);
      if (l == 0 && premium != '#') {
        cell[r][c] = space;
        if (spaceFilled) {
          filled[0][r] |= 1u << c;
          filled[1][c] |= 1u << r;
        }
        if (starTouches && IsStartSquare(premium)) {
          stars[0][r] |= 1u << c;
          stars[1][c] |= 1u << r;
        }
        continue;
      }
      uint8_t ch = premium == '#' ? static_cast<uint8_t>(board.NoGoChar) : l;
      if (ch == 0) ch = ' ';
      if (ch != ' ' && ch != '?' && ch != '#' && ch != '*') ch |= 0x20;
      cell[r][c] = ch == empty ? kEmpty : ch == noGo ? kNoGo : ch;
      if (cell[r][c] != kEmpty && cell[r][c] != kNoGo) {
        filled[0][r] |= 1u << c;
        filled[1][c] |= 1u << r;
      }
      if (l != 0) {
        letters[0][r] |= 1u << c;
        letters[1][c] |= 1u << r;
        if (touches(l | 0x20)) {
          touching[0][r] |= 1u << c;
          touching[1][c] |= 1u << r;
        }
      }
      if (starTouches && IsStartSquare(premium)) {
        stars[0][r] |= 1u << c;
        stars[1][c] |= 1u << r;
      }
    }
  constexpr uint32_t kAll = (1u << kBoardSize) - 1;
  for (uint8_t direction = 0; direction < 2; ++direction)
    for (int i = 0; i < kBoardSize; ++i) {
      TlvSearchLine& line = lines[direction][i];
      line.Length = kBoardSize;
      // A line takes a start only where it or a neighbour line holds a letter, or it has
      // a start square that touches (or where any empty start will do).
      const uint32_t before = i > 0 ? letters[direction][i - 1] : 0;
      const uint32_t after = i + 1 < kBoardSize ? letters[direction][i + 1] : 0;
      if (!(before | after | letters[direction][i] | stars[direction][i]) && fit.LexLineIntersect) {
        line.AnyStart = false;
        continue;
      }
      // A cell touches where a neighbour square holds a letter that touches, or where it
      // is a start square beside an empty neighbour square.
      uint32_t beside = 0, open = 0;
      if (i > 0) {
        beside |= touching[direction][i - 1];
        open |= ~before & kAll;
      }
      if (i + 1 < kBoardSize) {
        beside |= touching[direction][i + 1];
        open |= ~after & kAll;
      }
      line.ContactBits = (beside | (stars[direction][i] & open)) << 1;
      line.HasLetter = filled[direction][i] != 0;
      if (direction == 0) std::memcpy(&line.Cell[1], cell[i], kBoardSize);
      else
        for (int k = 1; k <= kBoardSize; ++k) line.Cell[k] = cell[k - 1][i];
      // The cells off both ends are open, and so is every empty or no-go cell.
      line.OpenBits = 1u | 1u << (kBoardSize + 1) | (~filled[direction][i] & kAll) << 1;
      line.FindStarts(rackLength, fit.LexLineIntersect);
    }
}

void TlvSearchLine::FindStarts(int rackLength, bool intersect) {
  AnyStart = false;
  LongestEmptyStart = 0;
  Cell[0] = Cell[Length + 1] = kEmpty;

  // Empty starts, from the end backwards: the first cell at or after the start that a
  // neighbour touches ends the reach there, a letter right after it one cell further.
  int reach = 0, extra = 0;  // of the cell after the current one; reach 0: none
  for (int s = Length; s >= 1; --s) {
    int sReach = 0, sExtra = 0;
    if (Cell[s] == kNoGo) {
      sReach = 0;
    } else if (!intersect || (ContactBits >> s & 1)) {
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
    if (Cell[s] == kNoGo || !(OpenBits >> (s - 1) & 1)) continue;
    if (FromLetter[s]) {
      int i = 1;
      while (s + i <= Length && Cell[s + i] != kEmpty && Cell[s + i] != kNoGo) ++i;
      if (s + i <= Length && Cell[s + i] == kEmpty) MinLength[s] = static_cast<uint8_t>(i + 1);
    } else if (sReach > 0 && sReach <= rackLength) {
      MinLength[s] = static_cast<uint8_t>(sReach + sExtra);
      if (MinLength[s] > LongestEmptyStart) LongestEmptyStart = MinLength[s];
    }
    AnyStart |= MinLength[s] != 0;
  }
}

}  // namespace glyphora
