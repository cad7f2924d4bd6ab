#pragma once
// The four seats around the table and the run of a game: the first player's draw, the
// passing of the turn, the three rack buttons, the end of a turn, and the end of the
// game with its final adjustments.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scene/lvGLPlayer.h"

namespace glyphora {

class TGLCamera;

class TGLPlayers {
 public:
  // Seats 1..4 with their default names ("Player " + number) and racks.
  TGLPlayers(TlvGameScene& scene, TlvVexletEngine& engine, const std::string& playerText);
  ~TGLPlayers();

  TGLPlayer& PlayerAt(int seat) { return *Seats.at(seat - 1); }
  const TGLPlayer& PlayerAt(int seat) const { return *Seats.at(seat - 1); }
  TGLPlayer& CurrentPlayer() { return PlayerAt(Current); }
  int PlayingCount() const;

  void SetViewSet(int set);
  void SetViewSide(int side);
  static TVector3 ViewPosition(int set, int side);
  void SetActivePlayer(int seat);
  void ResetScores();
  void NextPlayer();
  // Refused (false) when no seat is playing.
  bool StartGame();
  void AbortGame();
  void OnRackButton(TGLRack& rack, int button);
  void EndTurn(TGLPlayer& player);
  bool CheckGameOver(TGLPlayer& player);
  void DrawRacks(bool picking);
  // The end of a game in the interface language: "GAME OVER", the winner (or a shared
  // win) with the points, then every playing seat's name and total on one line.
  std::string GameOverText() const;

  int32_t Current = 1;
  bool GameRunning = false;
  std::function<void(TGLPlayers& sender)> OnGameStart;
  std::function<void(TGLPlayers& sender)> OnGameEnd;
  uint8_t ViewSet = 1;
  int32_t ViewSide = 1;
  std::string LastClockText;
  TGLCamera* Camera = nullptr;  // none in tests
  // The clock text of now, "hh:mm:ss" (tests replace it).
  std::function<std::string()> ClockText;

 private:
  TlvGameScene& Scene;
  std::array<std::unique_ptr<TGLPlayer>, 4> Seats;
};

}  // namespace glyphora
