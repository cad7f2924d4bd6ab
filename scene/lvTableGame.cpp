/*
 * Saves and restores a running table game. SaveTableGame first puts carried and placed tiles back,
 * then copies the board letters, layout, state, options and each seat's rack, history and best
 * move into a TlvSavedGame. LoadTableGame resets the scene and gathers every tile into the box,
 * lays the board, restores the options and then loads the seats. Every saved letter is matched to
 * a tile taken from the box, and a code the box cannot supply is skipped. The box must be
 * collected before LayBoard and LoadSeat take tiles from it.
 */
#include "scene/lvTableGame.h"

#include <algorithm>

#include "engine/lvLanguageManager.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBlankEntry.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

namespace {

// A tile of that board or rack code from the box: '?' or a blank's lower-case code
// takes an unnamed blank (named after the code's letter on the board).
TTile* TakeFromBox(TGLTileBox& box, uint8_t code) {
  // '?' is how a blank on a rack is saved, so it comes back unnamed.
  if (code == '?') return box.TakeTileByLetter("");
  // Bit 0x20 marks a lower-case code, which is how a blank on the board is kept. Example: 'e'
  // takes a blank and names it with the upper-case letter of that code.
  if (code & 0x20) {
    TTile* blank = box.TakeTileByLetter("");
    // When the box has no blank left, null goes back and the caller skips that square or slot.
    if (blank) blank->Shared->SetLetter(std::string(1, static_cast<char>(UpCaseLetter(code))));
    return blank;
  }
  return box.TakeTileByLetter(std::string(1, static_cast<char>(code)));
}

void LayBoard(TlvGameScene& scene, const TlvSavedGame& game) {
  TGLBoard& board = *scene.Board;
  // The board's orientation is set at once, before any square is filled.
  board.FaceSideAtOnce(game.Orientation);
  for (int square = 0; square < kBoardSquares; ++square) {
    const uint8_t code = game.Letters[square];
    // Code 0 is an empty square.
    if (!code) continue;
    TTile* tile = TakeFromBox(*scene.Box, code);
    if (!tile) continue;
    const int row = square / kBoardSize, col = square % kBoardSize;
    // Each tile is reset to a still, visible, committed tile before it goes on its square.
    tile->SetPosition(ZeroVector);
    tile->SetRotation(ZeroVector);
    tile->Moving = false;
    tile->Hidden = false;
    tile->State = tsCommitted;
    board.SetSquareTile(row, col, tile);
    // The board's letter grid is set along with the tile, so the two agree.
    board.Board.SetLetter(row, col, code);
  }
  // The layout bytes are read as a string view over the same bytes.
  board.Layout.ReadLayout(std::string_view(reinterpret_cast<const char*>(game.Layout.data()), game.Layout.size()));
}

void LoadSeat(TlvGameScene& scene, TGLPlayer& player, const TlvSavedSeat& saved) {
  const TlvSeatSettings& s = saved.Settings;
  player.SetName(scene.Language.TextToUtf8(s.Name));
  player.SetComputer(s.Computer);
  player.Playing = s.Playing;
  // Skill is kept in tenths: 7 becomes 70 percent, and SeatSettingsOf divides it back.
  player.SkillPercent = s.Skill * 10;
  // Long is kept with the opposite sign of LengthWeight; SeatSettingsOf negates it back.
  player.LengthWeight = -s.Long;
  player.OpenWeight = s.Open;
  TGLRack& rack = player.Rack;
  // Instant is on only while the saved tiles are put in their slots and is switched off again
  // right after.
  rack.Instant = true;
  for (int slot = 0; slot < 7; ++slot) {
    if (!saved.Rack[slot]) continue;
    TTile* tile = TakeFromBox(*scene.Box, saved.Rack[slot]);
    if (!tile) continue;
    rack.PutInSlot(slot, tile);
    // Concealment follows the player's setting, which LoadTableGame applies before the seats are
    // loaded.
    tile->Concealed = player.IsConcealed();
    tile->FadeCounter = 0;
  }
  rack.Instant = false;
  TlvBasicPlayer& engine = player.EnginePlayer;
  for (const TlvMoveEntry& entry : saved.History) {
    // Each result is copied into a new unique_ptr, so the saved game keeps its own entries. Total
    // is rebuilt from the entries that have a result.
    TlvMoveEntry copy{entry.Text, entry.Result ? std::make_unique<TlvScanResult>(*entry.Result) : nullptr};
    if (copy.Result) engine.Total += copy.Result->Score;
    engine.Moves.push_back(std::move(copy));
  }
  engine.Best = std::make_unique<TlvScanResult>(saved.Best);
  // The passes in a row that end the history still count towards the end of the game.
  player.ScorelessTurns = 0;
  // Only the unbroken run of empty-text entries at the end counts. Example: "X", "", "" gives 2,
  // and "", "X" gives 0.
  for (auto it = saved.History.rbegin(); it != saved.History.rend() && it->Text.empty(); ++it) ++player.ScorelessTurns;
  // This is called last, once the history and ScorelessTurns are in place.
  player.MoveMade();
}

}  // namespace

