// The sound system's device, effects and listener, and the stream threads' news.
#include "shell/lv3DSound.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/lvAudioFile.h"

namespace glyphora {

// Searches kSoundEffects in order. The result matches the index PlayEffect expects because the
// constructor loads the effects in the same order: "TileInBox" gives 5, and an unknown name gives
// -1.
int SoundEffectIndex(const std::string& name) {
  for (size_t i = 0; i < kSoundEffects.size(); ++i)
    if (name == kSoundEffects[i].Resource) return static_cast<int>(i);
  return -1;
}

Tlv3DSound::Tlv3DSound(const TlvResources& resources, TlvRandom& random, std::string noMusicText,
                       std::function<void(const std::string&)> tell)
    : Resources(resources), Random(random), NoMusicText(std::move(noMusicText)), Tell(std::move(tell)) {
  Device = std::make_unique<TlvAudioDevice>();
  // When the device cannot be opened, the problem is told once, the device is dropped and
  // Initialised stays false. The methods that check Initialised then return early, and no effect
  // is loaded.
  if (!Device->Ready()) {
    if (Tell) Tell(Device->Problem() + "; the game runs silent");
    Device.reset();
    return;
  }
  Initialised = true;
  for (const TlvSoundEffect& effect : kSoundEffects) LoadEffect(effect);
}

Tlv3DSound::~Tlv3DSound() {
  // FadeOutAll returns false when it started at least one fade. The sleep of kFadeMs then lets
  // that fade finish before the channels are destroyed below.
  if (Initialised && !FadeOutAll()) std::this_thread::sleep_for(std::chrono::milliseconds(TMP3Channel::kFadeMs));
  MusicChannels.clear();
  Effects.clear();
  // The device goes last, after the music channels and the effect sources and buffers that were
  // made on it.
  Device.reset();
}

void Tlv3DSound::LoadEffect(const TlvSoundEffect& effect) {
  // Each effect is decoded to one mono buffer that all its voices share. TFXChannel declares
  // Sample before Voices, so the voices are destroyed before the buffer they use.
  const TlvMonoSound sound = DecodeMono(Resources.Get("MPEGSFX", effect.Resource), effect.Resource);
  TFXChannel fx;
  fx.Sample = std::make_unique<TlvAudioBuffer>();
  fx.Sample->Fill(sound.Samples, 1, sound.SampleRate);
  fx.Volume = effect.Volume;
  fx.Looped = effect.Looped;
  for (int i = 0; i < effect.Voices; ++i) {
    fx.Voices.push_back(std::make_unique<TlvAudioSource>(true));
    fx.Voices.back()->SetBuffer(*fx.Sample);
    // Heard runs parallel to Voices, with one zero per voice, so that min_element in PlayEffect
    // picks a voice by its index.
    fx.Heard.push_back(0);
  }
  Effects.push_back(std::move(fx));
}

// The level at which a sound at `at` reaches the listener (inverse distance, roll-off
// 0.2, full level within 1 unit), as the device attenuates it.
float Tlv3DSound::HeardLevel(const TVector3& at) const {
  // Distances below 1 count as 1, so the level is at most 1. At 6 units it is 1 / (1 + 0.2 * 5) =
  // 0.5.
  const float d = std::max(1.0f, VectorLength(SubVector(at, Listener)));
  return 1.0f / (1.0f + 0.2f * (d - 1.0f));
}

void Tlv3DSound::PlayEffect(int index, const TVector3& position) {
  if (!Initialised || index < 0 || index >= static_cast<int>(Effects.size()) || !EffectsEnabled) return;
  if (OnlyEffect >= 0 && index != OnlyEffect) return;
  TFXChannel& fx = Effects[static_cast<size_t>(index)];
  int voice = -1;
  // The first silent voice is taken; the loop stops as soon as voice is set.
  for (size_t i = 0; i < fx.Voices.size() && voice < 0; ++i)
    if (!fx.Voices[i]->Playing()) voice = static_cast<int>(i);
  if (voice < 0 && fx.Voices.size() >= 2) {
    // Every voice sounds: the quietest one is taken over.
    voice = static_cast<int>(std::min_element(fx.Heard.begin(), fx.Heard.end()) - fx.Heard.begin());
  }
  // A one-voice effect whose voice still sounds is skipped rather than restarted.
  if (voice < 0) return;
  TlvAudioSource& source = *fx.Voices[static_cast<size_t>(voice)];
  // The chosen voice is stopped before its position, gain and looping change.
  source.Stop();
  source.SetPosition({position.X, position.Y, position.Z});
  source.SetGain(fx.Volume * EffectsGain);
  source.SetLooping(fx.Looped);
  // Heard stores the effect's volume times the distance level: TileCollide (0.25) at 6 units gives
  // 0.125. The global gain is left out, since it would scale every voice alike.
  fx.Heard[static_cast<size_t>(voice)] = fx.Volume * HeardLevel(position);
  source.Play();
}

void Tlv3DSound::StopEffect(int index) {
  if (!Initialised || index < 0 || index >= static_cast<int>(Effects.size())) return;
  for (auto& voice : Effects[static_cast<size_t>(index)].Voices) voice->Stop();
}

void Tlv3DSound::SetEffectsEnabled(bool value) {
  EffectsEnabled = value;
  // Disabling stops every voice of every effect, the looped WatchTick included; enabling starts
  // nothing.
  if (!value)
    for (size_t i = 0; i < Effects.size(); ++i) StopEffect(static_cast<int>(i));
}

void Tlv3DSound::SetListener(const TVector3& position, const TVector3& back, const TVector3& up) {
  // Listener is kept even without a device, as the point HeardLevel measures from.
  Listener = position;
  if (!Initialised) return;
  // The device is given the direction the camera looks, which is the negated back vector.
  Device->SetListener({position.X, position.Y, position.Z}, {-back.X, -back.Y, -back.Z}, {up.X, up.Y, up.Z});
}

void Tlv3DSound::SetMusicGlobalVolume(int value) {
  // The range 0..10000 maps to 0..1, and values outside it are clamped: 7500 gives 0.75. MusicGain
  // is also kept for the channels StartTrack makes later.
  MusicGain = std::clamp(value, 0, 10000) / 10000.0f;
  for (auto& channel : MusicChannels) channel->SetGlobalGain(MusicGain);
}

void Tlv3DSound::SetEffectsGlobalVolume(int value) {
  EffectsGain = std::clamp(value, 0, 10000) / 10000.0f;
  EffectGains();
}

void Tlv3DSound::EffectGains() {
  // Each voice, sounding or not, gets its volume times the new global gain, the same product
  // PlayEffect sets when it starts a voice.
  for (TFXChannel& fx : Effects)
    for (auto& voice : fx.Voices) voice->SetGain(fx.Volume * EffectsGain);
}

void Tlv3DSound::Poll() {
  std::vector<TMP3Channel*> ended;
  for (auto& channel : MusicChannels) {
    std::string problem;
    switch (channel->Take(problem)) {
      case TMP3Channel::TEvent::None:
        break;
      case TMP3Channel::TEvent::SlideEnded:
        // A finished fade-out only marks the channel silent; StartTrack frees it when the next
        // track starts.
        channel->Playing = false;
        break;
      case TMP3Channel::TEvent::Ended:
        channel->Playing = false;
        // A track that played to its end resets the count of failures in a row.
        FailedInARow = 0;
        ended.push_back(channel.get());
        break;
      case TMP3Channel::TEvent::Failed:
        // Take three tracks: the first two failures in a row move on, and the third (3 < 3 is
        // false) sets the caption to NoMusicText. With an empty list, max(1, 0) makes the first
        // failure end the music.
        channel->Playing = false;
        // ToldFiles holds the names already told, so a bad file that comes round again is skipped
        // quietly.
        if (ToldFiles.insert(channel->Name()).second && Tell) Tell(problem + "; skipped");
        // A list of nothing but bad files ends the music instead of going round.
        if (++FailedInARow < std::max(1, TrackCount())) ended.push_back(channel.get());
        else TrackCaption = NoMusicText;
        break;
    }
  }
  // The callbacks may start the next track, which changes the channel list.
  for (TMP3Channel* channel : ended)
    if (channel->OnEnded) channel->OnEnded(*channel);
}

}  // namespace glyphora
