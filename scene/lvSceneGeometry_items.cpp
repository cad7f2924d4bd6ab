// The tile block, the tile box tray, the table and the rack button's pick shape.

#include "scene/lvSceneGeometry.h"

namespace glyphora {

namespace {

using TV = TlvSceneVertex;

constexpr float kTop = 0.125f, kFoot = 0.075f, kBottom = -0.125f, kFace = 0.44f, kOutline = 0.49f;

// Texture coordinate of a point of the tile: the face mapping on the top face; off it
// the middle of the picture's top-left rim pixel, far from letter and value, so the
// narrow bevels and sides stay the tile colour even when seen edge-on through the
// coarse mipmap levels.
TV TileCorner(float x, float y, float z, bool onTop) {
  if (!onTop) return {x, y, z, 0.5f / 128, 0.5f / 128};
  return {x, y, z, (x + kFace) / (2 * kFace), (z + kFace) / (2 * kFace)};
}

std::array<float, 3> Centroid(const std::vector<TV>& corners) {
  std::array<float, 3> c{};
  for (const TV& v : corners) {
    c[0] += v.X;
    c[1] += v.Y;
    c[2] += v.Z;
  }
  for (float& f : c) f /= static_cast<float>(corners.size());
  return c;
}

// For a convex body round the origin every face points away from the centre.
void AddOutward(TlvSceneMesh& mesh, std::vector<TV> corners) {
  const std::array<float, 3> out = Centroid(corners);
  AddFacing(mesh, std::move(corners), out);
}

// A box with its six faces outward; the texture repeats every `repeat` units,
// s along x (or z on the x faces), t along z on the flat faces and down the height
// on the upright ones.
void AddBox(TlvSceneMesh& mesh, float x0, float y0, float z0, float x1, float y1, float z1, float repeat) {
  auto v = [&](float x, float y, float z, float s, float t) { return TV{x, y, z, s / repeat, t / repeat}; };
  AddFacing(mesh, {v(x0, y1, z0, x0, z0), v(x1, y1, z0, x1, z0), v(x1, y1, z1, x1, z1), v(x0, y1, z1, x0, z1)}, {0, 1, 0});
  AddFacing(mesh, {v(x0, y0, z0, x0, z0), v(x1, y0, z0, x1, z0), v(x1, y0, z1, x1, z1), v(x0, y0, z1, x0, z1)}, {0, -1, 0});
  for (float z : {z0, z1})
    AddFacing(mesh, {v(x0, y1, z, x0, -y1), v(x1, y1, z, x1, -y1), v(x1, y0, z, x1, -y0), v(x0, y0, z, x0, -y0)},
              {0, 0, z == z0 ? -1.0f : 1.0f});
  for (float x : {x0, x1})
    AddFacing(mesh, {v(x, y1, z0, z0, -y1), v(x, y1, z1, z1, -y1), v(x, y0, z1, z1, -y0), v(x, y0, z0, z0, -y0)},
              {x == x0 ? -1.0f : 1.0f, 0, 0});
}

// An upright wall rectangle of a tray carrying its picture once: s along the wall,
// t from the top (0) down (the pictures are vignetted, so they do not repeat).
void AddWall(TlvSceneMesh& mesh, TV a, TV b, float yLow, float yHigh, std::array<float, 3> facing) {
  const float tTop = 1 - yHigh, tLow = 1 - yLow;
  AddFacing(mesh, {{a.X, yHigh, a.Z, 0, tTop}, {b.X, yHigh, b.Z, 1, tTop}, {b.X, yLow, b.Z, 1, tLow}, {a.X, yLow, a.Z, 0, tLow}},
            facing);
}

}  // namespace

TlvSceneMesh TileBodyMesh() {
  TlvSceneMesh m;
  const float c = kOutline - kTileChamfer;
  // The outline, counter-clockwise seen from above, starting on the +x side.
  const std::array<std::array<float, 2>, 8> outline{{{kOutline, -c}, {kOutline, c}, {c, kOutline}, {-c, kOutline},
                                                     {-kOutline, c}, {-kOutline, -c}, {-c, -kOutline}, {c, -kOutline}}};
  auto top = [&](float x, float z) { return TileCorner(x, kTop, z, false); };
  AddFacing(m, {TileCorner(-kFace, kTop, -kFace, true), TileCorner(kFace, kTop, -kFace, true),
                TileCorner(kFace, kTop, kFace, true), TileCorner(-kFace, kTop, kFace, true)},
            {0, 1, 0});
  for (int i = 0; i < 8; ++i) {
    const auto& a = outline[i];
    const auto& b = outline[(i + 1) % 8];
    TV fa = TileCorner(a[0], kFoot, a[1], false), fb = TileCorner(b[0], kFoot, b[1], false);
    // Long sides (even i) meet a top edge, chamfers (odd i) a top corner.
    auto nearest = [&](const std::array<float, 2>& p) {
      return top(p[0] > 0 ? kFace : -kFace, p[1] > 0 ? kFace : -kFace);
    };
    if (i % 2 == 0) AddOutward(m, {fa, fb, nearest(b), nearest(a)});
    else AddOutward(m, {fa, fb, nearest(a)});
    AddOutward(m, {fa, fb, TileCorner(b[0], kBottom, b[1], false), TileCorner(a[0], kBottom, a[1], false)});
  }
  std::vector<TV> bottom;
  for (const auto& p : outline) bottom.push_back(TileCorner(p[0], kBottom, p[1], false));
  AddFacing(m, bottom, {0, -1, 0});
  return m;
}

TlvSceneMesh TilePickMesh() {
  TlvSceneMesh m;
  AddFacing(m, {{-kOutline, kTop, -kOutline}, {kOutline, kTop, -kOutline}, {kOutline, kTop, kOutline}, {-kOutline, kTop, kOutline}},
            {0, 1, 0});
  return m;
}

TlvTrayMeshes TrayMeshes() {
  TlvTrayMeshes t;
  const float ox = 4.4f, oz = 8.0f, ix = 4.3f, iz = 7.9f, floor = 0.1f, top = 1.0f;
  AddFacing(t.OuterBottom, {{-ox, 0, -oz, 0, 0}, {ox, 0, -oz, 1, 0}, {ox, 0, oz, 1, 1}, {-ox, 0, oz, 0, 1}}, {0, -1, 0});
  AddFacing(t.InnerFloor, {{-ix, floor, -iz, 0, 0}, {ix, floor, -iz, 1, 0}, {ix, floor, iz, 1, 1}, {-ix, floor, iz, 0, 1}},
            {0, 1, 0});
  // Corners of the outer and inner outlines, counter-clockwise from above.
  const std::array<std::array<float, 2>, 4> dirs{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
  for (int i = 0; i < 4; ++i) {
    const auto& a = dirs[i];
    const auto& b = dirs[(i + 1) % 4];
    const std::array<float, 3> out{(a[0] + b[0]) / 2, 0, (a[1] + b[1]) / 2};
    AddWall(t.OuterWalls, {a[0] * ox, 0, a[1] * oz}, {b[0] * ox, 0, b[1] * oz}, 0, top, out);
    AddWall(t.InnerWalls, {a[0] * ix, 0, a[1] * iz}, {b[0] * ix, 0, b[1] * iz}, floor, top, {-out[0], 0, -out[2]});
    auto rim = [&](float x, float z) { return TV{x, top, z, x / 4, z / 4}; };
    AddFacing(t.Rim, {rim(a[0] * ix, a[1] * iz), rim(a[0] * ox, a[1] * oz), rim(b[0] * ox, b[1] * oz), rim(b[0] * ix, b[1] * iz)},
              {0, 1, 0});
  }
  return t;
}

TlvSceneMesh TableMesh() {
  TlvSceneMesh m;
  const float repeat = 12;
  AddBox(m, -12, 0, -12, 12, 1, 12, repeat);
  for (float x : {-10.0f, 10.0f})
    for (float z : {-10.0f, 10.0f}) AddBox(m, x - 1, -16, z - 1, x + 1, 0, z + 1, repeat);
  const float inner = 9.6f, outer = 10.0f, half = 9.0f;
  AddBox(m, -half, -2, inner, half, 0, outer, repeat);
  AddBox(m, -half, -2, -outer, half, 0, -inner, repeat);
  AddBox(m, inner, -2, -half, outer, 0, half, repeat);
  AddBox(m, -outer, -2, -half, -inner, 0, half, repeat);
  return m;
}

TlvSceneMesh ButtonPickMesh() {
  TlvSceneMesh m;
  const float x = 0.5f, y = 0.2f, z = 0.0675f;
  AddFacing(m, {{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}}, {0, 1, 0});
  AddFacing(m, {{-x, y, z}, {x, y, z}, {x, -y, z}, {-x, -y, z}}, {0, 0, 1});
  AddFacing(m, {{-x, y, -z}, {x, y, -z}, {x, -y, -z}, {-x, -y, -z}}, {0, 0, -1});
  AddFacing(m, {{x, y, -z}, {x, y, z}, {x, -y, z}, {x, -y, -z}}, {1, 0, 0});
  AddFacing(m, {{-x, y, -z}, {-x, y, z}, {-x, -y, z}, {-x, -y, -z}}, {-1, 0, 0});
  return m;
}

}  // namespace glyphora
