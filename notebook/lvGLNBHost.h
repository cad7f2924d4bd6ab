#pragma once
// What the notebook's pages act on, filled in by the main window as it creates the
// program's objects (tests fill in what they use; anything may be missing, and a page
// then leaves that part out). The render thread comes after the notebook in start-up,
// so pages read Thread when they update, never when they are made.

#include <filesystem>

#include <functional>
#include <string>

#include "render/lvGLVector.h"
#include "platform/lvDataFolders.h"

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
  // The dictionaries by title (line 2 of the file, as stored there): the edition of the
  // listed one with that title (0 when none is), the current one's title, and making
  // the one with that title current, its edition and tile set with it (empty when done,
  // else why not, and then nothing changed).
  std::function<int(const std::string& title)> DictionaryEdition;
  std::function<std::string()> CurrentDictionaryTitle;
  std::function<std::string(const std::string& title)> SelectDictionaryByTitle;
  // Where "Saved Games" and "Saved Boards" are read and written.
  TlvDataFolders Folders;
  // The original layout back on the board: Default.brd beside the program, else the
  // built-in one.
  std::function<void()> RestoreLayout;
  // (tests) Runs between the pieces of a slot file being written (--save-pace).
  std::function<void()> BetweenSavePieces;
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
