/*
 * Holds a seat's seven slots and moves tiles into, out of and around them, in the rack's own frame
 * placed by its side. Arriving tiles fly along an arc into a slot, or snap there, finishing in
 * Arrive; tiles leave by letter for a computer move, by carry for the pointer, or set aside to the
 * table for an exchange chosen by ChooseExchangeSlots from a plain view of the slots. A tile in a
 * slot records slot + 10 in its Slot field, which RemoveTile, AcceptTile and SlotOrigin read back.
 */
#include "scene/lvGLRack.h"

#include <algorithm>
#include <cmath>

#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayer.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

namespace {

// Per side: the rack's place and turn, the pose of a tile carried over it, and the pose of a
// face-down tile set aside in front of it.
struct TSidePlace {
  TVector3 Position, Rotation, Carried, PileFaceDown;
};

// Indexed by side - 1; the four racks stand 8.7 out from (0, 0, -20), each turned to face that
// point.
constexpr TSidePlace kSides[4] = {
    {{0, 0, -11.3f}, {0, 0, 0}, {45, 0, 0}, {180, 0, 0}},
    {{-8.7f, 0, -20}, {0, -90, 0}, {90, -45, 90}, {90, 90, 90}},
    {{0, 0, -28.7f}, {0, 180, 0}, {-45, 180, 0}, {-180, 180, 0}},
    {{8.7f, 0, -20}, {0, 90, 0}, {90, 45, -90}, {90, -90, -90}},
};

}  // namespace

std::vector<int> ChooseExchangeSlots(const std::array<TlvRackSlotView, 7>& slots, int tilesInBox) {
  std::vector<int> chosen;
  if (tilesInBox <= 0) return chosen;
  int keepQ = -1, keepPartner = -1;
  // Only with more than 10 tiles in the box is the first Q kept, together with the first U or else
  // the first blank; with no partner the Q goes like any other letter.
  if (tilesInBox > 10) {
    auto find = [&](auto test) {
      for (int s = 0; s < 7; ++s)
        if (slots[s].Occupied && test(slots[s])) return s;
      return -1;
    };
    keepQ = find([](const TlvRackSlotView& v) { return !v.Blank && v.Letter == "Q"; });
    if (keepQ >= 0) {
      keepPartner = find([](const TlvRackSlotView& v) { return !v.Blank && v.Letter == "U"; });
      if (keepPartner < 0) keepPartner = find([](const TlvRackSlotView& v) { return v.Blank; });
      if (keepPartner < 0) keepQ = -1;
    }
  }
  // Picks occupied slots left to right, skipping S, blanks and a kept pair, until as many as the
  // box holds: Q A E ? with 2 in the box gives 0 1.
  for (int s = 0; s < 7; ++s) {
    if (static_cast<int>(chosen.size()) >= tilesInBox) break;
    if (s == keepQ || s == keepPartner || !slots[s].Occupied) continue;
    if (slots[s].Blank || slots[s].Letter == "S") continue;
    chosen.push_back(s);
  }
  return chosen;
}

TGLRack::TGLRack(TlvGameScene& scene, TGLPlayer& player, int side) : Player(player), Side(side), Scene(scene) {
  const TSidePlace& place = kSides[side - 1];
  SetPosition(place.Position);
  SetRotation(place.Rotation);
  for (int i = 0; i < 3; ++i) {
    Buttons[i] = std::make_unique<TGLButton>(*this, i);
    Buttons[i]->OnClick = [this](TGLButton& b) {
      if (OnButton) OnButton(*this, b.ButtonIndex);
    };
  }
  // The click sound is placed at the button's position turned into scene terms.
  OnButtonSound = [this](TGLButton& b) { Scene.Sound("ButtonClick", FrameToScene(Position, Rotation.Y, b.Position)); };
}

TGLRack::~TGLRack() = default;

// Slot 3 is the centre: slot 0 at x -3.15, slot 6 at 3.15.
TVector3 TGLRack::SlotPosition(int slot) { return {(slot - 3) * 1.05f, 0.6f, 0.5f}; }

TVector3 TGLRack::SlotOrigin(int slot) const {
  if (slot >= 10) slot -= 10;
  return FrameToScene(Position, Rotation.Y, SlotPosition(slot));
}

TVector3 TGLRack::CarriedRotation() const { return kSides[Side - 1].Carried; }

TTile* TGLRack::TakeSlot(int slot) {
  // Only the slot is emptied; the tile keeps its owner and its Slot field.
  TTile* tile = Slots[slot];
  Slots[slot] = nullptr;
  return tile;
}

void TGLRack::Arrive(TTile& tile) {
  Scene.Sound("TileInRack", tile.ScenePosition());
  tile.SetSpeed(0.5f);
  tile.State = tsOnRack;
}

