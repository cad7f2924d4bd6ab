/*
 * Writes a track to disk through libsndfile as interleaved float frames at kRate, with the track's
 * channel count. The two public writers only choose the container and encoding.
 */
#include "tools/sound/SoundOutput.h"

#include <sndfile.h>

#include <stdexcept>

namespace glyphora::sound {

namespace {

void Write(const TTrack& track, const std::filesystem::path& file, int format, bool mp3) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = track.Channels;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  // No handle exists yet, so sf_strerror(nullptr) reports the last error from opening.
  if (!out) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  if (mp3) {
    // Constant bit rate: 128 kbit/s for music, the effects much less (mono).
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf_command(out, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    double level = track.Channels == 2 ? 0.55 : 0.6;
    // Stereo music gets a compression level of 0.55, mono effects 0.6.
    sf_command(out, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  }
  const auto frames = static_cast<sf_count_t>(track.Frames());
  const sf_count_t wrote = sf_writef_float(out, track.Samples.data(), frames);
  // The file is closed before the check so that a failed write still releases the handle. Both a
  // short write and a failed close raise.
  const int closed = sf_close(out);
  if (wrote != frames || closed != 0) throw std::runtime_error(file.string() + ": could not be written");
}

}  // namespace

void WriteMp3(const TTrack& track, const std::filesystem::path& file) {
  Write(track, file, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, true);
}

void WriteWav(const TTrack& track, const std::filesystem::path& file) {
  Write(track, file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, false);
}

}  // namespace glyphora::sound
