#pragma once
// Everything on the table for one window: the game objects of the scene, their looks
// (display lists, face and plate textures), the pointer's hooks and the per-frame work.
// The main window creates it at start-up and calls its Create* steps in the binding
// order, then its Draw* steps in the frame order and Tick after the frame.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <GL/gl.h>

#include "platform/lvBitmap.h"
#include "scene/lvGameScene.h"
#include "scene/lvInputInterface.h"
#include "scene/lvSceneLists.h"

namespace glyphora {

class TlvLanguageManager;
class TlvRandom;
class TlvResources;
class TlvTextures;
class Tlv3DObjectLoader;
class TlvFontRenderer;
class TlvVexletEngine;
class TGLCamera;
class TTiles;
class TTileShared;
class TGLBoard;
class TGLTable;
class TGLPlayers;
class TGLTileBox;
class TGLStateEngine;
class TGLArrow;
class TGLBlankEntry;
class TlvBoardDesigner;

struct TlvTableLooks {
  std::string TileFont = "Arial";
  bool Uppercase = true;
};

class TlvTableScene {
 public:
  TlvTableScene(TlvRandom& random, TlvLanguageManager& language, TlvVexletEngine& engine, const TlvResources& resources,
                const TlvTextures& textures, Tlv3DObjectLoader& loader, TlvFontRenderer& fonts);
  ~TlvTableScene();
  TlvTableScene(const TlvTableScene&) = delete;
  TlvTableScene& operator=(const TlvTableScene&) = delete;

  // Start-up steps, in this order.
  void CreateTable();
  void CreateBoard();
  void CreatePlayers(const std::string& playerText);
  void CreateTileBox();
  void CreateTiles();  // the set of the language's current edition, all in the box
  void CreateArrow(TGLCamera& camera);
  void CreateStateEngine();
  void CreateBlankEntry();
  // The word engine works on the scene board from now on.
  void LinkEngine();
  // After the edition changed: cell pictures, board drawing and a new tile set.
  void ApplyEdition();

  // Frame steps.
  void BeginFrame();  // clears the count of moving tiles
  void DrawTable();
  void DrawBoard();
  void DrawRacks();
  void DrawTileBox();
  void DrawArrow();
  void Tick();
  // The pickable scene for the pointer is table, board, book, notebook, pencil, racks
  // and watch; the window draws its own items through these hooks.
  std::function<void()> DrawPickablesBeforeRacks;
  std::function<void()> DrawPickablesAfterRacks;

  TlvGameScene Scene;
  TlvTableLooks Looks;
  TlvInputHub InputHub;
  std::unique_ptr<TTiles> Tiles;
  std::unique_ptr<TGLBoard> Board;
  std::unique_ptr<TlvBoardDesigner> Designer;
  std::unique_ptr<TGLTable> Table;
  std::unique_ptr<TGLPlayers> Players;
  std::unique_ptr<TGLTileBox> Box;
  std::unique_ptr<TGLStateEngine> State;
  std::unique_ptr<TGLArrow> Arrow;
  std::unique_ptr<TGLBlankEntry> BlankEntry;
  std::unique_ptr<TlvInputInterface> BlankInput;

 private:
  void PaintFace(TTileShared& shared);
  void BuildBoardLists();
  void DrawPickables();

  TlvLanguageManager& Language;
  TlvVexletEngine& Engine;
  const TlvResources& Resources;
  const TlvTextures& Textures;
  Tlv3DObjectLoader& Loader;
  TlvFontRenderer& Fonts;
  std::array<GLuint, 10> CellTextures{};
  GLuint PlainTexture = 0;
  GLuint TrayList = 0;
  GLuint TableList = 0;
  TlvItemLists ButtonLists;
  TlvItemLists BoardLists;
  GLuint ArrowList = 0;
  GLuint TileBodyList = 0, TilePickList = 0;
  std::array<GLuint, 4> PlateTextures{};
  std::array<TlvItemLists, 4> RackLists{};
  TlvBitmap ClockFont{1, 1, 24};
  bool CellTexturesMade = false;
};

}  // namespace glyphora
