/*
 * Implements the synthesiser's building blocks: buffer mixing and normalising, xorshift noise,
 * cookbook biquads, modal strikes and a Freeverb-style room. Strike shapes its contact pulse with
 * TNoise and a low-pass TBiquad, then rings two-pole resonators from it. AddRoom rewrites a stereo
 * track in place.
 */
#include "tools/sound/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace glyphora::sound {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void TTrack::Mix(const TTrack& mono, double seconds, float gain, float pan) {
  const size_t start = static_cast<size_t>(std::lround(seconds * kRate));
  // Pan is equal-power, scaled by √2 so the centre is unity. Pan 0 gives 1 on both sides; pan −1
  // gives about 1.41 left and 0 right.
  const float left = Channels == 2 ? std::sqrt((1 - pan) / 2) * 1.41421356f : 1.0f;
  const float right = Channels == 2 ? std::sqrt((1 + pan) / 2) * 1.41421356f : 1.0f;
  // The source is read one sample per frame, so it must be mono. Samples past the end of this
  // track are dropped rather than growing it.
  for (size_t i = 0; i < mono.Frames() && start + i < Frames(); ++i) {
    const float s = mono.Samples[i] * gain;
    if (Channels == 2) {
      At(start + i, 0) += s * left;
      At(start + i, 1) += s * right;
    } else {
      At(start + i) += s;
    }
  }
}

float TTrack::Peak() const {
  float peak = 0;
  for (float s : Samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void TTrack::Normalise(float peak) {
  const float now = Peak();
  // A silent or empty track is left as it is instead of dividing by zero.
  if (now <= 0) return;
  for (float& s : Samples) s *= peak / now;
}

float TNoise::Next() {
  State ^= State << 13;
  State ^= State >> 7;
  State ^= State << 17;
  // The high 53 bits are scaled into 0..1 and then stretched to −1..1.
  return static_cast<float>((State >> 11) * (1.0 / 9007199254740992.0) * 2.0 - 1.0);
}

namespace {

TBiquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing by a0 here lets Step run without a leading coefficient.
  return TBiquad(b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0);
}

}  // namespace

TBiquad TBiquad::LowPass(double hz, double q) {
  const double w = 2 * kPi * hz / kRate, a = std::sin(w) / (2 * q), c = std::cos(w);
  return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

TBiquad TBiquad::HighPass(double hz, double q) {
  const double w = 2 * kPi * hz / kRate, a = std::sin(w) / (2 * q), c = std::cos(w);
  return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

TBiquad TBiquad::BandPass(double hz, double q) {
  const double w = 2 * kPi * hz / kRate, a = std::sin(w) / (2 * q), c = std::cos(w);
  // This band-pass form has a peak gain of 1 at hz.
  return Make(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

float TBiquad::Step(float x) {
  const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
  X2 = X1;
  X1 = x;
  Y2 = Y1;
  Y1 = y;
  return static_cast<float>(y);
}

TTrack Strike(const std::vector<TMode>& modes, double contactMs, double brightness, double seconds, uint64_t seed) {
  TTrack out(seconds);
  TNoise noise(seed);
  TBiquad contactTone = TBiquad::LowPass(brightness, 0.7);
  // Contact lasts at least one sample; for example, 2 ms is 88 samples.
  const size_t contact = std::max<size_t>(1, static_cast<size_t>(contactMs * kRate / 1000));
  // The contact force: a half-sine pulse shaped noise; it drives each mode as a
  // resonator (a two-pole filter tuned to the mode), so the ring follows the hit.
  std::vector<float> force(out.Frames(), 0.0f);
  for (size_t i = 0; i < contact && i < force.size(); ++i) {
    const double shape = std::sin(kPi * static_cast<double>(i) / static_cast<double>(contact));
    force[i] = static_cast<float>(shape * (0.6 + 0.4 * contactTone.Step(noise.Next())));
  }
  for (const TMode& m : modes) {
    // For DecayMs 500, r = exp(−6.907755 / 22050) ≈ 0.99969.
    const double r = std::exp(-6.907755 / (m.DecayMs / 1000.0 * kRate));  // -60 dB over DecayMs
    const double w = 2 * kPi * m.Hz / kRate;
    const double a1 = -2 * r * std::cos(w), a2 = r * r;
    double y1 = 0, y2 = 0;
    // The (1 − r) factor offsets the resonator's gain, which rises as r nears 1, so long-ringing
    // modes are not far louder.
    const double gain = m.Level * (1 - r) * 4;
    for (size_t i = 0; i < out.Frames(); ++i) {
      const double y = gain * force[i] - a1 * y1 - a2 * y2;
      y2 = y1;
      y1 = y;
      out.Samples[i] += static_cast<float>(y);
    }
  }
  // The contact itself is heard too, briefly.
  for (size_t i = 0; i < contact && i < out.Frames(); ++i) out.Samples[i] += 0.08f * force[i];
  return out;
}

void AddRoom(TTrack& stereo, float wet, float size) {
  // Freeverb's tunings (samples at 44.1 kHz); the right channel is spread by 23.
  static constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kPasses[4] = {556, 441, 341, 225};
  // A size of 0.75 gives a comb feedback of 0.91; higher values ring longer.
  const float feedback = 0.7f + 0.28f * size, damp = 0.25f;
  const size_t frames = stereo.Frames();
  for (int ch = 0; ch < 2; ++ch) {
    const int spread = ch == 0 ? 0 : 23;
    std::vector<float> in(frames), acc(frames, 0.0f);
    // Each channel's reverb is fed from the sum of both channels, scaled down by 0.015.
    for (size_t i = 0; i < frames; ++i) in[i] = (stereo.At(i, 0) + stereo.At(i, 1)) * 0.015f;
    for (int length : kCombs) {
      std::vector<float> line(static_cast<size_t>(length + spread), 0.0f);
      size_t at = 0;
      float low = 0;
      for (size_t i = 0; i < frames; ++i) {
        const float out = line[at];
        // This one-pole low-pass sits inside the loop, so high frequencies die faster with each
        // pass.
        low = out * (1 - damp) + low * damp;
        line[at] = in[i] + low * feedback;
        at = (at + 1) % line.size();
        acc[i] += out;
      }
    }
    for (int length : kPasses) {
      std::vector<float> line(static_cast<size_t>(length + spread), 0.0f);
      size_t at = 0;
      for (size_t i = 0; i < frames; ++i) {
        const float buffered = line[at];
        const float out = -acc[i] + buffered;
        line[at] = acc[i] + buffered * 0.5f;
        at = (at + 1) % line.size();
        acc[i] = out;
      }
    }
    // A wet of 0.3 keeps the dry signal at 0.85 and adds 0.3 of the reverb.
    for (size_t i = 0; i < frames; ++i) stereo.At(i, ch) = stereo.At(i, ch) * (1 - wet * 0.5f) + acc[i] * wet;
  }
}

}  // namespace glyphora::sound
