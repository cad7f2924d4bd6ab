#pragma once
// The game's one sound system: background music streams with cross-fades (the two
// compiled-in pieces "Logo" and "Intro", then a shuffled play list of the Music folder)
// and short positional effects in the scene, heard from a listener that follows the
// camera. Without a sound device Initialised is false and every call does nothing.
//
// Effects, by the index callers pass (resource kind "MPEGSFX"):
//   0 ButtonClick  1 TileOnBoard  2 BoardDown  3 BookPageTurning  4 TileInRack
//   5 TileInBox    6 TileCollide  7 TileOnTable  8 WatchTick (looped)
// An effect plays on at most its number of voices at once; with two or more, a new
// request takes over the quietest voice (the one heard most softly at the listener),
// with one it is skipped while that voice still sounds.
//
// Threads: each music stream decodes on its own thread; what those threads report
// (a track ended, a fade-out finished, a file failed) is acted on in Poll(), which
// the main thread calls every frame. Everything else runs on the main thread.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/lvAudioDevice.h"
#include "platform/lvResources.h"
#include "render/lvGLVector.h"
#include "shell/lvMusicChannel.h"

namespace glyphora {

class TlvRandom;

struct TFXChannel {
  std::unique_ptr<TlvAudioBuffer> Sample;
  std::vector<std::unique_ptr<TlvAudioSource>> Voices;
  std::vector<float> Heard;  // each voice's level at the listener when it started
  float Volume = 1.0f;
  bool Looped = false;
};

struct TlvSoundEffect {
  const char* Resource;
  int Voices;
  bool Looped;
  float Volume;
};
inline constexpr std::array<TlvSoundEffect, 9> kSoundEffects{{
    {"ButtonClick", 1, false, 1.0f},
    {"TileOnBoard", 4, false, 1.0f},
    {"BoardDown", 1, false, 1.0f},
    {"BookPageTurning", 1, false, 0.5f},
    {"TileInRack", 4, false, 1.0f},
    {"TileInBox", 6, false, 0.5f},
    {"TileCollide", 4, false, 0.25f},
    {"TileOnTable", 4, false, 1.0f},
    {"WatchTick", 1, true, 0.15f},
}};
// The index of an effect by its resource name, -1 when there is none.
int SoundEffectIndex(const std::string& name);

class Tlv3DSound {
 public:
  // Opens the default sound device and loads the nine effects. `noMusicText` is the
  // caption shown when the Music folder has nothing to play ("No MP3 music files
  // available"); `tell` gets one line for each problem (no device, a bad music file).
  Tlv3DSound(const TlvResources& resources, TlvRandom& random, std::string noMusicText,
             std::function<void(const std::string&)> tell);
  // Fades the music out (waiting the 2 s of the fade when anything played), closes.
  ~Tlv3DSound();
  Tlv3DSound(const Tlv3DSound&) = delete;
  Tlv3DSound& operator=(const Tlv3DSound&) = delete;

  // Music.
  void SetMusicEnabled(bool value);
  bool IsMusicPlaying() const;
  void PlayFile(const std::filesystem::path& path);
  void PlayResource(const std::string& name, bool continueWithPlayList);
  bool FadeOutAll();  // true when nothing needed fading
  void PauseMusic();
  void ResumeMusic();
  // The music files of the folders (.mp3, .ogg, .opus, .flac), shuffled; a file of an
  // earlier folder hides one of the same name in a later one.
  void LoadPlayList(const std::vector<std::filesystem::path>& folders);
  int TrackCount() const { return static_cast<int>(PlayList.size()); }
  void PlayTrack(int index);
  void PreviousTrack() { PlayTrack(TrackIndex - 1); }
  void NextTrack() { PlayTrack(TrackIndex + 1); }

  // Effects.
  void PlayEffect(int index, const TVector3& position);
  void StopEffect(int index);
  void SetEffectsEnabled(bool value);
  // The camera's listener: its position, back and up vectors.
  void SetListener(const TVector3& position, const TVector3& back, const TVector3& up);

  // Volumes 0..10000 (the settings page passes its 0..20 x 500).
  void SetMusicGlobalVolume(int value);
  void SetEffectsGlobalVolume(int value);

  // Main thread, every frame: the stream threads' news.
  void Poll();

  bool Initialised = false;
  std::vector<std::unique_ptr<TMP3Channel>> MusicChannels;
  float MusicVolume = 1.0f;
  bool FadeMusic = true;
  std::vector<std::filesystem::path> PlayList;
  int32_t TrackIndex = -1;
  std::string TrackCaption;
  bool MusicEnabled = true;
  std::vector<TFXChannel> Effects;
  bool EffectsEnabled = false;
  int OnlyEffect = -1;  // (tests) when set, every other effect is left out

 private:
  void StartTrack(std::unique_ptr<TMP3Channel> channel, const std::string& caption);
  void LoadEffect(const TlvSoundEffect& effect);
  void EffectGains();
  float HeardLevel(const TVector3& at) const;

  std::unique_ptr<TlvAudioDevice> Device;
  const TlvResources& Resources;
  TlvRandom& Random;
  std::string NoMusicText;
  std::function<void(const std::string&)> Tell;
  std::set<std::string> ToldFiles;  // bad music files already named on stderr
  int FailedInARow = 0;
  float MusicGain = 1.0f, EffectsGain = 1.0f;
  TVector3 Listener{};
};

}  // namespace glyphora
