/*
 * Builds the edition's tile set and keeps each tile's owner, face state and scene position
 * consistent. TTiles makes one TTile for each counted table entry. Non-blank tiles of one letter
 * share a record, while each blank gets its own. Each record's OnChange is hooked to the face
 * painter, so a renamed blank is repainted. FindTile moves a tile from its old owner to a new one,
 * Reset returns a tile to the loose state, and owners turn slot-relative positions into scene
 * positions with the yaw-only frame helpers.
 */
#include "scene/lvGLTiles.h"

#include "engine/lvLanguageManager.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

void TTileShared::SetLetter(const std::string& text) {
  // An unchanged letter returns early, so the painter is not run again for the same face.
  if (text == Letter) return;
  Letter = text;
  if (OnChange) OnChange(*this);
}

TVector3 TGLTileOwner::SlotToScene(int slot, const TVector3& local) const {
  return FrameToScene(SlotOrigin(slot), FrameYaw(), local);
}

TVector3 TGLTileOwner::SceneToSlot(int slot, const TVector3& scene) const {
  return SceneToFrame(SlotOrigin(slot), FrameYaw(), scene);
}

void TTile::Reset() {
  // RemoveTile runs while Owner still points at the holder, since afterwards the tile no longer
  // knows which owner has it.
  if (Owner) Owner->RemoveTile(this);
  TGLItemBase::Reset();
  State = tsLoose;
  Slot = 0;
  Owner = PreviousOwner = nullptr;
  Lifted = Hidden = Concealed = false;
  FadeCounter = 0;
  FadeToFaceUp = false;
  MoveFramesLeft = TurnFramesLeft = 0;
  OnPath = false;
  Animate = true;
  SetSpeed(0.5f);
  // Only a blank clears its record, and a blank's record is its own, so no other tile is renamed.
  if (IsBlank()) Shared->SetLetter("");
}

void TTile::SetOwner(TGLTileOwner* owner) {
  if (owner == Owner) return;
  PreviousOwner = Owner;
  Owner = owner;
}

void TTile::SetConcealed(bool value) {
  if (value == Concealed) return;
  // The fade runs towards face up when the tile was concealed; Draw counts FadeCounter down and
  // blends by FadeCounter / 30.
  FadeToFaceUp = Concealed;
  const unsigned left = FramesLeft();
  // Example: with MoveFramesLeft 12 and TurnFramesLeft 5 the fade gets 12 frames, so it ends with
  // the motion; a still tile gets 30.
  FadeCounter = left > 0 ? static_cast<int32_t>(left) : 30;
  Concealed = value;
}

TVector3 TTile::ScenePosition() const {
  // A hidden tile's Position is already in scene terms, and a tile without an owner has no slot to
  // convert from.
  if (Hidden || !Owner) return Position;
  return Owner->SlotToScene(Slot, Position);
}

TTiles::TTiles(const TlvLanguageManager& language, TTileFacePainter painter) : Painter(std::move(painter)) {
  // Table rows are numbered from 1.
  for (int row = 1; row <= language.TileRowCount(); ++row) {
    const TlvTileDefinition& def = language.TileRow(row);
    // A zero code marks the blank row and gives an empty letter.
    const std::string letter = def.Code ? std::string(1, static_cast<char>(def.Code)) : std::string();
    for (int n = 0; n < def.Count; ++n) {
      TTileShared* shared = nullptr;
      // Blanks skip the search, so each one gets a fresh record; a non-blank joins the existing
      // record of its letter, even from another row.
      if (!letter.empty())
        for (auto& s : Shared)
          if (!s->IsBlank && s->Letter == letter) shared = s.get();
      if (!shared) shared = &NewShared(letter, def.Value);
      All.push_back(std::make_unique<TTile>(Common, *shared));
      All.back()->SetSpeed(0.5f);
    }
  }
}

// Tiles are freed before the records they point to, each vector from its back.
TTiles::~TTiles() {
  while (!All.empty()) All.pop_back();
  while (!Shared.empty()) Shared.pop_back();
}

TTileShared& TTiles::NewShared(const std::string& letter, int32_t value) {
  Shared.push_back(std::make_unique<TTileShared>(letter, value));
  TTileShared& s = *Shared.back();
  // The hook captures this, so a record must not outlive the TTiles that made it.
  s.OnChange = [this](TTileShared& changed) {
    if (Painter) Painter(changed);
  };
  if (Painter) Painter(s);
  return s;
}

void TTiles::ResetAll() {
  for (auto& t : All) t->Reset();
}

TTile* TTiles::FindTile(const std::string& letter, TGLTileOwner* owner) {
  for (auto& t : All) {
    if (t->Letter() != letter) continue;
    if (letter.empty() && !t->IsBlank()) continue;
    // With an owner, any tile not already its own is free, even one held elsewhere; with nullptr
    // only unowned tiles count. Example: FindTile("E", rack) can take an E out of the box.
    const bool free = owner ? t->Owner != owner : t->Owner == nullptr;
    if (!free) continue;
    // The old owner drops the tile before SetOwner records it as PreviousOwner.
    if (t->Owner) t->Owner->RemoveTile(t.get());
    t->SetOwner(owner);
    return t.get();
  }
  return nullptr;
}

void TTiles::RedrawFaces() {
  if (!Painter) return;
  for (auto& s : Shared) Painter(*s);
}

void TTiles::ShowAllFaces() {
  // SetConcealed starts a fade only on tiles that were concealed.
  for (auto& t : All) t->SetConcealed(false);
}

}  // namespace glyphora
