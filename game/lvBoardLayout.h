#pragma once
// The premium layout as 225 layout values, row by row: 0..9 the premium codes as numbers,
// 10 a no-go square. The same 225 bytes are the "BoardLayout" resource, "Default.brd",
// the body of a saved board and a field of a saved game. Value v becomes the premium
// character '0' + v on the logical board, and 10 becomes '#'.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/lvBasicBoard.h"

namespace glyphora {

using TlvLayoutValues = std::array<uint8_t, kBoardSquares>;

constexpr int kNoGoValue = 10;
// Symmetry bits of the layout designer.
constexpr int kSymmetryHorizontal = 1;
constexpr int kSymmetryVertical = 2;
constexpr int kSymmetryDiagonal = 4;

const TlvLayoutValues& StandardLayout();
char LayoutValueToPremium(uint8_t value);
// Why the bytes are no layout, empty when their first 225 are layout values:
//   "byte 17 (row 1, column 2) is 200, not a layout value 0..10"
//   "10 bytes read, 225 needed"
std::string LayoutProblem(std::string_view bytes);

// Layout values that write through to a logical board. OnLayoutChange fires after every
// change (the scene board rebuilds its drawing and the solver copies the premiums).
class TlvBoardLayout {
 public:
  explicit TlvBoardLayout(TlvBasicBoard& board);

  const TlvLayoutValues& Values() const { return LayoutValues; }
  uint8_t Value(int row, int col) const { return LayoutValues[row * kBoardSize + col]; }

  // Reads 225 layout values. Fewer bytes, or a value above 10, raise std::runtime_error
  // ("Board layout: " + LayoutProblem) and change nothing.
  void ReadLayout(std::string_view bytes);
  std::string WriteLayout() const;
  // Sets a square and its mirror images: bit 4 mirrors across the main diagonal, then
  // bit 1 top to bottom, then bit 2 left to right. All three on (3, 5) set (3,5), (3,9),
  // (11,5), (11,9), (5,3), (5,11), (9,3) and (9,11).
  void SetCellCode(int row, int col, int symmetry, int value);
  // One step up or down; 10 wraps to 0 and 0 to 10.
  void CycleCellCode(int row, int col, bool up, int symmetry);
  void ClearLayout();

  std::function<void()> OnLayoutChange;

 private:
  void StoreValue(int row, int col, int value);
  void SetCellCodeRecursive(int row, int col, int symmetry, int value);
  void Changed();

  TlvBasicBoard& Board;
  TlvLayoutValues LayoutValues{};
};

}  // namespace glyphora
