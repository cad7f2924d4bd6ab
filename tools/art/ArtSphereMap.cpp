/*
 * Each pixel averages four sub-samples. A sample maps to a point on the unit disc, and inside the
 * disc to the direction a view along -Z takes after reflecting off a mirror ball.
 */
#include "tools/art/ArtSphereMap.h"

#include <cmath>

namespace glyphora::art {

TArtCanvas SphereMap(int size, const std::function<TRgb(TVec3)>& world) {
  TArtCanvas c(size, size);
  // Four samples per pixel keep the rim of the ball smooth.
  const double offsets[4][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      TRgb sum;
      for (const auto& o : offsets) {
        double u = 2 * (x + o[0]) / size - 1, v = 2 * (y + o[1]) / size - 1;
        double r2 = u * u + v * v;
        TVec3 dir{0, 0, -1};
        if (r2 < 1) {
          double nz = std::sqrt(1 - r2);
          // Reflecting (0, 0, -1) about the normal (u, v, nz) gives (2 nz u, 2 nz v, 2 nz^2 - 1).
          // At the centre that is (0, 0, 1), back towards the viewer; near the rim nz goes to 0
          // and the direction goes to (0, 0, -1).
          dir = {static_cast<float>(2 * nz * u), static_cast<float>(2 * nz * v), static_cast<float>(2 * nz * nz - 1)};
        }
        TRgb s = world(dir);
        // Each sample weighs a quarter.
        sum = {sum.R + s.R / 4, sum.G + s.G / 4, sum.B + s.B / 4};
      }
      c.Set(x, y, sum);
    }
  return c;
}

}  // namespace glyphora::art
