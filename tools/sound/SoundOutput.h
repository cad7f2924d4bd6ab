#pragma once
// Writing our sounds: MP3 for the game's resources (libsndfile with its LAME encoder),
// WAV for review (spectrograms, listening).

#include <filesystem>

#include "tools/sound/SoundSynth.h"

namespace glyphora::sound {

// Raises std::runtime_error naming the file when it cannot be written.
void WriteMp3(const TTrack& track, const std::filesystem::path& file);
void WriteWav(const TTrack& track, const std::filesystem::path& file);

}  // namespace glyphora::sound
