/*
 * Seeds and steps a xoshiro256** generator whose four state words are filled from a single seed by
 * a splitmix64 sequence, and draws bounded integers from the high 32 bits of each output.
 */
#include "lexicon/lvRandom.h"

namespace glyphora {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void TlvRandom::Seed(uint64_t seed) {
  // The seed is advanced by reference on each call, so each state word gets the next splitmix
  // output and equal seeds always give equal states.
  for (uint64_t& s : State) s = SplitMix(seed);
}

// xoshiro256**
uint64_t TlvRandom::Next64() {
  const uint64_t result = Rotl(State[1] * 5, 7) * 9;
  const uint64_t t = State[1] << 17;
  State[2] ^= State[0];
  State[3] ^= State[1];
  State[1] ^= State[2];
  State[0] ^= State[3];
  State[2] ^= t;
  State[3] = Rotl(State[3], 45);
  return result;
}

int32_t TlvRandom::Below(int32_t n) {
  if (n <= 0) return 0;
  // Multiply-shift with rejection: exactly uniform.
  const uint64_t range = static_cast<uint64_t>(n);
  uint64_t x = Next64() >> 32;
  uint64_t m = x * range;
  uint32_t low = static_cast<uint32_t>(m);
  // The high 32 bits of m = x * n are the result in 0..n-1. A low half below 2^32 mod n marks a
  // biased draw, which is drawn again. Example: n = 3 gives a threshold of 1, so only low == 0
  // repeats. A low half of at least n already lies above the threshold, which skips the modulo.
  if (low < range) {
    const uint32_t threshold = static_cast<uint32_t>(-static_cast<uint32_t>(range) % range);
    while (low < threshold) {
      x = Next64() >> 32;
      m = x * range;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int32_t>(m >> 32);
}

}  // namespace glyphora
