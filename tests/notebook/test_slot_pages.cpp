// SAVE GAME, LOAD GAME, SAVE BOARD, LOAD BOARD and BOARD LAYOUT in a notebook on a
// table without a window: the slot rows, saving and loading through them, what a failed
// save or a damaged file says, and the layout page's switches and actions.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/lvSavedBoard.h"
#include "game/lvSavedGame.h"
#include "notebook/lvGLNBBoardLayout.h"
#include "notebook/lvGLNBMainMenu.h"
#include "notebook/lvGLNBOptions.h"
#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBSettingsMenu.h"
#include "notebook/lvGLNBSlotPages.h"
#include "notebook/lvGLNBSlots.h"
#include "notebook/lvGLNotebook.h"
#include "platform/lvEvents.h"
#include "render/lvGLCamera.h"
#include "scene/lvTableGame.h"
#include "scene/lvTileCheck.h"
#include "tests/game/solver_fixture.h"
#include "tests/notebook/notebook_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

namespace fs = std::filesystem;

// One word bag is shared by every test's table.
const std::vector<std::string> kWords = BagWords(11, 6000);

// The fixture builds a four-seat table, a camera, a notebook and a temporary folder used for both
// folder entries. The dictionary hooks know only the title "Test", and the selection and
// layout-restore hooks record their calls for the checks.
class SlotPages : public ::testing::Test {
 protected:
  SlotPages() : Table(kWords, 4) {
    Camera.SetPosition({0, 23.5f, 0});
    Camera.SetTarget({0, 0.6f, -20});
    Host.Camera = &Camera;
    Host.Scene = &Table.Scene;
    Host.Players = Table.Players.get();
    Host.Folders = {Rig.Dir.Path, Rig.Dir.Path};
    // Gives edition 1 for "Test" and 0 for any other title; a saved game naming another title is
    // then listed but not loadable.
    Host.DictionaryEdition = [](const std::string& title) { return title == "Test" ? 1 : 0; };
    Host.CurrentDictionaryTitle = [] { return std::string("Test"); };
    Host.SelectDictionaryByTitle = [this](const std::string& title) {
      Selected = title;
      return std::string();
    };
    Host.RestoreLayout = [this] { ++Restores; };
    Notebook = std::make_unique<TGLNotebook>(*Rig.Env, Host, Hub);
  }
  // Each frame advances the notebook's own motion, position, rotation and cover before the table.
  void Frame() {
    Notebook->Advance();
    Notebook->AdvancePosition();
    Notebook->AdvanceRotation();
    Notebook->Cover.Advance();
    Table.Frame();
  }
  void Settle() {
    // Runs at most 400 frames and stops as soon as nothing moves and no open or close is pending.
    for (int i = 0; i < 400 && (Notebook->Moving || Notebook->OpenPending || Notebook->ClosePending); ++i) Frame();
  }
  // A computer game a few turns in.
  void PlaySomeTurns() {
    Table.SetSeats("cccc");
    ASSERT_TRUE(Table.Players->StartGame());
    // Waits up to 100000 frames for six history entries across all seats, then requires the game
    // still running so that saving is offered.
    for (int frame = 0; frame < 100000 && Table.TotalHistory() < 6; ++frame) Table.Frame();
    ASSERT_TRUE(Table.Players->GameRunning);
  }
  void Show(TlvGLNBPage& page) {
    Notebook->ShowPage(page);
    Rig.Show(page);
  }
  // Enters a description as a user would: click the row to edit, backspace everything away, type,
  // and press Return to commit. An empty description commits as the empty-slot text.
  void SaveInto(TlvGLNBSavePage& page, int slot, const std::string& description) {
    TlvGLNBEdit& edit = page.Edit(slot);
    Rig.Click(page, edit);
    while (!edit.Text.empty()) Rig.Key(page, vk::Back);
    Rig.Type(page, description);
    Rig.Key(page, vk::Return);
  }
  std::string TableState() {
    // Builds a string of the board rows followed by each seat's rack letters, total and history
    // length, so comparing two snapshots shows whether anything on the table changed.
    std::string text;
    for (int row = 0; row < kBoardSize; ++row) text += Table.Board->Board.RowText(row);
    for (int seat = 1; seat <= 4; ++seat) {
      const TGLPlayer& p = Table.Players->PlayerAt(seat);
      text += "|" + p.Rack.RackLetters() + " " + std::to_string(p.EnginePlayer.Total) + " " +
              std::to_string(p.HistoryCount());
    }
    return text;
  }
  // Gives the game file for a slot inside the test folder.
  fs::path GameFile(int slot) const { return SlotPath(Rig.Dir.Path, TlvSlotKind::Game, slot); }

