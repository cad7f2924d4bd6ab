// The maker's emblem and its two companions:
// "3DLogo": a bevelled square frame with rounded corners, 2.0 across and 0.2 deep,
//   with a quill nib in its middle (our own mark), in the XY plane facing +Z;
// "3DWorld": a globe of radius 0.3 with its poles on the Z axis, tex coords s by
//   longitude and t from the north (+Z) to the south pole;
// "3DRing": a band of radius 0.42 and width 0.12 round the Z axis, outside and inside
//   faces, tex coords s round the band (the maker's name runs round it).

#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

// A rounded square outline (half size h, corner radius r), counter-clockwise.
std::vector<TVec2> RoundedSquare(float h, float r, int cornerSteps) {
  std::vector<TVec2> out;
  const float cx[4] = {h - r, -(h - r), -(h - r), h - r}, cy[4] = {h - r, h - r, -(h - r), -(h - r)};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= cornerSteps; ++i) {
      float a = kPi / 2 * (static_cast<float>(k) + static_cast<float>(i) / cornerSteps);
      out.push_back({cx[k] + r * std::cos(a), cy[k] + r * std::sin(a)});
    }
  return out;
}

// A prism between an outer and an inner outline (same point count) with a flat
// front at z = depth / 2 and back at -depth / 2, the front edge bevelled.
void Frame(TArtMesh& m, const std::vector<TVec2>& outer, const std::vector<TVec2>& inner, float depth, float bevel) {
  const size_t n = outer.size();
  const float zf = depth / 2, zb = -depth / 2;
  auto shrink = [&](TVec2 p, TVec2 towards, float d) {
    TVec3 v = Normalize({towards.S - p.S, towards.T - p.T, 0});
    return TVec2{p.S + v.X * d, p.T + v.Y * d};
  };
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    TVec2 o0 = outer[i], o1 = outer[j], i0 = inner[i], i1 = inner[j];
    TVec2 fo0 = shrink(o0, i0, bevel), fo1 = shrink(o1, i1, bevel), fi0 = shrink(i0, o0, bevel), fi1 = shrink(i1, o1, bevel);
    auto p = [](TVec2 q, float z) { return TVec3{q.S, q.T, z}; };
    TVec3 outN = Normalize({(o0.S + o1.S) / 2, (o0.T + o1.T) / 2, 0});
    m.FlatQuad(p(fo0, zf), p(fo1, zf), p(fi1, zf), p(fi0, zf), {0, 0, 1});
    m.FlatQuad(p(o0, zf - bevel), p(o1, zf - bevel), p(fo1, zf), p(fo0, zf), outN + TVec3{0, 0, 1});
    m.FlatQuad(p(i0, zf - bevel), p(i1, zf - bevel), p(fi1, zf), p(fi0, zf), outN * -1.0f + TVec3{0, 0, 1});
    m.FlatQuad(p(o0, zb), p(o1, zb), p(o1, zf - bevel), p(o0, zf - bevel), outN);
    m.FlatQuad(p(i0, zb), p(i1, zb), p(i1, zf - bevel), p(i0, zf - bevel), outN * -1.0f);
    m.FlatQuad(p(o0, zb), p(o1, zb), p(i1, zb), p(i0, zb), {0, 0, -1});
  }
}

// A flat prism of a polygon outline between z0 and z1 (front +Z).
void Slab(TArtMesh& m, const std::vector<TVec2>& outline, float z0, float z1) {
  auto p = [](TVec2 q, float z) { return TVec3{q.S, q.T, z}; };
  for (const auto& t : EarClip(outline)) {
    m.FlatTri(p(outline[t[0]], z1), p(outline[t[1]], z1), p(outline[t[2]], z1), {0, 0, 1});
    m.FlatTri(p(outline[t[0]], z0), p(outline[t[1]], z0), p(outline[t[2]], z0), {0, 0, -1});
  }
  TVec2 c{};
  for (TVec2 q : outline) c = {c.S + q.S / outline.size(), c.T + q.T / outline.size()};
  for (size_t i = 0; i < outline.size(); ++i) {
    TVec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    TVec3 edge{b.S - a.S, b.T - a.T, 0};
    TVec3 out = Normalize(Cross(edge, {0, 0, 1}));
    m.FlatQuad(p(a, z0), p(b, z0), p(b, z1), p(a, z1), out);
  }
}

}  // namespace

TArtMesh MakeLogo() {
  TArtMesh m(false);
  Frame(m, RoundedSquare(1.0f, 0.28f, 4), RoundedSquare(0.78f, 0.1f, 4), 0.2f, 0.04f);
  // A quill nib pointing down-left across the middle: a leaf with a slit.
  std::vector<TVec2> nib{{0.46f, 0.46f}, {0.16f, 0.42f}, {-0.2f, 0.1f}, {-0.42f, -0.42f},
                         {0.1f, -0.2f},  {0.42f, 0.16f}};
  Slab(m, nib, -0.06f, 0.07f);
  return m;
}

TArtMesh MakeWorld() {
  TArtMesh globe(true);
  std::vector<TProfilePoint> profile;
  const int rings = 16;
  for (int i = 0; i <= rings; ++i) {
    float a = kPi * static_cast<float>(i) / rings;
    profile.push_back({kLogoGlobeRadius * std::sin(a), kLogoGlobeRadius * std::cos(a)});
  }
  profile.front().Radius = 0;
  profile.back().Radius = 0;
  globe.Lathe(profile, 32, [&](float around, int index, TVec3) {
    return TVec2{around, static_cast<float>(index) / rings};
  });
  // The lathe turns about Y; the globe's poles go on Z (north at +Z).
  TArtMesh m(true);
  m.Append(globe, TPlacement::AboutX(90));
  return m;
}

TArtMesh MakeRing() {
  TArtMesh band(true);
  const float r = 0.42f, half = 0.06f, thick = 0.012f;
  auto uv = [](float around, int index, TVec3) { return TVec2{around * 2, index < 2 ? 0.0f : 1.0f}; };
  // Outside (index 0..1) and inside (2..3) walls, each a lathe of one band.
  band.Lathe({{r + thick, half, true}, {r + thick, -half, true}}, 48, uv);
  TArtMesh inside(true);
  inside.Lathe({{r, -half, true}, {r, half, true}}, 48,
               [](float around, int index, TVec3) { return TVec2{around * 2, index == 0 ? 1.0f : 0.0f}; });
  band.Append(inside);
  TArtMesh m(true);
  m.Append(band, TPlacement::AboutX(90));
  return m;
}

}  // namespace glyphora::art
