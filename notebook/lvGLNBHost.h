#pragma once
// What the notebook's pages act on, filled in by the main window as it creates the
// program's objects (tests fill in what they use; anything may be missing, and a page
// then leaves that part out). The render thread comes after the notebook in start-up,
// so pages read Thread when they update, never when they are made.

#include <functional>
#include <string>

#include "render/lvGLVector.h"

namespace glyphora {

struct TlvGameScene;
class TGLPlayers;
class TGLCamera;
class TGLArrow;
class TGLWatch;
class TGLThread;
class TlvVideoModeManager;

struct TlvNotebookHost {
  TlvGameScene* Scene = nullptr;
  TGLPlayers* Players = nullptr;
  TGLCamera* Camera = nullptr;
  TGLArrow* Arrow = nullptr;
  TGLWatch* Watch = nullptr;
  TGLThread* Thread = nullptr;
  TlvVideoModeManager* Video = nullptr;

  // The tiles' letters in that font and case, drawn again at once.
  std::function<void(const std::string& font, bool uppercase)> SetTileLooks;
  // Scene items' flight paths drawn (developer option).
  std::function<void(bool show)> ShowPaths;
  // The chosen dictionary becomes the game's (before a new game).
  std::function<void()> SelectDictionary;
  // The orderly exit of the program.
  std::function<void()> ExitProgram;
  // The OpenGL strings, for the system page: vendor, renderer, version.
  std::function<std::string(int which)> GLString;

  // Sound (none until the sound system exists): available, volumes 0..10000, tracks.
  bool SoundAvailable = false;
  std::function<void(int volume)> SetMusicVolume;
  std::function<void(int volume)> SetEffectsVolume;
  std::function<bool()> IsMusicPlaying;
  // Plays a music resource ("Intro"), then goes on with the play list.
  std::function<void(const std::string& name)> PlayResource;
  // Effect 1 is "TileOnBoard"; at a scene position.
  std::function<void(int effect, const TVector3& at)> PlayEffect;
  // The play list: its length, the track playing (0-based), its file, and a change.
  std::function<int()> TrackCount;
  std::function<int()> TrackIndex;
  std::function<std::string()> TrackCaption;  // e.g. "Music/Evening Tide.mp3"
  std::function<void(int index)> PlayTrack;
};

}  // namespace glyphora