  NotebookRig Rig;
  SceneRig Table;
  TlvInputHub Hub;
  TGLCamera Camera;
  TlvNotebookHost Host;
  std::unique_ptr<TGLNotebook> Notebook;
  std::string Selected;
  int Restores = 0;
};

// Entry 5 of the main menu leads to LOAD GAME with no game running and to SAVE GAME once one is
// running.
TEST_F(SlotPages, TheMainMenuOffersSavingDuringAGameAndLoadingOtherwise) {
  Notebook->OpenNotebook();
  Settle();
  Rig.Click(*Notebook->MainMenu, Notebook->MainMenu->Entry(5));
  EXPECT_EQ(Notebook->CurrentPage, Notebook->LoadGame.get());
  PlaySomeTurns();
  Notebook->ShowPage(*Notebook->MainMenu);
  Rig.Click(*Notebook->MainMenu, Notebook->MainMenu->Entry(5));
  EXPECT_EQ(Notebook->CurrentPage, Notebook->SaveGame.get());
  EXPECT_EQ(Notebook->SaveGame->Title(), "SAVE GAME");
  Rig.Click(*Notebook->SaveGame, *Notebook->SaveGame->ReturnButton);
  EXPECT_EQ(Notebook->CurrentPage, Notebook->MainMenu.get());
}

TEST_F(SlotPages, AnEmptySlotEntersEmptyAndLeftEmptyItStaysEmptyOrIsEmptied) {
  PlaySomeTurns();
  TlvGLNBSavePage& page = *Notebook->SaveGame;
  Show(page);
  // Numbers is indexed from 0 while Edit takes the slot number, so Numbers[1] belongs to slot 2.
  EXPECT_EQ(page.Numbers[1]->Caption, "2.");
  EXPECT_EQ(page.Edit(2).Text, "Empty save game slot");
  Rig.Click(page, page.Edit(2));
  EXPECT_TRUE(page.Edit(2).Editing());
  EXPECT_EQ(page.Edit(2).Text, "") << "a fresh description";
  // Pressing Return with nothing typed restores the empty-slot text and writes no file.
  Rig.Key(page, vk::Return);
  EXPECT_EQ(page.Edit(2).Text, "Empty save game slot");
  EXPECT_FALSE(fs::exists(GameFile(2)));
  SaveInto(page, 2, "Evening game");
  EXPECT_TRUE(fs::exists(GameFile(2)));
  EXPECT_EQ(page.Edit(2).Text, "Evening game");
  SaveInto(page, 2, "");
  EXPECT_FALSE(fs::exists(GameFile(2))) << "the empty-slot text deletes the slot";
  EXPECT_EQ(page.Edit(2).Text, "Empty save game slot");
  EXPECT_EQ(page.Message(), "");
}

TEST_F(SlotPages, ASavedGameHoldsTheTableTheDictionaryAndTheOptions) {
  PlaySomeTurns();
  const std::string before = TableState();
  Show(*Notebook->SaveGame);
  SaveInto(*Notebook->SaveGame, 3, "Four computers");
  // Reads the file back through the same reader a load goes through.
  const TlvSavedGameRead read = ReadSavedGame(ReadSlotFile(GameFile(3)).Bytes);
  ASSERT_EQ(read.Problem, "");
  EXPECT_EQ(read.Game.Description, "Four computers");
  EXPECT_EQ(read.Game.DictionaryTitle, "Test");
  EXPECT_EQ(read.Game.Options, Notebook->Options->WriteToGame());
  EXPECT_EQ(read.Game.Seats[0].Settings.Name, "Player 1");
  EXPECT_EQ(TableState(), before) << "saving leaves the game as it was";
}

