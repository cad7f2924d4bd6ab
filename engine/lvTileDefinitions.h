#pragma once
// The built-in tile tables of the fifteen editions. Each table has 40 rows of which
// the first RowCount are used; row 1 is always the blank.

#include <array>
#include <cstdint>

namespace glyphora {

struct TlvTileDefinition {
  uint8_t Count = 0;            // tiles of this letter in the full set
  uint8_t Code = 0;             // upper-case letter code; 0 for the blank
  uint8_t Value = 0;            // points
  int8_t PlayBias = 0;          // rating adjustment when a tile of this letter is played
  char UpperDisplay[2] = {0, 0};  // e.g. {'C','H'} for Spanish CH; {0,0}: the code itself
  char LowerDisplay[2] = {0, 0};
};

using TlvTileTable = std::array<TlvTileDefinition, 40>;

struct TlvEditionTiles {
  int RowCount;
  TlvTileTable Rows;
};

constexpr int kEditionCount = 15;
constexpr int kInterfaceLanguageCount = 14;

// Tile table of edition 1..15.
const TlvEditionTiles& EditionTiles(int edition);

}  // namespace glyphora
