/*
 * Runs the game as a chain of numbered steps, one step per frame. Tick counts Delay down, then
 * performs Step(State), but only while Running is set and SceneAtRest reports nothing in motion.
 * Step carries out the current step, which may start a box flight, set a delay or jump State
 * elsewhere, and then advances State by the rule at its end. Prepare, Deal and FaceCurrentSeat are
 * helpers for particular steps. RestoreState picks a step to resume from after a saved game. Step
 * dereferences Scene.Players and Scene.Box, so both must exist while the engine runs.
 */
#include "scene/lvGLStateEngine.h"

#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

// Only a change from stopped to running resets the sequence to gsPrepare. Stopping keeps State as
// it is.
void TGLStateEngine::Start(bool value) {
  if (value == Running) return;
  Running = value;
  if (value) State = gsPrepare;
}

// A check is skipped when its hook or object is absent. Box motion only holds the engine back when
// the tile box is in use.
bool TGLStateEngine::SceneAtRest() const {
  if (Scene.BookOutOfTheWay && !Scene.BookOutOfTheWay()) return false;
  if (Scene.NotebookOutOfTheWay && !Scene.NotebookOutOfTheWay()) return false;
  if (Scene.Tiles && Scene.Tiles->Common.MovingCount != 0) return false;
  if (Scene.Options.UseTileBox && Scene.Box && (Scene.Box->Moving || Scene.Box->Collecting || Scene.Box->Shaking))
    return false;
  return true;
}

void TGLStateEngine::Tick() {
  // The countdown runs even while the engine is stopped, and a tick that decrements Delay performs
  // no step.
  if (Delay > 0) {
    --Delay;
    return;
  }
  if (!Running || !SceneAtRest()) return;
  Step(State);
}

void TGLStateEngine::Step(int32_t s) {
  // State is set before dispatch, so a handler that assigns State decides the next step and
  // suppresses the automatic advance at the end.
  State = s;
  LastStep = s;
  TGLPlayers& players = *Scene.Players;
  TGLTileBox& box = *Scene.Box;
  const bool boxInGame = Scene.Options.UseTileBox && Scene.Options.BoxDuringGame;
  switch (s) {
    case gsPrepare: Prepare(); break;
    case gsCollect: box.StartCollecting(); break;
    case gsBoxToTable: box.GoTo(2); break;
    case gsShuffle: box.StartShaking(); break;
    // The pause advances to gsDeal after 20 frames. Deal also jumps here when the next rack is
    // still empty: 4 then advances to 5, so the deal repeats seat by seat.
    case gsPause: Delay = 20; break;
    case gsDeal: Deal(true); break;
    case gsBoxAway:
      box.GoTo(0);
      players.SetActivePlayer(players.Current);
      FaceCurrentSeat();
      break;
    // After the think delay, State advances to gsMove.
    case gsThink: Delay = 50 + Scene.Below(30); break;
    case gsMove: {
      TGLPlayer& player = players.CurrentPlayer();
      if (player.Playing && player.IsComputer) player.PlayIfComputer();
      else State = gsWaitHuman;
      break;
    }
    // The computer's move ends with Done (button 2) shown pressed for 10 frames. The next step
    // releases it.
    case gsPressDone:
      players.CurrentPlayer().Rack.Buttons[2]->SetPressed(true);
      Delay = 10;
      break;
    case gsReleaseDone: players.CurrentPlayer().Rack.Buttons[2]->SetPressed(false); break;
    case gsAfterMove:
      // A full rack needs no refill, so the turn ends at once. Otherwise, if the box is used
      // during the game and has tiles, it flies to position 3 at the current seat. Either way the
      // advance then leads to gsRefill.
      if (players.CurrentPlayer().Rack.TileCount() == 7) {
        State = gsNextTurn;
      } else if (box.TilesInBox > 0 && boxInGame) {
        box.Side = players.Current;
        box.GoTo(3);
      }
      break;
    case gsRefill: Deal(false); break;
    case gsReturnExchange: box.TakeExchangedTiles(); break;
    case gsShakeAfterExchange:
      if (boxInGame) box.StartShaking();
      break;
    // Ends the turn and loops back to gsThink for the next seat.
    case gsNextTurn:
      box.GoTo(0);
      players.NextPlayer();
      players.SetActivePlayer(players.Current);
      FaceCurrentSeat();
      State = gsThink;
      break;
    default: break;
  }
  // Example: after Step(gsThink), State is still 8 and becomes gsMove (9). After Deal sets gsPause
  // from gsDeal, State becomes gsDeal (5) again.
  if ((State == s && s >= 0) || State == gsPause) ++State;
}

