// "3DWatch" and its pick body "3DWatchFast": a round wrist watch lying on the table
// (its bottom 0.25 below its origin) with a domed glass, a flat dial, a crown at
// 3 o'clock and a link bracelet leaving at 12 and 6 o'clock. 12 o'clock is -Z.
// The case is split round the glass and the dial so that the face ranges in
// MeshLayouts.h hold.

#include <cmath>
#include <stdexcept>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

constexpr float kBottom = -0.25f;
constexpr int kCaseSegments = 140, kGlassSegments = 102, kDialSegments = 30, kCrownSegments = 10;
constexpr int kLinksPerSide = 13;

// The case turned about Y: from the inner edge of the bezel beside the dial, over the
// bezel, down the side and across the back to the centre.
const std::vector<TProfilePoint> kCaseProfile{
    {0.95f, kWatchDialHeight, true}, {0.962f, 0.150f, true}, {0.995f, 0.185f}, {1.04f, 0.200f},
    {1.09f, 0.192f},                 {1.13f, 0.165f},        {1.15f, 0.120f},  {1.156f, 0.040f},
    {1.152f, -0.050f},               {1.142f, -0.140f},      {1.115f, -0.200f}, {1.065f, -0.238f},
    {1.0f, kBottom, true},           {0.0f, kBottom}};

// Planar tex coords over the dial: the picture's top (t = 0) at 12 o'clock.
TVec2 DialUv(TVec3 p) {
  return {0.5f + p.X / (2 * kWatchDialRadius), 0.5f + p.Z / (2 * kWatchDialRadius)};
}

TArtMesh Case() {
  TArtMesh m(true);
  auto uv = [](float, int, TVec3 p) { return TVec2{0.5f + p.X * 0.4f, 0.5f + p.Z * 0.4f}; };
  m.Lathe(kCaseProfile, kCaseSegments, uv);
  // Crown at 3 o'clock: a short fluted cylinder along +X.
  TArtMesh crown(true);
  crown.Lathe({{0, 0.16f}, {0.075f, 0.16f, true}, {0.085f, 0.14f}, {0.085f, 0.02f, true}, {0.05f, 0.0f}}, kCrownSegments);
  m.Append(crown, TPlacement::AboutZ(-90, {1.14f, 0.0f, 0}));
  // Four lugs holding the bracelet.
  for (float side : {-1.0f, 1.0f})
    for (float x : {-0.42f, 0.34f}) {
      float z0 = side * 0.98f, z1 = side * 1.32f;
      m.Box({x, -0.16f, std::min(z0, z1)}, {x + 0.08f, 0.05f, std::max(z0, z1)});
    }
  // Bracelet: links from the lugs, bending down to the table.
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < kLinksPerSide; ++i) {
      float along = 1.22f + 0.15f * static_cast<float>(i);
      float drop = std::min(1.0f, static_cast<float>(i) / 4.0f);
      float y = -0.10f - 0.113f * drop * drop * (3 - 2 * drop);  // the last links lie on the table
      // Links bend down near the case, then rock a little each way so that their
      // reflections differ from link to link.
      float tilt = (i < 4 ? side * -14.0f : 0.0f) + (i % 2 ? 6.0f : -6.0f);
      TArtMesh link(true);
      link.Box({-0.36f, -0.03f, -0.07f}, {0.36f, 0.03f, 0.07f});
      m.Append(link, TPlacement::AboutX(tilt, {0, y, side * along}));
    }
  }
  return m;
}

}  // namespace

TArtMesh MakeWatch() {
  TArtMesh caseMesh = Case();
  TArtMesh glass(true);
  glass.Lathe({{0, 0.190f}, {0.5f, 0.184f}, {0.85f, 0.170f}, {0.985f, 0.155f}}, kGlassSegments,
              [](float, int, TVec3 p) { return DialUv(p); });
  TArtMesh dial(true);
  dial.Lathe({{0, kWatchDialHeight}, {kWatchDialRadius, kWatchDialHeight}}, kDialSegments,
             [](float, int, TVec3 p) { return DialUv(p); });
  const int caseFaces = caseMesh.FaceCount();
  if (glass.FaceCount() != kWatchGlass.Count() || dial.FaceCount() != kWatchDial.Count() ||
      caseFaces + glass.FaceCount() + dial.FaceCount() != kWatchFaces)
    throw std::logic_error("watch face layout changed");
  TArtMesh m(true);
  m.Append(caseMesh);
  m.Append(glass);
  m.Append(dial);
  // Case, glass, case, dial, case in the order of MeshLayouts.h.
  std::vector<int> order;
  auto take = [&](int from, int count) {
    for (int i = 0; i < count; ++i) order.push_back(from + i);
  };
  const int beforeGlass = kWatchGlass.First, betweenCount = kWatchDial.First - kWatchGlass.Last - 1;
  take(0, beforeGlass);
  take(caseFaces, kWatchGlass.Count());
  take(beforeGlass, betweenCount);
  take(caseFaces + kWatchGlass.Count(), kWatchDial.Count());
  take(beforeGlass + betweenCount, caseFaces - beforeGlass - betweenCount);
  m.Reorder(order);
  return m;
}

TArtMesh MakeWatchFast() {
  TArtMesh m(false);
  m.Lathe({{0, 0.2f}, {1.16f, 0.2f, true}, {1.16f, kBottom, true}, {0, kBottom}}, 16);
  return m;
}

// Flat hands facing up, pointing to 12 o'clock (-Z) from the centre.
TArtMesh MakeWatchHand(int which) {
  struct THandShape {
    float Height, Tail, Length, Width, HubRadius;
  };
  const THandShape shapes[] = {{0.104f, 0.04f, 0.17f, 0.028f, 0.03f},
                               {0.108f, 0.12f, 0.52f, 0.075f, 0.055f},
                               {0.112f, 0.14f, 0.82f, 0.055f, 0.050f},
                               {0.116f, 0.22f, 0.90f, 0.016f, 0.040f}};
  const THandShape& h = shapes[which];
  TArtMesh m(false);
  const TVec3 up{0, 1, 0};
  // A slim leaf: tail, widest a third of the way out, then a fine point.
  TVec3 tail{0, h.Height, h.Tail}, tip{0, h.Height, -h.Length};
  float wideZ = -h.Length * (which == 3 ? 0.5f : 0.3f);
  TVec3 left{-h.Width / 2, h.Height, wideZ}, right{h.Width / 2, h.Height, wideZ};
  TVec3 tailL{-h.Width * 0.3f, h.Height, h.Tail * 0.6f}, tailR{h.Width * 0.3f, h.Height, h.Tail * 0.6f};
  m.FlatTri(tailL, tail, tailR, up);
  m.FlatQuad(tailL, tailR, right, left, up);
  m.FlatTri(left, right, tip, up);
  // The hub, a small disc over the centre (a counterweight disc on the second hand's tail).
  for (float cz : which == 3 ? std::vector<float>{0, h.Tail * 0.7f} : std::vector<float>{0}) {
    const int n = 12;
    for (int k = 0; k < n; ++k) {
      float a0 = 2 * kPi * static_cast<float>(k) / n, a1 = 2 * kPi * static_cast<float>(k + 1) / n;
      float r = cz == 0 ? h.HubRadius : h.HubRadius * 0.8f;
      m.FlatTri({0, h.Height + 0.001f, cz}, {r * std::sin(a0), h.Height + 0.001f, cz - r * std::cos(a0)},
                {r * std::sin(a1), h.Height + 0.001f, cz - r * std::cos(a1)}, up);
    }
  }
  return m;
}

}  // namespace glyphora::art
