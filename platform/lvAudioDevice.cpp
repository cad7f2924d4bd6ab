/*
 * Opens the default OpenAL output device with a 44100 Hz context, makes that context current, and
 * sets the distance model for the whole context; the listener, buffer and source classes are thin
 * wrappers over OpenAL names. The device constructor never throws. On any failure it releases what
 * it had opened, sets Why, and leaves Context null, so Ready reports false. Buffer and source
 * calls go straight to OpenAL and act on the current context, so they need a Ready device to exist
 * first; only SetListener checks Context itself. A source is stopped and detached from its buffer
 * before it is deleted.
 */
#include "platform/lvAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace glyphora {

namespace {

// Inverse-distance roll-off: a sound at 1 unit is heard at full level, at 6 units
// at half (1 / (1 + 0.2 (d - 1))).
constexpr float kRollOff = 0.2f;
constexpr float kReferenceDistance = 1.0f;

// Has the signature of ALSA's error handler and prints nothing, so the messages ALSA raises while
// OpenAL probes for devices are dropped.
void Quietly(const char*, int, const char*, int, const char*, ...) {}

// A machine without a sound card makes the sound libraries complain on stderr while
// OpenAL looks for a device; the game tells the one thing that matters itself. The
// settings of a person who asked for OpenAL's log (ALSOFT_LOGLEVEL) are left alone.
void HushTheLibraries() {
  // Runs once per process, on the first device constructed; later devices skip the setup.
  static bool done = false;
  if (done) return;
  done = true;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // libasound is opened at run time only to reach its handler setter; if the library or the symbol
  // is absent, nothing changes and no error is reported.
  if (void* asound = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
    using THandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(THandler)>(dlsym(asound, "snd_lib_error_set_handler"))) set(Quietly);
  }
}

// Compares the device's full name with OpenAL Soft's null driver name. Like Name, it uses the
// all-devices specifier when the enumeration extension exists.
bool IsNullOutput(ALCdevice* device) {
  const char* full = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT")
                         ? alcGetString(device, ALC_ALL_DEVICES_SPECIFIER)
                         : alcGetString(device, ALC_DEVICE_SPECIFIER);
  return full && std::string(full) == "No Output";
}

}  // namespace

TlvAudioDevice::TlvAudioDevice() {
  HushTheLibraries();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Why = "no sound device could be opened";
    return;
  }
  if (IsNullOutput(device)) {
    alcCloseDevice(device);
    Why = "no sound device (only OpenAL's silent null output)";
    return;
  }
  // Zero-terminated attribute list. Without the HRTF extension, slots 2 and 3 stay 0, so the list
  // ends right after the frequency pair. With it, they hold "HRTF off" and the trailing zero ends
  // the list.
  ALCint attributes[] = {ALC_FREQUENCY, 44100, 0, 0, 0};
  if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) {
    attributes[2] = ALC_HRTF_SOFT;
    attributes[3] = ALC_FALSE;  // plain stereo panning
  }
  ALCcontext* context = alcCreateContext(device, attributes);
  // The context, if one was created, is destroyed before the device is closed. Device and Context
  // stay null, so Ready is false and the destructor has nothing to free.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Why = "the sound device could not be set up";
    return;
  }
  // Clamped: a source nearer than the reference distance plays at full level rather than louder.
  // Doppler is off, and every velocity is set to zero anyway, so pitch never shifts.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(0);
  // Both members are set only after full success, so the destructor always frees a complete device
  // and context pair.
  Device = device;
  Context = context;
}

TlvAudioDevice::~TlvAudioDevice() {
  if (Context) {
    // The context is released from current before it is destroyed, and the device is closed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(Context));
  }
  if (Device) alcCloseDevice(static_cast<ALCdevice*>(Device));
}

std::string TlvAudioDevice::Name() const {
  if (!Device) return {};
  auto* device = static_cast<ALCdevice*>(Device);
  const char* name = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT")
                         ? alcGetString(device, ALC_ALL_DEVICES_SPECIFIER)
                         : alcGetString(device, ALC_DEVICE_SPECIFIER);
  return name ? name : "";
}

