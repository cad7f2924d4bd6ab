/*
 * Renders single notes as mono tracks, each sample computed from its time s = i / kRate by mixing
 * sines under Envelope. Each track lasts the held length plus a release tail, so it runs past the
 * note.
 */
#include "tools/sound/SoundInstruments.h"

#include <algorithm>
#include <cmath>

namespace glyphora::sound {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Attack, then release at the note's end; the tail lets the sound die away.
double Envelope(double t, double attack, double length, double release) {
  // Example: attack 0.004 at t = 0.002 gives 0.5, and release 0.35 at length + 0.175 also gives
  // 0.5.
  if (t < attack) return t / attack;
  if (t < length) return 1.0;
  return std::max(0.0, 1.0 - (t - length) / release);
}

}  // namespace

// MIDI 60 gives 440 × 2^(−9/12) ≈ 261.6 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

TTrack ElectricPiano(double midi, double seconds, float velocity) {
  const double f = NoteHz(midi), release = 0.35;
  TTrack t(seconds + release);
  for (size_t i = 0; i < t.Frames(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    // At velocity 1 the index is 2.6 at the start and about 0.51 after one second, so harder notes
    // start brighter.
    const double index = 0.4 + 2.2 * velocity * std::exp(-s * 3.0);  // brightness falls
    const double mod = std::sin(kTwoPi * f * s);
    const double tine = 0.12 * std::exp(-s * 14) * std::sin(kTwoPi * f * 7.0 * s);
    const double amp = std::exp(-s * 1.1) * Envelope(s, 0.004, seconds, release);
    t.Samples[i] = static_cast<float>(velocity * amp * (std::sin(kTwoPi * f * s + index * mod) + tine));
  }
  return t;
}

TTrack Celesta(double midi, double seconds, float velocity) {
  // The track lasts at least 1.8 s. The extra 0.2 s matches the release, so the envelope reaches
  // zero at the last frame.
  const double f = NoteHz(midi), ring = std::max(seconds, 1.6);
  TTrack t(ring + 0.2);
  for (size_t i = 0; i < t.Frames(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    const double index = 1.6 * std::exp(-s * 6.0);
    // A modulator at 3.5 × f puts sidebands at non-integer multiples of f.
    const double mod = std::sin(kTwoPi * f * 3.5 * s);
    const double body = std::sin(kTwoPi * f * s + index * mod);
    const double shimmer = 0.25 * std::exp(-s * 4) * std::sin(kTwoPi * f * 4.0 * s);
    const double amp = std::exp(-s * 2.2) * Envelope(s, 0.002, ring, 0.2);
    t.Samples[i] = static_cast<float>(velocity * amp * (body + shimmer));
  }
  return t;
}

TTrack Strings(double midi, double seconds, float velocity) {
  const double f = NoteHz(midi), release = 0.9;
  TTrack t(seconds + release);
  static constexpr double kDetune[3] = {-0.0035, 0.0, 0.0041};
  for (size_t i = 0; i < t.Frames(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    double v = 0;
    for (double d : kDetune)
      for (int h = 1; h <= 6; ++h) v += std::sin(kTwoPi * f * (1 + d) * h * s + h * d * 1000) / (h * h * 0.9 + 0.1);
    const double swell = 0.85 + 0.15 * std::sin(kTwoPi * 0.3 * s);
    t.Samples[i] = static_cast<float>(velocity * 0.22 * v * swell * Envelope(s, 0.6, seconds, release));
  }
  return t;
}

TTrack Bass(double midi, double seconds, float velocity) {
  const double f = NoteHz(midi), release = 0.15;
  TTrack t(seconds + release);
  for (size_t i = 0; i < t.Frames(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    // Gain starts at 1.0 and settles toward 0.55.
    const double amp = (0.55 + 0.45 * std::exp(-s * 2.5)) * Envelope(s, 0.012, seconds, release);
    const double v = std::sin(kTwoPi * f * s) + 0.3 * std::sin(kTwoPi * 2 * f * s) * std::exp(-s * 3);
    t.Samples[i] = static_cast<float>(velocity * amp * v);
  }
  return t;
}

TTrack Flute(double midi, double seconds, float velocity) {
  const double f = NoteHz(midi), release = 0.18;
  TTrack t(seconds + release);
  // The seed comes from pitch and length, so a repeated note gets the same breath noise.
  TNoise noise(static_cast<uint64_t>(midi * 1000 + seconds * 10));
  TBiquad breath = TBiquad::BandPass(f * 2, 2.0);
  double phase = 0;
  for (size_t i = 0; i < t.Frames(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    const double vibrato = s > 0.25 ? 0.004 * std::min(1.0, (s - 0.25) * 3) * std::sin(kTwoPi * 5.2 * s) : 0;
    // Phase is accumulated so that vibrato bends the pitch without jumps in the waveform. The
    // vibrato starts at 0.25 s and reaches full depth a third of a second later.
    phase += kTwoPi * f * (1 + vibrato) / kRate;
    const double tone = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
    const double air = 0.05 * breath.Step(noise.Next());
    const double amp = Envelope(s, 0.07, seconds, release) * (0.9 + 0.1 * std::exp(-s * 4));
    t.Samples[i] = static_cast<float>(velocity * amp * (tone + air));
  }
  return t;
}

}  // namespace glyphora::sound
