/*
 * Builds the outward-facing flat polygons the scene meshes are made of. AddFacing gets each
 * polygon's winding normal from WindingNormal and reverses the corners when that normal points
 * against the requested outward direction, so every stored polygon winds counter-clockwise seen
 * from its front. TriangleCount adds up the fan sizes of a finished mesh.
 */
#include "scene/lvSceneMesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace glyphora {

std::array<float, 3> WindingNormal(const std::vector<TlvSceneVertex>& corners) {
  // Newell's method: robust for any flat polygon, whatever its first corners are.
  double nx = 0, ny = 0, nz = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const TlvSceneVertex& a = corners[i];
    const TlvSceneVertex& b = corners[(i + 1) % corners.size()];
    nx += (a.Y - b.Y) * (a.Z + b.Z);
    ny += (a.Z - b.Z) * (a.X + b.X);
    nz += (a.X - b.X) * (a.Y + b.Y);
  }
  const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
  // A degenerate polygon gives the zero vector, whose dot product with any outward direction is 0,
  // so AddFacing's second assert fails on it.
  if (len < 1e-12) return {0, 0, 0};
  return {static_cast<float>(nx / len), static_cast<float>(ny / len), static_cast<float>(nz / len)};
}

void AddFacing(TlvSceneMesh& mesh, std::vector<TlvSceneVertex> corners, std::array<float, 3> outward) {
  assert(corners.size() >= 3 && "a polygon needs at least three corners");
  std::array<float, 3> n = WindingNormal(corners);
  // Only the sign of this dot product is used, so outward need not be a unit vector; the rim slope
  // passes (1, 1, 0).
  const float along = n[0] * outward[0] + n[1] * outward[1] + n[2] * outward[2];
  assert(along != 0 && "the outward direction must not lie in the polygon's plane");
  if (along < 0) {
    std::reverse(corners.begin(), corners.end());
    // Reversing the corners flips the winding, so the normal is negated instead of being computed
    // again.
    n = {-n[0], -n[1], -n[2]};
  }
  mesh.push_back({n, std::move(corners)});
}

int TriangleCount(const TlvSceneMesh& mesh) {
  int n = 0;
  // A polygon of n corners is sent as a fan of n - 2 triangles: a quad gives 2, the tile's
  // octagonal bottom 6.
  for (const TlvScenePolygon& p : mesh) n += static_cast<int>(p.Corners.size()) - 2;
  return n;
}

}  // namespace glyphora
