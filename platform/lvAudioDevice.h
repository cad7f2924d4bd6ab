#pragma once
// Our layer over OpenAL Soft: the output device with its one context, the listener,
// sample buffers and sources. Positions are scene units; the device mixes in stereo
// with plain panning (no head-related filtering), sounds fading with distance by
// inverse-distance roll-off.
//
// Opening never raises: a machine without a sound device gives a device whose Ready
// is false and whose Problem says why; callers then make no sound at all.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace glyphora {

struct TlvAudioVector {
  float X = 0, Y = 0, Z = 0;
};

class TlvAudioDevice {
 public:
  // The default output device at 44100 Hz. OpenAL Soft's "No Output" device (its null
  // driver) counts as no device.
  TlvAudioDevice();
  ~TlvAudioDevice();
  TlvAudioDevice(const TlvAudioDevice&) = delete;
  TlvAudioDevice& operator=(const TlvAudioDevice&) = delete;

  bool Ready() const { return Context != nullptr; }
  const std::string& Problem() const { return Why; }
  std::string Name() const;

  // The listener at `at`, looking along `front` with `up` above.
  void SetListener(const TlvAudioVector& at, const TlvAudioVector& front, const TlvAudioVector& up);

 private:
  void* Device = nullptr;   // ALCdevice*
  void* Context = nullptr;  // ALCcontext*
  std::string Why;
};

// One block of samples in the device's memory: 16-bit, mono or interleaved stereo.
class TlvAudioBuffer {
 public:
  TlvAudioBuffer();
  ~TlvAudioBuffer();
  TlvAudioBuffer(const TlvAudioBuffer&) = delete;
  TlvAudioBuffer& operator=(const TlvAudioBuffer&) = delete;
  void Fill(std::span<const int16_t> samples, int channels, int rate);
  unsigned Name() const { return Id; }

 private:
  unsigned Id = 0;
};

// One voice. A positional voice plays a mono buffer at a scene position; a "flat" one
// (music) plays at the listener, its stereo as it is.
class TlvAudioSource {
 public:
  explicit TlvAudioSource(bool positional);
  ~TlvAudioSource();
  TlvAudioSource(const TlvAudioSource&) = delete;
  TlvAudioSource& operator=(const TlvAudioSource&) = delete;

  void SetBuffer(const TlvAudioBuffer& buffer);
  void SetPosition(const TlvAudioVector& at);
  void SetGain(float gain);
  void SetLooping(bool loop);
  void Play();
  void Pause();
  void Stop();
  bool Playing() const;
  bool Paused() const;

  // Streaming: buffers queued one after the other, and the ones already played.
  void Queue(const TlvAudioBuffer& buffer);
  int Processed() const;
  unsigned Unqueue();  // the name of the oldest played buffer
  int Queued() const;

 private:
  unsigned Id = 0;
};

}  // namespace glyphora
