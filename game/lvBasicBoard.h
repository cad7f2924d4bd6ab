#pragma once
// The logical 15 by 15 board: a letter stack and a premium code per square.
//
// Coordinates are (row, column), 0..14, row first; tables with one entry per square are
// stored row by row (index = row * 15 + column). An upper-case letter code is a tile,
// the lower-case form (code | 0x20) a blank standing for that letter, 0 an empty square.
// Premium codes are characters: "0" plain, "1" double letter, "2" triple letter,
// "3" double word, "4" triple word, "5".."9" the same on a start square, "#" no-go.

#include <array>
#include <cstdint>
#include <string>

namespace glyphora {

constexpr int kBoardSize = 15;
constexpr int kBoardSquares = kBoardSize * kBoardSize;

// Letter and word factors of a premium code; a no-go or unknown code scores as plain.
struct TlvPremiumFactors {
  int Letter = 1;
  int Word = 1;
};
TlvPremiumFactors PremiumFactors(char premium);
inline bool IsStartSquare(char premium) { return premium >= '5' && premium <= '9'; }

class TlvBasicBoard {
 public:
  TlvBasicBoard();

  int RowCount() const { return kBoardSize; }
  int ColCount() const { return kBoardSize; }

  uint8_t GetLetter(int row, int col) const;  // top of the square's stack, or 0
  // 0 removes the top letter (nothing on an empty square); NoGoChar clears the square into a no-go mark;
  // anything else is put on top of the square.
  void SetLetter(int row, int col, uint8_t ch);
  char GetPremium(int row, int col) const { return Premium[Index(row, col)]; }
  void SetPremium(int row, int col, char code) {
    Premium[Index(row, col)] = code;
    ++ChangeCount;
  }
  void ClearLetters();
  int StackHeight(int row, int col) const { return static_cast<int>(Cells[Index(row, col)].size()); }

  // 15 characters along the line: NoGoChar on "#" squares, else the letter or a space.
  std::string RowText(int row) const;
  std::string ColumnText(int col) const;
  // The row before (side 0) or after (side 1): each square's letter, else "*" where the
  // given row's own square is a start square, else a space; every byte | 0x20.
  // Empty when that row is off the board. NeighbourRowText(7, 0) on an empty standard
  // board is "       *       ".
  std::string NeighbourRowText(int row, int side) const;
  std::string NeighbourColumnText(int col, int side) const;

  // RGB colour of a square on printed boards and the solver's board (0xRRGGBB).
  uint32_t PremiumColour(int row, int col) const;

  // Counts every change of letters or premiums; searches keep tables keyed by it.
  uint32_t Version() const { return ChangeCount; }

  int TileCount = 0;
  char NoGoChar = '#';
  int StackLimit = 5;

 private:
  static int Index(int row, int col) { return row * kBoardSize + col; }
  std::string LineText(int line, bool rows) const;
  std::string NeighbourText(int line, int side, bool rows) const;

  std::array<std::string, kBoardSquares> Cells;
  std::array<char, kBoardSquares> Premium;
  uint32_t ChangeCount = 0;
};

}  // namespace glyphora
