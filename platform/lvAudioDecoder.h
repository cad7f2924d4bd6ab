#pragma once
// The decoders behind TlvAudioFile (private to platform/): MP3 with libmpg123, told to
// keep quiet so that a damaged file is reported once, by us; everything else (Ogg
// Vorbis, Opus, FLAC, WAV) with libsndfile. Both raise ElvAudioFileError.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace glyphora {

class TlvAudioDecoder {
 public:
  virtual ~TlvAudioDecoder() = default;
  virtual size_t Read(int16_t* out, size_t frames) = 0;
  int Channels = 0;
  int Rate = 0;
  int64_t Frames = 0;
};

// `path` empty: the bytes (which must outlive the decoder) are decoded.
std::unique_ptr<TlvAudioDecoder> OpenMpegDecoder(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                                 const std::string& name);
std::unique_ptr<TlvAudioDecoder> OpenSndfileDecoder(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                                    const std::string& name);

}  // namespace glyphora