void TlvAudioDevice::SetListener(const TlvAudioVector& at, const TlvAudioVector& front, const TlvAudioVector& up) {
  if (!Context) return;
  alListener3f(AL_POSITION, at.X, at.Y, at.Z);
  alListener3f(AL_VELOCITY, 0, 0, 0);
  // OpenAL takes the "at" vector followed by the "up" vector as six floats.
  const ALfloat orientation[6] = {front.X, front.Y, front.Z, up.X, up.Y, up.Z};
  alListenerfv(AL_ORIENTATION, orientation);
}

TlvAudioBuffer::TlvAudioBuffer() { alGenBuffers(1, &Id); }

TlvAudioBuffer::~TlvAudioBuffer() { alDeleteBuffers(1, &Id); }

// Any channel count other than 2 is uploaded as mono; the size passed is in bytes, not samples.
void TlvAudioBuffer::Fill(std::span<const int16_t> samples, int channels, int rate) {
  alBufferData(Id, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), rate);
}

// A positional source uses world coordinates and the shared roll-off. A flat source sits at the
// listener, relative to it, with roll-off 0, so its level never depends on distance.
TlvAudioSource::TlvAudioSource(bool positional) {
  alGenSources(1, &Id);
  alSource3f(Id, AL_VELOCITY, 0, 0, 0);
  if (positional) {
    alSourcef(Id, AL_ROLLOFF_FACTOR, kRollOff);
    alSourcef(Id, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcei(Id, AL_SOURCE_RELATIVE, AL_FALSE);
  } else {
    alSourcef(Id, AL_ROLLOFF_FACTOR, 0);
    alSourcei(Id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(Id, AL_POSITION, 0, 0, 0);
  }
}

TlvAudioSource::~TlvAudioSource() {
  // Stopping the source and detaching its buffer lets that buffer be deleted afterwards.
  alSourceStop(Id);
  alSourcei(Id, AL_BUFFER, 0);
  alDeleteSources(1, &Id);
}

void TlvAudioSource::SetBuffer(const TlvAudioBuffer& buffer) { alSourcei(Id, AL_BUFFER, static_cast<ALint>(buffer.Name())); }
void TlvAudioSource::SetPosition(const TlvAudioVector& at) { alSource3f(Id, AL_POSITION, at.X, at.Y, at.Z); }
// Negative gains become 0; values above 1 pass through unchanged.
void TlvAudioSource::SetGain(float gain) { alSourcef(Id, AL_GAIN, gain < 0 ? 0 : gain); }
void TlvAudioSource::SetLooping(bool loop) { alSourcei(Id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }
void TlvAudioSource::Play() { alSourcePlay(Id); }
void TlvAudioSource::Pause() { alSourcePause(Id); }
void TlvAudioSource::Stop() { alSourceStop(Id); }

bool TlvAudioSource::Playing() const {
  // If the state query fails, state keeps AL_STOPPED and the answer is false.
  ALint state = AL_STOPPED;
  alGetSourcei(Id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

bool TlvAudioSource::Paused() const {
  ALint state = AL_STOPPED;
  alGetSourcei(Id, AL_SOURCE_STATE, &state);
  return state == AL_PAUSED;
}

void TlvAudioSource::Queue(const TlvAudioBuffer& buffer) {
  const ALuint name = buffer.Name();
  alSourceQueueBuffers(Id, 1, &name);
}

int TlvAudioSource::Processed() const {
  ALint n = 0;
  alGetSourcei(Id, AL_BUFFERS_PROCESSED, &n);
  return n;
}

int TlvAudioSource::Queued() const {
  ALint n = 0;
  alGetSourcei(Id, AL_BUFFERS_QUEUED, &n);
  return n;
}

// Callers should first check that Processed is above 0. If no buffer can be unqueued, the call
// fails and the returned name stays 0.
unsigned TlvAudioSource::Unqueue() {
  ALuint name = 0;
  alSourceUnqueueBuffers(Id, 1, &name);
  return name;
}

}  // namespace glyphora
