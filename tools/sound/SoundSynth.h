#pragma once
// The small synthesiser behind our sounds: sample buffers at 44.1 kHz, struck modes
// (the ringing of wood and metal after an impact), seeded noise, filters, envelopes
// and a stereo room. Everything is deterministic: the same calls give the same samples.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyphora::sound {

inline constexpr int kRate = 44100;

// Mono or stereo float samples, -1..1.
struct TTrack {
  explicit TTrack(double seconds = 0, int channels = 1)
      : Channels(channels), Samples(static_cast<size_t>(seconds * kRate) * static_cast<size_t>(channels), 0.0f) {}
  int Channels;
  std::vector<float> Samples;
  size_t Frames() const { return Samples.size() / static_cast<size_t>(Channels); }
  float& At(size_t frame, int channel = 0) { return Samples[frame * static_cast<size_t>(Channels) + channel]; }
  // Adds a mono track at `seconds`, placed by `pan` (-1 left .. 1 right) when stereo.
  void Mix(const TTrack& mono, double seconds, float gain, float pan = 0);
  float Peak() const;
  void Normalise(float peak);
};

// One resonance of a struck object: frequency (Hz), level, and the time (ms) in which
// it dies away to -60 dB.
struct TMode {
  double Hz;
  double Level;
  double DecayMs;
};

// A deterministic noise source (xorshift).
class TNoise {
 public:
  explicit TNoise(uint64_t seed) : State(seed ? seed : 1) {}
  float Next();  // -1..1
 private:
  uint64_t State;
};

// A second-order filter section (RBJ cookbook forms).
class TBiquad {
 public:
  TBiquad() = default;
  TBiquad(double b0, double b1, double b2, double a1, double a2) : B0(b0), B1(b1), B2(b2), A1(a1), A2(a2) {}
  static TBiquad LowPass(double hz, double q);
  static TBiquad HighPass(double hz, double q);
  static TBiquad BandPass(double hz, double q);
  float Step(float x);
 private:
  double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0, X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

// An impact: a short filtered noise burst (the contact) exciting the modes.
// `contactMs` is how long the contact lasts, `brightness` the contact's low-pass (Hz).
TTrack Strike(const std::vector<TMode>& modes, double contactMs, double brightness, double seconds, uint64_t seed);

// A stereo room: Freeverb-style comb and all-pass network; `wet` 0..1.
void AddRoom(TTrack& stereo, float wet, float size);

}  // namespace glyphora::sound
