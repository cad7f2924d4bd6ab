// The open hard-cover book, in three meshes whose face ranges follow the book's
// texture table (see render/lvMeshLayouts.h):
// "3DBookOpenFront" and "3DBookOpenBack": one half each (cover board and half the
//   page block) in its cover's frame: the hinge on the Z axis, the cover running out
//   along +X to 4.5, its outer face at y = +0.05 (front) or -0.05 (back), the page
//   block reaching 0.45 into the book. Closed, they sit at (-2, +-0.45) in the book.
// "3DBookOpenSpine": the rounded spine at x = -2.5..-2 in book coordinates, with
//   its lining, end caps, hinge grooves and headbands.
// Surfaces split into strips where a texture range asks for more triangles.

#include <stdexcept>
#include <string>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

constexpr float kCoverLength = 4.5f, kCoverHalfZ = 3.5f, kBoard = 0.05f;
constexpr float kBlockStart = 0.05f, kBlockEnd = 4.4f, kBlockHalfZ = 3.45f, kBlockDepth = 0.45f;

// A quad a-b-c-d cut into n strips along a-b (2 n triangles), tex coords bilinear.
void Strips(TArtMesh& m, TVec3 a, TVec3 b, TVec3 c, TVec3 d, TVec3 outward, int n, TVec2 ta = {0, 0},
            TVec2 tb = {1, 0}, TVec2 tc = {1, 1}, TVec2 td = {0, 1}) {
  auto lerp3 = [](TVec3 p, TVec3 q, float t) { return p + (q - p) * t; };
  auto lerp2 = [](TVec2 p, TVec2 q, float t) { return TVec2{p.S + (q.S - p.S) * t, p.T + (q.T - p.T) * t}; };
  for (int i = 0; i < n; ++i) {
    float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
    m.FlatQuad(lerp3(a, b, t0), lerp3(a, b, t1), lerp3(d, c, t1), lerp3(d, c, t0), outward, lerp2(ta, tb, t0),
               lerp2(ta, tb, t1), lerp2(td, tc, t1), lerp2(td, tc, t0));
  }
}

// One half; s = +1 for the front (cover above the block), -1 for the back.
TArtMesh Half(float s, bool front) {
  TArtMesh m(true);
  auto p = [s](float x, float y, float z) { return TVec3{x, s * y, z}; };
  const TVec3 up{0, s, 0}, down{0, -s, 0};
  const float L = kCoverLength, Z = kCoverHalfZ, B = kBoard, x0 = kBlockStart, x1 = kBlockEnd, bz = kBlockHalfZ,
              d = -kBlockDepth;
  // 0-9 cover board edges and its inner margin along the fore-edge.
  m.FlatQuad(p(L, 0, -Z), p(L, 0, Z), p(L, B, Z), p(L, B, -Z), {1, 0, 0});
  m.FlatQuad(p(0, 0, Z), p(L, 0, Z), p(L, B, Z), p(0, B, Z), {0, 0, 1});
  m.FlatQuad(p(0, 0, -Z), p(L, 0, -Z), p(L, B, -Z), p(0, B, -Z), {0, 0, -1});
  m.FlatQuad(p(0, 0, -Z), p(0, 0, Z), p(0, B, Z), p(0, B, -Z), {-1, 0, 0});
  m.FlatQuad(p(x1, 0, -Z), p(L, 0, -Z), p(L, 0, Z), p(x1, 0, Z), down);
  // 10-31 the page block's fore-edge, head and tail.
  Strips(m, p(x1, 0, -bz), p(x1, 0, bz), p(x1, d, bz), p(x1, d, -bz), {1, 0, 0}, 3);
  Strips(m, p(x0, 0, bz), p(x1, 0, bz), p(x1, d, bz), p(x0, d, bz), {0, 0, 1}, 4);
  Strips(m, p(x0, 0, -bz), p(x1, 0, -bz), p(x1, d, -bz), p(x0, d, -bz), {0, 0, -1}, 4);
  // The back half has its outer cover face at 32-33, the front at 44-45.
  auto outerFace = [&] {
    m.FlatQuad(p(0, B, -Z), p(L, B, -Z), p(L, B, Z), p(0, B, Z), up, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  };
  auto headTailMargins = [&] {
    m.FlatQuad(p(x0, 0, bz), p(x1, 0, bz), p(x1, 0, Z), p(x0, 0, Z), down);
    m.FlatQuad(p(x0, 0, -Z), p(x1, 0, -Z), p(x1, 0, -bz), p(x0, 0, -bz), down);
  };
  if (front) {
    headTailMargins();  // 32-35
  } else {
    outerFace();                                                                    // 32-33
    m.FlatQuad(p(x0, 0, bz), p(x1, 0, bz), p(x1, 0, Z), p(x0, 0, Z), down);         // 34-35
  }
  // 36-41 the block's side at the spine.
  Strips(m, p(x0, 0, -bz), p(x0, 0, bz), p(x0, d, bz), p(x0, d, -bz), {-1, 0, 0}, 3);
  // 42-43 (and 44-45 on the back) the inner margin at the spine.
  m.FlatQuad(p(0, 0, -Z), p(x0, 0, -Z), p(x0, 0, Z), p(0, 0, Z), down);
  if (front) {
    outerFace();  // 44-45
  } else {
    m.FlatQuad(p(x0, 0, -Z), p(x1, 0, -Z), p(x1, 0, -bz), p(x0, 0, -bz), down);  // 44-45
  }
  // 46-47 (not drawn) the block's face against the board.
  m.FlatQuad(p(x0, 0, -bz), p(x1, 0, -bz), p(x1, 0, bz), p(x0, 0, bz), up);
  // 48-63 the page surface, a 4 x 2 grid.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) {
      float xa = x0 + (x1 - x0) * i / 4, xb = x0 + (x1 - x0) * (i + 1) / 4;
      float za = -bz + 2 * bz * j / 2, zb = -bz + 2 * bz * (j + 1) / 2;
      auto uv = [&](float x, float z) { return TVec2{(x - x0) / (x1 - x0), (z + bz) / (2 * bz)}; };
      m.FlatQuad(p(xa, d, za), p(xb, d, za), p(xb, d, zb), p(xa, d, zb), down, uv(xa, za), uv(xb, za), uv(xb, zb),
                 uv(xa, zb));
    }
  if (m.FaceCount() != kBookHalfFaces) throw std::logic_error("book half face layout changed");
  return m;
}

}  // namespace