void TGLRack::FlyToSlot(TTile& tile, int slot, float h1, float h2, bool thirds) {
  tile.OnMoveEnd = [this](TGLItemBase& item) { Arrive(static_cast<TTile&>(item)); };
  // A hidden or ownerless tile's Position is already in scene terms; otherwise its scene position
  // is computed. The tile starts from that point relative to the slot and arcs in with heights h1
  // and h2.
  tile.SetPosition(SceneToSlot(slot, tile.Hidden || !tile.Owner ? tile.Position : tile.ScenePosition()));
  tile.SetArcPath(thirds, h1, h2);
  tile.StartPath(false);
}

void TGLRack::PutInSlot(int slot, TTile* tile) {
  if (!tile || Slots[slot]) return;
  const bool fromBox = tile->Owner == static_cast<TGLTileOwner*>(Scene.Box);
  // Tiles with no owner, and box tiles while Instant is set, snap straight into the slot with no
  // flight or sound.
  const bool atOnce = !tile->Owner || (fromBox && Instant);
  // The starting pose is read before SetOwner moves the tile into this rack's frame.
  const bool sceneTerms = tile->Hidden || !tile->Owner;
  const TVector3 from = sceneTerms ? tile->Position : tile->ScenePosition();
  const float fromYaw = sceneTerms ? 0 : tile->Owner->FrameYaw();
  tile->Slot = slot + 10;
  tile->SetOwner(this);
  Slots[slot] = tile;
  tile->Hidden = false;
  tile->Animate = true;
  if (atOnce) {
    tile->SetPosition(ZeroVector);
    tile->SetRotation(ZeroVector);
    tile->OnMoveEnd = nullptr;
    tile->Moving = false;
    tile->State = tsOnRack;
    return;
  }
  // Otherwise the tile starts where it was, relative to the slot, its turn reframed from the old
  // owner's yaw to this rack's, and arcs in with a second height of 6 plus Below(5), turning flat
  // on the way.
  tile->SetSpeed(0.25f);
  tile->OnMoveEnd = [this](TGLItemBase& item) { Arrive(static_cast<TTile&>(item)); };
  tile->SetPosition(SceneToSlot(slot, from));
  tile->SetRotation(ReframeRotation(tile->Rotation, fromYaw, FrameYaw()));
  tile->SetArcPath(false, 6, 6.0f + Scene.Below(5));
  tile->StartPath(false);
  tile->TurnTo(ZeroVector, false);
}

void TGLRack::ReturnToRack(TTile* tile) {
  if (!tile) return;
  // The first empty slot from the left takes the tile; with all seven full nothing happens.
  for (int s = 0; s < 7; ++s) {
    if (Slots[s]) continue;
    PutInSlot(s, tile);
    tile->State = tsOnRack;
    return;
  }
}

std::string TGLRack::RackLetters() const {
  std::string letters;
  for (TTile* tile : Slots) {
    if (!tile) continue;
    // Blanks read as '?'; OR-ing 0x20 lowers each letter and leaves '?' as it is, so Q E and a
    // blank read "qe?".
    char c = tile->IsBlank() ? '?' : static_cast<char>(tile->Code());
    letters += static_cast<char>(c | 0x20);
  }
  return letters;
}

int32_t TGLRack::RackValue() const {
  int32_t sum = 0;
  for (TTile* tile : Slots)
    if (tile) sum += tile->Shared->Value;
  return sum;
}

int TGLRack::TileCount() const {
  int n = 0;
  for (TTile* tile : Slots) n += tile != nullptr;
  return n;
}

TTile* TGLRack::TakeLetter(uint8_t code) {
  // The 0x20 bit asks for a blank: code 'e' names the first blank 'E'. Otherwise the first
  // non-blank tile whose letter's first byte equals the code is taken.
  const bool blank = (code & 0x20) != 0;
  for (int s = 0; s < 7; ++s) {
    TTile* tile = Slots[s];
    if (!tile) continue;
    if (blank) {
      if (!tile->IsBlank()) continue;
      tile->Shared->SetLetter(std::string(1, static_cast<char>(code & ~0x20)));
    } else if (tile->IsBlank() || tile->Letter().empty() || static_cast<uint8_t>(tile->Letter()[0]) != code) {
      continue;
    }
    Slots[s] = nullptr;
    return tile;
  }
  return nullptr;
}

void TGLRack::SetAsideSlot(int slot) {
  TTile* tile = Slots[slot];
  // The slot is not emptied here; the tile goes hidden at its slot in the carried pose, and the
  // table sends it face down to a spot 2.0 in front of that slot.
  if (!tile || !Scene.Table) return;
  tile->SetPosition(SlotOrigin(slot));
  tile->SetRotation(CarriedRotation());
  tile->Hidden = true;  // in scene terms until the table takes it
  const TVector3 target = FrameToScene(Position, Rotation.Y, {(slot - 3) * 1.05f, 0.125f, 2.0f});
  Scene.Table->SetAside(tile, target, kSides[Side - 1].PileFaceDown);
}

