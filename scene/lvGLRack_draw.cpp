// The rack's look and its answers to the pointer: the back plate (name, clock, button
// plates), drawing with its tiles and buttons, and the press, release and hover rules.

#include <GL/gl.h>

#include "scene/lvGLBoard.h"
#include "scene/lvGLPicking.h"
#include "scene/lvGLPlayer.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

// Acts only on a change. Turning inactive also ends exchange mode and clears every button's Hot,
// Pressed, Armed and Latched flags, so no button carries its state into another player's turn.
void TGLRack::SetActive(bool value) {
  if (value == Active) return;
  Active = value;
  if (PaintButtons) PaintButtons(Plate, Active);
  if (OnPlateChanged) OnPlateChanged(*this);
  if (!Active) {
    Player.ExchangeMode = false;
    for (auto& b : Buttons) {
      b->Hot = false;
      b->Pressed = false;
      b->Armed = false;
      b->Latched = false;
    }
  }
}

void TGLRack::SetName(const std::string& nameUtf8) {
  NameText = nameUtf8;
  // Unlike SetScore, this repaints even when the name is unchanged, and the name is painted
  // together with the current score.
  if (PaintName) PaintName(Plate, NameText, ShownScore);
  if (OnPlateChanged) OnPlateChanged(*this);
}

void TGLRack::SetScore(int score) {
  // The plate is repainted only when the shown score differs.
  if (score == ShownScore) return;
  ShownScore = score;
  if (PaintName) PaintName(Plate, NameText, ShownScore);
  if (OnPlateChanged) OnPlateChanged(*this);
}

void TGLRack::ShowClock(const std::string& text) {
  // While the clock is hidden, new text is dropped and nothing is repainted.
  if (!ClockVisible) return;
  if (PaintClock) PaintClock(Plate, text);
  if (OnPlateChanged) OnPlateChanged(*this);
}

void TGLRack::SetClockVisible(bool value) {
  if (value == ClockVisible) return;
  // Hiding paints an empty clock before ClockVisible is cleared. Showing paints nothing until the
  // next ShowClock.
  if (!value) {
    if (PaintClock) PaintClock(Plate, "");
    if (OnPlateChanged) OnPlateChanged(*this);
  }
  ClockVisible = value;
}

void TGLRack::StepActions() {
  if (ReleaseCountdown > 0) --ReleaseCountdown;
  // A pending exchange waits until the state engine's countdown is under 10 frames.
  if (ExchangePending && Scene.State && Scene.State->Delay < 10) {
    ExchangePending = false;
    ChooseExchange();
  }
  for (TTile* tile : Slots) {
    // Once a tile is released the countdown is 5, so at most one waiting tile starts animating per
    // frame, and only when Scene.Below(3) returns 1.
    if (tile && ReleaseCountdown == 0 && !tile->Animate && Scene.Below(3) == 1) {
      tile->Animate = true;
      ReleaseCountdown = 5;
    }
  }
}

void TGLRack::Draw(bool picking) {
  Picking = picking;
  // Frame steps run only in the visible pass, so the picking pass does not advance them a second
  // time.
  if (!picking) StepActions();
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  if (picking) {
    glLoadName(kPickRackBase + Side);
    if (PickList) glCallList(PickList);
  } else if (DrawList) {
    glCallList(DrawList);
  }
  for (int s = 0; s < 7; ++s) {
    TTile* tile = Slots[s];
    if (!tile) continue;
    if (tile->Hidden) continue;
    float extra = 0;
    if (!picking && tile->Lifted && Scene.SurfaceHeight) {
      // A lifted tile is raised just enough to clear the surface under its slot. Example: a probe
      // of 2.0 and a Position.Y of 1.0 give 2.0 - 0.475 - 1.0 = 0.525.
      const float probe = Scene.SurfaceHeight(SlotOrigin(s), 1.47f, 1.47f);
      const float lift = probe - 0.475f - tile->Position.Y;
      if (lift > 0) extra = lift;
    }
    // A tile at rest on the rack leans back 45 degrees.
    if (!tile->Moving) tile->Rotation.X = 45;
    const TVector3 at = SlotPosition(s);
    glPushMatrix();
    glTranslatef(at.X, at.Y + extra, at.Z);
    tile->Draw();
    glPopMatrix();
  }
  for (auto& b : Buttons) b->Draw(picking);
  glPopMatrix();
}

TTile* TGLRack::PressHandler(const TGLHitItem* hit) {
  if (Player.IsComputer || !Scene.Players || !Scene.Players->GameRunning) return nullptr;
  // Hits carry this rack's name plus a sub-name: 0..2 for the buttons and 10..16 for slots 0..6.
  if (!hit || hit->Name != kPickRackBase + Side || !hit->HasSub()) return nullptr;
  const uint32_t sub = hit->Sub();
  if (sub <= 2) {
    // A press on a button of an inactive rack is taken, but it does nothing.
    if (Active) Buttons[sub]->SetPressed(true);
    return nullptr;
  }
  // A slot tile can be picked up only when the board faces this rack's side and no exchange is
  // being chosen. Example: sub 13 takes slot 3.
  if (sub >= 10 && sub <= 16 && Scene.Board && Scene.Board->Orientation == Side && !Player.ExchangeMode)
    return TakeForCarry(static_cast<int>(sub) - 10);
  return nullptr;
}

bool TGLRack::ReleaseHandler(const TGLHitItem* hit, TTile* carried) {
  if (Player.IsComputer) return false;
  // Every button is released first, so a press released elsewhere leaves no button stuck down.
  for (auto& b : Buttons) b->SetPressed(false);
  if (!hit || hit->Name != kPickRackBase + Side) return false;
  // This rack's own carried tile goes back onto it even while the rack is inactive. This is the
  // only case that returns true.
  if (carried && (carried->Owner == this || carried->PreviousOwner == this)) {
    DropOnRack(carried);
    return true;
  }
  if (!Active || !hit->HasSub()) return false;
  const uint32_t sub = hit->Sub();
  if (sub <= 2) {
    // A release over a button only marks it Hot.
    Buttons[sub]->Hot = true;
  } else if (sub >= 10 && sub <= 16 && Scene.Board && Scene.Board->Orientation == Side && Player.ExchangeMode &&
             Scene.Table && Scene.Box && Scene.Table->PileCount() < Scene.Box->TilesInBox) {
    SetAsideSlot(static_cast<int>(sub) - 10);
  }
  return false;
}

void TGLRack::HoverHandler(const TGLHitItem* hit, TTile* carried, bool leftButtonDown) {
  if (Player.IsComputer) return;
  if (hit && carried && (carried->Owner == this || carried->PreviousOwner == this)) {
    // While this rack's tile is carried, the hover only sets the tile's carried rotation, and only
    // over this rack. No button is highlighted.
    if (hit->Name == kPickRackBase + Side) carried->SetRotation(CarriedRotation());
    return;
  }
  if (!Active) return;
  for (auto& b : Buttons) {
    const bool over = hit && hit->Name == kPickRackBase + Side && hit->HasSub() && hit->Sub() == static_cast<uint32_t>(b->ButtonIndex);
    // A button is hot when the pointer is over it and its pressed state matches the left button. A
    // held button is hot while the button stays down, and an unpressed one while it is up.
    b->Hot = over && b->Pressed == leftButtonDown;
  }
}

}  // namespace glyphora
