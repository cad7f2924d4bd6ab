// "3DPencil": a hexagonal pencil 7.2 long along X, lying on one flat side.
// Faces (see MeshLayouts.h): body in two bands, the sharpened wood, the foil stamp
// on the top side, then the dark graphite tip and the dipped end.

#include <cmath>
#include <stdexcept>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

constexpr float kApothem = kPencilRestHeight;
const float kRadius = kApothem / std::cos(kPi / 6);
constexpr float kEnd = -3.6f, kDipEnd = -3.3f, kBandSplit = -0.3f, kWoodStart = 2.72f, kLeadStart = 3.36f,
                kTip = 3.6f;
constexpr float kLeadRadius = 0.075f;

// Corner k of the hexagon: angle 60 k degrees from +Z towards +Y, so corners 4 and 5
// make the flat side at the bottom and corners 1 and 2 the top.
TVec3 Corner(float x, float r, int k) {
  float a = static_cast<float>(k % 6) * kPi / 3;
  return {x, r * std::sin(a), r * std::cos(a)};
}

// Tex coord: s along the pencil, t around it (one sixth per side).
TVec2 Uv(float x, int k) { return {(x - kEnd) / (kTip - kEnd), static_cast<float>(k) / 6.0f}; }

// The outward normal of side k (between corners k and k + 1).
TVec3 SideNormal(int k) {
  float a = (static_cast<float>(k) + 0.5f) * kPi / 3;
  return {0, std::sin(a), std::cos(a)};
}

void Band(TArtMesh& m, float x0, float x1) {
  for (int k = 0; k < 6; ++k)
    m.FlatQuad(Corner(x0, kRadius, k), Corner(x1, kRadius, k), Corner(x1, kRadius, k + 1), Corner(x0, kRadius, k + 1),
               SideNormal(k), Uv(x0, k), Uv(x1, k), Uv(x1, k + 1), Uv(x0, k + 1));
}

// A cone from the hexagon of radius r0 at x0 to radius r1 at x1 (r1 = 0: a point),
// with normals that turn smoothly round the axis.
void Cone(TArtMesh& m, float x0, float r0, float x1, float r1) {
  float slope = (r0 - r1) / (x1 - x0);
  auto normal = [&](int k) {
    float a = static_cast<float>(k) * kPi / 3;
    return Normalize({slope, std::sin(a), std::cos(a)});
  };
  for (int k = 0; k < 6; ++k) {
    if (r1 == 0) {
      TVec3 tip{x1, 0, 0};
      TVec3 nt = Normalize(normal(k) + normal(k + 1));
      m.Tri(Corner(x0, r0, k), tip, Corner(x0, r0, k + 1), normal(k), nt, normal(k + 1), Uv(x0, k), Uv(x1, k),
            Uv(x0, k + 1));
    } else {
      m.SmoothQuad(Corner(x0, r0, k), Corner(x1, r1, k), Corner(x1, r1, k + 1), Corner(x0, r0, k + 1), normal(k),
                   normal(k), normal(k + 1), normal(k + 1), Uv(x0, k), Uv(x1, k), Uv(x1, k + 1), Uv(x0, k + 1));
    }
  }
}

}  // namespace

TArtMesh MakePencil() {
  TArtMesh m(true);
  Band(m, kDipEnd, kBandSplit);
  Band(m, kBandSplit, kWoodStart);
  Cone(m, kWoodStart, kRadius, kLeadStart, kLeadRadius);
  // The foil stamp: four panels just above the top side (corners 1 and 2).
  const float lift = 0.004f, y = kApothem + lift, half = kRadius * 0.5f * 0.7f;
  const float x0 = -2.4f, step = 0.42f;
  for (int p = 0; p < 4; ++p) {
    float a = x0 + step * static_cast<float>(p), b = a + step;
    auto uv = [&](float x, float z) {
      return TVec2{(x - kEnd) / (kTip - kEnd), 1.0f / 6.0f + (kRadius * 0.5f - z) / kRadius / 6.0f};
    };
    m.FlatQuad({a, y, half}, {b, y, half}, {b, y, -half}, {a, y, -half}, {0, 1, 0}, uv(a, half), uv(b, half),
               uv(b, -half), uv(a, -half));
  }
  Cone(m, kLeadStart, kLeadRadius, kTip, 0);
  Band(m, kEnd, kDipEnd);
  for (int k = 0; k < 6; ++k)
    m.FlatTri(Corner(kEnd, kRadius, k), Corner(kEnd, kRadius, k + 1), {kEnd, 0, 0}, {-1, 0, 0}, Uv(kEnd, k),
              Uv(kEnd, k + 1), {0, 0.5f});
  if (m.FaceCount() != kPencilFaces) throw std::logic_error("pencil face layout changed");
  return m;
}

}  // namespace glyphora::art
