#pragma once
// The game on the table as a saved game (game/lvSavedGame.h), and back.
//
// Saving first tidies the table as a person would before putting a game away: a tile
// the pointer carries goes back where it came from, the tiles placed on the board this
// turn go back to their rack, and so do the tiles set aside for an exchange. The racks
// then hold exactly the tiles they will hold after loading.
//
// Loading expects a game that ReadSavedGame and SavedGameTileProblem found sound for the
// current tile set. It gathers every tile into the box and resets the scores, then lays
// the board (blanks as blanks) and its layout, turns the board to its side at once,
// restarts the sequencer (RestoreState), sets the current seat and the view, the
// options, each seat's settings, rack (concealed as the seat asks), history and best
// move, gives the current seat the turn and raises the players' OnGameStart.

#include <functional>

#include "game/lvSavedGame.h"

namespace glyphora {

struct TlvGameScene;

// Where a loaded game reaches beyond the table.
struct TlvTableGameHooks {
  // The options the table does not hold (the watch, the introduction, the tile font);
  // the options page takes them all and puts them into effect.
  std::function<void(const TlvSavedOptions& options)> ApplyOptions;
  // A seat's loaded settings, for the player settings page to show. The seats have
  // them already; the page shows them once it is built.
  std::function<void(int seat, const TlvSeatSettings& settings)> ShowSeatSettings;
};

void TidyTableForSave(TlvGameScene& scene);
// Tidies the table, then takes its game. Description, dictionary title, the watch, the
// introduction and the tile font are left at their defaults for the caller to fill in;
// skill, long and open are taken within the settings' ranges (2..10, -5..5).
TlvSavedGame SaveTableGame(TlvGameScene& scene);
void LoadTableGame(TlvGameScene& scene, const TlvSavedGame& game, const TlvTableGameHooks& hooks);

// A seat's settings as the seat holds them, in the file's code page.
TlvSeatSettings SeatSettingsOf(const TlvGameScene& scene, int seat);

}  // namespace glyphora
