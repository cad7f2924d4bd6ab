/*
 * Builds and owns the table's scene objects, their display lists and textures, and wires each
 * object into Scene by raw pointer so the objects reach one another through TlvGameScene while
 * this class keeps ownership through unique_ptr. The Create* steps each make one object plus its
 * drawing resources, and later steps use what earlier ones made: LinkEngine needs the board, and
 * CreateArrow gives Scene the SurfaceHeight hook. RenewTiles replaces the whole tile set on
 * request, and PaintFace draws each shared face through the language's display text. The
 * destructor deletes only the GL names that were actually generated, since unmade ones stay 0.
 */
#include "scene/lvTableScene.h"

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "lexicon/lvRandom.h"
#include "platform/lvFontRenderer.h"
#include "render/lv3DObjectLoader.h"
#include "render/lvGLTextures.h"
#include "render/lvGLTwoLayers.h"
#include "scene/lvBoardDesigner.h"
#include "scene/lvCellTextures.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBlankEntry.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvRackPlate.h"
#include "scene/lvSceneLists.h"
#include "scene/lvTileFace.h"

namespace glyphora {


TlvTableScene::TlvTableScene(TlvRandom& random, TlvLanguageManager& language, TlvVexletEngine& engine,
                             const TlvResources& resources, const TlvTextures& textures, Tlv3DObjectLoader& loader,
                             TlvFontRenderer& fonts)
    : Scene(random, language), Language(language), Engine(engine), Resources(resources), Textures(textures),
      Loader(loader), Fonts(fonts) {
  // The engine pointer is set here so scene objects can reach the word engine from the start; the
  // other Scene pointers are filled in by the Create* steps.
  Scene.Engine = &engine;
  // Scene.Tiles is cleared before the old set is destroyed, so Scene never points at a freed set,
  // and it is set again only once the new set is fully wired.
  Scene.RenewTiles = [this] {
    Scene.Tiles = nullptr;
    Tiles.reset();
    Tiles = std::make_unique<TTiles>(Language, [this](TTileShared& s) { PaintFace(s); });
    // The body and pick lists are compiled on the first renewal only; every later tile set reuses
    // the same two lists.
    if (!TileBodyList) TileBodyList = BuildTileBodyList();
    if (!TilePickList) TilePickList = BuildTilePickList();
    Tiles->Common.BodyList = TileBodyList;
    Tiles->Common.PickList = TilePickList;
    Tiles->Common.PlainTexture = PlainTexture;
    Tiles->Common.HighlightTexture = Textures.Texture(TlvTextures::Chrome);
    Scene.Tiles = Tiles.get();
  };
}

TlvTableScene::~TlvTableScene() {
  if (Tiles) {
    // Taking the tiles apart paints nothing: a named blank losing its letter would
    // otherwise upload a new face while the program shuts down.
    Tiles->Painter = nullptr;
    Tiles->ResetAll();
    // Shared face textures are deleted after ResetAll, which runs with no painter, so nothing
    // uploads into a texture that is about to go.
    for (int i = 0; i < Tiles->SharedCount(); ++i)
      if (Tiles->SharedAt(i).Texture) glDeleteTextures(1, &Tiles->SharedAt(i).Texture);
  }
  BlankInput.reset();
  Arrow.reset();
  // The ten cell texture names exist only once CreateBoard has run, hence the flag instead of a
  // zero test.
  if (CellTexturesMade) glDeleteTextures(10, CellTextures.data());
  if (PlainTexture) glDeleteTextures(1, &PlainTexture);
  // Each list that was never built is still 0 and is skipped.
  for (GLuint list : {TrayList, TableList, ArrowList, TileBodyList, TilePickList})
    if (list) glDeleteLists(list, 1);
  for (TlvItemLists* lists : {&ButtonLists, &BoardLists}) DeleteLists(*lists);
  for (TlvItemLists& lists : RackLists) DeleteLists(lists);
  for (GLuint& texture : PlateTextures)
    if (texture) glDeleteTextures(1, &texture);
}

void TlvTableScene::CreateTable() {
  Table = std::make_unique<TGLTable>(Scene);
  Scene.Table = Table.get();
  TableList = BuildTableList(Textures);
  Table->DrawList = TableList;
}

void TlvTableScene::CreateBoard() {
  Board = std::make_unique<TGLBoard>(Scene);
  Scene.Board = Board.get();
  Designer = std::make_unique<TlvBoardDesigner>(*Board);
  Scene.Designer = Designer.get();
  // When the board asks for new lists, for example after its layout changes, they are rebuilt from
  // its current layout with the current cell textures.
  Board->OnBuildLists = [this](TGLBoard&) { BuildBoardLists(); };
  glGenTextures(10, CellTextures.data());
  CellTexturesMade = true;
  LoadCellTextures(Resources, Language.EditionCodeCurrent(), CellTextures);
  BuildBoardLists();
}

void TlvTableScene::BuildBoardLists() {
  if (!Board) return;
  // The previous lists are deleted first so a rebuild does not leak them; BoardLists and the
  // board's own list fields hold the same names.
  DeleteLists(BoardLists);
  BoardLists.Draw = Board->DrawList =
      BuildBoardDrawList(Board->Layout.Values(), CellTextures, Textures.Texture(TlvTextures::ShinyBlack));
  BoardLists.Pick = Board->PickList = BuildBoardPickList(Board->Layout.Values());
}

void TlvTableScene::CreatePlayers(const std::string& playerText) {
  Players = std::make_unique<TGLPlayers>(Scene, Engine, playerText);
  Scene.Players = Players.get();
  ClockFont = LoadBitmapResource(Resources, "ClockFont");
  ButtonLists = BuildButtonLists(Loader, Textures);
  glGenTextures(4, PlateTextures.data());
  // Seats are numbered 1 to 4 and use array index seat - 1, so seat 3 takes PlateTextures[2] and
  // RackLists[2].
  for (int seat = 1; seat <= 4; ++seat) {
    TGLRack& rack = Players->PlayerAt(seat).Rack;
    rack.PlateTexture = PlateTextures[seat - 1];
    rack.Plate = BlankRackPlate();
    rack.PaintName = [this](TlvBitmap& plate, const std::string& name, int score) {
      DrawNamePlate(plate, Fonts, name, score);
    };
    rack.PaintClock = [this](TlvBitmap& plate, const std::string& text) { DrawClock(plate, ClockFont, text); };
    rack.PaintButtons = [](TlvBitmap& plate, bool active) { DrawButtonPlates(plate, active); };
    // Any repaint of the name, clock or buttons on the plate bitmap is uploaded to that seat's own
    // plate texture.
    rack.OnPlateChanged = [](TGLRack& r) { UploadTexture(r.Plate, r.PlateTexture, false, false); };
    DrawButtonPlates(rack.Plate, false);
    rack.SetName(Players->PlayerAt(seat).Name);
    RackLists[seat - 1] = BuildRackLists(Loader, Textures, rack.PlateTexture);
    rack.DrawList = RackLists[seat - 1].Draw;
    rack.PickList = RackLists[seat - 1].Pick;
    // All three buttons share one pair of lists and differ only in texture: button i uses
    // RackButtons + i when hot and RackButtons + 3 + i when plain, so button 1 uses 1 and 4.
    for (int i = 0; i < 3; ++i) {
      TGLButton& b = *rack.Buttons[i];
      b.DrawList = ButtonLists.Draw;
      b.PickList = ButtonLists.Pick;
      b.HotTexture = Textures.Texture(TlvTextures::RackButtons + i);
      b.PlainTexture = Textures.Texture(TlvTextures::RackButtons + 3 + i);
    }
  }
}

void TlvTableScene::CreateTileBox() {
  Box = std::make_unique<TGLTileBox>(Scene);
  Scene.Box = Box.get();
  TrayList = BuildTrayList(Textures);
  Box->BoxList = TrayList;
}

void TlvTableScene::CreateTiles() {
  // The plain face is uploaded once and then passed to every tile set by RenewTiles.
  if (!PlainTexture) {
    glGenTextures(1, &PlainTexture);
    UploadMipmapped(PlainTileFace(), PlainTexture);
  }
  Box->NewTileSet();
}

void TlvTableScene::PaintFace(TTileShared& shared) {
  if (!shared.Texture) glGenTextures(1, &shared.Texture);
  std::string text;
  // A code of 0 leaves the text empty, and DrawTileFace then returns the plain face; '?' is drawn
  // as itself rather than going through the language's mapping.
  if (uint8_t code = shared.Code()) {
    if (code == '?') text = "?";
    else text = Language.DisplayToUtf8(Language.CodeToDisplay(Looks.Uppercase ? code : LowCaseLetter(code)));
  }
  TlvTileFaceStyle style;
  style.TileFont = Looks.TileFont;
  style.Uppercase = Looks.Uppercase;
  // The value is passed as 0 for a blank or an empty text, so such faces show no figure.
  UploadMipmapped(DrawTileFace(Fonts, style, text, text.empty() || shared.IsBlank ? 0 : shared.Value, shared.IsBlank),
                  shared.Texture);
}

void TlvTableScene::CreateArrow(TGLCamera& camera) {
  Arrow = std::make_unique<TGLArrow>(Scene, camera, InputHub);
  Scene.Arrow = Arrow.get();
  Scene.SurfaceHeight = [this](const TVector3& at, float w, float d) { return Arrow->SurfaceHeight(at, w, d); };
  Arrow->DrawPickables = [this] { DrawPickables(); };
  Loader.LoadFromResource("3DArrow");
  ArrowList = glGenLists(1);
  // The arrow model is compiled between push and pop of the attributes it changes, so calling the
  // list leaves lighting, colour, depth and texture state as it found them.
  glNewList(ArrowList, GL_COMPILE);
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  BeginTwoReflections(Textures.Texture(TlvTextures::GoldMetal), Textures.Texture(TlvTextures::Environment),
                      250.0f / 255);
  Loader.SendAll();
  EndTwoLayers();
  glPopAttrib();
  glEndList();
  // The loader is cleared after compiling because the list now holds the geometry.
  Loader.Clear();
  Arrow->DrawList = ArrowList;
}

void TlvTableScene::CreateStateEngine() {
  State = std::make_unique<TGLStateEngine>(Scene);
  Scene.State = State.get();
}

void TlvTableScene::CreateBlankEntry() {
  BlankEntry = std::make_unique<TGLBlankEntry>(Language);
  Scene.BlankEntry = BlankEntry.get();
  BlankInput = std::make_unique<TlvInputInterface>(InputHub);
  BlankInput->OnKeyDown = [this](int& key, unsigned shift) {
    // Setting key to 0 marks the key as consumed when the blank entry used it.
    if (BlankEntry->KeyDown(key, shift)) key = 0;
  };
  BlankInput->OnKeyUp = [this](int& key, unsigned shift) { BlankEntry->KeyUp(key, shift); };
  BlankInput->OnKeyPress = [this](std::string& text) { BlankEntry->Character(text); };
  BlankInput->OnMouseUp = [this](int button, unsigned, int, int) { BlankEntry->MouseUp(button); };
  BlankInput->OnMouseWheel = [this](unsigned, int delta, bool& handled) {
    BlankEntry->Wheel(delta);
    handled = true;
  };
  // Input goes either to the blank entry or to the arrow, never to both: enabling one disables the
  // other.
  BlankEntry->OnActiveChange = [this](bool active) {
    BlankInput->SetEnabled(active);
    if (Arrow) Arrow->SetEnabled(!active);
  };
}

void TlvTableScene::LinkEngine() {
  // Board must already exist, so this runs after CreateBoard.
  Engine.Board = &Board->Board;
  Board->Board.NoGoChar = Engine.GameLine.LexNoGo;
}

void TlvTableScene::ApplyEdition() {
  // Cell pictures are reloaded into the same ten names, then the board lists are rebuilt to use
  // them.
  if (CellTexturesMade) LoadCellTextures(Resources, Language.EditionCodeCurrent(), CellTextures);
  BuildBoardLists();
  if (Box) Box->NewTileSet();
}

void TlvTableScene::BeginFrame() {
  if (Tiles) Tiles->Common.MovingCount = 0;
}

void TlvTableScene::DrawTable() {
  if (Table) Table->Draw(false);
}

void TlvTableScene::DrawBoard() {
  if (Board) Board->Draw(false);
}

void TlvTableScene::DrawRacks() {
  if (Players) Players->DrawRacks(false);
}

void TlvTableScene::DrawTileBox() {
  if (Box) Box->Draw();
}

void TlvTableScene::DrawArrow() {
  if (Arrow) Arrow->Draw();
}

void TlvTableScene::Tick() {
  if (State) State->Tick();
}

// The pick pass runs in a fixed order: table, board, the window's items before the racks, the
// racks, then the window's items after them.
void TlvTableScene::DrawPickables() {
  if (Table) Table->Draw(true);
  if (Board) Board->Draw(true);
  if (DrawPickablesBeforeRacks) DrawPickablesBeforeRacks();
  if (Players) Players->DrawRacks(true);
  if (DrawPickablesAfterRacks) DrawPickablesAfterRacks();
}

}  // namespace glyphora
