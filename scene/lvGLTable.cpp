/*
 * Keeps the exchange pile: tiles set aside from a rack lie on the table, with positions relative
 * to the table's Position, until they go back to their rack or into the box. SetAside flies a tile
 * onto the pile. SendBack, ReturnOne and ReturnAllToRacks return tiles to the rack slot recorded
 * in Slot (10..16). TakeFirst hands them out in first-in order. StepActions and Draw release
 * waiting tiles one at a time and draw the pile, and Draw runs StepActions only in the visible
 * pass.
 */
#include "scene/lvGLTable.h"

#include <GL/gl.h>

#include "scene/lvGLPicking.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGameScene.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

TGLTable::TGLTable(TlvGameScene& scene) : Scene(scene) { SetPosition({0, -1, -20}); }

TlvSlab TGLTable::TopSlab() const {
  // The top spans 12 units each way from the middle, from 0 to 1 above the frame's origin.
  return {Position.X - 12, Position.X + 12, Position.Z - 12, Position.Z + 12, Position.Y + 1};
}

void TGLTable::SetAside(TTile* tile, const TVector3& target, const TVector3& rotation) {
  if (!tile) return;
  // A hidden or ownerless tile already holds its position in scene terms. A visible owned tile has
  // its position converted from its owner's frame.
  const TVector3 from = tile->Hidden || !tile->Owner ? tile->Position : tile->ScenePosition();
  if (tile->Owner) tile->Owner->RemoveTile(tile);
  tile->SetOwner(this);
  Pile.push_back(tile);
  tile->Hidden = false;
  // On landing the tile makes a sound and holds the state engine back for 10 frames.
  tile->OnMoveEnd = [this](TGLItemBase& item) {
    Scene.Sound("TileOnTable", static_cast<TTile&>(item).ScenePosition());
    if (Scene.State) Scene.State->Delay = 10;
  };
  const TVector3 start = SubVector(from, Position), end = SubVector(target, Position);
  // Example: start (0,1,0) and end (6,1,3) give a third of (2,0,1), so p1 is (2,2,1) and p2 is
  // (4,2,2). Both are lifted to height 2 so the tile clears the top.
  const TVector3 third = DivVector(SubVector(end, start), 3);
  TVector3 p1 = AddVector(start, third), p2 = SubVector(end, third);
  p1.Y = p2.Y = 2;  // the table's top is at 1 in its frame
  tile->SetPosition(start);
  tile->PathPoints = {start, p1, p2, end};
  tile->StartPath(false);
  tile->TurnTo(rotation, false);
  // The tile waits on the pile until StepActions lets it animate.
  tile->Animate = false;
}

void TGLTable::SendBack(TTile* tile, bool wait) {
  auto* rack = dynamic_cast<TGLRack*>(tile->PreviousOwner);
  const TVector3 local = tile->Position, from = AddVector(Position, local);
  // Example: a tile that left rack slot 3 carries Slot 13.
  const int slot = tile->Slot - 10;
  if (rack && slot >= 0 && slot <= 6 && !rack->TileInSlot(slot)) {
    rack->Slots[slot] = tile;
    tile->SetOwner(rack);
    tile->State = tsOnRack;
    tile->SetSpeed(0.5f);
    // Its position and rotation are re-expressed in the slot's frame, with the table yaw 0 going
    // to the rack's yaw, so the flight starts where the tile is on screen.
    tile->SetPosition(rack->SceneToSlot(slot, from));
    tile->SetRotation(ReframeRotation(tile->Rotation, FrameYaw(), rack->FrameYaw()));
    tile->SetArcPath(true, 0.5f, 0.5f);
    tile->OnMoveEnd = [rack](TGLItemBase& item) { rack->Arrive(static_cast<TTile&>(item)); };
    tile->StartPath(false);
    tile->TurnTo({45, 0, 0}, false);
    // With wait set, the tile stays still on arrival until the rack's own release step animates
    // it.
    tile->Animate = !wait;
    return;
  }
  if (rack) {  // its slot was taken meanwhile: the first free one
    tile->SetPosition(from);
    tile->Hidden = true;  // in scene terms for the flight
    rack->ReturnToRack(tile);
    // If the rack took the tile, it is done. Otherwise the tile falls through and stays on the
    // pile.
    if (tile->Owner == rack) return;
  }
  // Nowhere to go (no rack, or a full one): the tile stays on the pile.
  tile->Hidden = false;
  // Restores the table-relative position that was replaced by the scene position above.
  tile->SetPosition(local);
  Pile.push_back(tile);
}

void TGLTable::ReturnAllToRacks() {
  std::vector<TTile*> tiles;
  // Emptying Pile first lets SendBack push tiles that cannot go home onto a fresh pile, not into
  // the vector being walked.
  tiles.swap(Pile);
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) SendBack(*it, true);
}

void TGLTable::ReturnOne(const TGLHitItem* hit) {
  // Pile tiles are picked under name 0, with the tile's Slot as the sub-name. Only the first tile
  // whose Slot matches is considered, and a click does nothing unless that tile's rack is active
  // and human.
  if (!hit || hit->Name != 0 || !hit->HasSub()) return;
  for (size_t i = 0; i < Pile.size(); ++i) {
    TTile* tile = Pile[i];
    if (static_cast<uint32_t>(tile->Slot) != hit->Sub()) continue;
    auto* rack = dynamic_cast<TGLRack*>(tile->PreviousOwner);
    if (!rack || !rack->Active || rack->Player.IsComputer) return;
    // The tile leaves the pile before SendBack, so a fallback push_back does not list it twice.
    Pile.erase(Pile.begin() + static_cast<long>(i));
    SendBack(tile, false);
    return;
  }
}

TTile* TGLTable::TakeFirst() {
  if (Pile.empty()) return nullptr;
  TTile* tile = Pile.front();
  Pile.erase(Pile.begin());
  // Pile positions are relative to the table, so the table's position is added to hand the tile
  // over in scene terms.
  tile->SetPosition(AddVector(Position, tile->Position));
  tile->Hidden = true;  // in scene terms until its new owner takes it
  tile->Animate = true;
  return tile;
}

void TGLTable::RemoveTile(TTile* tile) {
  for (auto it = Pile.begin(); it != Pile.end(); ++it)
    if (*it == tile) {
      Pile.erase(it);
      return;
    }
}

// Tiles join the pile only through SetAside and SendBack.
void TGLTable::AcceptTile(TTile*&) {}

void TGLTable::StepActions() {
  if (ReleaseCountdown > 0) --ReleaseCountdown;
  for (TTile* tile : Pile)
    if (ReleaseCountdown == 0 && !tile->Animate && Scene.Below(3) == 1) {
      tile->Animate = true;
      ReleaseCountdown = 5;
    }
}

void TGLTable::Draw(bool picking) {
  Picking = picking;
  if (!picking) StepActions();
  glPushMatrix();
  ApplyPosition();
  // The table itself is not pickable. Its tiles are drawn at their own positions under the table's
  // translation in both passes.
  if (!picking && DrawList) glCallList(DrawList);
  for (TTile* tile : Pile) tile->Draw();
  glPopMatrix();
}

}  // namespace glyphora
