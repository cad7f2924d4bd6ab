/*
 * Implements the logical board. Each square keeps a string used as a letter stack, whose last byte
 * is the visible letter, and a premium character taken from the standard layout at construction.
 * SetLetter, ClearLetters and SetPremium raise ChangeCount, which Version returns. The row, column
 * and neighbour helpers build fixed 15-character strings from GetLetter and GetPremium.
 */
#include "game/lvBasicBoard.h"

#include <cassert>

#include "game/lvBoardLayout.h"

namespace glyphora {

// A code and its start-square twin, five apart, share their factors: '1' and '6' give {2, 1}, and
// '4' and '9' give {1, 3}. '0', '5', '#' and unknown codes fall to {1, 1}.
TlvPremiumFactors PremiumFactors(char premium) {
  switch (premium) {
    case '1': case '6': return {2, 1};
    case '2': case '7': return {3, 1};
    case '3': case '8': return {1, 2};
    case '4': case '9': return {1, 3};
    default: return {1, 1};
  }
}

TlvBasicBoard::TlvBasicBoard() {
  const TlvLayoutValues& standard = StandardLayout();
  // Layout values 0..9 become '0'..'9' and 10 becomes '#'. The centre value 8 becomes '8', a
  // double word on a start square.
  for (int i = 0; i < kBoardSquares; ++i) Premium[i] = LayoutValueToPremium(standard[i]);
}

uint8_t TlvBasicBoard::GetLetter(int row, int col) const {
  assert(row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize && "board square out of range");
  const std::string& cell = Cells[Index(row, col)];
  // The cast to uint8_t keeps codes above 127 intact.
  return cell.empty() ? 0 : static_cast<uint8_t>(cell.back());
}

void TlvBasicBoard::SetLetter(int row, int col, uint8_t ch) {
  std::string& cell = Cells[Index(row, col)];
  // The counter moves on every call, even a removal from an empty square.
  ++ChangeCount;
  if (ch == 0) {
    // Removing from an empty square changes nothing (the count stays exact).
    if (!cell.empty()) {
      cell.pop_back();
      if (TileCount > 0) --TileCount;
    }
  } else if (ch == static_cast<uint8_t>(NoGoChar)) {
    // The whole stack, whatever its height, is replaced by a single NoGoChar. The count is clamped
    // so it never goes below zero.
    TileCount = std::max(0, TileCount - static_cast<int>(cell.size()));
    cell.assign(1, NoGoChar);
  } else {
    if (cell.empty()) ++TileCount;
    // A stack already 255 high keeps its height, and the letter is dropped.
    if (cell.size() < 255) cell.push_back(static_cast<char>(ch));
  }
}

void TlvBasicBoard::ClearLetters() {
  for (std::string& cell : Cells) cell.clear();
  TileCount = 0;
  ++ChangeCount;
}

// With rows true this reads row `line` across the columns, otherwise column `line` down the rows.
// A "#" premium wins over any letter on the square.
std::string TlvBasicBoard::LineText(int line, bool rows) const {
  std::string text(kBoardSize, ' ');
  for (int i = 0; i < kBoardSize; ++i) {
    const int r = rows ? line : i, c = rows ? i : line;
    if (GetPremium(r, c) == '#') text[i] = NoGoChar;
    else if (const uint8_t l = GetLetter(r, c)) text[i] = static_cast<char>(l);
  }
  return text;
}

std::string TlvBasicBoard::RowText(int row) const { return LineText(row, true); }
std::string TlvBasicBoard::ColumnText(int col) const { return LineText(col, false); }

std::string TlvBasicBoard::NeighbourText(int line, int side, bool rows) const {
  const int other = side == 0 ? line - 1 : line + 1;
  // A line at an edge has no neighbour on that side: NeighbourRowText(0, 0) and
  // NeighbourRowText(14, 1) return "".
  if (other < 0 || other >= kBoardSize) return {};
  std::string text(kBoardSize, ' ');
  for (int i = 0; i < kBoardSize; ++i) {
    const uint8_t l = rows ? GetLetter(other, i) : GetLetter(i, other);
    const char own = rows ? GetPremium(line, i) : GetPremium(i, line);
    char ch = l ? static_cast<char>(l) : (IsStartSquare(own) ? '*' : ' ');
    // OR-ing with 0x20 turns a tile's upper-case code into the blank's lower-case form. '*' and '
    // ' already have that bit set, so they stay as they are. As a result, a tile and a blank for
    // the same letter read alike here.
    text[i] = static_cast<char>(ch | 0x20);
  }
  return text;
}

std::string TlvBasicBoard::NeighbourRowText(int row, int side) const { return NeighbourText(row, side, true); }
std::string TlvBasicBoard::NeighbourColumnText(int col, int side) const { return NeighbourText(col, side, false); }

uint32_t TlvBasicBoard::PremiumColour(int row, int col) const {
  switch (GetPremium(row, col)) {
    case '#': return 0x000000;
    case '0': case '5': return 0xBFBFBF;
    case '1': case '6': return 0xBFCFEF;
    case '2': case '7': return 0x4040FF;
    case '3': case '8': return 0xEFBFBF;
    // '4', '9' and any unknown code share this red.
    default: return 0xFF4040;
  }
}

}  // namespace glyphora