// With the box in use, it rises beside the board (1) to collect, or straight to the centre (2)
// when it is already full. Without the box, every tile is put back at once with no flight.
void TGLStateEngine::Prepare() {
  TGLPlayers& players = *Scene.Players;
  TGLTileBox& box = *Scene.Box;
  if (Scene.Options.UseTileBox) {
    box.ReturnRacksOfIdlePlayers();
    box.Side = players.Current;
    box.GoTo(box.IsFull() ? 2 : 1);
  } else {
    box.CollectAll();
  }
  int side = players.Current;
  // When not tracking players, the view turns to the first playing human, searching from the
  // current seat with wrap-around (seat % 4 + 1 maps 4 to 1). If there is no human, it stays on
  // the current seat.
  if (!Scene.Options.TrackPlayers) {
    int seat = players.Current;
    for (int n = 0; n < 4; ++n, seat = seat % 4 + 1) {
      const TGLPlayer& p = players.PlayerAt(seat);
      if (p.Playing && !p.IsComputer) {
        side = seat;
        break;
      }
    }
  }
  if (Scene.Board) Scene.Board->SetOrientation(side);
  players.SetViewSide(side);
  // Without the box there is no collecting, flight or shuffle, so the engine goes straight to
  // dealing after 50 + Below(30) frames. A full box skips collecting and goes to the shuffle.
  if (!Scene.Options.UseTileBox) {
    State = gsDeal;
    Delay = 50 + Scene.Below(30);
  } else if (box.IsFull()) {
    State = gsShuffle;
  }
}

void TGLStateEngine::Deal(bool loop) {
  TGLPlayers& players = *Scene.Players;
  TGLTileBox& box = *Scene.Box;
  TGLRack& rack = players.CurrentPlayer().Rack;
  if (loop) {
    // During the initial deal, tiles jump into the racks only when no box is shown.
    rack.Instant = !Scene.Options.UseTileBox;
    box.FillRack(rack);
    players.NextPlayer();
    if (players.CurrentPlayer().Rack.TileCount() == 0) State = gsPause;
    rack.Instant = false;
    return;
  }
  rack.Instant = !(Scene.Options.UseTileBox && Scene.Options.BoxDuringGame);
  box.FillRack(rack);
  rack.Instant = false;
  // With nothing on the pile there are no exchanged tiles to take back, so the return and the
  // shake are skipped.
  if (!Scene.Table || Scene.Table->PileCount() == 0) State = gsNextTurn;
}

void TGLStateEngine::FaceCurrentSeat() {
  TGLPlayers& players = *Scene.Players;
  // A computer's seat turns the view only when players are tracked.
  if (players.CurrentPlayer().IsComputer && !Scene.Options.TrackPlayers) return;
  if (Scene.Board) Scene.Board->SetOrientation(players.Current);
  players.SetViewSide(players.Current);
}

// Steps that cannot resume in the middle restart at a safe point: a deal restarts with the box
// flying to the centre, and a turn restarts at thinking. Any other step resumes as saved, after 90
// frames.
void TGLStateEngine::RestoreState(int32_t saved) {
  Running = true;
  switch (saved) {
    case gsWaitHuman: State = gsThink; break;
    case gsShuffle: case gsPause: case gsDeal: State = gsBoxToTable; break;
    case gsMove: State = gsThink; break;
    case gsRefill: State = gsAfterMove; break;
    default:
      State = saved;
      Delay = 90;
      break;
  }
}

}  // namespace glyphora
