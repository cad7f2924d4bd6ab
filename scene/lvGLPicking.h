#pragma once
// Hits of the pointer's selection pass. Names of the scene: 0 then a pile tile's slot;
// 1000 + side for a rack, then 0..2 a button or 10..16 a slot's tile; 2000 the board,
// then the square of a tile placed this turn; 3000 the book and 3001 the notebook at rest.

#include <array>
#include <cstdint>

namespace glyphora {

inline constexpr uint32_t kPickRackBase = 1000;
inline constexpr uint32_t kPickBoard = 2000;
inline constexpr uint32_t kPickBook = 3000;
inline constexpr uint32_t kPickNotebook = 3001;

struct TGLHitItem {
  uint32_t Name = 0;      // the first name
  float Height = 0;       // height of the nearest point hit (0..3)
  int SubCount = 0;       // further names
  std::array<uint32_t, 8> SubNames{};
  bool HasSub() const { return SubCount > 0; }
  uint32_t Sub() const { return SubNames[0]; }
};

}  // namespace glyphora
