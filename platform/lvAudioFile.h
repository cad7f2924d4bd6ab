#pragma once
// Sound files: MP3 (libmpg123), Ogg Vorbis, Opus, FLAC and WAV (libsndfile), from a
// path or from bytes in memory (a compiled-in resource, always MP3). Samples come out as interleaved
// 16-bit integers, the file's own channel count and rate:
//   TlvAudioFile f("Music/Evening Tide.mp3");   // 2 channels, 44100 Hz
//   std::vector<int16_t> pcm(4096 * f.Channels());
//   size_t got = f.Read(pcm.data(), 4096);       // frames; 0 at the end
//
// A file that cannot be opened or decoded raises ElvAudioFileError naming the file
// and the reason; the libraries themselves print nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyphora {

class TlvAudioDecoder;

class ElvAudioFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TlvAudioFile {
 public:
  explicit TlvAudioFile(const std::filesystem::path& path);
  // The bytes must outlive the reader; `name` is only for messages.
  TlvAudioFile(std::span<const uint8_t> bytes, const std::string& name);
  ~TlvAudioFile();
  TlvAudioFile(const TlvAudioFile&) = delete;
  TlvAudioFile& operator=(const TlvAudioFile&) = delete;

  int Channels() const { return ChannelCount; }
  int SampleRate() const { return Rate; }
  int64_t Frames() const { return FrameCount; }  // as the header says; may be 0 when unknown
  // Up to `frames` frames into `out` (frames x channels samples); fewer only at the end.
  // A decoding error part way raises ElvAudioFileError.
  size_t Read(int16_t* out, size_t frames);

 private:
  void Check();
  std::string Name;
  std::unique_ptr<TlvAudioDecoder> Decoder;
  int ChannelCount = 0;
  int Rate = 0;
  int64_t FrameCount = 0;
};

// The whole file at once, mixed down to one channel (the effects are mono so that
// they can be placed in the scene).
struct TlvMonoSound {
  std::vector<int16_t> Samples;
  int SampleRate = 0;
};
TlvMonoSound DecodeMono(std::span<const uint8_t> bytes, const std::string& name);

}  // namespace glyphora
