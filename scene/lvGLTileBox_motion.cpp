// The tile box on the move: its flights between the four positions, shaking, gathering
// the tiles from board, racks and pile, taking exchanged tiles back, and drawing.

#include <GL/gl.h>

#include <cmath>

#include "render/lvGLCulling.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

namespace {

// A box flight. PathPoints lists the box's current position and then these three points.
struct TFlight {
  TVector3 P1, P2, End;
};

// Control and end points in a frame centred on the board, seen from seat 4's side.
constexpr TFlight kFlights[4] = {
    {{0, 4.5f, -29}, {0, -6, -29}, {0, -3, 0}},
    {{-32, -3, 0}, {-20, 1, 0}, {-16, 1, 0}},
    {{0, -6, -29}, {0, 4.5f, -29}, {0, 1.5f, 0}},
    {{0, -6, -29}, {0, 4.5f, -29}, {3, 1.5f, 0}},
};
// From beside the board (1) to the centre (2), the box glides across at table height instead of
// following kFlights[2], whose control points lie 29 units out along Z.
constexpr TFlight kCentreFromBeside{{-14, 1.6f, 0}, {-1, 1.5f, 0}, {0, 1.5f, 0}};
// The two arc heights of a shaken tile are each picked from these values.
constexpr float kShakeHeights[5] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f};

TVector3 FaceDown(int quarter) { return {0, static_cast<float>(quarter * 90), 180}; }

}  // namespace

void TGLTileBox::GoTo(int position) {
  // A new flight is ignored while the box is still moving.
  if (Moving || position < 0 || position > 3) return;
  GoingTo = static_cast<uint8_t>(position);
  SetSpeed(0.3f);
  const TFlight& f = position == 2 && AtPosition == 1 ? kCentreFromBeside : kFlights[position];
  // Flights are laid out from seat 4's side, then turned by -90 degrees per seat and shifted to
  // the board centre at z -20. Example: position 0 ends at (0,-3,0) + (0,0,-20) = (0,-3,-20), the
  // rest position.
  const float yaw = -90.0f * Side;
  const TVector3 shift{0, 0, -20};
  PathPoints = {Position, AddVector(TurnYaw(f.P1, yaw), shift), AddVector(TurnYaw(f.P2, yaw), shift),
                AddVector(TurnYaw(f.End, yaw), shift)};
  StartPath(false);
  // For seats 1 and 3 the tray is turned a quarter turn about Y.
  TurnTo({0, Side % 2 ? 90.0f : 0.0f, 0}, false);
}

void TGLTileBox::ReturnToRest() {
  // At rest nothing happens. Beside the board, the box retraces its own path backwards. From
  // positions 2 and 3 it takes the flight to 0.
  switch (GoingTo) {
    case 0:
      break;
    case 1:
      GoingTo = 0;
      StartPath(true);
      break;
    default:
      GoTo(0);
      break;
  }
}

void TGLTileBox::StartShaking() {
  if (Shaking) return;
  // With fewer than two tiles there is nothing to swap, so shaking does not start.
  Shaking = TilesInBox > 1;
  ShakeFrames = 0;
}