void TGLRack::ChooseExchange() {
  if (!Scene.Box) return;
  std::array<TlvRackSlotView, 7> view;
  for (int s = 0; s < 7; ++s)
    if (TTile* tile = Slots[s]) view[s] = {true, tile->IsBlank(), tile->Letter()};
  for (int s : ChooseExchangeSlots(view, Scene.Box->TilesInBox)) SetAsideSlot(s);
}

void TGLRack::RemoveTile(TTile* tile) {
  if (!tile) return;
  // Clears the slot only if it still holds this very tile, so a stale Slot value leaves another
  // tile's place alone.
  const int slot = tile->Slot - 10;
  if (slot >= 0 && slot < 7 && Slots[slot] == tile) Slots[slot] = nullptr;
}

void TGLRack::AcceptTile(TTile*& tile) {
  if (!tile) return;
  const int slot = tile->Slot - 10;
  if (slot < 0 || slot >= 7) return;
  // The slot named by the tile's Slot field is refilled only if empty, and the tile flies back on
  // a low arc.
  if (!Slots[slot]) Slots[slot] = tile;
  tile->SetRotation(ZeroVector);
  tile->Lifted = true;
  FlyToSlot(*tile, slot, 1.0f, 1.0f, false);
  tile->Hidden = false;
  tile->State = tsOnRack;
}

TTile* TGLRack::TakeForCarry(int slot) {
  TTile* tile = Slots[slot];
  if (!tile) return nullptr;
  // The tile stays in its slot while carried; it is posed over the slot in scene terms and marked
  // Hidden.
  tile->SetPosition(SlotOrigin(slot));
  tile->SetRotation(CarriedRotation());
  tile->Hidden = true;
  return tile;
}

void TGLRack::DropOnRack(TTile* tile) {
  if (!tile) return;
  // A tile dropped back onto its own rack first leaves its slot, so that slot counts as free.
  if (tile->Owner == this) RemoveTile(tile);
  const TVector3 local = SceneToFrame(Position, Rotation.Y, tile->Position);
  // The drop point in the rack's frame over the slot pitch gives the slot: local x 1.2 gives at
  // 1.14 and slot lrint(4.14) = 4, clamped to 0..6.
  const float at = local.X / 1.05f;
  int target = static_cast<int>(std::lrint(static_cast<float>(at + 3)));
  target = std::clamp(target, 0, 6);
  // If taken, e and g are the slots just left and right of the drop point (4 and 5 for at 1.14),
  // and f and i the nearest empty slots beyond them; the side needing fewer tiles moved wins, a
  // tie decided at random.
  if (Slots[target]) {
    int e = std::min(static_cast<int>(std::lrint(static_cast<float>(at + 2.5f))), 6);
    int f = e;
    while (f >= 0 && Slots[f]) --f;
    int g = std::max(static_cast<int>(std::lrint(static_cast<float>(at + 3.5f))), 0);
    int i = g;
    while (i <= 6 && Slots[i]) ++i;
    const bool left = f >= 0 && e >= 0, right = i <= 6 && g <= 6;
    bool goLeft = left;
    if (left && right) {
      const int dl = e - f, dr = i - g;
      goLeft = dl == dr ? Scene.Below(2) == 0 : dl < dr;
    }
    // Moves a tile one slot along, shifting its Position by the pitch so it glides from its old
    // place to the new one.
    auto slide = [&](int from, int to, float shift) {
      TTile* moved = Slots[from];
      Slots[from] = nullptr;
      Slots[to] = moved;
      moved->Slot = to + 10;
      moved->Position.X += shift;
      moved->MoveTo(ZeroVector);
    };
    if (left || right) {
      if (goLeft) {
        for (int s = f + 1; s <= e; ++s) slide(s, s - 1, 1.05f);
        target = e;
      } else {
        for (int s = i - 1; s >= g; --s) slide(s, s + 1, -1.05f);
        target = g;
      }
    }
  }
  // A full rack leaves the target taken, and the tile goes back to its owner.
  if (Slots[target]) {
    if (tile->Owner) tile->Owner->AcceptTile(tile);
    return;
  }
  if (tile->Owner && tile->Owner != this) tile->Owner->RemoveTile(tile);
  tile->SetOwner(this);
  Slots[target] = tile;
  tile->Slot = target + 10;
  tile->Hidden = false;
  tile->SetRotation(ZeroVector);
  tile->Lifted = true;
  tile->OnMoveEnd = [this](TGLItemBase& item) { Arrive(static_cast<TTile&>(item)); };
  tile->SetPosition(SceneToSlot(target, tile->Position));
  tile->SetArcPath(false, 1.0f, 1.0f);
  tile->StartPath(false);
}

}  // namespace glyphora
