#include "platform/lvAudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace glyphora {

namespace {

SNDFILE* File(void* handle) { return static_cast<SNDFILE*>(handle); }

// libsndfile's virtual I/O over a span of bytes.
template <typename M>
SF_VIRTUAL_IO MemoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* user) -> sf_count_t { return static_cast<sf_count_t>(static_cast<M*>(user)->Bytes.size()); };
  io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
    auto* m = static_cast<M*>(user);
    const auto size = static_cast<sf_count_t>(m->Bytes.size());
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m->At + offset : size + offset;
    m->At = std::clamp<sf_count_t>(to, 0, size);
    return m->At;
  };
  io.read = [](void* ptr, sf_count_t count, void* user) -> sf_count_t {
    auto* m = static_cast<M*>(user);
    const auto size = static_cast<sf_count_t>(m->Bytes.size());
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - m->At));
    std::memcpy(ptr, m->Bytes.data() + m->At, static_cast<size_t>(n));
    m->At += n;
    return n;
  };
  io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
  io.tell = [](void* user) -> sf_count_t { return static_cast<M*>(user)->At; };
  return io;
}

}  // namespace

TlvAudioFile::TlvAudioFile(const std::filesystem::path& path) : Name(path.string()) {
  SF_INFO info{};
  Handle = sf_open(path.c_str(), SFM_READ, &info);
  if (!Handle) throw ElvAudioFileError(Name + ": " + sf_strerror(nullptr));
  ChannelCount = info.channels;
  Rate = info.samplerate;
  FrameCount = info.frames;
  Check();
}

TlvAudioFile::TlvAudioFile(std::span<const uint8_t> bytes, const std::string& name)
    : Name(name), Memory(std::make_unique<TMemory>(TMemory{bytes, 0})) {
  SF_INFO info{};
  SF_VIRTUAL_IO io = MemoryIo<TMemory>();
  Handle = sf_open_virtual(&io, SFM_READ, &info, Memory.get());
  if (!Handle) throw ElvAudioFileError(Name + ": " + sf_strerror(nullptr));
  ChannelCount = info.channels;
  Rate = info.samplerate;
  FrameCount = info.frames;
  Check();
}

void TlvAudioFile::Check() {
  if (ChannelCount < 1 || ChannelCount > 2 || Rate < 8000 || Rate > 192000) {
    sf_close(File(Handle));
    Handle = nullptr;
    throw ElvAudioFileError(Name + ": " + std::to_string(ChannelCount) + " channels at " + std::to_string(Rate) +
                            " Hz; one or two channels of 8000 to 192000 Hz are played");
  }
}

TlvAudioFile::~TlvAudioFile() {
  if (Handle) sf_close(File(Handle));
}

size_t TlvAudioFile::Read(int16_t* out, size_t frames) {
  const sf_count_t got = sf_readf_short(File(Handle), out, static_cast<sf_count_t>(frames));
  if (got < static_cast<sf_count_t>(frames) && sf_error(File(Handle)) != SF_ERR_NO_ERROR)
    throw ElvAudioFileError(Name + ": " + sf_strerror(File(Handle)));
  return got > 0 ? static_cast<size_t>(got) : 0;
}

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
      sound.Samples.push_back(static_cast<int16_t>(sum / channels));
    }
  }
  if (sound.Samples.empty()) throw ElvAudioFileError(name + ": no samples");
  return sound;
}

}  // namespace glyphora
