/*
 * Chooses a decoder for each source. A path ending in .mp3, in any letter case, goes to libmpg123
 * and every other path to libsndfile; bytes in memory always go to libmpg123. After the decoder
 * opens, Check copies its format and rejects any channel count or rate out of range. DecodeMono
 * reads a whole in-memory sound in blocks of 4096 frames and averages the channels of each frame.
 */
#include "platform/lvAudioFile.h"

#include <algorithm>
#include <cctype>

#include "platform/lvAudioDecoder.h"

namespace glyphora {

namespace {

bool IsMpegFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".mp3";
}

}  // namespace

TlvAudioFile::TlvAudioFile(const std::filesystem::path& path)
    : Name(path.string()),
      Decoder(IsMpegFile(path) ? OpenMpegDecoder(path, {}, Name) : OpenSndfileDecoder(path, {}, Name)) {
  Check();
}

TlvAudioFile::TlvAudioFile(std::span<const uint8_t> bytes, const std::string& name)
    : Name(name), Decoder(OpenMpegDecoder({}, bytes, name)) {
  Check();
}

TlvAudioFile::~TlvAudioFile() = default;

void TlvAudioFile::Check() {
  ChannelCount = Decoder->Channels;
  Rate = Decoder->Rate;
  FrameCount = Decoder->Frames;
  // Raising here frees the opened decoder through its unique_ptr.
  if (ChannelCount < 1 || ChannelCount > 2 || Rate < 8000 || Rate > 192000)
    throw ElvAudioFileError(Name + ": " + std::to_string(ChannelCount) + " channels at " + std::to_string(Rate) +
                            " Hz; one or two channels of 8000 to 192000 Hz are played");
}

size_t TlvAudioFile::Read(int16_t* out, size_t frames) { return Decoder->Read(out, frames); }

TlvMonoSound DecodeMono(std::span<const uint8_t> bytes, const std::string& name) {
  TlvAudioFile file(bytes, name);
  TlvMonoSound sound;
  sound.SampleRate = file.SampleRate();
  const int channels = file.Channels();
  std::vector<int16_t> block(4096 * static_cast<size_t>(channels));
  for (;;) {
    const size_t got = file.Read(block.data(), 4096);
    if (got == 0) break;
    for (size_t i = 0; i < got; ++i) {
      int sum = 0;
      for (int c = 0; c < channels; ++c) sum += block[i * channels + c];
      // Integer division truncates toward zero: stereo 3 and 4 give 3, and -3 and -4 give -3.
      sound.Samples.push_back(static_cast<int16_t>(sum / channels));
    }
  }
  // A stream that decodes to no frames at all raises instead of returning an empty sound.
  if (sound.Samples.empty()) throw ElvAudioFileError(name + ": no samples");
  return sound;
}

}  // namespace glyphora
