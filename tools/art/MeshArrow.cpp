// "3DArrow": the pointer, a bevelled arrow whose tip is the origin. It points away
// from its body, which runs towards +Z and a little +X (the direction of the height
// probes), and its tail is lifted so that it reads as an object from above.

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"

namespace glyphora::art {

namespace {

// The outline in (along, across) from the tip, in units of the arrow's length.
const std::vector<TVec2> kOutline{{0, 0},       {0.62f, -0.36f}, {0.52f, -0.12f}, {1.0f, -0.09f},
                                  {1.0f, 0.09f}, {0.52f, 0.12f},  {0.62f, 0.36f}};
constexpr float kLength = 0.85f, kThickness = 0.07f, kBevel = 0.035f, kLiftDegrees = 14.0f;

// Moves each corner of the outline inwards by `d` along its bisector.
std::vector<TVec2> Inset(const std::vector<TVec2>& poly, float d) {
  std::vector<TVec2> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    TVec2 p = poly[(i + n - 1) % n], c = poly[i], q = poly[(i + 1) % n];
    TVec3 a = Normalize({c.S - p.S, c.T - p.T, 0}), b = Normalize({q.S - c.S, q.T - c.T, 0});
    // Inward normals of the two edges (the outline runs counter-clockwise in (along, across)).
    TVec3 na{-a.Y, a.X, 0}, nb{-b.Y, b.X, 0};
    TVec3 bis = Normalize(na + nb);
    float k = d / std::max(0.3f, Dot(bis, na));
    out.push_back({c.S + bis.X * k, c.T + bis.Y * k});
  }
  return out;
}

}  // namespace

TArtMesh MakeArrow() {
  TArtMesh flat(false);
  std::vector<TVec2> outline;
  for (TVec2 p : kOutline) outline.push_back({p.S * kLength, p.T * kLength});
  const std::vector<TVec2> top = Inset(outline, kBevel);
  // Local frame: along = +X, across = +Z, up = +Y; the bottom at y = 0.
  auto at = [](TVec2 p, float y) { return TVec3{p.S, y, p.T}; };
  const float yMid = kThickness - kBevel * 0.8f;
  for (const auto& t : EarClip(top)) flat.FlatTri(at(top[t[0]], kThickness), at(top[t[1]], kThickness), at(top[t[2]], kThickness), {0, 1, 0});
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    TVec3 edge = at(outline[j], 0) - at(outline[i], 0);
    // The outline runs counter-clockwise in (along, across), so up x edge points outwards.
    TVec3 out = Normalize(Cross({0, 1, 0}, edge));
    flat.FlatQuad(at(outline[i], yMid), at(outline[j], yMid), at(top[j], kThickness), at(top[i], kThickness),
                  out + TVec3{0, 1.2f, 0});
    flat.FlatQuad(at(outline[i], 0), at(outline[j], 0), at(outline[j], yMid), at(outline[i], yMid), out);
  }
  for (const auto& t : EarClip(outline)) flat.FlatTri(at(outline[t[0]], 0), at(outline[t[1]], 0), at(outline[t[2]], 0), {0, -1, 0});
  // Lift the tail, then turn the body from +X towards the probes' direction.
  const float bodyYaw = std::atan2(0.317f, 0.68f) * 180 / kPi;  // from +Z towards +X
  TArtMesh m(false);
  TArtMesh lifted(false);
  lifted.Append(flat, TPlacement::AboutZ(kLiftDegrees));
  m.Append(lifted, TPlacement::AboutY(bodyYaw - 90));
  return m;
}

}  // namespace glyphora::art
