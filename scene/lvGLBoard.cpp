/*
 * Places tiles on the board's squares and takes them off again, and converts between scene points,
 * the board's frame and its squares. A tile on a square is owned by the board, holds that square
 * in Slot and sits in Tiles[Slot]. PlaceTileAnimated and DropTile end with SetSquareTile, which
 * sets all three. Square reports a visible tile placed this turn ahead of the letter Board records
 * for that square.
 */
#include "scene/lvGLBoard.h"

#include <cmath>

#include "engine/lvLanguageManager.h"
#include "scene/lvGLPlayer.h"
#include "scene/lvGLRack.h"
#include "scene/lvGameScene.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

// The change handler is attached only after the first read, so that read cannot reach RebuildLists
// through it. Each end of the board's own move plays "BoardDown".
TGLBoard::TGLBoard(TlvGameScene& scene) : Layout(Board), Scene(scene) {
  SetPosition({0, 0, -20});
  SetSpeed(3.0f);
  Layout.ReadLayout(std::string_view(reinterpret_cast<const char*>(StandardLayout().data()), kBoardSquares));
  Layout.OnLayoutChange = [this] { RebuildLists(); };
  OnMoveEnd = [this](TGLItemBase&) { Scene.Sound("BoardDown", Position); };
}

TGLBoard::~TGLBoard() = default;

TVector3 TGLBoard::SquarePosition(int square) {
  // Square 0 gives (-7, 0.425, -7), square 112 (row 7, column 7) the centre (0, 0.425, 0), and
  // square 224 gives (7, 0.425, 7).
  return {static_cast<float>(square % kBoardSize - 7), 0.425f, static_cast<float>(square / kBoardSize - 7)};
}

TVector3 TGLBoard::SlotOrigin(int square) const { return FrameToScene(Position, Rotation.Y, SquarePosition(square)); }

int TGLBoard::SquareAt(const TVector3& scene) const {
  const TVector3 local = SceneToFrame(Position, Rotation.Y, scene);
  // Example: the local point (0.4, y, -6.6) gives row lrint(0.4) = 0 and column lrint(7.4) = 7, so
  // square 7.
  const long row = std::lrint(local.Z + 7.0f), col = std::lrint(local.X + 7.0f);
  if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize) return -1;
  return static_cast<int>(row * kBoardSize + col);
}

namespace {
constexpr float kSideYaw[4] = {0, -90, 180, 90};
}  // namespace

void TGLBoard::SetOrientation(int side) {
  // Asking for the side already faced is ignored, so a repeated call does not restart the turn.
  if (side == Orientation || side < 1 || side > 4) return;
  Orientation = side;
  TurnTo({0, kSideYaw[side - 1], 0}, false);
}

void TGLBoard::FaceSideAtOnce(int side) {
  if (side < 1 || side > 4) return;
  Orientation = side;
  SetRotation({0, kSideYaw[side - 1], 0});
  // Drops any height StepLift left from a turn, since no turn follows to set the board down.
  Position.Y = 0;
}

void TGLBoard::SetSquareTile(int row, int col, TTile* tile) {
  const int square = row * kBoardSize + col;
  Tiles[square] = tile;
  if (!tile) return;
  tile->SetOwner(this);
  if (tile->TurnFramesLeft == 0) tile->SetRotation(ZeroVector);
  tile->Slot = square;
  // Replaces the tile's move-end handler, so every later flight that ends here sounds
  // "TileOnBoard" at this square.
  tile->OnMoveEnd = [this, square](TGLItemBase&) { Scene.Sound("TileOnBoard", SlotOrigin(square)); };
}

void TGLBoard::PlaceTileAnimated(int row, int col, TTile* tile) {
  if (!tile) return;
  const int square = row * kBoardSize + col;
  // A hidden or ownerless tile already holds scene coordinates. Any other tile's position and yaw
  // are in its owner's frame and are converted first.
  const bool scene = tile->Hidden || !tile->Owner;
  const TVector3 from = scene ? tile->Position : tile->ScenePosition();
  const float fromYaw = scene ? 0 : tile->Owner->FrameYaw();
  tile->SetConcealed(false);
  tile->Slot = square;
  tile->Hidden = false;
  tile->Animate = true;
  tile->SetPosition(SceneToSlot(square, from));
  tile->SetRotation(ReframeRotation(tile->Rotation, fromYaw, FrameYaw()));
  tile->SetArcPath(false, 3.0f + Scene.Below(3), 3.0f + Scene.Below(3));
  tile->SetOwner(this);
  tile->SetSpeed(Scene.IntroRunning ? 0.5f : 0.25f);
  tile->StartPath(false);
  tile->TurnTo(ZeroVector, false);
  tile->State = tsCommitted;
  SetSquareTile(row, col, tile);
}

bool TGLBoard::AcceptsDrop(const TTile& tile) const {
  if (auto* rack = dynamic_cast<const TGLRack*>(tile.Owner)) return rack->Player.IsTurn;
  return true;
}

