/*
 * Models the bag as a tray of 120 places. Places and TilesInBox must agree: every occupied place
 * counts once, and a tile in the box records its place in Slot. PutTile, DrawTile,
 * TakeTileByLetter, RemoveTile and FlyIntoPlace keep that agreement. CollectAll, FillRack and
 * ReturnRacksOfIdlePlayers move tiles in bulk between the box and the board, racks and pile, with
 * no flights. The constructor shuffles SquareOrder, the order in which collecting visits board
 * squares.
 */
#include "scene/lvGLTileBox.h"

#include <cmath>

#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLTable.h"
#include "scene/lvGameScene.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

namespace {

constexpr TVector3 kRestPosition{0, -3, -20};

// A quarter-turn count about Y, with the tile flipped 180 degrees about Z so that it lies face
// down.
TVector3 FaceDown(int quarter) { return {0, static_cast<float>(quarter * 90), 180}; }

}  // namespace

TGLTileBox::TGLTileBox(TlvGameScene& scene) : Scene(scene) {
  SetPosition(kRestPosition);
  SetSpeed(0.5f);
  // Shuffles with 225 swaps of two distinct random squares. A draw that picks the same square
  // twice is repeated and not counted.
  for (int i = 0; i < 225; ++i) SquareOrder[i] = i;
  for (int n = 0; n < 225;) {
    const int a = Scene.Below(225), b = Scene.Below(225);
    if (a == b) continue;
    std::swap(SquareOrder[a], SquareOrder[b]);
    ++n;
  }
  // When the box's own flight ends, the place it was heading for becomes where it is.
  OnMoveEnd = [this](TGLItemBase&) { AtPosition = GoingTo; };
}

TGLTileBox::~TGLTileBox() = default;

TVector3 TGLTileBox::PlacePosition(int place) {
  // Places run row by row, 8 to a row. Example: place 17 is row 2, column 1, giving X
  // (1-4)*1.025+0.5 = -2.575, Y 0.225 and Z (2-7.5)*1.025+0.5 = -5.1375.
  const int row = place / kColumns, column = place % kColumns;
  return {(column - 4) * 1.025f + 0.5f, 0.225f, (row - 7.5f) * 1.025f + 0.5f};
}

TVector3 TGLTileBox::SlotOrigin(int place) const {
  return FrameToScene(Position, Rotation.Y, PlacePosition(place));
}

// False when no tile set exists.
bool TGLTileBox::IsFull() const { return Scene.Tiles && TilesInBox == Scene.Tiles->Count(); }

// Draws random places until it finds an empty one. At least one place must be empty, or the loop
// does not end.
int TGLTileBox::RandomEmptyPlace() {
  for (;;) {
    const int p = Scene.Below(kPlaces);
    if (!Places[p]) return p;
  }
}

void TGLTileBox::PutTile(TTile* tile) {
  // A null tile or a full tray leaves the tile where it is.
  if (!tile || TilesInBox >= kPlaces) return;
  if (tile->Owner && tile->Owner != this) tile->Owner->RemoveTile(tile);
  const int place = RandomEmptyPlace();
  tile->SetOwner(this);
  tile->SetPosition(ZeroVector);
  tile->SetRotation(FaceDown(Scene.Below(4)));
  // A blank's assigned letter is cleared, so it comes out of the box unassigned.
  if (tile->IsBlank()) tile->Shared->SetLetter("");
  tile->Concealed = false;
  tile->FadeCounter = 0;
  tile->Hidden = false;
  tile->Lifted = false;
  tile->Moving = false;
  tile->Animate = true;
  tile->OnMoveEnd = nullptr;
  tile->State = tsInBox;
  tile->Slot = place;
  Places[place] = tile;
  ++TilesInBox;
}

TTile* TGLTileBox::DrawTile() {
  // The loop ends only because TilesInBox > 0 means some place is occupied, as long as the count
  // matches Places.
  if (TilesInBox <= 0) return nullptr;
  for (;;) {
    const int p = Scene.Below(kPlaces);
    if (TTile* tile = Places[p]) {
      Places[p] = nullptr;
      --TilesInBox;
      return tile;
    }
  }
}

TTile* TGLTileBox::TakeTileByLetter(const std::string& letter) {
  if (TilesInBox < 1) return nullptr;
  for (int p = 0; p < kPlaces; ++p) {
    TTile* tile = Places[p];
    // The first match in place order wins. An empty letter matches only a blank whose letter is
    // empty.
    if (!tile || tile->Letter() != letter) continue;
    if (letter.empty() && !tile->IsBlank()) continue;
    Places[p] = nullptr;
    --TilesInBox;
    return tile;
  }
  return nullptr;
}

