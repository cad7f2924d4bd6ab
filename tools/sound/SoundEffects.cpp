// The nine effects of the table, each a struck object: hard maple tiles landing on the
// board, in a rack, on the table, on the felt of the tile box and against each other,
// the board set down, a rack button's click, a book leaf turning and the watch's tick.
// Frequencies are the ringing of the objects (a small hard block rings high and
// briefly; the board and the table lower and longer); the felt takes the highs away.

#include <cmath>

#include "tools/sound/SoundGenerators.h"

namespace glyphora::sound {

namespace {

TTrack Finish(TTrack t, float peak) {
  t.Normalise(peak);
  // A few samples of fade at the very end, so no step is left when the sample stops.
  const size_t n = std::min<size_t>(t.Frames(), 64);
  for (size_t i = 0; i < n; ++i) t.Samples[t.Frames() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  return t;
}

void LowPass(TTrack& t, double hz) {
  TBiquad f = TBiquad::LowPass(hz, 0.7), g = TBiquad::LowPass(hz, 0.7);
  for (float& s : t.Samples) s = g.Step(f.Step(s));
}

}  // namespace

// A tile landing flat on the board: the maple block's own bright modes, the board's
// lower body, and a small second contact as it settles.
TTrack TileOnBoard() {
  const std::vector<TMode> modes = {{1240, 1.0, 45}, {2630, 0.7, 30}, {4090, 0.45, 20}, {5870, 0.2, 12}, {690, 0.5, 70}};
  TTrack t(0.25);
  t.Mix(Strike(modes, 0.9, 6000, 0.25, 11), 0, 1.0f);
  t.Mix(Strike(modes, 0.6, 5000, 0.2, 12), 0.024, 0.25f);
  return Finish(t, 0.89f);
}

TTrack TileInRack() {
  const std::vector<TMode> modes = {{930, 1.0, 50}, {2110, 0.8, 32}, {3340, 0.5, 20}, {4820, 0.25, 12}, {460, 0.35, 60}};
  TTrack t(0.25);
  t.Mix(Strike(modes, 1.0, 5500, 0.25, 21), 0, 1.0f);
  t.Mix(Strike(modes, 0.7, 5000, 0.2, 22), 0.017, 0.45f);  // the tile settles against the ledge
  return Finish(t, 0.89f);
}

TTrack TileOnTable() {
  const std::vector<TMode> modes = {{1060, 1.0, 55}, {2290, 0.7, 34}, {3610, 0.4, 22}, {5150, 0.2, 12}, {185, 0.6, 110}};
  TTrack t(0.3);
  t.Mix(Strike(modes, 1.1, 5000, 0.3, 31), 0, 1.0f);
  t.Mix(Strike(modes, 0.7, 4500, 0.25, 32), 0.031, 0.2f);
  return Finish(t, 0.89f);
}

// On felt: the cloth damps the block at once and swallows the highs.
TTrack TileInBox() {
  const std::vector<TMode> modes = {{380, 1.0, 40}, {820, 0.7, 26}, {1490, 0.4, 14}, {2300, 0.15, 8}};
  TTrack t = Strike(modes, 3.0, 1400, 0.16, 41);
  LowPass(t, 1800);
  return Finish(t, 0.8f);
}

// Two tiles knocking together: small, hard and high.
TTrack TileCollide() {
  const std::vector<TMode> modes = {{1880, 0.6, 22}, {3120, 1.0, 18}, {5230, 0.6, 12}, {7400, 0.3, 8}};
  return Finish(Strike(modes, 0.4, 9000, 0.1, 51), 0.85f);
}

// The board put down on the table: a heavy, low knock with a short rattle of the tiles.
TTrack BoardDown() {
  const std::vector<TMode> modes = {{96, 1.0, 170}, {218, 0.8, 120}, {470, 0.5, 70}, {1130, 0.25, 35}, {2400, 0.1, 18}};
  TTrack t(0.45);
  t.Mix(Strike(modes, 5.0, 1800, 0.45, 61), 0, 1.0f);
  const std::vector<TMode> tiles = {{1240, 1.0, 30}, {2630, 0.6, 20}, {4090, 0.3, 12}};
  for (int i = 0; i < 4; ++i) t.Mix(Strike(tiles, 0.5, 6000, 0.08, 62 + i), 0.012 + 0.009 * i, 0.08f);
  return Finish(t, 0.89f);
}

// A rack button: the press and, a moment later, the softer release.
TTrack ButtonClick() {
  const std::vector<TMode> modes = {{2240, 1.0, 16}, {3870, 0.7, 11}, {6050, 0.4, 7}, {1150, 0.3, 20}};
  TTrack t(0.12);
  t.Mix(Strike(modes, 0.3, 10000, 0.06, 71), 0, 1.0f);
  t.Mix(Strike(modes, 0.3, 8000, 0.06, 72), 0.048, 0.45f);
  return Finish(t, 0.8f);
}

// The watch: one small metallic tick a second (the sample is one second long and is
// played looped), with the escapement's quieter second click just after.
TTrack WatchTick() {
  const std::vector<TMode> modes = {{4230, 1.0, 14}, {6510, 0.7, 10}, {2950, 0.6, 16}, {8800, 0.25, 6}};
  TTrack t(1.0);
  t.Mix(Strike(modes, 0.3, 9000, 0.04, 81), 0, 1.0f);
  t.Mix(Strike(modes, 0.3, 8000, 0.04, 82), 0.011, 0.4f);
  return Finish(t, 0.8f);
}

// A leaf of the book turning: the paper's rustle rises as the leaf lifts, crackles
// while it bends over, and ends in the soft flap of the leaf landing.
TTrack BookPageTurning() {
  const double seconds = 0.7;
  TTrack t(seconds);
  TNoise noise(91), crackle(92);
  TBiquad band = TBiquad::BandPass(3200, 0.6), band2 = TBiquad::BandPass(5500, 1.2), air = TBiquad::HighPass(900, 0.7);
  float grain = 0;
  for (size_t i = 0; i < t.Frames(); ++i) {
    const double s = static_cast<double>(i) / kRate;
    // The rustle's swell: up over 0.18 s, held, down by 0.5 s.
    const double swell = s < 0.18 ? std::sin(s / 0.18 * 1.5708) : s < 0.42 ? 1.0 : std::max(0.0, 1 - (s - 0.42) / 0.1);
    // Crackle: now and then a short grain as the paper bends.
    if (crackle.Next() > 0.9985f) grain = 1.0f;
    grain *= 0.985f;
    const float n = noise.Next();
    const float paper = air.Step(band.Step(n) * 0.8f + band2.Step(n) * 0.5f);
    t.Samples[i] = static_cast<float>(paper * swell * (0.55 + 0.8 * grain));
  }
  // The flap: a dull, quick thump of paper on paper.
  const std::vector<TMode> flap = {{170, 1.0, 60}, {340, 0.5, 40}, {900, 0.2, 20}};
  TTrack thump = Strike(flap, 6.0, 1200, 0.12, 93);
  t.Mix(thump, 0.5, 0.5f / std::max(0.001f, thump.Peak()) * 0.6f);
  return Finish(t, 0.7f);
}

}  // namespace glyphora::sound
