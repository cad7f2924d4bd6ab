#pragma once
// The check that turns the tiles a human has put down into a word record for scoring.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/lvBasicBoard.h"
#include "lexicon/lvLexiconTools.h"

namespace glyphora {

// A human placement. Word holds one byte per square from the first letter: a tile placed
// this turn as its letter | 0x80, a blank placed this turn as its letter | 0xA0 ("?" while
// unnamed), earlier tiles as they are on the board. "cAT" with C and A new reads
// {0xC3, 0xC1, 'T'}... with A a blank named a: {0xC3, 0xE1, 'T'}.
struct TlvPersonPlayWord {
  std::string Word;
  int32_t Row = 0;
  int32_t Col = 0;
  uint8_t Direction = 0;  // 0 across, 1 down
  int32_t NewTiles = 0;
  bool Connected = false;
};

enum class TlvSquareState : uint8_t { Empty, Earlier, PlacedNow };

// What lies on one square while a human builds a move.
struct TlvPlacementSquare {
  TlvSquareState State = TlvSquareState::Empty;
  // Earlier: the board letter (lower case for a blank). PlacedNow: the tile's upper-case
  // code; for a blank the upper-case code of its assigned letter, 0 while unnamed.
  uint8_t Letter = 0;
  bool Blank = false;
};

// The board as the pointer left it; the scene board implements this, tests fill a table.
class TlvPlacementGrid {
 public:
  virtual ~TlvPlacementGrid() = default;
  virtual TlvPlacementSquare Square(int row, int col) const = 0;
};

enum class TlvPlacementResult {
  Accepted,        // the record goes to the move search for cross words and score
  NeedsBlankNames, // blank entry must name the listed blanks first
  NothingPlaced,
  NotConnected,    // the word touches no earlier tile and no start square
  NotInOneLine,    // the new tiles are not one unbroken line with the word
  TooShort,        // fewer than two letters
  NotAWord,        // not in the dictionary (the tools' OnExistFail has fired)
};

// Checks the tiles placed this turn. `blanks` receives the squares (row, col) of the
// unnamed blanks of the chosen word. `board` supplies the start squares.
TlvPlacementResult ValidatePlacement(const TlvPlacementGrid& grid, const TlvBasicBoard& board,
                                     TlvLexiconTools& tools, TlvPersonPlayWord& record,
                                     std::vector<std::pair<int, int>>& blanks);

}  // namespace glyphora
