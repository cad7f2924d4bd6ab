// "3DRackButton": a key 1.0 wide, 0.4 high and 0.135 deep in its own frame, its
// picture face towards +Z with a bevel round it. Only the face (triangles 6-7) has
// real tex coords; every other face uses the picture's top-left corner, which the
// button pictures keep in their dark rim colour.

#include <stdexcept>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

TArtMesh MakeRackButton() {
  TArtMesh m(true);
  const float hx = 0.5f, hy = 0.2f, hz = 0.0675f, bevel = 0.04f, front = hz - 0.035f;
  const TVec3 fx{hx - bevel, 0, 0}, fy{0, hy - bevel, 0};
  // Outer box corners at the bevel's foot (z = front) and at the back (z = -hz).
  auto outer = [&](float sx, float sy, float z) { return TVec3{sx * hx, sy * hy, z}; };
  auto face = [&](float sx, float sy) { return TVec3{sx * fx.X, sy * fy.Y, hz}; };
  // 0-1 back, 2-5 bottom and top sides.
  m.FlatQuad(outer(-1, -1, -hz), outer(1, -1, -hz), outer(1, 1, -hz), outer(-1, 1, -hz), {0, 0, -1});
  m.FlatQuad(outer(-1, -1, -hz), outer(1, -1, -hz), outer(1, -1, front), outer(-1, -1, front), {0, -1, 0});
  m.FlatQuad(outer(-1, 1, -hz), outer(1, 1, -hz), outer(1, 1, front), outer(-1, 1, front), {0, 1, 0});
  // 6-7 the picture face: s left to right, t = 0 at the top.
  m.FlatQuad(face(-1, 1), face(1, 1), face(1, -1), face(-1, -1), {0, 0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  // 8-11 left and right sides, 12-19 the bevel.
  m.FlatQuad(outer(-1, -1, -hz), outer(-1, 1, -hz), outer(-1, 1, front), outer(-1, -1, front), {-1, 0, 0});
  m.FlatQuad(outer(1, -1, -hz), outer(1, 1, -hz), outer(1, 1, front), outer(1, -1, front), {1, 0, 0});
  m.FlatQuad(outer(-1, 1, front), outer(1, 1, front), face(1, 1), face(-1, 1), {0, 1, 1});
  m.FlatQuad(outer(-1, -1, front), outer(1, -1, front), face(1, -1), face(-1, -1), {0, -1, 1});
  m.FlatQuad(outer(-1, -1, front), outer(-1, 1, front), face(-1, 1), face(-1, -1), {-1, 0, 1});
  m.FlatQuad(outer(1, -1, front), outer(1, 1, front), face(1, 1), face(1, -1), {1, 0, 1});
  if (m.FaceCount() != kRackButtonFaces) throw std::logic_error("rack button face layout changed");
  return m;
}

}  // namespace glyphora::art
