#pragma once
// The sequencer of a game's visible steps: gathering the tiles, the box's flights and
// shaking, the deal seat by seat, then turn after turn with pauses, the computer's button
// presses, refills and the return of exchanged tiles. Tick runs once per frame and
// performs one step when nothing moves, notebook and book are out of the way and the
// countdown has run out.

#include <cstdint>

namespace glyphora {

struct TlvGameScene;

enum TGameStep : int32_t {
  gsWaitHuman = -1, gsPrepare = 0, gsCollect, gsBoxToTable, gsShuffle, gsPause, gsDeal, gsBoxAway,
  gsThink, gsMove, gsPressDone, gsReleaseDone, gsAfterMove, gsRefill, gsReturnExchange,
  gsShakeAfterExchange, gsNextTurn
};

class TGLStateEngine {
 public:
  explicit TGLStateEngine(TlvGameScene& scene) : Scene(scene) {}

  void Start(bool value);
  void Tick();
  // Performs step s, then advances: State + 1 when the step left State at s (s >= 0),
  // and always from 4.
  void Step(int32_t s);
  void RestoreState(int32_t saved);
  // Whether everything the sequencer waits for is at rest.
  bool SceneAtRest() const;

  bool Running = false;
  int32_t State = gsPrepare;
  int32_t Delay = 0;
  // The step performed by the last Step (the frame statistics mark a computer's search).
  int32_t LastStep = gsWaitHuman;

 private:
  void Prepare();
  void Deal(bool loop);
  void FaceCurrentSeat();
  TlvGameScene& Scene;
};

}  // namespace glyphora
