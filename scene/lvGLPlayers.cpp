/*
 * Owns the four seats and runs a game across them. StartGame draws a playing seat to begin and
 * hands over to the state engine; every rack's buttons come to OnRackButton, which acts for the
 * current seat; EndTurn closes each turn and asks CheckGameOver whether play stops. At the end the
 * unplayed rack values move between seats, the state engine stops and the scene shows
 * GameOverText. Current holds the seat on turn, 1..4, and the camera view and the rack clock are
 * kept here too.
 */
#include "scene/lvGLPlayers.h"

#include <climits>
#include <ctime>

#include "engine/lvLanguageManager.h"
#include "render/lvGLCamera.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

namespace {

// Local time as hh:mm:ss through POSIX localtime_r; the 16-byte buffer holds the eight characters
// and the terminator.
std::string LocalClockText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace

TGLPlayers::TGLPlayers(TlvGameScene& scene, TlvVexletEngine& engine, const std::string& playerText)
    : ClockText(LocalClockText), Scene(scene) {
  // Seat i + 1 is also its rack's side; every rack's button callback lands in OnRackButton,
  // whichever rack it came from.
  for (int i = 0; i < 4; ++i) {
    Seats[i] = std::make_unique<TGLPlayer>(scene, engine, i + 1);
    Seats[i]->SetName(playerText + std::to_string(i + 1));
    Seats[i]->Rack.OnButton = [this](TGLRack& rack, int button) { OnRackButton(rack, button); };
  }
}

TGLPlayers::~TGLPlayers() = default;

int TGLPlayers::PlayingCount() const {
  int n = 0;
  for (auto& seat : Seats) n += seat->Playing;
  return n;
}

// Three camera heights (y 15.6, 23.5, 30.5), one place per side; an out-of-range set or side falls
// back to 1, so set 0, side 2 gives (-21.8, 15.6, -20) and side 9 is treated as side 1.
TVector3 TGLPlayers::ViewPosition(int set, int side) {
  static constexpr TVector3 kViews[3][4] = {
      {{0, 15.6f, 1.8f}, {-21.8f, 15.6f, -20}, {0, 15.6f, -41.8f}, {21.8f, 15.6f, -20}},
      {{0, 23.5f, 0}, {-20, 23.5f, -20}, {0, 23.5f, -40}, {20, 23.5f, -20}},
      {{0, 30.5f, -8}, {-12, 30.5f, -20}, {0, 30.5f, -32}, {12, 30.5f, -20}},
  };
  if (set < 0 || set > 2) set = 1;
  if (side < 1 || side > 4) side = 1;
  return kViews[set][side - 1];
}

void TGLPlayers::SetViewSet(int set) {
  // An unchanged or unknown set is ignored; a new one flies the camera to the current side at the
  // new height.
  if (set == ViewSet || set < 0 || set > 2) return;
  ViewSet = static_cast<uint8_t>(set);
  SetViewSide(ViewSide);
}

void TGLPlayers::SetViewSide(int side) {
  ViewSide = side;
  // The side is stored even outside 1..4, where ViewPosition then uses side 1; without a camera
  // only the value changes.
  if (Camera) Camera->FlyTo(ViewPosition(ViewSet, side));
}

// Every other seat is turned off before this one is turned on; a seat outside 1..4 throws from
// PlayerAt's at.
void TGLPlayers::SetActivePlayer(int seat) {
  for (int i = 1; i <= 4; ++i)
    if (i != seat) PlayerAt(i).SetTurn(false);
  PlayerAt(seat).SetTurn(true);
}

void TGLPlayers::ResetScores() {
  for (auto& seat : Seats) seat->ResetScore();
}

void TGLPlayers::NextPlayer() {
  const int start = Current;
  do {
    // Cycles 4 back to 1: from seat 4 with seat 1 not playing and seat 2 playing, Current becomes
    // 2. If no other seat plays, the loop stops back on the starting seat.
    Current = Current % 4 + 1;
  } while (!PlayerAt(Current).Playing && Current != start);
}

bool TGLPlayers::StartGame() {
  if (PlayingCount() == 0) return false;
  GameRunning = true;
  if (OnGameStart) OnGameStart(*this);
  // Draws seats at random until a playing one comes up; the count check above guarantees one
  // exists.
  do Current = 1 + Scene.Below(4);
  while (!PlayerAt(Current).Playing);
  if (Scene.Board) Scene.Board->Board.ClearLetters();
  ResetScores();
  if (Scene.State) Scene.State->Start(true);
  return true;
}

void TGLPlayers::AbortGame() {
  GameRunning = false;
  if (Scene.Box) Scene.Box->ReturnToRest();
  CurrentPlayer().SetTurn(false);
  if (Scene.State) Scene.State->Start(false);
  if (Scene.Tiles) Scene.Tiles->ShowAllFaces();
  if (OnGameEnd) OnGameEnd(*this);
}

void TGLPlayers::OnRackButton(TGLRack& rack, int button) {
  (void)rack;
  TGLPlayer& player = CurrentPlayer();
  TGLButton& exchange = *player.Rack.Buttons[0];
  const bool boxEmpty = !Scene.Box || Scene.Box->TilesInBox == 0;
  switch (button) {
    case 0:
      // With the box empty button 0 passes: placed tiles come back, and a human's pass is recorded
      // and counted, while a computer's scoreless turn was already counted in ComputerMove.
      if (boxEmpty) {
        if (Scene.Board) Scene.Board->RecallPlacedTiles();
        if (!player.IsComputer) {
          player.EnginePlayer.RecordPass();
          ++player.ScorelessTurns;
        }
        EndTurn(player);
        return;
      }
      // Otherwise it toggles exchange mode, latched on the button; a human entering it gets the
      // placed tiles back, and leaving it returns set-aside tiles to the racks.
      player.ExchangeMode = !player.ExchangeMode;
      exchange.Latched = player.ExchangeMode;
      if (!player.IsComputer) {
        if (player.ExchangeMode) {
          if (Scene.Board) Scene.Board->RecallPlacedTiles();
        } else if (Scene.Table) {
          Scene.Table->ReturnAllToRacks();
        }
      }
      return;
    case 1:
      // The hint opens the solver's page of the dictionary book on this position.
      if (!player.IsComputer && Scene.OnHint) Scene.OnHint(player.Rack.RackLetters());
      return;
    default:
      // The last button confirms: a computer's turn just ends, an exchange is recorded as a pass,
      // and a human word ends the turn only if it commits, so a refused word keeps the turn.
      // Exchange mode is cleared in each case.
      if (player.IsComputer) {
        EndTurn(player);
      } else if (player.ExchangeMode) {
        player.EnginePlayer.RecordPass();
        ++player.ScorelessTurns;
        EndTurn(player);
      } else if (player.CommitHumanMove()) {
        EndTurn(player);
      }
      player.ExchangeMode = false;
      exchange.Latched = false;
      return;
  }
}

void TGLPlayers::EndTurn(TGLPlayer& player) {
  player.MoveMade();
  player.SetTurn(false);
  if (!CheckGameOver(player)) {
    if (Scene.State) Scene.State->State = gsAfterMove;
    return;
  }
  if (Scene.State) Scene.State->Start(false);
  GameRunning = false;
  if (Scene.Tiles) Scene.Tiles->ShowAllFaces();
  if (Scene.ShowMessage) Scene.ShowMessage(GameOverText());
  if (Scene.ShowMainMenu) Scene.ShowMainMenu();
  if (OnGameEnd) OnGameEnd(*this);
}

bool TGLPlayers::CheckGameOver(TGLPlayer& player) {
  const bool boxEmpty = !Scene.Box || Scene.Box->TilesInBox == 0;
  // WentOut is set only for the seat ending its turn; other seats keep the value from earlier
  // turns or from ResetScore.
  player.WentOut = player.Rack.TileCount() == 0;
  bool over = player.WentOut && boxEmpty;
  // Otherwise the game is blocked once every playing seat has enough scoreless turns: at least one
  // each with the box empty, two each while tiles remain.
  if (!over) {
    over = true;
    const int needed = boxEmpty ? 1 : 2;
    for (auto& seat : Seats)
      if (seat->Playing && seat->ScorelessTurns < needed) over = false;
  }
  if (!over) return false;
  // Each other playing seat loses its rack's value, entered with its letters when nonzero, and
  // shows its total; a seat that went out gains the sum. With racks worth 5 and 3 the others get
  // -5 and -3 and the finisher +8; unless the ending seat went out, nobody gains.
  int32_t sum = 0;
  std::string letters;
  for (auto& q : Seats) {
    if (!q->Playing || q->WentOut) continue;
    const int32_t c = q->Rack.RackValue();
    const std::string rackLetters = q->Rack.RackLetters();
    if (c != 0) q->EnginePlayer.AddScoreEntry(rackLetters, -c);
    letters += rackLetters;
    sum += c;
    q->MoveMade();
  }
  if (player.WentOut) {
    if (sum != 0) player.EnginePlayer.AddScoreEntry(letters, sum);
    player.MoveMade();
  }
  return true;
}

std::string TGLPlayers::GameOverText() const {
  const TlvLanguageManager& language = Scene.Language;
  // Replaces only the first %1 and the first %2 of the text.
  auto fill = [](std::string text, const std::string& first, const std::string& second) {
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
    if (const size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
    return text;
  };
  // The first seat reaching the best total is the named winner; any later seat equal to it makes
  // the win shared, shown with the points only. With no playing seat only the heading comes back.
  int best = INT32_MIN, winners = 0;
  const TGLPlayer* winner = nullptr;
  std::string scores;
  for (const auto& seat : Seats) {
    if (!seat->Playing) continue;
    const int total = seat->EnginePlayer.Total;
    if (total > best) {
      best = total;
      winners = 1;
      winner = seat.get();
    } else if (total == best) {
      ++winners;
    }
    scores += (scores.empty() ? "" : "    ") + seat->Name + "  " + std::to_string(total);
  }
  if (!winner) return language.LoadTextUtf8(155);
  const std::string headline = winners == 1 ? fill(language.LoadTextUtf8(156), winner->Name, std::to_string(best))
                                            : fill(language.LoadTextUtf8(157), std::to_string(best), "");
  return language.LoadTextUtf8(155) + "\n" + headline + "\n" + scores;
}

void TGLPlayers::DrawRacks(bool picking) {
  const std::string text = ClockText ? ClockText() : std::string();
  // Plates are repainted only when the clock text changes, so about once a second; seats not
  // playing neither get the clock nor are drawn.
  if (text != LastClockText) {
    for (auto& seat : Seats)
      if (seat->Playing) seat->Rack.ShowClock(text);
    LastClockText = text;
  }
  for (auto& seat : Seats)
    if (seat->Playing) seat->Rack.Draw(picking);
}

}  // namespace glyphora
