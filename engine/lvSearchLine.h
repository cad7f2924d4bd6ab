#pragma once
// One board line as the line scan reads it, with the starts a word may take in it, read
// off the board as TlvLexiconGameLine reads the line's texts: cells 1..Length, each empty,
// a no-go square, or a board letter in lower case; Contact where a neighbour line holds a
// letter or the cell is a start square with nothing beside it.
//
// Row 7 of an empty standard board: every cell empty, Contact only at cell 8 (the centre
// start square); a rack of seven may start at cells 1..8 with shortest words of 8..1
// letters, and cells 9..15 take no start.

#include <cstdint>

#include "game/lvBasicBoard.h"

namespace glyphora {

class TlvLexiconGameLine;

struct TlvSearchLine {
  static constexpr uint8_t kEmpty = 0;
  static constexpr uint8_t kNoGo = 0xFF;

  // Works out every row (lines[0][row]) and column (lines[1][col]) of the board.
  // `rackLength` is the rack string's length: an empty start may reach at most that far
  // for its first contact.
  static void BuildAll(const TlvBasicBoard& board, const TlvLexiconGameLine& fit, int rackLength,
                       TlvSearchLine (&lines)[2][kBoardSize]);

  int Length = kBoardSize;
  uint8_t Cell[kBoardSize + 2] = {};
  uint32_t ContactBits = 0;  // bit k: Contact of cell k
  // Per start cell 1..Length - 1: the shortest word a fit from it may give (0: the start
  // is refused), and whether the cell holds a letter.
  uint8_t MinLength[kBoardSize + 1] = {};
  bool FromLetter[kBoardSize + 1] = {};
  bool AnyStart = false;
  uint8_t LongestEmptyStart = 0;  // the largest MinLength of a start on an empty cell
  bool HasLetter = false;
  bool Crossed = false;  // a cell of it has a cross word (set with the cross-word tables)
  // Bit k set when cell k (0..Length + 1, the ends off the line) is open: a word may end
  // before it, or start after it.
  uint32_t OpenBits = 0;

 private:
  void FindStarts(int rackLength, bool intersect);  // from Cell, ContactBits and OpenBits
};

}  // namespace glyphora
