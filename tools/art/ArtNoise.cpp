/*
 * Value noise. Lattice hashes a grid point and the seed into 0..1, Value blends the four corners
 * around a point, and Fractal sums Value over octaves.
 */
#include "tools/art/ArtNoise.h"

#include <cmath>

namespace glyphora::art {

double TArtNoise::Lattice(int x, int y) const {
  uint32_t h = Seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 374761393u ^ static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits are divided by their maximum, so both 0 and 1 can occur.
  return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double TArtNoise::Value(double x, double y, int periodX, int periodY) const {
  double fx = std::floor(x), fy = std::floor(y);
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  // Smoothstep 3t^2 - 2t^3 gives zero slope at lattice lines, e.g. t = 0.25 becomes 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // A true modulo for negatives, so -1 with period 8 becomes 7. A period of 0 or less means no
  // wrapping.
  auto wrap = [](int v, int period) { return period > 0 ? ((v % period) + period) % period : v; };
  int xa = wrap(x0, periodX), xb = wrap(x0 + 1, periodX), ya = wrap(y0, periodY), yb = wrap(y0 + 1, periodY);
  double a = Lattice(xa, ya), b = Lattice(xb, ya), c = Lattice(xa, yb), d = Lattice(xb, yb);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double TArtNoise::Fractal(double x, double y, int period, int octaves) const {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Value(x, y, period) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    // The period doubles with the frequency, so every octave repeats at the same distance.
    period *= 2;
    weight /= 2;
  }
  // Normalising by the weight sum keeps the result in 0..1; for 4 octaves the sum is 1 + 0.5 +
  // 0.25 + 0.125 = 1.875.
  return sum / total;
}

}  // namespace glyphora::art
