#pragma once
// The shapes of the table scene's hand-built objects as plain meshes (see
// lvSceneMesh.h); lvSceneLists.h compiles them into display lists. All sizes in scene
// units, each object in its own frame with y up.

#include <array>
#include <cstdint>

#include "scene/lvSceneMesh.h"

namespace glyphora {

// Board layout: 225 values row by row (row 0 at z = -7.5 .. -6.5), 0..9 a premium
// code, 10 a no-go square (a hole). Example: layout[7 * 15 + 7] = 5 is a plain start
// square in the middle.
inline constexpr uint8_t kNoGoSquare = 10;

struct TlvBoardMeshes {
  // Square (r, c) lies at x c - 7.5 .. c - 6.5, z r - 7.5 .. r - 6.5, y 0.3, in the mesh
  // of its premium code; its picture is upright seen from +z (s along +x, t along +z).
  std::array<TlvSceneMesh, 10> Cells;
  // One wall from y 0.3 down to 0 on each side of a playing square that borders a
  // hole, facing into the hole.
  TlvSceneMesh Walls;
  // The rim: top (y 0.5, 7.5 .. 7.7 out), 45-degree slope down to (7.9, 0.3), outer
  // walls at 7.9 and inner walls at 7.5 down to 0, on all four sides.
  TlvSceneMesh Rim;
};

// A layout value above 10 raises std::invalid_argument naming the square and value.
TlvBoardMeshes BoardMeshes(const std::array<uint8_t, 225>& layout);
// Playing squares at y 0.3, a base at y 0.005 over -7.5 .. 7.5 and the rim's top and slope.
TlvSceneMesh BoardPickMesh(const std::array<uint8_t, 225>& layout);

// The tile block: a 0.88 square top at y 0.125 (s along +x, t along +z, (0, 0) at
// corner (-0.44, -0.44)), bevels down to a 0.98 outline with chamfered corners at
// y 0.075, sides down to -0.125 and a flat bottom. Off the top every corner samples
// the picture's top-left rim pixel, so any face picture shows the tile colour there.
TlvSceneMesh TileBodyMesh();
inline constexpr float kTileChamfer = 0.04f;
// A flat 0.98 square at y 0.125 facing up.
TlvSceneMesh TilePickMesh();

// The tile box tray: outside 8.8 x 1 x 16 (x -4.4..4.4, y 0..1, z -8..8), walls 0.1
// thick, inner floor at y 0.1. One mesh per texture.
struct TlvTrayMeshes {
  TlvSceneMesh OuterBottom, OuterWalls, Rim, InnerFloor, InnerWalls;
};
TlvTrayMeshes TrayMeshes();

// The table in its own frame (the item stands at (0, -1, -20)): a 24 x 24 top from
// y 0 to 1, legs 2 x 2 x 16 centred at (+-10, +-10) down to y -16, and four aprons
// 18 wide and 2 high whose outer faces stand 10 from the centre. Texture coordinates
// repeat the wood every 12 units.
TlvSceneMesh TableMesh();

// The rack button's pick shape: an open box x -0.5..0.5, y -0.2..0.2,
// z -0.0675..0.0675 with its top and four sides, no bottom.
TlvSceneMesh ButtonPickMesh();

}  // namespace glyphora