int TGLBoard::DropTarget(const TTile& tile) const {
  if (!AcceptsDrop(tile)) return -1;
  const int square = SquareAt(tile.Position);
  // This is the same test DropTile makes, so the glow drawn from it marks where a release will
  // land.
  if (square < 0 || Tiles[square] || Board.GetPremium(square / kBoardSize, square % kBoardSize) == '#') return -1;
  return square;
}

void TGLBoard::DropTile(TTile* tile) {
  if (!tile) return;
  const int square = SquareAt(tile->Position);
  if (square < 0 || Tiles[square] || Board.GetPremium(square / kBoardSize, square % kBoardSize) == '#') {
    if (tile->Owner) tile->Owner->AcceptTile(tile);
    return;
  }
  tile->SetRotation(ZeroVector);
  tile->SetPosition(SceneToSlot(square, tile->Position));
  tile->SetArcPath(true, 0.5f, 0.5f);
  // The old owner releases the tile before SetSquareTile changes Slot. A tile moved between
  // squares still matches Tiles at its old Slot, so that square is emptied.
  if (tile->Owner) tile->Owner->RemoveTile(tile);
  tile->SetOwner(this);
  tile->Hidden = false;
  tile->State = tsPlaced;
  tile->StartPath(false);
  SetSquareTile(square / kBoardSize, square % kBoardSize, tile);
}

TTile* TGLBoard::TakeTile(int row, int col) {
  TTile* tile = TileOnSquare(row, col);
  if (!tile) return nullptr;
  // A blank that leaves the board loses the letter it was named.
  if (tile->IsBlank()) tile->Shared->SetLetter("");
  tile->SetPosition(tile->ScenePosition());
  tile->SetRotation(ReframeRotation(tile->Rotation, FrameYaw(), 0));
  tile->Hidden = true;
  return tile;
}

void TGLBoard::RemoveTile(TTile* tile) {
  if (!tile || tile->Slot < 0 || tile->Slot >= kBoardSquares || Tiles[tile->Slot] != tile) return;
  Tiles[tile->Slot] = nullptr;
}

void TGLBoard::AcceptTile(TTile*& tile) {
  if (!tile) return;
  // Slot is unchanged, so the tile flies back on a low arc to the square it came from. Lifted lets
  // Draw raise it over whatever lies below.
  tile->SetPosition(SceneToSlot(tile->Slot, tile->Position));
  tile->SetRotation(ReframeRotation(tile->Rotation, 0, FrameYaw()));
  tile->SetArcPath(true, 0.5f, 0.5f);
  tile->StartPath(false);
  tile->TurnTo(ZeroVector, false);
  tile->Hidden = false;
  tile->Lifted = true;
  tile->State = tsPlaced;
}

void TGLBoard::Recall(TTile* tile, bool wait) {
  auto* rack = dynamic_cast<TGLRack*>(tile->PreviousOwner);
  // Only a tile placed this turn, still on this board and last owned by a rack goes back.
  if (tile->State != tsPlaced || !rack || tile->Owner != this) return;
  if (tile->IsBlank()) tile->Shared->SetLetter("");
  const TVector3 from = tile->ScenePosition();
  RemoveTile(tile);
  tile->SetPosition(from);
  tile->SetRotation(ReframeRotation(tile->Rotation, FrameYaw(), 0));
  tile->Hidden = true;  // scene terms for the rack's flight
  rack->ReturnToRack(tile);
  if (tile->Owner != rack) {  // the rack is full: the tile stays
    tile->Hidden = false;
    tile->SetPosition(ZeroVector);
    tile->SetRotation(ZeroVector);
    // RemoveTile cleared the square above, so the tile is entered again. Zero position and
    // rotation set it back at the slot origin.
    Tiles[tile->Slot] = tile;
    return;
  }
  // With wait set (RecallByClick), Animate stays off, leaving the tile for the rack to release
  // later.
  tile->Animate = !wait;
}

void TGLBoard::RecallPlacedTiles() {
  for (TTile* tile : Tiles)
    if (tile) Recall(tile, false);
}

void TGLBoard::RecallByClick(int square) {
  if (square >= 0) {
    // Square numbers at or above kBoardSquares recall nothing; only a negative one recalls all.
    if (square < kBoardSquares && Tiles[square]) Recall(Tiles[square], true);
    return;
  }
  for (TTile* tile : Tiles)
    if (tile) Recall(tile, true);
}

TlvPlacementSquare TGLBoard::Square(int row, int col) const {
  TlvPlacementSquare sq;
  const TTile* tile = TileOnSquare(row, col);
  // A hidden tile is in flight, so the square reports what Board records instead.
  if (tile && tile->State == tsPlaced && !tile->Hidden) {
    sq.State = TlvSquareState::PlacedNow;
    sq.Blank = tile->IsBlank();
    sq.Letter = tile->Code() ? UpCaseLetter(tile->Code()) : 0;
    if (sq.Letter == '?') sq.Letter = 0;
    return sq;
  }
  const uint8_t letter = Board.GetLetter(row, col);
  if (letter) {
    sq.State = TlvSquareState::Earlier;
    sq.Letter = letter;
  }
  return sq;
}

}  // namespace glyphora
