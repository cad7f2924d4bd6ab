// A board layout file (Default.brd, glyphora-solve --layout): read onto a board, then
// every square stepped and mirrored as the designer does.
#include <cstdint>
#include <string_view>

#include "game/lvBasicBoard.h"
#include "game/lvBoardLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TlvBasicBoard board;
  TlvBoardLayout layout(board);
  try {
    layout.ReadLayout(bytes);
  } catch (const std::exception&) {
    return 0;
  }
  const int symmetry = size > 225 ? data[225] & 7 : 7;
  for (int square = 0; square < kBoardSquares; square += 7)
    layout.CycleCellCode(square / kBoardSize, square % kBoardSize, (square & 1) != 0, symmetry);
  layout.WriteLayout();
  return 0;
}