void TGLTileBox::ShakeStep() {
  const int tries = Scene.Tiles ? Scene.Tiles->Count() : kPlaces;
  int found[2] = {-1, -1};
  // Each of the two picks probes at most `tries` random places for an occupied place whose tile is
  // still. If a pick fails, or both picks land on the same place, the frame moves nothing.
  for (int& f : found)
    for (int n = 0; n < tries; ++n) {
      const int p = Scene.Below(kPlaces);
      if (Places[p] && !Places[p]->Moving) {
        f = p;
        break;
      }
    }
  if (found[0] < 0 || found[1] < 0 || found[0] == found[1]) return;
  TTile* tiles[2] = {Places[found[0]], Places[found[1]]};
  // Both places are cleared first, so each tile may land in the other's place.
  Places[found[0]] = Places[found[1]] = nullptr;
  for (int i = 0; i < 2; ++i) {
    int place;
    do place = Scene.Below(kPlaces);
    while (Places[place] || place == found[i]);
    TTile& tile = *tiles[i];
    const int oldRow = found[i] / kColumns, oldColumn = found[i] % kColumns;
    const int newRow = place / kColumns, newColumn = place % kColumns;
    Places[place] = &tile;
    tile.Slot = place;
    // The start is the old place relative to the new one, so the tile begins where it lay and arcs
    // to its new place. Example: from place 9 (row 1, column 1) to place 0, it starts at (1.025,
    // 0, 1.025).
    tile.SetPosition({(oldColumn - newColumn) * 1.025f, 0, (oldRow - newRow) * 1.025f});
    const float h1 = kShakeHeights[Scene.Below(5)], h2 = kShakeHeights[Scene.Below(5)];
    tile.SetArcPath(false, h1, h2);
    tile.SetSpeed(0.25f);
    tile.OnMoveEnd = [this](TGLItemBase& item) { Arrive(static_cast<TTile&>(item)); };
    tile.StartPath(false);
    tile.TurnTo(FaceDown(Scene.Below(4)), false);
  }
}

void TGLTileBox::StartCollecting() {
  // Collecting continues only while CollectOne finds a tile. It clears the flag and sets it again
  // after each find, so one tile comes in per frame.
  Collecting = true;
  CollectOne();
}

void TGLTileBox::CollectOne() {
  Collecting = false;
  TTile* tile = nullptr;
  float firstHeight = 6;
  TVector3 from{};
  float fromYaw = 0;  // the yaw of the frame the tile's rotation is given in
  auto fromBoard = [&]() -> bool {
    if (!Scene.Board) return false;
    for (int square : SquareOrder) {
      TTile* t = Scene.Board->Tiles[square];
      if (!t) continue;
      from = t->Hidden ? t->Position : t->ScenePosition();
      fromYaw = t->Hidden ? 0 : Scene.Board->FrameYaw();
      Scene.Board->RemoveTile(t);
      tile = t;
      firstHeight = 1.0f + Scene.Below(10);
      return true;
    }
    return false;
  };
  auto fromRacks = [&]() -> bool {
    if (!Scene.Players) return false;
    for (int s = 0; s < 7; ++s)
      for (int seat = 1; seat <= 4; ++seat) {
        TGLRack& rack = Scene.Players->PlayerAt(seat).Rack;
        TTile* t = rack.TileInSlot(s);
        if (!t) continue;
        from = t->Hidden ? t->Position : t->ScenePosition();
        fromYaw = t->Hidden ? 0 : rack.FrameYaw();
        rack.TakeSlot(s);
        tile = t;
        firstHeight = 6.0f + Scene.Below(5);
        return true;
      }
    return false;
  };
  // The board goes first unless Below(3) returns 0. Racks are scanned slot by slot across the
  // seats, and the pile comes last.
  const bool boardFirst = Scene.Below(3) != 0;
  bool found = boardFirst ? (fromBoard() || fromRacks()) : (fromRacks() || fromBoard());
  if (!found && Scene.Table) {
    if (TTile* t = Scene.Table->TakeFirst()) {
      from = t->Position;  // TakeFirst hands the tile over in scene terms
      tile = t;
      firstHeight = 6.0f + Scene.Below(5);
      found = true;
    }
  }
  if (!found) return;
  Collecting = true;
  const int place = RandomEmptyPlace();
  // Position and rotation are re-expressed in the box's frame so the tile starts its flight where
  // it was shown.
  tile->SetPosition(SceneToSlot(place, from));  // keeps its place and pose on screen
  tile->SetRotation(ReframeRotation(tile->Rotation, fromYaw, FrameYaw()));
  // Concealed rack tiles are revealed before they fly into the box.
  tile->SetConcealed(false);
  FlyIntoPlace(*tile, place, firstHeight);
}

