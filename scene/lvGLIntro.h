#pragma once
// The opening sequence: a logo scene with its own music (the tunnel, the turning logo,
// the title and maker lines), then the table assembling itself from the sky - tile box,
// notebook, book, pencil, watch, racks and the tiles of a finished demonstration game
// flying to their places - before the game takes over. A script keyed by frame number:
//
//   10 logo appears, fade in     20 "Logo" music        380 fade out
//   510 the table: the demonstration game on the board, everything in flight, fade in
//       (with "Show intro" off: everything at rest, fade in, the play list starts)
//   520 "Intro" music, the play list loaded
//   1000, 2000, 3000, 4000: the tile box's next flights and the camera's next places; each
//       arrival of the box jumps the count to the next thousand
//   4020 the camera to the first seat's view; its arrival (or frame 5100) ends it all.

#include <functional>
#include <memory>
#include <string>

#include "lexicon/lvRandom.h"
#include "platform/lvFontRenderer.h"
#include "render/lv3DObjectLoader.h"
#include "render/lvGL2DLabel.h"
#include "render/lvGLCamera.h"
#include "render/lvGLFade.h"
#include "render/lvGLLogo.h"
#include "render/lvGLTunnelBackground.h"

namespace glyphora {

class TGLBoard;
class TGLTileBox;
class TGLPlayers;
class TGLRack;
class TGLArrow;
class TGLPencil;
struct TlvGameScene;

// A finished game for the board: 225 letters (row by row, 0 empty, upper-case code a
// tile, lower-case a blank) and the letters left over ("?" a blank).
struct TlvDemoGame {
  std::string Letters;
  std::string Rack;
};

// What the introduction moves and calls; the main window fills it in.
struct TlvIntroHost {
  TlvGameScene* Scene = nullptr;  // board, tile box, players, tiles, arrow
  TGLCamera* Camera = nullptr;
  TGLFade* Fade = nullptr;
  TGLItemBase* Notebook = nullptr;
  TGLItemBase* Book = nullptr;
  TGLPencil* Pencil = nullptr;
  TGLItemBase* Watch = nullptr;
  bool OpenNotebookAtEnd = true;  // "Intro open notebook"
  std::string TitleText;          // "Glyphora 3D v..."
  std::string MakerText;

  std::function<bool()> ShowIntro;  // the "Show introduction" option
  std::function<void()> OpenNotebook;
  // The demonstration game: started when the introduction starts, taken at frame 510.
  std::function<void()> StartDemoGame;
  std::function<TlvDemoGame()> TakeDemoGame;
  // Sound.
  std::function<void(bool)> SetMusicEnabled;
  std::function<void()> FadeOutMusic;
  std::function<void(bool)> SetEffectsEnabled;
  std::function<void(const std::string& name)> PlayMusic;  // a music resource, on its own
  std::function<void()> LoadPlayList;                      // the Music folder
  std::function<void()> PlayFirstTrack;
};

class TGLIntro {
 public:
  TGLIntro(TlvIntroHost host, TlvRandom& random, const TlvResources& resources, Tlv3DObjectLoader& loader,
           TlvFontRenderer& fonts);
  ~TGLIntro();
  TGLIntro(const TGLIntro&) = delete;
  TGLIntro& operator=(const TGLIntro&) = delete;

  void Restart();
  // The frame whose step hands over from the logo scene to the table.
  static constexpr int kTableFrame = 510;

  // One frame (after the camera is applied): the logo scene while Phase < 3 (not in the
  // frame that hands over), then the script's step for this frame number.
  void Update();
  // The script's step for this frame, without drawing (tests step it alone).
  void Act();

  bool Running = false;
  int Phase = 0;
  int FrameCount = 0;
  int TileBoxSteps = 0;
  std::unique_ptr<TGLTunnel> Tunnel;
  std::unique_ptr<TGLLogo> Logo;
  std::unique_ptr<TlvGL2DLabel> TitleLabel;
  std::unique_ptr<TlvGL2DLabel> MakerLabel;
  bool OpenNotebookAtEnd = true;

 private:
  void DrawLogoScene();
  void AssembleTable();
  void TileBoxArrived();
  void DropRackTiles(TGLRack& rack);
  void CameraArrived();
  void Skip();
  void FadeDone();
  void End();
  void FreeObjects();
  TVector3 RingPoint(float height, float radius);
  int Random(int n) { return Rng.Below(n); }

  void GiveBackTileBox();

  TlvIntroHost Host;
  TGLItemBase::TEvent BoxMoveEnd;  // the tile box's own handler, while the script uses it
  TlvRandom& Rng;
  const TlvResources& Resources;
  Tlv3DObjectLoader& Loader;
  TlvFontRenderer& Fonts;
};

}  // namespace glyphora
