#pragma once
// One of the four seats: its engine-side player (running total, move history, best
// move), its rack, the seat settings the move search and the flow read, and the two
// moves: a computer's, found by the search and flown onto the board, and a human's,
// checked and committed from the tiles placed this turn.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/lvBasicPlayer.h"
#include "game/lvPlacement.h"
#include "scene/lvGLRack.h"

namespace glyphora {

struct TlvGameScene;

class TGLPlayer {
 public:
  TGLPlayer(TlvGameScene& scene, TlvVexletEngine& engine, int index);
  ~TGLPlayer();
  TGLPlayer(const TGLPlayer&) = delete;
  TGLPlayer& operator=(const TGLPlayer&) = delete;

  void SetName(const std::string& nameUtf8);
  void SetComputer(bool value);
  void SetConceal(bool value);
  bool IsConcealed() const { return ConcealTiles && IsComputer; }
  void ApplyConcealment();
  void SetTurn(bool value);
  void ResetScore();
  // The back plate shows the running total, then the seat's listeners hear of it.
  void MoveMade();
  void PlayIfComputer();
  void ComputerMove();
  bool CommitHumanMove();

  int HistoryCount() const { return static_cast<int>(EnginePlayer.Moves.size()); }
  const TlvScanResult* HistoryEntry(int i) const { return EnginePlayer.Entry(i); }
  int32_t ScoreAfter(int n) const;

  TlvBasicPlayer EnginePlayer;
  bool IsTurn = false;
  int32_t Index;
  std::string Name;  // UTF-8
  bool IsComputer = true;
  std::unique_ptr<TGLRack> RackHolder;
  TGLRack& Rack;
  bool Playing = true;
  std::function<void(TGLPlayer& sender)> OnMoveMade;
  std::function<void(TGLPlayer& sender)> OnScoreAdjusted;
  int32_t LengthWeight = 0;
  int32_t OpenWeight = 0;
  bool UseStrategy = true;
  int32_t SkillPercent = 100;
  int32_t ScorelessTurns = 0;
  bool WentOut = false;
  bool ConcealTiles = false;
  bool ExchangeMode = false;
  TlvPersonPlayWord LastWord;
  // What the last human check said (for captions and tests).
  TlvPlacementResult LastCheck = TlvPlacementResult::NothingPlaced;

 private:
  TlvGameScene& Scene;
};

}  // namespace glyphora
