// Our two pieces of music, written out note by note and rendered with our instruments.
// Both loop seamlessly: the room's tail after the last bar is folded back onto the
// first, so the end leads straight into the beginning.

#include <cmath>
#include <functional>
#include <vector>

#include "tools/sound/SoundGenerators.h"
#include "tools/sound/SoundInstruments.h"

namespace glyphora::sound {

namespace {

struct TNote {
  double Beat;   // from the start of the piece
  double Beats;  // length
  int Midi;
};

// A chord held for `Beats` from `Beat`: the bass note and four tones in the middle.
struct TChord {
  double Beat;
  double Beats;
  int Bass;
  int Tones[4];
};

// Notes written bar by bar: {length in beats, pitch} with pitch 0 a rest.
std::vector<TNote> Phrase(const std::vector<std::pair<double, int>>& notes) {
  std::vector<TNote> out;
  double beat = 0;
  for (const auto& [length, midi] : notes) {
    if (midi > 0) out.push_back({beat, length, midi});
    beat += length;
  }
  return out;
}

struct TPiece {
  double Bpm;
  int Bars;
  std::vector<TNote> Melody;
  std::vector<TChord> Chords;
  std::function<TTrack(double, double, float)> Lead;
  float LeadLevel;
  bool Arpeggios;  // the electric piano breaks the chords into eighths
};

TTrack Render(const TPiece& piece) {
  const double beat = 60.0 / piece.Bpm, length = piece.Bars * 4 * beat, tail = 3.0;
  TTrack mix(length + tail, 2);
  for (const TNote& n : piece.Melody) {
    // A little human timing: later notes of a phrase lean in, a few ms.
    const double at = n.Beat * beat + 0.004 * std::sin(n.Beat * 1.7);
    mix.Mix(piece.Lead(n.Midi, n.Beats * beat * 0.95, 0.9f), at, piece.LeadLevel, 0.1f);
  }
  for (const TChord& c : piece.Chords) {
    const double at = c.Beat * beat, held = c.Beats * beat;
    mix.Mix(Bass(c.Bass, held * 0.92, 0.9f), at, 0.30f, 0);
    for (int i = 0; i < 4; ++i) mix.Mix(Strings(c.Tones[i], held, 0.8f), at, 0.055f, -0.6f + 0.4f * i);
    if (piece.Arpeggios) {
      static constexpr int kOrder[8] = {0, 2, 1, 3, 2, 1, 3, 2};
      for (int e = 0; e < static_cast<int>(c.Beats * 2); ++e) {
        const float accent = e % 4 == 0 ? 0.75f : e % 2 == 0 ? 0.55f : 0.45f;
        mix.Mix(ElectricPiano(c.Tones[kOrder[e % 8]] + 12, beat * 0.6, accent), at + e * beat / 2, 0.11f,
                -0.35f + 0.1f * (e % 8));
      }
    } else {
      for (int i = 0; i < 4; ++i)
        mix.Mix(ElectricPiano(c.Tones[i] + 12, held * 0.8, 0.55f), at + i * 0.03, 0.07f, -0.3f + 0.2f * i);
    }
  }
  AddRoom(mix, 0.3f, 0.75f);
  // Fold the tail onto the start: the piece loops without a seam.
  const size_t frames = static_cast<size_t>(length * kRate);
  TTrack loop(length, 2);
  for (size_t i = 0; i < frames; ++i)
    for (int ch = 0; ch < 2; ++ch) loop.At(i, ch) = mix.At(i, ch);
  for (size_t i = frames; i < mix.Frames(); ++i)
    for (int ch = 0; ch < 2; ++ch) loop.At((i - frames) % frames, ch) += mix.At(i, ch);
  loop.Normalise(0.7f);  // about -3 dBFS, room for the encoder
  return loop;
}

}  // namespace

TTrack LogoMusic() {
  TPiece p;
  p.Bpm = 84;
  p.Bars = 8;
  // D major: a rising celesta figure answered twice, then home.
  p.Melody = Phrase({
      {1, 81}, {1, 78}, {1, 74}, {1, 76},      // Dmaj7: A F# D E
      {2, 78}, {1, 74}, {1, 71},               // Bm7:   F# D B
      {1, 83}, {1, 81}, {1, 78}, {1, 74},      // Gmaj7: B A F# D
      {3, 76}, {1, 0},                         // A:     E
      {1, 81}, {1, 78}, {1, 86}, {1, 85},      // Dmaj7: A F# D C#
      {2, 83}, {1, 78}, {1, 81},               // Bm7:   B F# A
      {1.5, 79}, {0.5, 78}, {1, 76}, {1, 71},  // Em7:   G F# E B
      {1, 74}, {1, 76}, {2, 69},               // A7sus4 - A: D E A
  });
  p.Chords = {
      {0, 4, 38, {50, 54, 57, 61}},  {4, 4, 47, {50, 54, 57, 59}},  {8, 4, 43, {55, 59, 62, 66}},
      {12, 4, 45, {52, 57, 61, 64}}, {16, 4, 38, {50, 54, 57, 61}}, {20, 4, 47, {50, 54, 57, 59}},
      {24, 4, 40, {52, 55, 59, 62}}, {28, 2, 45, {52, 57, 62, 67}}, {30, 2, 45, {52, 57, 61, 67}},
  };
  p.Lead = Celesta;
  p.LeadLevel = 0.22f;
  p.Arpeggios = false;
  return Render(p);
}

TTrack IntroMusic() {
  TPiece p;
  p.Bpm = 76;
  p.Bars = 16;
  // G major: four phrases, the last turning back to the first.
  p.Melody = Phrase({
      {1.5, 74}, {0.5, 71}, {1, 74}, {1, 79},  // G
      {1.5, 78}, {0.5, 76}, {2, 74},           // Em7
      {1, 76}, {1, 79}, {1, 71}, {1, 72},      // Cmaj7
      {3, 69}, {1, 0},                         // D
      {1.5, 74}, {0.5, 71}, {1, 74}, {1, 79},  // G/B
      {1.5, 81}, {0.5, 79}, {2, 76},           // Am7
      {1, 79}, {1, 76}, {1, 72}, {1, 76},      // C
      {3, 74}, {1, 0},                         // D7sus4 - D
      {1.5, 79}, {0.5, 78}, {1, 76}, {1, 71},  // Em
      {1, 78}, {1, 74}, {2, 69},               // Bm7
      {1.5, 76}, {0.5, 74}, {1, 72}, {1, 76},  // Cmaj7
      {2, 74}, {2, 71},                        // G/B
      {1, 72}, {1, 76}, {1, 81}, {1, 79},      // Am7
      {2, 78}, {1, 76}, {1, 74},               // D
      {1.5, 71}, {0.5, 74}, {2, 79},           // G
      {1, 78}, {1, 76}, {1, 72}, {1, 69},      // D7
  });
  p.Chords = {
      {0, 4, 43, {55, 59, 62, 67}},  {4, 4, 40, {52, 55, 59, 62}},  {8, 4, 36, {52, 55, 59, 60}},
      {12, 4, 38, {50, 54, 57, 62}}, {16, 4, 47, {55, 59, 62, 67}}, {20, 4, 45, {57, 60, 64, 67}},
      {24, 4, 36, {48, 52, 55, 60}}, {28, 2, 38, {50, 55, 57, 60}}, {30, 2, 38, {50, 54, 57, 62}},
      {32, 4, 40, {52, 55, 59, 64}}, {36, 4, 47, {54, 57, 59, 62}}, {40, 4, 36, {52, 55, 59, 60}},
      {44, 4, 47, {55, 59, 62, 67}}, {48, 4, 45, {57, 60, 64, 67}}, {52, 4, 38, {54, 57, 62, 66}},
      {56, 4, 43, {55, 59, 62, 67}}, {60, 4, 38, {54, 57, 60, 62}},
  };
  p.Lead = Flute;
  p.LeadLevel = 0.2f;
  p.Arpeggios = true;
  return Render(p);
}

}  // namespace glyphora::sound