TArtMesh MakeBookFront() { return Half(1, true); }
TArtMesh MakeBookBack() { return Half(-1, false); }

TArtMesh MakeBookSpine() {
  TArtMesh m(true);
  const float Z = kCoverHalfZ, bz = kBlockHalfZ, xs = -2.0f;
  // The spine's outer curve: a half ellipse from (xs, 0.5) round x = -2.5 to (xs, -0.5).
  auto curve = [&](int i, float inset) {
    float a = kPi * static_cast<float>(i) / 6;
    return std::pair<float, float>{xs - (0.5f - inset) * std::sin(a), (0.5f - inset) * std::cos(a)};
  };
  // 0-15 end caps: a fan over the curve at each end.
  for (float z : {Z, -Z})
    for (int i = 0; i < 8; ++i) {
      auto [xa, ya] = curve(std::min(i, 6), 0);
      auto [xb, yb] = curve(std::min(i + 1, 6), 0);
      if (i >= 6) {  // close the fan with two thin slivers along the hinge line
        xa = xs, ya = i == 6 ? 0.25f : 0.0f, xb = xs, yb = i == 6 ? 0.0f : -0.25f;
        TVec3 c{xs - 0.05f, 0, z};
        m.FlatTri(c, {xa, ya, z}, {xb, yb, z}, {0, 0, z > 0 ? 1.0f : -1.0f});
        continue;
      }
      m.FlatTri({xs, 0, z}, {xa, ya, z}, {xb, yb, z}, {0, 0, z > 0 ? 1.0f : -1.0f});
    }
  // 16-33 the page block at the spine, seen from head and tail, and its hidden back.
  Strips(m, {xs - 0.05f, 0.45f, bz}, {xs, 0.45f, bz}, {xs, -0.45f, bz}, {xs - 0.05f, -0.45f, bz}, {0, 0, 1}, 4);
  Strips(m, {xs - 0.05f, 0.45f, -bz}, {xs, 0.45f, -bz}, {xs, -0.45f, -bz}, {xs - 0.05f, -0.45f, -bz}, {0, 0, -1}, 4);
  m.FlatQuad({xs - 0.05f, 0.45f, -bz}, {xs - 0.05f, 0.45f, bz}, {xs - 0.05f, -0.45f, bz},
             {xs - 0.05f, -0.45f, -bz}, {-1, 0, 0});
  // 34-57 the lining inside the curve (12) and the board's thickness at both ends (12).
  for (int i = 0; i < 6; ++i) {
    auto [xa, ya] = curve(i, 0.05f);
    auto [xb, yb] = curve(i + 1, 0.05f);
    TVec3 inward = Normalize({xs - (xa + xb) / 2, -(ya + yb) / 2, 0}) * -1.0f;
    m.FlatQuad({xa, ya, -Z}, {xb, yb, -Z}, {xb, yb, Z}, {xa, ya, Z}, inward * -1.0f);
  }
  for (float z : {Z, -Z})
    for (int i = 0; i < 3; ++i) {
      auto [xa, ya] = curve(2 * i, 0.05f);
      auto [xb, yb] = curve(2 * i + 2, 0.05f);
      m.FlatTri({xa, ya, z}, {xb, yb, z}, {xs - 0.25f, 0, z}, {0, 0, z > 0 ? 1.0f : -1.0f});
      m.FlatTri({xa, ya, z}, {xb, yb, z}, {xs - 0.3f, 0, z}, {0, 0, z > 0 ? 1.0f : -1.0f});
    }
  // 58-69 the spine's outer curve, the title picture running down it.
  for (int i = 0; i < 6; ++i) {
    auto [xa, ya] = curve(i, 0);
    auto [xb, yb] = curve(i + 1, 0);
    TVec3 out = Normalize({(xa + xb) / 2 - xs, (ya + yb) / 2, 0});
    float sa = static_cast<float>(i) / 6, sb = static_cast<float>(i + 1) / 6;
    m.FlatQuad({xa, ya, -Z}, {xb, yb, -Z}, {xb, yb, Z}, {xa, ya, Z}, out, {sa, 0}, {sb, 0}, {sb, 1}, {sa, 1});
  }
  // 70-81 the hinge grooves along the front and back covers.
  for (float sy : {1.0f, -1.0f})
    Strips(m, {xs, sy * 0.5f, -Z}, {xs, sy * 0.5f, Z}, {xs + 0.02f, sy * 0.47f, Z}, {xs + 0.02f, sy * 0.47f, -Z},
           {0.3f, sy, 0}, 3);
  // 82-83 the front cover's strip at the hinge.
  m.FlatQuad({xs - 0.1f, 0.5f, -Z}, {xs, 0.5f, -Z}, {xs, 0.5f, Z}, {xs - 0.1f, 0.5f, Z}, {0, 1, 0}, {0, 0},
             {0.02f, 0}, {0.02f, 1}, {0, 1});
  // 84-99 the headbands: a small box at each end of the block by the spine.
  for (float z : {bz, -bz}) {
    float zo = z + (z > 0 ? 0.04f : -0.04f);
    TVec3 out{0, 0, z > 0 ? 1.0f : -1.0f};
    m.FlatQuad({xs - 0.05f, 0.4f, zo}, {xs + 0.05f, 0.4f, zo}, {xs + 0.05f, -0.4f, zo}, {xs - 0.05f, -0.4f, zo}, out);
    m.FlatQuad({xs + 0.05f, 0.4f, z}, {xs + 0.05f, 0.4f, zo}, {xs + 0.05f, -0.4f, zo}, {xs + 0.05f, -0.4f, z},
               {1, 0, 0});
    m.FlatQuad({xs - 0.05f, 0.4f, z}, {xs + 0.05f, 0.4f, z}, {xs + 0.05f, 0.4f, zo}, {xs - 0.05f, 0.4f, zo},
               {0, 1, 0});
    m.FlatQuad({xs - 0.05f, -0.4f, z}, {xs + 0.05f, -0.4f, z}, {xs + 0.05f, -0.4f, zo}, {xs - 0.05f, -0.4f, zo},
               {0, -1, 0});
  }
  // 100-101 the inside of the spine between the open halves.
  m.FlatQuad({xs, 0.45f, -bz}, {xs, 0.45f, bz}, {xs, -0.45f, bz}, {xs, -0.45f, -bz}, {1, 0, 0}, {0, 0}, {0, 1},
             {1, 1}, {1, 0});
  // 102-107 the hinge line's outer faces at both ends and along the spine's edge.
  for (float z : {Z, -Z})
    m.FlatQuad({xs, 0.5f, z}, {xs + 0.02f, 0.47f, z}, {xs + 0.02f, -0.47f, z}, {xs, -0.5f, z},
               {0, 0, z > 0 ? 1.0f : -1.0f});
  m.FlatQuad({xs - 0.12f, 0.0f, -Z}, {xs - 0.12f, 0.0f, Z}, {xs - 0.1f, 0.02f, Z}, {xs - 0.1f, 0.02f, -Z},
             {0, 1, 0});
  // 108-111 the back cover's strip at the hinge, in two pieces.
  Strips(m, {xs - 0.1f, -0.5f, -Z}, {xs - 0.1f, -0.5f, Z}, {xs, -0.5f, Z}, {xs, -0.5f, -Z}, {0, -1, 0}, 2,
         {0, 0}, {0, 1}, {0.02f, 1}, {0.02f, 0});
  if (m.FaceCount() != kBookSpineFaces)
    throw std::logic_error("book spine face layout changed: " + std::to_string(m.FaceCount()) + " faces");
  return m;
}

}  // namespace glyphora::art