void TGLTileBox::TakeExchangedTiles() {
  if (!Scene.Table) return;
  // Every pile tile is booked into the box at once. It flies there only when the box is used
  // during the game, and otherwise appears in its place.
  const bool fly = Scene.Options.UseTileBox && Scene.Options.BoxDuringGame;
  while (TTile* tile = Scene.Table->TakeFirst()) {
    const TVector3 from = tile->Position;
    const int place = RandomEmptyPlace();
    tile->SetOwner(this);
    tile->Slot = place;
    tile->Hidden = false;
    tile->State = tsInBox;
    tile->Animate = true;
    Places[place] = tile;
    ++TilesInBox;
    if (fly) {
      tile->SetPosition(SceneToSlot(place, from));
      tile->SetRotation(FaceDown(0));
      tile->SetSpeed(0.25f);
      tile->SetArcPath(false, 6.0f + Scene.Below(5), 6);
      tile->OnMoveEnd = [this](TGLItemBase& item) { Arrive(static_cast<TTile&>(item)); };
      tile->StartPath(false);
      tile->TurnTo(FaceDown(Scene.Below(4)), true);
    } else {
      tile->SetPosition(ZeroVector);
      tile->SetRotation(FaceDown(Scene.Below(4)));
      tile->OnMoveEnd = nullptr;
    }
  }
}

void TGLTileBox::StepActions() {
  if (Shaking) {
    ++ShakeFrames;
    // Shaking lasts about sqrt(tiles) * 10 frames. Example: 100 tiles shake for 100 frames, 16
    // tiles for 40.
    if (ShakeFrames > std::sqrt(static_cast<double>(TilesInBox)) * 10) Shaking = false;
    else ShakeStep();
  }
  if (Collecting) CollectOne();
}

void TGLTileBox::Draw() {
  StepActions();
  // Shaking and collecting go on even while the box is invisible.
  if (!Visible) return;
  // Between deals the box waits under the table's top, a hundred draw calls that show
  // nothing: the eye is taken before the box's own move and turn are applied.
  if (HiddenByTable(EyeInCurrentFrame())) {
    // The box's flight and turn still advance, so it does not stop while skipped.
    AdvancePosition();
    AdvanceRotation();
    return;
  }
  glPushMatrix();
  ApplyPosition();
  if (Shaking) {
    // Turning by -angle, moving 0.2 along X and turning back shifts the tray 0.2 in a direction
    // that rotates 60 degrees a frame, one circle every six frames.
    const float angle = static_cast<float>((60 * ShakeFrames) % 360);
    glRotatef(-angle, 0, 1, 0);
    glTranslatef(0.2f, 0, 0);
    glRotatef(angle, 0, 1, 0);
  }
  ApplyRotation();
  if (BoxList) glCallList(BoxList);
  for (int p = 0; p < kPlaces; ++p) {
    TTile* tile = Places[p];
    if (!tile || tile->Hidden) continue;
    const TVector3 at = PlacePosition(p);
    glPushMatrix();
    glTranslatef(at.X, at.Y, at.Z);
    tile->Draw();
    glPopMatrix();
  }
  glPopMatrix();
}

bool TGLTileBox::HiddenByTable(const TVector3& eye) const {
  // Any tilt, shaking, moving tile or fading tile makes the box be drawn normally.
  if (!Scene.Table || std::fabs(Rotation.X) > 0.01f || std::fabs(Rotation.Z) > 0.01f || Shaking) return false;
  for (const TTile* tile : Places)
    if (tile && (tile->Moving || tile->FadeCounter > 0)) return false;
  std::array<TVector3, 8> corners;
  // Bit 0 of i picks the X side, bit 1 the bottom or top, and bit 2 the Z side. Example: i = 5
  // gives (4.4, 0, 8).
  for (int i = 0; i < 8; ++i)
    corners[i] = FrameToScene(Position, Rotation.Y,
                              {(i & 1 ? 1 : -1) * kHalfWidth, i & 2 ? kHeight : 0, (i & 4 ? 1 : -1) * kHalfLength});
  return HiddenUnderSlab(eye, corners, Scene.Table->TopSlab());
}

}  // namespace glyphora
