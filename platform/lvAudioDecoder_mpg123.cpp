// MP3 through libmpg123, from a file or from memory, as 16-bit samples.
#include <mpg123.h>

#include <algorithm>
#include <cstring>

#include "platform/lvAudioDecoder.h"
#include "platform/lvAudioFile.h"

namespace glyphora {

namespace {

// Read position over caller-owned bytes for the custom libmpg123 reader. At stays within
// 0..Bytes.size() because MemorySeek refuses any target outside that range.
struct TMemory {
  std::span<const uint8_t> Bytes;
  off_t At = 0;
};

// Copies up to count bytes from At and advances. Returning 0 once At reaches the end signals end
// of stream. Example: 10 bytes, At 8, count 4 copies 2 bytes and leaves At at 10.
mpg123_ssize_t MemoryRead(void* handle, void* out, size_t count) {
  auto* m = static_cast<TMemory*>(handle);
  const auto left = static_cast<size_t>(static_cast<off_t>(m->Bytes.size()) - m->At);
  const size_t n = std::min(count, left);
  std::memcpy(out, m->Bytes.data() + m->At, n);
  m->At += static_cast<off_t>(n);
  return static_cast<mpg123_ssize_t>(n);
}

// Any whence other than SEEK_SET or SEEK_CUR is treated as SEEK_END. A target before 0 or past the
// end returns -1 and leaves At unchanged.
off_t MemorySeek(void* handle, off_t offset, int whence) {
  auto* m = static_cast<TMemory*>(handle);
  const auto size = static_cast<off_t>(m->Bytes.size());
  const off_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m->At + offset : size + offset;
  if (to < 0 || to > size) return -1;
  m->At = to;
  return to;
}

class TMpegDecoder : public TlvAudioDecoder {
 public:
  TMpegDecoder(const std::filesystem::path& path, std::span<const uint8_t> bytes, const std::string& name)
      : Name(name), Memory{bytes, 0} {
    int error = MPG123_OK;
    Handle = mpg123_new(nullptr, &error);
    if (!Handle) throw ElvAudioFileError(Name + ": " + mpg123_plain_strerror(error));
    mpg123_param(Handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // 16-bit samples at whatever rate and channel count the file has.
    mpg123_format_none(Handle);
    // After format_none clears every format, each rate the library lists is allowed for mono and
    // stereo, but only in signed 16-bit, so Read can treat the output as int16_t.
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) mpg123_format(Handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (path.empty()) {
      // The member Memory is the handle given to both callbacks, so the span is read in place from
      // the caller's bytes.
      mpg123_replace_reader_handle(Handle, MemoryRead, MemorySeek, nullptr);
      Check(mpg123_open_handle(Handle, &Memory));
    } else {
      Check(mpg123_open(Handle, path.c_str()));
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    Check(mpg123_getformat(Handle, &rate, &channels, &encoding));
    Rate = static_cast<int>(rate);
    Channels = channels;
    // A negative length means libmpg123 does not know it; Frames is then 0.
    const off_t length = mpg123_length(Handle);
    Frames = length > 0 ? static_cast<int64_t>(length) : 0;
  }
  ~TMpegDecoder() override {
    mpg123_close(Handle);
    mpg123_delete(Handle);
  }

  // Loops until the bytes for `frames` frames have arrived or the stream ends; a format change or
  // OK just continues. Example: 4096 stereo frames want 16384 bytes, and the result is got / 4, so
  // a trailing partial frame is not counted.
  size_t Read(int16_t* out, size_t frames) override {
    const size_t want = frames * static_cast<size_t>(Channels) * sizeof(int16_t);
    size_t got = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    while (got < want) {
      size_t done = 0;
      const int result = mpg123_read(Handle, bytes + got, want - got, &done);
      got += done;
      if (result == MPG123_DONE) break;
      if (result == MPG123_NEW_FORMAT || result == MPG123_OK) continue;
      // Any other result, such as a mid-stream decoding error, raises with the handle's own
      // message.
      throw ElvAudioFileError(Name + ": " + mpg123_strerror(Handle));
    }
    return got / (static_cast<size_t>(Channels) * sizeof(int16_t));
  }

 private:
  // Used only in the constructor. A throwing constructor skips the destructor, so Check frees the
  // handle itself before raising.
  void Check(int result) {
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT) return;
    // MPG123_ERR keeps its details in the handle; other codes describe themselves.
    const std::string why = result == MPG123_ERR ? mpg123_strerror(Handle) : mpg123_plain_strerror(result);
    mpg123_close(Handle);
    mpg123_delete(Handle);
    Handle = nullptr;
    throw ElvAudioFileError(Name + ": not an MP3 file that can be played (" + why + ")");
  }

  std::string Name;
  TMemory Memory;
  mpg123_handle* Handle = nullptr;
};

}  // namespace

std::unique_ptr<TlvAudioDecoder> OpenMpegDecoder(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                                 const std::string& name) {
  return std::make_unique<TMpegDecoder>(path, bytes, name);
}

}  // namespace glyphora
