#pragma once
// Deterministic noise for textures: a hash of lattice points, smoothly interpolated.
// The lattice wraps every `period` cells, so a picture whose width is a whole number
// of periods tiles without a seam (the carpet repeats twenty times across the floor).
//
// Example: TArtNoise n(7); n.Fractal(x / 16.0, y / 16.0, 8, 4) is a value in 0..1
// that repeats every 8 units in both directions.

#include <cstdint>

namespace glyphora::art {

class TArtNoise {
 public:
  explicit TArtNoise(uint32_t seed) : Seed(seed) {}

  // Hash of one lattice point, 0..1.
  double Lattice(int x, int y) const;
  // Smooth value noise at (x, y), lattice wrapping every `period` cells, 0..1.
  double Value(double x, double y, int period) const { return Value(x, y, period, period); }
  // The same with separate periods along x and y (for stretched grain).
  double Value(double x, double y, int periodX, int periodY) const;
  // `octaves` of value noise, each twice the frequency and half the weight, 0..1.
  double Fractal(double x, double y, int period, int octaves) const;

 private:
  uint32_t Seed;
};

}  // namespace glyphora::art
