#pragma once
// The ten game slots and ten board slots as the notebook's pages use them: what a row
// shows, saving a slot, loading one. Files and formats are game/lvSlotFile.h,
// lvSavedGame.h and lvSavedBoard.h; the table side is scene/lvTableGame.h.
//
// Saving never loses the slot's old file (the new one replaces it whole), and a save
// that fails says why. Loading reads and checks the whole file, and the tiles it asks
// for against the tile set of its dictionary's edition, before the game on the table is
// touched: a file that is not sound is refused with a message naming the slot, and the
// game on the table goes on as it was.

#include <functional>
#include <string>

#include "game/lvSavedGame.h"
#include "game/lvSlotFile.h"

namespace glyphora {

struct TlvGLNBEnvironment;
struct TlvNotebookHost;
class TlvGLNBOptions;

struct TlvSlotCaption {
  bool Exists = false;
  bool Loadable = false;    // a game: its dictionary is listed; a board: the file exists
  std::string Description;  // UTF-8; the empty-slot text when there is no file
};

struct TlvSlotLoad {
  bool Loaded = false;
  std::string Message;  // why not, for the page ("Slot 3 cannot be loaded: ..."); "" for an empty slot
};

class TlvGLNBSlots {
 public:
  TlvGLNBSlots(TlvGLNBEnvironment& env, TlvNotebookHost& host, TlvGLNBOptions& options);

  TlvSlotCaption ReadSlotCaption(TlvSlotKind kind, int slot) const;
  // The empty-slot text (1102 for games, 1101 for boards) deletes the slot's file; any
  // other description saves the game on the table (tidied first) or the board's layout.
  // Empty when done; otherwise the message for the page.
  std::string SaveSlot(TlvSlotKind kind, int slot, const std::string& descriptionUtf8);
  TlvSlotLoad LoadSlot(TlvSlotKind kind, int slot);
  std::string EmptySlotText(TlvSlotKind kind) const;

  // ---- For the PLAYER SETTINGS page ---------------------------------------------------
  // A saved game carries each seat's applied player settings (the settings rows' stored
  // values). Until the page supplies them, they are read from the seats themselves.
  std::function<TlvSeatSettings(int seat)> StoredSeatSettings;
  // A loaded game's seat settings: the seats have them already; the page shows them.
  std::function<void(int seat, const TlvSeatSettings& settings)> ShowLoadedSeatSettings;
  // ---------------------------------------------------------------------------------------

  int LoadedGameSlot = 0;  // the game slot last loaded, 0 for none

 private:
  std::string SaveGame(int slot, const std::string& description);
  TlvSlotLoad LoadGame(int slot);
  TlvSlotLoad LoadBoard(int slot);
  std::string Fill(int text, int slot, const std::string& why) const;

  TlvGLNBEnvironment& Env;
  TlvNotebookHost& Host;
  TlvGLNBOptions& Options;
};

}  // namespace glyphora
