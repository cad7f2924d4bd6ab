// Ogg Vorbis, Opus, FLAC and WAV through libsndfile, from a file or from memory.
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/lvAudioDecoder.h"
#include "platform/lvAudioFile.h"

namespace glyphora {

namespace {

// The same read position as the libmpg123 reader, in libsndfile's count type.
struct TMemory {
  std::span<const uint8_t> Bytes;
  sf_count_t At = 0;
};

// Builds libsndfile's callback table over a TMemory passed as user data. The decoder only reads,
// so write always reports 0 bytes written.
SF_VIRTUAL_IO MemoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* user) -> sf_count_t { return static_cast<sf_count_t>(static_cast<TMemory*>(user)->Bytes.size()); };
  io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
    auto* m = static_cast<TMemory*>(user);
    const auto size = static_cast<sf_count_t>(m->Bytes.size());
    const sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m->At + offset : size + offset;
    // Unlike the libmpg123 seek, an out-of-range target is clamped into 0..size, not refused.
    // Example: with size 100, SEEK_END with offset -120 lands on 0.
    m->At = std::clamp<sf_count_t>(to, 0, size);
    return m->At;
  };
  io.read = [](void* ptr, sf_count_t count, void* user) -> sf_count_t {
    auto* m = static_cast<TMemory*>(user);
    const auto size = static_cast<sf_count_t>(m->Bytes.size());
    // Example: count 50 with At 90 of 100 copies 10 bytes; at the end, max with 0 keeps n at 0.
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - m->At));
    std::memcpy(ptr, m->Bytes.data() + m->At, static_cast<size_t>(n));
    m->At += n;
    return n;
  };
  io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
  io.tell = [](void* user) -> sf_count_t { return static_cast<TMemory*>(user)->At; };
  return io;
}

class TSndfileDecoder : public TlvAudioDecoder {
 public:
  TSndfileDecoder(const std::filesystem::path& path, std::span<const uint8_t> bytes, const std::string& name)
      : Name(name), Memory{bytes, 0} {
    SF_INFO info{};
    if (path.empty()) {
      SF_VIRTUAL_IO io = MemoryIo();
      File = sf_open_virtual(&io, SFM_READ, &info, &Memory);
    } else {
      File = sf_open(path.c_str(), SFM_READ, &info);
    }
    // File stays null after a failed open, and the throw means no destructor runs, so nothing has
    // to be closed.
    if (!File) throw ElvAudioFileError(Name + ": " + sf_strerror(nullptr));
    Channels = info.channels;
    Rate = info.samplerate;
    Frames = info.frames;
  }
  ~TSndfileDecoder() override { sf_close(File); }

  // Counts frames, converting whatever the file stores to 16-bit. A short count is an error only
  // if sf_error reports one; otherwise it is the end of the file, and a negative count becomes 0.
  size_t Read(int16_t* out, size_t frames) override {
    const sf_count_t got = sf_readf_short(File, out, static_cast<sf_count_t>(frames));
    if (got < static_cast<sf_count_t>(frames) && sf_error(File) != SF_ERR_NO_ERROR)
      throw ElvAudioFileError(Name + ": " + sf_strerror(File));
    return got > 0 ? static_cast<size_t>(got) : 0;
  }

 private:
  std::string Name;
  TMemory Memory;
  SNDFILE* File = nullptr;
};

}  // namespace

std::unique_ptr<TlvAudioDecoder> OpenSndfileDecoder(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                                    const std::string& name) {
  return std::make_unique<TSndfileDecoder>(path, bytes, name);
}

}  // namespace glyphora