void TGLTileBox::NewTileSet() {
  // The old set is reset and the tray emptied before the new set is made, so no stale pointer
  // stays in Places.
  if (Scene.Tiles) Scene.Tiles->ResetAll();
  Places.fill(nullptr);
  TilesInBox = 0;
  if (Scene.RenewTiles) Scene.RenewTiles();
  if (!Scene.Tiles) return;
  for (int i = 0; i < Scene.Tiles->Count(); ++i) PutTile(Scene.Tiles->TileAt(i));
}

void TGLTileBox::CollectAll() {
  if (Scene.Board) {
    for (int square = 0; square < 225; ++square) {
      if (TTile* tile = Scene.Board->Tiles[square]) {
        Scene.Board->Tiles[square] = nullptr;
        PutTile(tile);
      }
    }
    // Collecting all at once also clears the board's letters, which tile-by-tile collecting leaves
    // alone.
    Scene.Board->Board.ClearLetters();
  }
  if (Scene.Players)
    for (int seat = 1; seat <= 4; ++seat) {
      TGLRack& rack = Scene.Players->PlayerAt(seat).Rack;
      // Each of the 7 slots of every seat goes in, and PutTile ignores empty slots.
      for (int s = 0; s < 7; ++s) PutTile(rack.TakeSlot(s));
    }
  if (Scene.Table)
    while (TTile* tile = Scene.Table->TakeFirst()) PutTile(tile);
}

void TGLTileBox::FillRack(TGLRack& rack) {
  // Only empty slots are filled. Once the box runs dry the remaining slots stay empty.
  for (int s = 0; s < 7; ++s) {
    if (rack.TileInSlot(s)) continue;
    TTile* tile = DrawTile();
    if (!tile) continue;
    rack.PutInSlot(s, tile);
    tile->SetConcealed(rack.Player.IsConcealed());
  }
}

void TGLTileBox::ReturnRacksOfIdlePlayers() {
  if (!Scene.Players) return;
  for (int seat = 1; seat <= 4; ++seat) {
    TGLPlayer& player = Scene.Players->PlayerAt(seat);
    // Only seats not in play give their tiles back.
    if (player.Playing) continue;
    for (int s = 0; s < 7; ++s) PutTile(player.Rack.TakeSlot(s));
  }
}

void TGLTileBox::RemoveTile(TTile* tile) {
  // A tile not recorded at its own Slot is ignored, so removing a tile twice decrements the count
  // only once.
  if (!tile || tile->Slot < 0 || tile->Slot >= kPlaces || Places[tile->Slot] != tile) return;
  Places[tile->Slot] = nullptr;
  --TilesInBox;
}

void TGLTileBox::AcceptTile(TTile*& tile) {
  if (!tile) return;
  tile->Hidden = false;
  // A moving tile arcs into its place and turns face down on the way. A still one is set there at
  // once.
  if (tile->Moving) {
    tile->SetArcPath(false, 1.0f + Scene.Below(10), 6);
    tile->StartPath(false);
    tile->TurnTo(FaceDown(Scene.Below(4)), false);
  } else {
    tile->SetPosition(ZeroVector);
    tile->SetRotation(FaceDown(Scene.Below(4)));
  }
}

// Runs when a tile's flight into the box ends. While the box shakes, it adds a collision sound.
void TGLTileBox::Arrive(TTile& tile) {
  if (tile.IsBlank()) tile.Shared->SetLetter("");
  tile.State = tsInBox;
  const TVector3 at = tile.ScenePosition();
  Scene.Sound("TileInBox", at);
  if (Shaking) Scene.Sound("TileCollide", at);
}

// The place is reserved and counted at launch, so other tiles cannot take it while this one is
// still flying.
void TGLTileBox::FlyIntoPlace(TTile& tile, int place, float firstHeight) {
  tile.SetOwner(this);
  tile.Slot = place;
  tile.Hidden = false;
  tile.Animate = true;
  Places[place] = &tile;
  ++TilesInBox;
  tile.SetSpeed(0.25f);
  tile.SetArcPath(false, firstHeight, 6);
  tile.OnMoveEnd = [this](TGLItemBase& item) { Arrive(static_cast<TTile&>(item)); };
  tile.StartPath(false);
  tile.TurnTo(FaceDown(Scene.Below(4)), false);
}

}  // namespace glyphora
