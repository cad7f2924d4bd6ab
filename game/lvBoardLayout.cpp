/*
 * Keeps the premium layout as 225 byte values and writes each change through to a TlvBasicBoard's
 * premium characters, so the two stay in step. Every public change ends in Changed, which calls
 * OnLayoutChange when it is set. ReadLayout checks its bytes with LayoutProblem before storing any
 * of them. Designer edits go through SetCellCodeRecursive, which turns the symmetry bits into
 * mirror squares and stores each one with StoreValue.
 */
#include "game/lvBoardLayout.h"

#include <stdexcept>

namespace glyphora {

const TlvLayoutValues& StandardLayout() {
  // Built on the first call and shared by every caller. The centre entry 8 marks the start square
  // as a double word.
  static const TlvLayoutValues values = {
      4, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 4,  //
      0, 3, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0,  //
      0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 0, 0, 3, 0, 0,  //
      1, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 1,  //
      0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0,  //
      0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0,  //
      0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0,  //
      4, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 4,  //
      0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0,  //
      0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0,  //
      0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0,  //
      1, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 1,  //
      0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 0, 0, 3, 0, 0,  //
      0, 3, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0,  //
      4, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 4,  //
  };
  return values;
}

char LayoutValueToPremium(uint8_t value) {
  if (value == kNoGoValue) return '#';
  // Values above 10 read as plain '0'.
  return value < kNoGoValue ? static_cast<char>('0' + value) : '0';
}

std::string LayoutProblem(std::string_view bytes) {
  // Only a short input fails here; bytes past the first 225 are not checked.
  if (bytes.size() < kBoardSquares) return std::to_string(bytes.size()) + " bytes read, 225 needed";
  for (int i = 0; i < kBoardSquares; ++i) {
    const uint8_t v = static_cast<uint8_t>(bytes[i]);
    // The first bad byte ends the check. Byte 17 holding 200 is reported as row 17 / 15 = 1,
    // column 17 % 15 = 2.
    if (v > kNoGoValue)
      return "byte " + std::to_string(i) + " (row " + std::to_string(i / kBoardSize) + ", column " +
             std::to_string(i % kBoardSize) + ") is " + std::to_string(v) + ", not a layout value 0..10";
  }
  return {};
}

// Sets all 225 board premiums to the standard layout, raising the board's version once per square.
// OnLayoutChange is still empty, so nothing is notified.
TlvBoardLayout::TlvBoardLayout(TlvBasicBoard& board) : Board(board) {
  LayoutValues = StandardLayout();
  for (int i = 0; i < kBoardSquares; ++i) Board.SetPremium(i / kBoardSize, i % kBoardSize, LayoutValueToPremium(LayoutValues[i]));
}

void TlvBoardLayout::ReadLayout(std::string_view bytes) {
  // Checking first means a bad input leaves both LayoutValues and the board untouched.
  if (const std::string problem = LayoutProblem(bytes); !problem.empty())
    throw std::runtime_error("Board layout: " + problem);
  for (int i = 0; i < kBoardSquares; ++i) {
    LayoutValues[i] = static_cast<uint8_t>(bytes[i]);
    Board.SetPremium(i / kBoardSize, i % kBoardSize, LayoutValueToPremium(LayoutValues[i]));
  }
  Changed();
}

std::string TlvBoardLayout::WriteLayout() const {
  // The raw 225 bytes, in the same form ReadLayout accepts.
  return std::string(reinterpret_cast<const char*>(LayoutValues.data()), LayoutValues.size());
}

// Writes the value and the board premium but does not notify; callers call Changed once after a
// batch.
void TlvBoardLayout::StoreValue(int row, int col, int value) {
  LayoutValues[row * kBoardSize + col] = static_cast<uint8_t>(value);
  Board.SetPremium(row, col, LayoutValueToPremium(static_cast<uint8_t>(value)));
}

// Each level clears one bit, diagonal first, then horizontal, then vertical, so all three bits
// reach eight leaves. Squares on a mirror line are stored more than once with the same value: (7,
// 7) with all bits is stored eight times.
void TlvBoardLayout::SetCellCodeRecursive(int row, int col, int symmetry, int value) {
  if (symmetry & kSymmetryDiagonal) {
    SetCellCodeRecursive(row, col, symmetry & ~kSymmetryDiagonal, value);
    SetCellCodeRecursive(col, row, symmetry & ~kSymmetryDiagonal, value);
  } else if (symmetry & kSymmetryHorizontal) {
    SetCellCodeRecursive(row, col, symmetry & ~kSymmetryHorizontal, value);
    SetCellCodeRecursive(kBoardSize - 1 - row, col, symmetry & ~kSymmetryHorizontal, value);
  } else if (symmetry & kSymmetryVertical) {
    SetCellCodeRecursive(row, col, symmetry & ~kSymmetryVertical, value);
    SetCellCodeRecursive(row, kBoardSize - 1 - col, symmetry & ~kSymmetryVertical, value);
  } else {
    StoreValue(row, col, value);
  }
}

// One notification per edit, however many mirror squares it touched.
void TlvBoardLayout::SetCellCode(int row, int col, int symmetry, int value) {
  SetCellCodeRecursive(row, col, symmetry, value);
  Changed();
}

void TlvBoardLayout::CycleCellCode(int row, int col, bool up, int symmetry) {
  // SetCellCode itself does not check bounds, so off-board squares are dropped here.
  if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize) return;
  const int v = Value(row, col);
  // From 3, up gives 4 and down gives 2. Any value of 10 or more steps up to 0.
  const int next = up ? (v >= kNoGoValue ? 0 : v + 1) : (v <= 0 ? kNoGoValue : v - 1);
  SetCellCode(row, col, symmetry, next);
}

void TlvBoardLayout::ClearLayout() {
  // Every square becomes plain. The board's version rises per square, but the callback fires once.
  for (int i = 0; i < kBoardSquares; ++i) StoreValue(i / kBoardSize, i % kBoardSize, 0);
  Changed();
}

void TlvBoardLayout::Changed() {
  if (OnLayoutChange) OnLayoutChange();
}

}  // namespace glyphora