// Descriptions and names are stored in the interface language's code page.
TEST_F(SlotPages, DescriptionsAndNamesKeepTheirAccents) {
  PlaySomeTurns();
  Table.Players->PlayerAt(2).SetName("Zoë");
  Show(*Notebook->SaveGame);
  SaveInto(*Notebook->SaveGame, 6, "Été à Noël");
  const TlvSavedGameRead read = ReadSavedGame(ReadSlotFile(GameFile(6)).Bytes);
  ASSERT_EQ(read.Problem, "");
  EXPECT_EQ(read.Game.Description, "\xC9t\xE9 \xE0 No\xEBl");
  EXPECT_EQ(read.Game.Seats[1].Settings.Name, "Zo\xEB");
  // The row still shows the description as typed, while the file holds the converted bytes checked
  // above.
  EXPECT_EQ(Notebook->SaveGame->Edit(6).Text, "Été à Noël");
}

// Until the player settings page supplies them, a saved game's seat settings are the
// seats' own; through the hooks the page gives them and shows the loaded ones.
TEST_F(SlotPages, ThePlayerSettingsHooksGiveTheSavedSeatSettingsAndShowTheLoadedOnes) {
  PlaySomeTurns();
  TlvGLNBSlots& slots = *Notebook->Slots;
  // These hooks stand in for the player settings page: the stored settings feed the save, and the
  // loaded ones are handed back seat by seat, 1 to 4.
  slots.StoredSeatSettings = [](int seat) { return TlvSeatSettings{"Row " + std::to_string(seat), true, 9, 1, -1, true}; };
  std::vector<int> shown;
  slots.ShowLoadedSeatSettings = [&](int seat, const TlvSeatSettings& s) {
    EXPECT_EQ(s.Name, "Row " + std::to_string(seat));
    shown.push_back(seat);
  };
  // SaveSlot returns its failure message, so an empty result means the save succeeded; the load
  // then applies the stored name and skill to the seats.
  ASSERT_EQ(slots.SaveSlot(TlvSlotKind::Game, 7, "Rows"), "");
  ASSERT_TRUE(slots.LoadSlot(TlvSlotKind::Game, 7).Loaded);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Table.Players->PlayerAt(3).Name, "Row 3");
  EXPECT_EQ(Table.Players->PlayerAt(3).SkillPercent, 90);
}

// A save that cannot be written keeps the old one and says so.
TEST_F(SlotPages, ASaveThatFailsSaysWhyOnThePageAndTheOldSaveStays) {
  PlaySomeTurns();
  TlvGLNBSavePage& page = *Notebook->SaveGame;
  Show(page);
  SaveInto(page, 3, "First");
  const std::string old = ReadSlotFile(GameFile(3)).Bytes;
  // A directory at the .tmp path makes the write fail; the message names that path, and the file
  // already in place keeps its old bytes.
  fs::create_directory(GameFile(3).string() + ".tmp");
  SaveInto(page, 3, "Second");
  EXPECT_EQ(page.Message(), "The game was not saved in slot 3: Game3.sav.tmp: Is a directory");
  EXPECT_EQ(ReadSlotFile(GameFile(3)).Bytes, old);
  EXPECT_EQ(page.Edit(3).Text, "First") << "the row tells what the slot holds";
  Notebook->ShowPage(*Notebook->MainMenu);
  Show(page);
  EXPECT_EQ(page.Message(), "") << "the message goes when the page is shown again";
}