TlvSeatSettings SeatSettingsOf(const TlvGameScene& scene, int seat) {
  const TGLPlayer& p = scene.Players->PlayerAt(seat);
  TlvSeatSettings s;
  s.Name = scene.Language.Utf8ToText(p.Name);
  s.Computer = p.IsComputer;
  // The clamps keep the saved values in range. Example: SkillPercent 15 gives 1, which is raised
  // to 2.
  s.Skill = std::clamp(p.SkillPercent / 10, 2, 10);
  s.Long = std::clamp(-p.LengthWeight, -5, 5);
  s.Open = std::clamp(p.OpenWeight, -5, 5);
  s.Playing = p.Playing;
  return s;
}

void TidyTableForSave(TlvGameScene& scene) {
  // A tile the arrow carries goes back to its owner, or is only dropped from the arrow when it has
  // none.
  if (scene.Arrow && scene.Arrow->Carried) {
    TTile* tile = scene.Arrow->Carried;
    scene.Arrow->Carried = nullptr;
    if (tile->Owner) tile->Owner->AcceptTile(tile);
  }
  if (scene.Board) scene.Board->RecallPlacedTiles();
  if (scene.Table) scene.Table->ReturnAllToRacks();
}

TlvSavedGame SaveTableGame(TlvGameScene& scene) {
  // Saving changes the scene: tiles return to their resting places before they are read.
  TidyTableForSave(scene);
  TlvSavedGame game;
  const TGLBoard& board = *scene.Board;
  game.Orientation = board.Orientation;
  for (int square = 0; square < kBoardSquares; ++square)
    game.Letters[square] = board.Board.GetLetter(square / kBoardSize, square % kBoardSize);
  game.Layout = board.Layout.Values();
  const TGLPlayers& players = *scene.Players;
  // Without a state engine the saved state is 0.
  game.State = scene.State ? scene.State->State : 0;
  game.Current = players.Current;
  game.ViewSet = players.ViewSet;
  // The conceal option is read from seat 1 only; LoadTableGame applies it to all four seats.
  game.Options.ConcealTiles = players.PlayerAt(1).ConcealTiles;
  game.Options.UseTileBox = scene.Options.UseTileBox;
  game.Options.TrackPlayers = scene.Options.TrackPlayers;
  game.Options.DisplayTime = scene.Options.DisplayTime;
  for (int seat = 1; seat <= 4; ++seat) {
    const TGLPlayer& p = players.PlayerAt(seat);
    TlvSavedSeat& saved = game.Seats[seat - 1];
    saved.Settings = SeatSettingsOf(scene, seat);
    for (int slot = 0; slot < 7; ++slot)
      if (const TTile* tile = p.Rack.TileInSlot(slot)) saved.Rack[slot] = tile->IsBlank() ? '?' : tile->Code();
    for (const TlvMoveEntry& entry : p.EnginePlayer.Moves)
      saved.History.push_back({entry.Text, entry.Result ? std::make_unique<TlvScanResult>(*entry.Result) : nullptr});
    // Every seat's EnginePlayer.Best must be set, since it is copied through the pointer.
    saved.Best = *p.EnginePlayer.Best;
  }
  return game;
}

void LoadTableGame(TlvGameScene& scene, const TlvSavedGame& game, const TlvTableGameHooks& hooks) {
  TGLPlayers& players = *scene.Players;
  // The state engine restarts here and gets its saved state only after the board has been laid.
  if (scene.State) scene.State->Start(false);
  if (scene.BlankEntry) scene.BlankEntry->SetActive(false);
  if (scene.Arrow) scene.Arrow->Carried = nullptr;
  // Every tile goes back into the box before LayBoard and LoadSeat take tiles from it.
  scene.Box->CollectAll();
  players.ResetScores();
  for (int seat = 1; seat <= 4; ++seat) {
    // Each seat loses its turn and exchange mode, and the latch of its first rack button is
    // cleared.
    players.PlayerAt(seat).SetTurn(false);
    players.PlayerAt(seat).ExchangeMode = false;
    players.PlayerAt(seat).Rack.Buttons[0]->Latched = false;
  }
  LayBoard(scene, game);
  if (scene.State) scene.State->RestoreState(game.State);
  players.Current = game.Current;
  players.SetViewSet(game.ViewSet);
  const TlvSavedOptions& o = game.Options;
  scene.Options.UseTileBox = o.UseTileBox;
  scene.Options.TrackPlayers = o.TrackPlayers;
  scene.Options.DisplayTime = o.DisplayTime;
  for (int seat = 1; seat <= 4; ++seat) {
    // Concealment is set for every seat before LoadSeat, which copies it onto the rack tiles.
    players.PlayerAt(seat).SetConceal(o.ConcealTiles);
    players.PlayerAt(seat).Rack.SetClockVisible(o.DisplayTime);
  }
  // Both hooks are optional and are called only when set.
  if (hooks.ApplyOptions) hooks.ApplyOptions(o);
  for (int seat = 1; seat <= 4; ++seat) {
    LoadSeat(scene, players.PlayerAt(seat), game.Seats[seat - 1]);
    if (hooks.ShowSeatSettings) hooks.ShowSeatSettings(seat, game.Seats[seat - 1].Settings);
  }
  // The current player is activated only after all seats are loaded; OnGameStart fires last, once
  // the game is marked running.
  players.SetActivePlayer(players.Current);
  players.SetViewSide(game.Orientation);
  players.GameRunning = true;
  if (players.OnGameStart) players.OnGameStart(players);
}

}  // namespace glyphora
