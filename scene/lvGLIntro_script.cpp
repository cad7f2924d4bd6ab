// The introduction's script: what happens at which frame, the tile box's arrivals, the
// racks' tiles dropping in, and the three ways it ends.
#include <algorithm>

#include "scene/lvGLArrow.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLIntro.h"
#include "scene/lvGLPlayer.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGLTiles.h"
#include "scene/lvGameScene.h"
#include "render/lvGLPencil.h"

namespace glyphora {

namespace {

// The camera's position for the seat view; kSeatTarget is the board's centre raised by 0.6.
constexpr TVector3 kSeatView{0, 23.5f, 0};  // second row, first seat of the players' views
constexpr TVector3 kSeatTarget{0, 0.6f, -20};
constexpr TVector3 kNotebookRest{10.5f, 0.125f, -10.5f}, kNotebookTurn{0, -15, 0};
constexpr TVector3 kBookRest{-10.25f, 0.5f, -30.25f}, kBookTurn{0, -30, 0};
constexpr TVector3 kPencilRest{-9, 0.21665f, -12}, kPencilTurn{0, -60, 0};
constexpr TVector3 kWatchRest{9.5f, 0.25f, -29}, kWatchTurn{0, 165, 0};

}  // namespace

void TGLIntro::Act() {
  if (!Running) return;
  TlvGameScene* scene = Host.Scene;
  TGLCamera* camera = Host.Camera;
  TGLTileBox* box = scene ? scene->Box : nullptr;
  // Each case runs only when the count matches. TileBoxArrived jumps the count to the next
  // thousand, so the cases from 1000 on follow the box's arrivals rather than time.
  switch (FrameCount) {
    case 10:
      if (Logo) {
        Logo->Restart(false);
        Logo->SetPosition({0, 10, -20});
        // Starts half a turn round in a random direction, so the logo turns either way to rest.
        Logo->SetRotation({0, Random(2) ? 180.0f : -180.0f, 0});
        Logo->TurnTo(ZeroVector, false);
      }
      if (camera) {
        camera->SetPosition({0, 10, -10});
        camera->SetTarget({0, 10, -20});
      }
      if (Host.Fade) Host.Fade->Start(true);
      break;
    case 20:
      if (Host.PlayMusic) Host.PlayMusic("Logo");
      break;
    case 380:
      if (Host.Fade) Host.Fade->Start(false);
      break;
    case kTableFrame:
      // The demonstration game is laid out before the check below, so a skipped introduction shows
      // it too.
      if (scene && scene->Board && Host.TakeDemoGame) {
        const TlvDemoGame game = Host.TakeDemoGame();
        scene->Board->SetIntro(game.Letters, game.Rack);
      }
      Phase = 3;
      // With no ShowIntro callback, the full introduction runs.
      if (Host.ShowIntro && !Host.ShowIntro()) {
        Skip();
        return;
      }
      AssembleTable();
      break;
    case 520:
      if (Host.PlayMusic) Host.PlayMusic("Intro");
      if (Host.LoadPlayList) Host.LoadPlayList();
      break;
    case 1000:
      if (box) {
        box->SetSpeed(2.5f);
        box->TurnTo(ZeroVector, false);
      }
      break;
    case 1020:
      if (camera) camera->MoveTo(RingPoint(40, 30));
      break;
    case 2000:
      if (box) {
        // Points beside each edge of the table, whose centre is at z = -20.
        static constexpr TVector3 kSides[4] = {{0, 5, 0.5f}, {-19, 5, -20}, {0, 5, -40.5f}, {19, 5, -20}};
        box->SetSpeed(0.25f);
        box->MoveTo(kSides[Random(4)]);
      }
      break;
    case 2020:
      if (camera) camera->MoveTo(RingPoint(6, 6));
      break;
    case 3000:
      // Lowers the box by 8 from wherever it stopped.
      if (box) box->MoveTo(SubVector(box->Position, {0, 8, 0}));
      break;
    case 4000:
      if (box) box->MoveTo({0, -3, -20});
      break;
    case 4020:
      if (camera) {
        camera->MoveTo(kSeatView);
        // The camera's arrival ends the introduction; otherwise frame 5100 does.
        camera->OnArrive = [this](TGLCamera&) { CameraArrived(); };
      }
      break;
    case 5100:
      End();
      return;
    default:
      break;
  }
  // The cases that return (a skip, and frame 5100) leave the count unchanged.
  ++FrameCount;
}

// Frame 510 with the full introduction: everything starts in the sky and flies home.
void TGLIntro::AssembleTable() {
  TlvGameScene& scene = *Host.Scene;
  if (Host.Camera) {
    // Starts high on a ring of radius 12 and flies to height 30 on a ring of radius 20.
    Host.Camera->SetPosition(RingPoint(static_cast<float>(50 + Random(120)), 12));
    Host.Camera->MoveTo(RingPoint(30, 20));
  }
  if (TGLTileBox* box = scene.Box) {
    box->SetSpeed(0.5f);
    box->SetPosition(RingPoint(180, 20));
    box->SetRotation({180, 0, 0});
    box->MoveTo({0, 10, -20});
    // Replaces the box's move-end handler, which Restart kept in BoxMoveEnd, so each arrival
    // drives the script.
    box->TurnTo({540, 630, 720}, false);
    box->OnMoveEnd = [this](TGLItemBase&) { TileBoxArrived(); };
  }
  auto fly = [&](TGLItemBase* item, const TVector3& rest, const TVector3& turn, int spin, int base) {
    if (!item) return;
    // Each item starts on a ring of radius 30 at a random height of at least 50, tumbled about x
    // and z from base plus a random spin.
    item->SetPosition(RingPoint(static_cast<float>(50 + Random(100)), 30));
    item->SetRotation({static_cast<float>(base + Random(spin)), 0, static_cast<float>(base + Random(spin))});
    item->MoveTo(rest);
    item->TurnTo(turn, false);
  };
  fly(Host.Notebook, kNotebookRest, kNotebookTurn, 720, 360);
  fly(Host.Book, kBookRest, kBookTurn, 720, 360);
  fly(Host.Pencil, kPencilRest, kPencilTurn, 1080, 0);
  fly(Host.Watch, kWatchRest, kWatchTurn, 1440, 0);
  if (Host.Pencil) Host.Pencil->Rolled = Random(2) != 0;
  if (scene.Board) scene.Board->SetRotation(ZeroVector);
  if (scene.Players) {
    for (int seat = 1; seat <= 4; ++seat) {
      TGLPlayer& player = scene.Players->PlayerAt(seat);
      if (!player.Playing) continue;
      TGLRack& rack = player.Rack;
      // The rack's pose at rest becomes its destination before the rack is thrown into the sky.
      const TVector3 rest = rack.Position, turn = rack.Rotation;
      rack.SetSpeed(0.5f);
      rack.SetPosition(RingPoint(static_cast<float>(50 + Random(100)), 30));
      rack.SetRotation({static_cast<float>(Random(900)), 0, static_cast<float>(Random(900))});
      rack.MoveTo(rest);
      rack.TurnTo(turn, false);
      for (TTile* tile : rack.Slots)
        if (tile) tile->Visible = false;
      rack.OnMoveEnd = [this, &rack](TGLItemBase&) { DropRackTiles(rack); };
    }
  }
  if (scene.Board) {
    for (TTile* tile : scene.Board->Tiles) {
      if (!tile) continue;
      // Straight above the tile's own square, falling to the slot origin.
      tile->SetPosition({0, static_cast<float>(50 + Random(120)), 0});
      tile->SetRotation({static_cast<float>(360 + Random(1800)), 0, static_cast<float>(360 + Random(1800))});
      tile->MoveTo(ZeroVector);
      tile->TurnTo(ZeroVector, false);
    }
  }
  if (Host.Fade) Host.Fade->Start(true);
}

void TGLIntro::GiveBackTileBox() {
  if (Host.Scene && Host.Scene->Box) Host.Scene->Box->OnMoveEnd = BoxMoveEnd;
}

void TGLIntro::TileBoxArrived() {
  ++TileBoxSteps;
  // Arrivals 1 to 5 give frames 1000 to 5000; later ones leave the count alone.
  if (TileBoxSteps >= 1 && TileBoxSteps <= 5) FrameCount = TileBoxSteps * 1000;
}

void TGLIntro::DropRackTiles(TGLRack& rack) {
  // Cleared first, so each rack drops its tiles once.
  rack.OnMoveEnd = nullptr;
  // Tiles fall straight above their slots from the camera's height (20 with no camera) plus a
  // little.
  const float height = Host.Camera ? Host.Camera->Position.Y : 20;
  for (TTile* tile : rack.Slots) {
    if (!tile) continue;
    tile->SetPosition({0, height + static_cast<float>(Random(5)), 0});
    tile->SetRotation({static_cast<float>(360 + Random(900)), 0, static_cast<float>(360 + Random(900))});
    tile->Visible = true;
    tile->MoveTo(ZeroVector);
    tile->TurnTo(ZeroVector, false);
  }
}

void TGLIntro::CameraArrived() {
  // Cleared so no later arrival ends the introduction again.
  if (Host.Camera) Host.Camera->OnArrive = nullptr;
  End();
  if (OpenNotebookAtEnd && Host.OpenNotebook) Host.OpenNotebook();
}

// The full introduction is off: the table fades in at rest, the play list starts.
void TGLIntro::Skip() {
  // The camera is set straight at the first seat's view, with no flight.
  if (Host.Camera) {
    Host.Camera->SetPosition(kSeatView);
    Host.Camera->SetTarget(kSeatTarget);
  }
  Running = false;
  if (Host.Scene) Host.Scene->IntroRunning = false;
  FreeObjects();
  // The tile box gets back the move-end handler Restart saved.
  GiveBackTileBox();
  if (Host.Scene && Host.Scene->Arrow) Host.Scene->Arrow->Visible = true;
  Phase = 3;
  if (Host.Fade) {
    // Effects, the play list and the notebook wait for the fade's end.
    Host.Fade->OnFadeEnd = [this](TGLFade&) { FadeDone(); };
    Host.Fade->Start(true);
  }
}

void TGLIntro::FadeDone() {
  // Cleared so later fades do not repeat these steps.
  if (Host.Fade) Host.Fade->OnFadeEnd = nullptr;
  if (Host.SetEffectsEnabled) Host.SetEffectsEnabled(true);
  if (Host.LoadPlayList) Host.LoadPlayList();
  if (Host.PlayFirstTrack) Host.PlayFirstTrack();
  if (Host.Scene && Host.Scene->Arrow) Host.Scene->Arrow->Visible = true;
  if (OpenNotebookAtEnd && Host.OpenNotebook) Host.OpenNotebook();
}

// The table is the game's again: everything in its place, the pointer back, effects on.
void TGLIntro::End() {
  Running = false;
  FreeObjects();
  GiveBackTileBox();
  TlvGameScene* scene = Host.Scene;
  if (scene) {
    scene->IntroRunning = false;
    if (scene->Arrow) scene->Arrow->Visible = true;
    if (scene->Players)
      for (int seat = 1; seat <= 4; ++seat) scene->Players->PlayerAt(seat).Rack.OnMoveEnd = nullptr;
  }
  if (Host.Camera) Host.Camera->SetTarget(kSeatTarget);
  if (Host.SetEffectsEnabled) Host.SetEffectsEnabled(true);
}

}  // namespace glyphora