TEST_F(SlotPages, LoadingASlotPutsItsGameOnTheTableAndClosesTheNotebook) {
  PlaySomeTurns();
  Show(*Notebook->SaveGame);
  SaveInto(*Notebook->SaveGame, 1, "Saved");
  const std::string saved = TableState();
  // The game is aborted, the tiles boxed and the scores reset, so the table differs from the saved
  // state before the load.
  Table.Players->AbortGame();
  Table.Box->CollectAll();
  Table.Players->ResetScores();
  Notebook->OpenNotebook();
  Settle();
  TlvGLNBLoadPage& page = *Notebook->LoadGame;
  Show(page);
  EXPECT_EQ(page.Button(1).Caption, "Saved");
  EXPECT_TRUE(page.Button(1).Enabled);
  EXPECT_EQ(page.Button(2).Caption, "Empty save game slot");
  EXPECT_FALSE(page.Button(2).Enabled);
  // Loading selects the dictionary by title, rebuilds the table, restarts the game, closes the
  // notebook onto SCORES and records slot 1 as the loaded slot.
  Rig.Click(page, page.Button(1));
  EXPECT_EQ(Selected, "Test") << "its dictionary is selected by title";
  EXPECT_EQ(TableState(), saved);
  EXPECT_EQ(CheckTiles(Table.Scene), std::vector<std::string>{});
  EXPECT_TRUE(Table.Players->GameRunning);
  EXPECT_EQ(Notebook->CurrentPage, Notebook->Scores.get());
  EXPECT_TRUE(Notebook->Closing);
  EXPECT_EQ(Notebook->MainMenu->Entry(5).Caption, "SAVE GAME");
  EXPECT_EQ(Notebook->Slots->LoadedGameSlot, 1);
}

TEST_F(SlotPages, AGameWhoseDictionaryIsGoneIsListedButCannotBeClicked) {
  PlaySomeTurns();
  // The file is written directly, so its dictionary title can be one the edition hook maps to 0.
  TlvSavedGame game = SaveTableGame(Table.Scene);
  game.Description = "Old words";
  game.DictionaryTitle = "Removed";
  ASSERT_EQ(WriteSlotFile(GameFile(5), WriteSavedGame(game)), "");
  Table.Players->AbortGame();
  TlvGLNBLoadPage& page = *Notebook->LoadGame;
  Show(page);
  EXPECT_EQ(page.Button(5).Caption, "Old words");
  // The slot is disabled in the list and also refused when LoadSlot is called directly.
  EXPECT_FALSE(page.Button(5).Enabled);
  EXPECT_FALSE(Notebook->Slots->LoadSlot(TlvSlotKind::Game, 5).Loaded);
}

// A damaged file is refused whole, naming the slot, and the game on the table goes on
// untouched.
TEST_F(SlotPages, ADamagedFileIsRefusedNamingTheSlotAndTheTableStaysAsItWas) {
  PlaySomeTurns();
  Show(*Notebook->SaveGame);
  SaveInto(*Notebook->SaveGame, 4, "Whole");
  std::string bytes = ReadSlotFile(GameFile(4)).Bytes;
  const std::string before = TableState();
  TlvGLNBLoadPage& page = *Notebook->LoadGame;
  Show(page);
  // Tries two damaged forms: the first half of the file, and the whole file plus one byte. In
  // both, the description and dictionary still read, so the row stays enabled, but a click is
  // refused with the table and the page unchanged.
  for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), bytes + "x"}) {
    ASSERT_EQ(WriteSlotFile(GameFile(4), damaged), "");
    page.RefreshRows();
    ASSERT_TRUE(page.Button(4).Enabled) << "its description and dictionary read";
    Rig.Click(page, page.Button(4));
    EXPECT_NE(page.Message().find("Slot 4 cannot be loaded: the file is damaged"), std::string::npos)
        << page.Message();
    EXPECT_EQ(TableState(), before);
    EXPECT_EQ(Notebook->CurrentPage, &page);
  }
  // Too short to tell its dictionary: listed as not loadable, and refused all the same.
  ASSERT_EQ(WriteSlotFile(GameFile(4), bytes.substr(0, 3)), "");
  page.RefreshRows();
  EXPECT_FALSE(page.Button(4).Enabled);
  EXPECT_EQ(Notebook->Slots->LoadSlot(TlvSlotKind::Game, 4).Message,
            "Slot 4 cannot be loaded: the file ends before the game does");
  // Sound bytes asking for tiles the set does not have: three blanks on the board.
  TlvSavedGame game = ReadSavedGame(bytes).Game;
  for (int square : {0, 1, 2}) game.Letters[square] = 'e';
  game.Layout[0] = game.Layout[1] = game.Layout[2] = 0;
  ASSERT_EQ(WriteSlotFile(GameFile(4), WriteSavedGame(game)), "");
  page.RefreshRows();
  // Bytes that read cleanly are still refused when the tile set cannot supply the tiles they
  // place.
  Rig.Click(page, page.Button(4));
  EXPECT_NE(page.Message().find("needs more blanks than the tile set holds"), std::string::npos) << page.Message();
  EXPECT_EQ(TableState(), before);
}

