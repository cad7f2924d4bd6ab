/*
 * Reads, saves and loads the game and board slot files for the slot pages. Every file path comes
 * from SlotPath through Host.Folders, read or write side, and every failure message is built by
 * Fill from an interface text with the slot and the reason. A description equal to the empty-slot
 * text deletes the file; any other saves the table's game or the board's layout. Loading makes all
 * its checks before the scene is changed, and an empty slot gives neither a load nor a message.
 */
#include "notebook/lvGLNBSlots.h"

#include "engine/lvLanguageManager.h"
#include "game/lvSavedBoard.h"
#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBOptions.h"
#include "notebook/lvGLNBPage.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"
#include "scene/lvTableGame.h"

namespace glyphora {

namespace {

// Interface texts of the messages: "%1" the slot, "%2" why.
constexpr int kGameNotSaved = 158, kGameNotLoaded = 159, kBoardNotSaved = 160, kBoardNotLoaded = 161;

}  // namespace

TlvGLNBSlots::TlvGLNBSlots(TlvGLNBEnvironment& env, TlvNotebookHost& host, TlvGLNBOptions& options)
    : Env(env), Host(host), Options(options) {}

std::string TlvGLNBSlots::EmptySlotText(TlvSlotKind kind) const {
  return Env.Text(kind == TlvSlotKind::Game ? 102 : 101);
}

// Replaces the first "%1" with the slot number and the first "%2" with the reason; for slot 3 "%1"
// becomes "3". A text without a placeholder is returned unchanged.
std::string TlvGLNBSlots::Fill(int text, int slot, const std::string& why) const {
  std::string message = Env.Text(text);
  if (const size_t at = message.find("%1"); at != std::string::npos) message.replace(at, 2, std::to_string(slot));
  if (const size_t at = message.find("%2"); at != std::string::npos) message.replace(at, 2, why);
  return message;
}

TlvSlotCaption TlvGLNBSlots::ReadSlotCaption(TlvSlotKind kind, int slot) const {
  TlvSlotCaption caption;
  // Starts from the empty-slot row: description is the empty-slot text, not existing, not
  // loadable.
  caption.Description = EmptySlotText(kind);
  const TlvSlotFileRead file = ReadSlotFile(Host.Folders.Read(SlotPath({}, kind, slot)));
  if (!file.Exists) return caption;
  caption.Exists = true;
  if (kind == TlvSlotKind::Board) {
    // A board file is loadable whenever it exists; its own description shows only when the file
    // read without a problem.
    caption.Loadable = true;
    if (file.Problem.empty()) caption.Description = Env.Language.TextToUtf8(ReadSavedBoard(file.Bytes).Description);
    return caption;
  }
  const TlvGameCaption game = ReadGameCaption(file.Bytes);
  if (game.Readable) caption.Description = Env.Language.TextToUtf8(game.Description);
  // A game is loadable only if its caption was readable and the host reports an edition above 0
  // for its dictionary; without the hook it never is.
  caption.Loadable = game.Readable && Host.DictionaryEdition && Host.DictionaryEdition(game.DictionaryTitle) > 0;
  return caption;
}

std::string TlvGLNBSlots::SaveSlot(TlvSlotKind kind, int slot, const std::string& descriptionUtf8) {
  const std::filesystem::path file = Host.Folders.Write(SlotPath({}, kind, slot));
  const int failed = kind == TlvSlotKind::Game ? kGameNotSaved : kBoardNotSaved;
  // Compared in UTF-8 before conversion: a typed description equal to the empty-slot text also
  // deletes. A failed delete is reported with the "not saved" text.
  if (descriptionUtf8 == EmptySlotText(kind)) {
    const std::string why = DeleteSlotFile(file);
    return why.empty() ? std::string() : Fill(failed, slot, why);
  }
  const std::string description = Env.Language.Utf8ToText(descriptionUtf8);
  if (kind == TlvSlotKind::Game) return SaveGame(slot, description);
  if (!Host.Scene || !Host.Scene->Board) return Fill(failed, slot, "there is no board");
  const std::string why =
      WriteSlotFile(file, WriteSavedBoard(description, Host.Scene->Board->Layout.Values()), Host.BetweenSavePieces);
  return why.empty() ? std::string() : Fill(failed, slot, why);
}

std::string TlvGLNBSlots::SaveGame(int slot, const std::string& description) {
  if (!Host.Scene || !Host.Scene->Players || !Host.Scene->Board) return Fill(kGameNotSaved, slot, "there is no table");
  // The game is taken from the scene, then given the description, the dictionary title (empty
  // without the hook), the options and, when the hook is set, the settings of seats 1 to 4.
  TlvSavedGame game = SaveTableGame(*Host.Scene);
  game.Description = description;
  game.DictionaryTitle = Host.CurrentDictionaryTitle ? Host.CurrentDictionaryTitle() : std::string();
  game.Options = Options.WriteToGame();
  if (StoredSeatSettings)
    for (int seat = 1; seat <= 4; ++seat) game.Seats[seat - 1].Settings = StoredSeatSettings(seat);
  const std::string why =
      WriteSlotFile(Host.Folders.Write(SlotPath({}, TlvSlotKind::Game, slot)), WriteSavedGame(game), Host.BetweenSavePieces);
  return why.empty() ? std::string() : Fill(kGameNotSaved, slot, why);
}

TlvSlotLoad TlvGLNBSlots::LoadSlot(TlvSlotKind kind, int slot) {
  return kind == TlvSlotKind::Game ? LoadGame(slot) : LoadBoard(slot);
}

TlvSlotLoad TlvGLNBSlots::LoadGame(int slot) {
  TlvSlotLoad result;
  const TlvSlotFileRead file = ReadSlotFile(Host.Folders.Read(SlotPath({}, TlvSlotKind::Game, slot)));
  // An empty slot returns not loaded with an empty message, which the page shows as no message.
  if (!file.Exists) return result;
  // Each refusal returns a copy of result with the message filled; nothing in the scene has been
  // changed yet.
  auto refuse = [&](const std::string& why) {
    result.Message = Fill(kGameNotLoaded, slot, why);
    return result;
  };
  if (!file.Problem.empty()) return refuse(file.Problem);
  if (!Host.Scene || !Host.Scene->Players || !Host.Scene->Board || !Host.Scene->Box) return refuse("there is no table");
  const TlvSavedGameRead read = ReadSavedGame(file.Bytes);
  if (!read.Problem.empty()) return refuse(read.Problem);
  const TlvSavedGame& game = read.Game;
  const int edition = Host.DictionaryEdition ? Host.DictionaryEdition(game.DictionaryTitle) : 0;
  if (edition <= 0) return refuse("its dictionary \"" + Env.Language.TextToUtf8(game.DictionaryTitle) + "\" is not installed");
  // The tiles the file asks for are checked against the tile set of the edition found for its
  // dictionary before that dictionary is selected.
  if (const std::string why = SavedGameTileProblem(game, EditionTiles(edition)); !why.empty()) return refuse(why);
  if (Host.SelectDictionaryByTitle)
    if (const std::string why = Host.SelectDictionaryByTitle(game.DictionaryTitle); !why.empty()) return refuse(why);
  TlvTableGameHooks hooks;
  hooks.ApplyOptions = [this](const TlvSavedOptions& options) { Options.ReadFromGame(options); };
  hooks.ShowSeatSettings = ShowLoadedSeatSettings;
  // The table is loaded only after every check has passed; options come in through the hook and
  // seat settings go to the page.
  LoadTableGame(*Host.Scene, game, hooks);
  // Recorded only on a successful load.
  LoadedGameSlot = slot;
  result.Loaded = true;
  return result;
}

TlvSlotLoad TlvGLNBSlots::LoadBoard(int slot) {
  TlvSlotLoad result;
  const TlvSlotFileRead file = ReadSlotFile(Host.Folders.Read(SlotPath({}, TlvSlotKind::Board, slot)));
  if (!file.Exists) return result;
  TlvSavedBoardRead read;
  // A file problem is carried into read.Problem so both kinds of failure share one message.
  if (file.Problem.empty()) read = ReadSavedBoard(file.Bytes);
  else read.Problem = file.Problem;
  if (!read.Problem.empty()) {
    result.Message = Fill(kBoardNotLoaded, slot, read.Problem);
    return result;
  }
  if (!Host.Scene || !Host.Scene->Board || !Host.Scene->Box) {
    result.Message = Fill(kBoardNotLoaded, slot, "there is no board");
    return result;
  }
  // The box's CollectAll runs only after the file and the scene have both passed their checks, and
  // just before the layout is read.
  Host.Scene->Box->CollectAll();
  Host.Scene->Board->Layout.ReadLayout(
      std::string_view(reinterpret_cast<const char*>(read.Layout.data()), read.Layout.size()));
  result.Loaded = true;
  return result;
}

}  // namespace glyphora
