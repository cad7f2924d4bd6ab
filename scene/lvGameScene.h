#pragma once
// What the objects of the table share: the options they read, the one random source,
// the language, the sound hook and references to each other. The main window owns the
// objects and fills the references in as it creates them; tests fill in what they use.
//
// Scene frames: the board, racks and tile box turn only about the vertical axis, so a
// frame is an origin and a yaw in degrees (see lvSceneFrame.h).

#include <functional>
#include <string>

#include "render/lvGLVector.h"

namespace glyphora {

class TlvLanguageManager;
class TlvRandom;
class TlvVexletEngine;
class TTiles;
class TGLBoard;
class TGLTileBox;
class TGLTable;
class TGLPlayers;
class TGLStateEngine;
class TGLArrow;
class TGLBlankEntry;
class TlvBoardDesigner;

struct TlvSceneOptions {
  bool UseTileBox = true;     // "Use tilebox": the box takes part in dealing
  bool BoxDuringGame = true;  // "- during game": the box also refills and takes exchanges back
  bool TrackPlayers = false;  // "Track players": the view follows computer seats too
  bool DisplayTime = true;    // "Display time": the rack clocks
};

struct TlvGameScene {
  TlvGameScene(TlvRandom& random, const TlvLanguageManager& language) : Random(random), Language(language) {}

  TlvRandom& Random;
  const TlvLanguageManager& Language;
  TlvSceneOptions Options;

  TTiles* Tiles = nullptr;
  TGLBoard* Board = nullptr;
  TGLTileBox* Box = nullptr;
  TGLTable* Table = nullptr;
  TGLPlayers* Players = nullptr;
  TGLStateEngine* State = nullptr;
  TGLArrow* Arrow = nullptr;            // none in tests without a window
  TGLBlankEntry* BlankEntry = nullptr;  // none in tests without a window
  TlvBoardDesigner* Designer = nullptr;  // the layout designer's pointer input
  TlvVexletEngine* Engine = nullptr;

  bool IntroRunning = false;
  // Resets and frees the tile set and makes the one of the current edition (Tiles).
  std::function<void()> RenewTiles;
  // The notebook and the book (later parts) tell the state machine whether they are out
  // of the way; until they exist they always are.
  std::function<bool()> NotebookOutOfTheWay;
  std::function<bool()> BookOutOfTheWay;
  // Brings the notebook up at its main menu at the end of a game (later part).
  std::function<void()> ShowMainMenu;
  // A short message over the scene, one or more lines (a refused move's reason, the end
  // of a game); it fades after a few seconds or at the next press of a key or button.
  std::function<void(const std::string& utf8)> ShowMessage;
  // A word the dictionary lacks (the book opens at it once it exists).
  std::function<void(const std::string& wordUtf8)> OnMissingWord;
  // A person's hint button: the rack's letters (lower-case codes, "?" a blank).
  std::function<void(const std::string& rack)> OnHint;
  // Sound effects at a scene position: "TileOnBoard", "TileInRack", "TileInBox",
  // "TileCollide", "TileOnTable", "ButtonClick", "BoardDown".
  std::function<void(const char* effect, const TVector3& at)> PlaySound;
  // The surface height under a rectangle (the pointer's probe); 0 without a pointer.
  std::function<float(const TVector3& at, float width, float depth)> SurfaceHeight;

  void Sound(const char* effect, const TVector3& at) const {
    if (PlaySound) PlaySound(effect, at);
  }
  int Below(int n) const;  // Random.Below(n)
};

}  // namespace glyphora
