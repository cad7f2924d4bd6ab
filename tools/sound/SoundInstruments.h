#pragma once
// The instruments of our music, each note rendered as a mono track that a score mixes
// into place. Pitches are MIDI note numbers (60 = middle C, 69 = A 440 Hz).

#include "tools/sound/SoundSynth.h"

namespace glyphora::sound {

double NoteHz(double midi);
// Frequency-modulated electric piano: a bell-like attack that mellows as it decays.
TTrack ElectricPiano(double midi, double seconds, float velocity);
// A celesta: bright, inharmonic partials dying away in a second or two.
TTrack Celesta(double midi, double seconds, float velocity);
// Warm strings: detuned voices of a soft harmonic series, slow to rise and fall.
TTrack Strings(double midi, double seconds, float velocity);
// A round bass: fundamental and a touch of its octave.
TTrack Bass(double midi, double seconds, float velocity);
// A breathy flute: almost pure tone with a late, gentle vibrato and a little air.
TTrack Flute(double midi, double seconds, float velocity);

}  // namespace glyphora::sound