TEST_F(SlotPages, TheLayoutPagesSwitchesFollowTheDesignersKeysAndItsActionsActOnTheBoard) {
  TlvGLNBBoardLayout& page = *Notebook->BoardLayout;
  Notebook->OpenNotebook();
  Settle();
  Notebook->ShowPage(*Notebook->SettingsMenu);
  Rig.Click(*Notebook->SettingsMenu, *Notebook->SettingsMenu->MenuButtons[1]);
  ASSERT_EQ(Notebook->CurrentPage, &page);
  Rig.Show(page);
  // Horizontal and Diagonal give a symmetry of 5 on both the page and the designer; ticking
  // Vertical later takes it to 7.
  Rig.Click(page, *page.Boxes[0]);  // Horizontal
  Rig.Click(page, *page.Boxes[2]);  // Diagonal
  EXPECT_EQ(page.Symmetry, 5);
  EXPECT_EQ(Table.Designer->Symmetry, 5);
  // START DESIGN: the tiles go into the box, the scores are reset, the notebook leaves.
  PlaySomeTurns();
  Table.Players->AbortGame();
  // Action 3 is START DESIGN. The notebook then settles at rest with its cover open rather than
  // closing.
  Rig.Click(page, page.Action(3));
  EXPECT_TRUE(Notebook->DesignMode);
  EXPECT_TRUE(Table.Designer->Active);
  EXPECT_TRUE(Table.Box->IsFull());
  EXPECT_EQ(Table.Players->PlayerAt(1).HistoryCount(), 0);
  Settle();
  EXPECT_TRUE(Notebook->AtRest);
  EXPECT_FALSE(Notebook->Cover.Closed) << "the cover stays open while designing";
  // The key is read over the square at row 3, column 5, with squares numbered row by row.
  const TVector3 over = Table.Board->SlotOrigin(3 * kBoardSize + 5);
  ASSERT_TRUE(Table.Designer->KeyUp('V', ssCtrl, over));
  EXPECT_EQ(page.Symmetry, 7);
  EXPECT_TRUE(page.Boxes[1]->Checked) << "Vertical is ticked";
  // Escape ends design, and the notebook returns on the layout page.
  ASSERT_TRUE(Table.Designer->KeyUp(vk::Escape, 0, over));
  EXPECT_FALSE(Notebook->DesignMode);
  EXPECT_FALSE(Table.Designer->Active);
  EXPECT_EQ(Notebook->CurrentPage, &page) << "the notebook comes back on this page";
  // CLEAR BOARD and RESTORE ORIGINAL.
  Rig.Click(page, page.Action(2));
  for (uint8_t v : Table.Board->Layout.Values()) ASSERT_EQ(v, 0);
  Rig.Click(page, page.Action(1));
  EXPECT_EQ(Restores, 1);
  // Actions 4 and 5 open SAVE BOARD and LOAD BOARD. Return goes back to the layout page, while the
  // Menu button goes to the settings menu.
  Rig.Click(page, page.Action(4));
  EXPECT_EQ(Notebook->CurrentPage, Notebook->SaveBoard.get());
  Rig.Click(*Notebook->SaveBoard, *Notebook->SaveBoard->ReturnButton);
  EXPECT_EQ(Notebook->CurrentPage, &page);
  Rig.Click(page, page.Action(5));
  EXPECT_EQ(Notebook->CurrentPage, Notebook->LoadBoard.get());
  Rig.Click(*Notebook->LoadBoard, *Notebook->LoadBoard->MenuButton);
  EXPECT_EQ(Notebook->CurrentPage, Notebook->SettingsMenu.get());
}

