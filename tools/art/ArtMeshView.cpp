/*
 * Draws a mesh into a 2 x 2 grid of square panels, each an orthographic view from its own
 * direction. ViewMesh fills the canvas, calls RenderView once per panel with that panel's offset,
 * then draws dark dividing lines. RenderView frames the mesh by its bounding box, skips faces
 * whose averaged normal points away, shades each face flat with one fixed light, and fills
 * triangles by barycentric tests against a depth buffer of its own.
 */
#include "tools/art/ArtMeshView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace glyphora::art {

namespace {

// Renders one view: the camera looks along -forward, with `up` up.
void RenderView(const TArtMesh& m, TArtCanvas& out, int ox, int oy, int size, TVec3 forward, TVec3 up,
                TFaceRange highlight) {
  // Camera frame: f points towards the viewer, r to the right, u up. `up` must not be parallel to
  // `forward`, or r comes out zero.
  TVec3 f = Normalize(forward), r = Normalize(Cross(up, f)), u = Cross(f, r);
  TVec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (TVec3 v : m.Vertices()) {
    lo = {std::min(lo.X, v.X), std::min(lo.Y, v.Y), std::min(lo.Z, v.Z)};
    hi = {std::max(hi.X, v.X), std::max(hi.Y, v.Y), std::max(hi.Z, v.Z)};
  }
  TVec3 centre = (lo + hi) * 0.5f;
  // The bounding sphere fills 0.92 of the panel. For a unit cube, radius = 1.732 / 2 = 0.866; with
  // size 200, scale = 92 / 0.866, about 106 pixels per unit.
  float radius = Length(hi - lo) * 0.5f;
  float scale = size * 0.46f / std::max(radius, 1e-6f);
  // Smaller z is nearer, so starting at float max lets the first face drawn on a pixel always win.
  std::vector<float> depth(static_cast<size_t>(size) * size, std::numeric_limits<float>::max());
  // In camera terms the light comes from the left, from above and from the viewer's side.
  const TVec3 light = Normalize(r * -0.5f + u * 0.7f + f * 0.5f);
  auto project = [&](TVec3 p) {
    TVec3 d = p - centre;
    // Screen y grows downwards, hence the minus sign. Depth is -Dot(d, f), so points nearer the
    // viewer get smaller values.
    return TVec3{size / 2.0f + Dot(d, r) * scale, size / 2.0f - Dot(d, u) * scale, -Dot(d, f)};
  };
  for (int fi = 0; fi < m.FaceCount(); ++fi) {
    const auto& face = m.FaceList()[fi];
    TVec3 p[3], n{};
    for (int k = 0; k < 3; ++k) {
      p[k] = project(m.Vertices()[face.V[k]]);
      // The corner normals are summed, so a smooth face is shaded by its mean normal.
      n = n + m.Normals()[face.N[k]];
    }
    n = Normalize(n);
    float facing = Dot(n, f);
    if (facing <= 0) continue;  // back faces are culled, as the game does
    // Brightness runs from 0.25 (ambient only) to 1.0 when the face looks straight at the light.
    double shade = 0.25 + 0.75 * std::max(0.0f, Dot(n, light));
    // The range is inclusive. The default {-1, -1} matches no face, because face indices start at
    // 0.
    TRgb base = fi >= highlight.First && fi <= highlight.Last ? Rgb255(230, 180, 60) : Rgb255(200, 200, 210);
    TRgb colour = Scale(base, shade);
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].X, p[1].X, p[2].X}))));
    int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({p[0].X, p[1].X, p[2].X}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].Y, p[1].Y, p[2].Y}))));
    int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({p[0].Y, p[1].Y, p[2].Y}))));
    // This is twice the signed area. Near-zero (edge-on) triangles are skipped, because the
    // weights below divide by it.
    float area = (p[1].X - p[0].X) * (p[2].Y - p[0].Y) - (p[2].X - p[0].X) * (p[1].Y - p[0].Y);
    if (std::abs(area) < 1e-9f) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        float px = x + 0.5f, py = y + 0.5f;
        // Dividing by the signed area makes the weights of inside pixels non-negative for either
        // winding.
        float w0 = ((p[1].X - px) * (p[2].Y - py) - (p[2].X - px) * (p[1].Y - py)) / area;
        float w1 = ((p[2].X - px) * (p[0].Y - py) - (p[0].X - px) * (p[2].Y - py)) / area;
        float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        float z = w0 * p[0].Z + w1 * p[1].Z + w2 * p[2].Z;
        float& d = depth[static_cast<size_t>(y) * size + x];
        // Ties keep the face drawn earlier.
        if (z >= d) continue;
        d = z;
        out.Set(ox + x, oy + y, colour);
      }
  }
}

}  // namespace

TArtCanvas ViewMesh(const TArtMesh& mesh, int size, TFaceRange highlight) {
  // Front view at top left, top view at top right, right-side view at bottom left, three-quarter
  // view at bottom right.
  TArtCanvas c(2 * size, 2 * size);
  c.Fill(Rgb255(60, 64, 72));
  RenderView(mesh, c, 0, 0, size, {0, 0, 1}, {0, 1, 0}, highlight);               // from the front (+Z)
  RenderView(mesh, c, size, 0, size, {0, 1, 0.0001f}, {0, 0, -1}, highlight);      // from above
  RenderView(mesh, c, 0, size, size, {1, 0, 0}, {0, 1, 0}, highlight);            // from the right (+X)
  RenderView(mesh, c, size, size, size, {0.6f, 0.55f, 0.8f}, {0, 1, 0}, highlight);  // three-quarter
  for (int i = 0; i < 2 * size; ++i) {
    c.Set(size, i, Rgb255(30, 30, 30));
    c.Set(i, size, Rgb255(30, 30, 30));
  }
  return c;
}

}  // namespace glyphora::art
