// The board's squares, the walls round its holes, its rim and its pick shape.

#include <stdexcept>
#include <string>

#include "scene/lvSceneGeometry.h"

namespace glyphora {

namespace {

// kSurface is the playing squares' height, kRimTop the rim's top, kInner the board's half width
// where the rim begins, kTopOut where the rim top ends and the slope starts, and kOuter the rim's
// outer edge.
constexpr float kSurface = 0.3f, kRimTop = 0.5f, kInner = 7.5f, kTopOut = 7.7f, kOuter = 7.9f;

using TV = TlvSceneVertex;

// Turns a shape built for the +x side a quarter turn at a time about the y axis:
// (x, z) goes to (z, -x) per quarter.
TV Turn(TV v, int quarters) {
  // One quarter turn sends (x, z) = (7.5, 2) to (2, -7.5), which moves the +x side onto the -z
  // side. S and T are carried over unchanged, and four quarters give back the start.
  for (int q = 0; q < quarters; ++q) v = {v.Z, v.Y, -v.X, v.S, v.T};
  return v;
}
// Normals turn the same way as the corners, so a turned face keeps its outward direction.
std::array<float, 3> Turn(std::array<float, 3> n, int quarters) {
  for (int q = 0; q < quarters; ++q) n = {n[2], n[1], -n[0]};
  return n;
}

void AddTurned(TlvSceneMesh& mesh, std::vector<TV> corners, std::array<float, 3> outward, int quarters) {
  for (TV& v : corners) v = Turn(v, quarters);
  AddFacing(mesh, std::move(corners), Turn(outward, quarters));
}

// Positions off the board never count as holes, so a square on the edge gets no wall towards the
// rim; the rim's inner walls close that side.
bool IsHole(const std::array<uint8_t, 225>& layout, int r, int c) {
  return r >= 0 && r < 15 && c >= 0 && c < 15 && layout[r * 15 + c] == kNoGoSquare;
}

void AddSquare(TlvSceneMesh& mesh, int r, int c) {
  const float x0 = c - 7.5f, x1 = c - 6.5f, z0 = r - 7.5f, z1 = r - 6.5f;
  AddFacing(mesh, {{x0, kSurface, z0, 0, 0}, {x1, kSurface, z0, 1, 0}, {x1, kSurface, z1, 1, 1}, {x0, kSurface, z1, 0, 1}},
            {0, 1, 0});
}

// The strip widens from the inner edge to the outer edge, so the four turned strips meet along the
// diagonals.
void AddRimTop(TlvSceneMesh& mesh, int side) {
  AddTurned(mesh, {{kInner, kRimTop, -kInner}, {kTopOut, kRimTop, -kTopOut}, {kTopOut, kRimTop, kTopOut}, {kInner, kRimTop, kInner}},
            {0, 1, 0}, side);
}

// The outward (1, 1, 0) only picks the winding; the stored normal is the unit winding normal of
// the slope.
void AddRimSlope(TlvSceneMesh& mesh, int side) {
  AddTurned(mesh, {{kTopOut, kRimTop, -kTopOut}, {kOuter, kSurface, -kOuter}, {kOuter, kSurface, kOuter}, {kTopOut, kRimTop, kTopOut}},
            {1, 1, 0}, side);
}

void CheckLayout(const std::array<uint8_t, 225>& layout) {
  // Every square is checked before any mesh is built. Example: layout[17] = 12 reports square (1,
  // 2) with the value 12.
  for (int i = 0; i < 225; ++i)
    if (layout[i] > kNoGoSquare)
      throw std::invalid_argument("board layout: square (" + std::to_string(i / 15) + ", " + std::to_string(i % 15) +
                                  ") has the value " + std::to_string(layout[i]) + "; values run 0..10");
}

}  // namespace

TlvBoardMeshes BoardMeshes(const std::array<uint8_t, 225>& layout) {
  CheckLayout(layout);
  TlvBoardMeshes m;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      const uint8_t code = layout[r * 15 + c];
      // A hole gets no top square; the walls of its playing neighbours outline it.
      if (code == kNoGoSquare) continue;
      AddSquare(m.Cells[code], r, c);
      const float x0 = c - 7.5f, x1 = c - 6.5f, z0 = r - 7.5f, z1 = r - 6.5f;
      // Each neighbouring hole adds one wall on the shared edge, from the surface down to y 0,
      // facing into the hole. A square between two holes gets two walls.
      if (IsHole(layout, r, c + 1))
        AddFacing(m.Walls, {{x1, kSurface, z0}, {x1, 0, z0}, {x1, 0, z1}, {x1, kSurface, z1}}, {1, 0, 0});
      if (IsHole(layout, r, c - 1))
        AddFacing(m.Walls, {{x0, kSurface, z0}, {x0, 0, z0}, {x0, 0, z1}, {x0, kSurface, z1}}, {-1, 0, 0});
      if (IsHole(layout, r + 1, c))
        AddFacing(m.Walls, {{x0, kSurface, z1}, {x0, 0, z1}, {x1, 0, z1}, {x1, kSurface, z1}}, {0, 0, 1});
      if (IsHole(layout, r - 1, c))
        AddFacing(m.Walls, {{x0, kSurface, z0}, {x0, 0, z0}, {x1, 0, z0}, {x1, kSurface, z0}}, {0, 0, -1});
    }
  // Four sides with four pieces each give 16 rim polygons.
  for (int side = 0; side < 4; ++side) {
    AddRimTop(m.Rim, side);
    AddRimSlope(m.Rim, side);
    // The outer wall stands at 7.9 from the slope's foot at the surface height down to 0, facing
    // away from the board.
    AddTurned(m.Rim, {{kOuter, kSurface, -kOuter}, {kOuter, 0, -kOuter}, {kOuter, 0, kOuter}, {kOuter, kSurface, kOuter}},
              {1, 0, 0}, side);
    // The inner wall runs from the rim top down to 0 at 7.5 and faces the playing area.
    AddTurned(m.Rim, {{kInner, kRimTop, -kInner}, {kInner, 0, -kInner}, {kInner, 0, kInner}, {kInner, kRimTop, kInner}},
              {-1, 0, 0}, side);
  }
  return m;
}

TlvSceneMesh BoardPickMesh(const std::array<uint8_t, 225>& layout) {
  CheckLayout(layout);
  TlvSceneMesh m;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c)
      if (layout[r * 15 + c] != kNoGoSquare) AddSquare(m, r, c);
  // The base lies just above y 0 over the whole board, so a pick through a hole still lands on the
  // board's shape.
  const float base = 0.005f;
  AddFacing(m, {{-kInner, base, -kInner}, {kInner, base, -kInner}, {kInner, base, kInner}, {-kInner, base, kInner}}, {0, 1, 0});
  // Only the rim's top and slope are pickable; its walls are left out.
  for (int side = 0; side < 4; ++side) {
    AddRimTop(m, side);
    AddRimSlope(m, side);
  }
  return m;
}

}  // namespace glyphora
