#pragma once
// The one source of randomness of the core. Every random choice (a random word, the
// next line to scan, a tie between equally rated moves, the tiles drawn from the bag)
// goes through an injected TlvRandom, so a seeded game, puzzle or test replays exactly.

#include <cstdint>

namespace glyphora {

class TlvRandom {
 public:
  explicit TlvRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t Next64();
  // A uniform integer in 0 .. n-1 (0 when n <= 0).
  int32_t Below(int32_t n);

 private:
  uint64_t State[4];
};

}  // namespace glyphora