TEST_F(SlotPages, ABoardSavedAndLoadedBringsItsLayoutBackAndItsTilesGoToTheBox) {
  TlvGLNBSavePage& save = *Notebook->SaveBoard;
  Show(save);
  EXPECT_EQ(save.Edit(1).Text, "Empty save board slot");
  // One layout cell is changed before saving, so the saved layout differs from the standard one.
  Table.Board->Layout.SetCellCode(3, 5, 7, 9);
  SaveInto(save, 1, "Nines");
  const TlvLayoutValues designed = Table.Board->Layout.Values();
  EXPECT_EQ(ReadSavedBoard(ReadSlotFile(SlotPath(Rig.Dir.Path, TlvSlotKind::Board, 1)).Bytes).Layout, designed);
  // Restoring the standard layout and playing a few turns makes the load change both the layout
  // and the tiles.
  Table.Board->Layout.ReadLayout(std::string_view(reinterpret_cast<const char*>(StandardLayout().data()), 225));
  PlaySomeTurns();
  ASSERT_GT(Table.Board->Board.TileCount, 0);
  TlvGLNBLoadPage& load = *Notebook->LoadBoard;
  Show(load);
  EXPECT_EQ(load.Button(1).Caption, "Nines");
  EXPECT_TRUE(load.Button(1).Enabled);
  // Loading the board puts its layout back, the logical board's premiums follow it, and every
  // placed tile returns to the box.
  Rig.Click(load, load.Button(1));
  EXPECT_EQ(Table.Board->Layout.Values(), designed);
  EXPECT_EQ(Table.Board->Board.GetPremium(3, 9), '9') << "the logical board follows";
  EXPECT_EQ(Table.Board->Board.TileCount, 0) << "every tile on the board went back into the box";
  EXPECT_EQ(CheckTiles(Table.Scene), std::vector<std::string>{});
  // A damaged board file is refused and the layout stays.
  ASSERT_EQ(WriteSlotFile(SlotPath(Rig.Dir.Path, TlvSlotKind::Board, 2), "\x02xy\x0b"), "");
  load.RefreshRows();
  Rig.Click(load, load.Button(2));
  EXPECT_NE(load.Message().find("Board slot 2 cannot be loaded"), std::string::npos) << load.Message();
  EXPECT_EQ(Table.Board->Layout.Values(), designed);
}

// ReadFromGame applies toggled options to the scene and the seats, but leaves the stored setting
// untouched, so a loaded game does not overwrite the user's own choice.
TEST_F(SlotPages, ALoadedGamesOptionsAreTakenWithoutStoringThem) {
  TlvSavedOptions options = Notebook->Options->WriteToGame();
  options.ConcealTiles = !options.ConcealTiles;
  options.TrackPlayers = !options.TrackPlayers;
  options.ShowIntro = !options.ShowIntro;
  Notebook->Options->ReadFromGame(options);
  EXPECT_EQ(Notebook->Options->WriteToGame(), options);
  EXPECT_EQ(Table.Scene.Options.TrackPlayers, options.TrackPlayers);
  EXPECT_EQ(Table.Players->PlayerAt(2).ConcealTiles, options.ConcealTiles);
  EXPECT_EQ(Rig.Value("Glyphora3D", "Conceal tiles"), "") << "nothing is written to the settings";
}

}  // namespace
}  // namespace glyphora::test
