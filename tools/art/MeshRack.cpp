// "3DRack": one seat's rack, a profile run along X from -4.096 to 4.096. From the
// player's side (+Z) to the board's side: a front slope that carries the three
// buttons, a lip and a groove the tiles stand in, a back rest they lean against at
// 45 degrees, then the back plate facing up towards the player, and the back wall.
// 14 profile sides (28 faces) and two end caps (12 triangles each) make 52 faces;
// the back plate is moved to faces 42-43.

#include <stdexcept>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

using TZY = TVec2;  // S is z, T is y

// Counter-clockwise in (z, y): front bottom, up over the top, down the back.
const std::vector<TZY> kProfile{{1.45f, 0.0f},   {1.0f, 0.26f},   {0.96f, 0.275f}, {0.93f, 0.245f},
                                {0.93f, 0.20f},  {0.80f, 0.15f},  {0.0f, 0.95f},   {-0.05f, 0.985f},
                                {-0.55f, 1.36f}, {-0.62f, 1.385f}, {-0.70f, 1.33f}, {-0.72f, 1.2f},
                                {-0.72f, 0.05f}, {-0.67f, 0.0f}};
constexpr int kPlateSide = 7;  // the side from point 7 to point 8

}  // namespace

TArtMesh MakeRack() {
  TArtMesh m(true);
  const float x0 = -kRackHalfLength, x1 = kRackHalfLength;
  const size_t n = kProfile.size();
  // The profile runs counter-clockwise in the (z, y) plane, so a side's outward
  // direction is to the right of its direction of travel.
  for (size_t i = 0; i < n; ++i) {
    TZY a = kProfile[i], b = kProfile[(i + 1) % n];
    TVec3 outward = Normalize({0, -(b.S - a.S), b.T - a.T});
    TVec3 p00{x0, a.T, a.S}, p01{x1, a.T, a.S}, p10{x0, b.T, b.S}, p11{x1, b.T, b.S};
    if (static_cast<int>(i) == kPlateSide) {
      // Texture: s from left (-X) to right, t = 0 along the upper (far) edge.
      m.FlatQuad(p10, p11, p01, p00, outward, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    } else {
      m.FlatQuad(p00, p01, p11, p10, outward);
    }
  }
  for (auto [x, dir] : {std::pair{x0, -1.0f}, std::pair{x1, 1.0f}})
    for (const auto& t : EarClip(kProfile))
      m.FlatTri({x, kProfile[t[0]].T, kProfile[t[0]].S}, {x, kProfile[t[1]].T, kProfile[t[1]].S},
                {x, kProfile[t[2]].T, kProfile[t[2]].S}, {dir, 0, 0});
  if (m.FaceCount() != kRackFaces) throw std::logic_error("rack face layout changed");
  // Move the plate's two faces to their place, keeping the others in order.
  std::vector<int> order;
  const int plate = kPlateSide * 2;
  for (int f = 0; f < kRackFaces; ++f)
    if (f != plate && f != plate + 1) order.push_back(f);
  order.insert(order.begin() + kRackBackPlate.First, {plate, plate + 1});
  m.Reorder(order);
  return m;
}

}  // namespace glyphora::art
