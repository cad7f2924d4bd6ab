// A game on the table saved and loaded again: through the slot file's bytes into a second
// table, which must then hold the same game and play it on to its end.

#include <gtest/gtest.h>

#include "game/lvSavedGame.h"
#include "scene/lvTableGame.h"
#include "scene/lvTileCheck.h"
#include "tests/game/solver_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

// One word list shared by every rig in this file, so the first table and each table loaded from
// its save play with the same words.
const std::vector<std::string> kWords = BagWords(11, 6000);

// The game of one table through the file's bytes onto another.
TlvSavedGame ThroughTheFile(SceneRig& from) {
  TlvSavedGame saved = SaveTableGame(from.Scene);
  // The title is set on the saved struct after SaveTableGame, so it is part of the written bytes
  // and comes back in the read game.
  saved.DictionaryTitle = "Test";
  // A full round trip: the game is written to bytes and parsed again, and the read result carries
  // a Problem text that is empty when the bytes were accepted.
  TlvSavedGameRead read = ReadSavedGame(WriteSavedGame(saved));
  EXPECT_EQ(read.Problem, "");
  // The read game must also agree with the tile set of EditionTiles(1); an empty text means no
  // tile count was broken.
  EXPECT_EQ(SavedGameTileProblem(read.Game, EditionTiles(1)), "");
  // The game holds move-only history entries (each result sits in a unique_ptr), so it is moved
  // out of the read result.
  return std::move(read.Game);
}

// One line per seat 1..4 with name, total, best move and every move with its score or "pass", so
// comparing these vectors compares the whole scoring record of both tables.
std::vector<std::string> Histories(SceneRig& rig) {
  std::vector<std::string> texts;
  for (int seat = 1; seat <= 4; ++seat) {
    const TGLPlayer& p = rig.Players->PlayerAt(seat);
    std::string line = p.Name + " " + std::to_string(p.EnginePlayer.Total) + " best " + p.EnginePlayer.Best->MoveText();
    for (const TlvMoveEntry& m : p.EnginePlayer.Moves)
      line += " | " + m.Text + (m.Result ? " " + std::to_string(m.Result->Score) : std::string(" pass"));
    texts.push_back(line);
  }
  return texts;
}

// The board as one text, a row per line, so a failing comparison shows the rows that differ.
std::string BoardText(SceneRig& rig) {
  std::string text;
  for (int row = 0; row < kBoardSize; ++row) text += rig.Board->Board.RowText(row) + "\n";
  return text;
}

// Runs frames until the history has grown by `turns` entries.
void PlayTurns(SceneRig& rig, int turns) {
  // The target counts from the history as it stands now, so `turns` means new entries only.
  const int target = rig.TotalHistory() + turns;
  // The frame bound keeps a stalled game from hanging the test; the loop also stops when the game
  // ends, which callers check afterwards.
  for (int frame = 0; frame < 200000 && rig.TotalHistory() < target && rig.Players->GameRunning; ++frame) rig.Frame();
}

TEST(TableGame, AGameStoppedMidwayComesBackWholeOnAnotherTableAndPlaysToItsEnd) {
  // The rigs are built with different second arguments (3 and 99), so whatever matches after
  // loading comes from the saved game and not from the rig's construction.
  SceneRig first(kWords, 3);
  first.SetSeats("cccc");
  // Bea's name, skill and length weight are moved off their defaults so the checks below prove the
  // save carries seat settings.
  first.Players->PlayerAt(2).SetName("Bea");
  first.Players->PlayerAt(2).SkillPercent = 70;
  first.Players->PlayerAt(2).LengthWeight = 2;
  ASSERT_TRUE(first.Players->StartGame());
  PlayTurns(first, 9);
  // The save must be taken mid-game, or the test below would load a finished game.
  ASSERT_TRUE(first.Players->GameRunning);
  const TlvSavedGame game = ThroughTheFile(first);

  SceneRig second(kWords, 99);
  // The second board is turned to a side before loading; after the load its orientation and
  // rotation must equal the first table's with no frames run in between.
  second.Board->FaceSideAtOnce(3);
  LoadTableGame(second.Scene, game, {});
  // CheckTiles lists tile inconsistencies in the scene; an empty list means every tile is where
  // its state says.
  EXPECT_EQ(CheckTiles(second.Scene), std::vector<std::string>{});
  EXPECT_EQ(BoardText(second), BoardText(first));
  EXPECT_EQ(Histories(second), Histories(first));
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(second.Players->PlayerAt(seat).Rack.RackLetters(), first.Players->PlayerAt(seat).Rack.RackLetters());
  EXPECT_EQ(second.Board->Orientation, first.Board->Orientation);
  EXPECT_EQ(second.Board->Rotation.Y, first.Board->Rotation.Y) << "faces its side at once";
  EXPECT_EQ(second.Players->Current, first.Players->Current);
  EXPECT_TRUE(second.Players->CurrentPlayer().IsTurn);
  EXPECT_EQ(second.Box->TilesInBox, first.Box->TilesInBox);
  const TGLPlayer& bea = second.Players->PlayerAt(2);
  EXPECT_EQ(bea.Name, "Bea");
  EXPECT_EQ(bea.SkillPercent, 70);
  EXPECT_EQ(bea.LengthWeight, 2);
  EXPECT_TRUE(second.Players->GameRunning);
  EXPECT_TRUE(second.State->Running);

  // RunGame returns true only if the game ended within the frame bound.
  ASSERT_TRUE(second.RunGame(400000)) << "the loaded game did not end";
  // More than five turns after loading shows the loaded game really played on rather than ending
  // at once.
  EXPECT_GT(second.Turns, 5);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(second.TileProblems.empty()) << second.TileProblems.front();
  EXPECT_FALSE(second.Players->GameRunning);
}

// A person's turn, blank named on the board, tiles placed but not committed, a seat
// that sits out.
class TableGameRig : public ::testing::Test {
 protected:
  // Seat 1 is a person, seat 2 sits out and seats 3 and 4 are computers, as the tests below
  // expect.
  TableGameRig() : Table(kWords, 5) {
    Table.SetSeats("h-cc");
    Table.Scene.Options.UseTileBox = false;
    EXPECT_TRUE(Table.Players->StartGame());
    // Frames run, bounded at 20000, until the game waits on the person in seat 1.
    for (int frame = 0; frame < 20000 && Table.State->State != gsWaitHuman; ++frame) Table.Frame();
    EXPECT_EQ(Table.State->State, gsWaitHuman);
  }
  // Puts the tile of that rack slot on the square as a placed (uncommitted) tile.
  void Place(int slot, int row, int col) {
    TGLRack& rack = Table.Players->PlayerAt(1).Rack;
    TTile* tile = rack.TileInSlot(slot);
    ASSERT_NE(tile, nullptr);
    // The square is named by its row-major index, row times kBoardSize plus column.
    tile->SetPosition(Table.Board->SlotOrigin(row * kBoardSize + col));
    tile->Hidden = true;
    Table.Board->DropTile(tile);
  }
  SceneRig Table;
};

TEST_F(TableGameRig, TilesPlacedButNotPlayedAreBackOnTheRackAfterSavingAndLoading) {
  ASSERT_TRUE(Table.Players->PlayerAt(1).IsTurn);
  const std::string before = Table.Players->PlayerAt(1).Rack.RackLetters();
  Place(0, 7, 7);
  Place(1, 7, 8);
  // Two tiles taken from a seven-tile rack leave five.
  ASSERT_EQ(Table.Players->PlayerAt(1).Rack.TileCount(), 5);
  const TlvSavedGame game = ThroughTheFile(Table);
  // Saving recalls placed tiles to the rack on the table being saved, not only in the saved data.
  EXPECT_EQ(Table.Players->PlayerAt(1).Rack.TileCount(), 7) << "saving tidies the table";
  EXPECT_EQ(game.Letters[7 * kBoardSize + 7], 0) << "a placed tile is no board letter";
  SceneRig loaded(kWords, 8);
  LoadTableGame(loaded.Scene, game, {});
  EXPECT_EQ(loaded.Players->PlayerAt(1).Rack.RackLetters(), before);
  EXPECT_EQ(loaded.Board->TileOnSquare(7, 7), nullptr);
  EXPECT_EQ(CheckTiles(loaded.Scene), std::vector<std::string>{});
  // After loading, the state is gsThink rather than gsWaitHuman even though seat 1 has the turn.
  EXPECT_EQ(loaded.State->State, gsThink) << "a person's turn resumes with a pause";
}

TEST_F(TableGameRig, ABlankOnTheBoardComesBackAsABlankStandingForItsLetter) {
  TlvSavedGame game = ThroughTheFile(Table);
  // Lower-case codes in Letters are blanks; an upper-case code is an ordinary tile.
  game.Letters[7 * kBoardSize + 7] = 'e';  // a blank standing for E
  game.Letters[7 * kBoardSize + 8] = 'N';
  // The blank and the N come from the box: take them off racks that might hold them.
  for (TlvSavedSeat& seat : game.Seats) seat.Rack.fill(0);
  // After the racks are emptied, the edited game must again pass the tile check, else loading
  // would start from an impossible tile count.
  ASSERT_EQ(SavedGameTileProblem(game, EditionTiles(1)), "");
  SceneRig loaded(kWords, 9);
  LoadTableGame(loaded.Scene, game, {});
  const TTile* blank = loaded.Board->TileOnSquare(7, 7);
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->IsBlank());
  // The tile reports the upper-case letter it stands for, while the board keeps the lower-case
  // blank code.
  EXPECT_EQ(blank->Code(), 'E');
  EXPECT_EQ(blank->State, tsCommitted);
  EXPECT_EQ(loaded.Board->Board.GetLetter(7, 7), 'e');
  EXPECT_FALSE(loaded.Board->TileOnSquare(7, 8)->IsBlank());
  EXPECT_EQ(CheckTiles(loaded.Scene), std::vector<std::string>{});
  // Saved again, it is the lower-case code once more.
  EXPECT_EQ(SaveTableGame(loaded.Scene).Letters[7 * kBoardSize + 7], 'e');
}

TEST_F(TableGameRig, ASeatThatSitsOutKeepsAnEmptyRackAndItsHistory) {
  TlvSavedGame game = ThroughTheFile(Table);
  // Seats is indexed from 0, so Seats[1] is seat 2, the one that sits out.
  EXPECT_EQ(game.Seats[1].Rack, (std::array<uint8_t, 7>{})) << "seven 0 bytes";
  EXPECT_FALSE(game.Seats[1].Settings.Playing);
  TlvScanResult old;
  old.Score = 12;
  old.Word = "\xC1\xD4";
  old.X = 3;
  old.Y = 3;
  // A scored entry with a result and then an entry with no result, which counts as a pass; the
  // loaded total 12 comes from that result's Score.
  game.Seats[1].History.push_back({" 12\tAT", std::make_unique<TlvScanResult>(old)});
  game.Seats[1].History.push_back({"", nullptr});
  SceneRig loaded(kWords, 10);
  LoadTableGame(loaded.Scene, game, {});
  const TGLPlayer& out = loaded.Players->PlayerAt(2);
  EXPECT_FALSE(out.Playing);
  EXPECT_EQ(out.Rack.TileCount(), 0);
  ASSERT_EQ(out.HistoryCount(), 2);
  EXPECT_EQ(out.EnginePlayer.Total, 12);
  EXPECT_EQ(out.ScorelessTurns, 1) << "the pass that ends the history still counts";
  EXPECT_EQ(CheckTiles(loaded.Scene), std::vector<std::string>{});
}

TEST_F(TableGameRig, LoadingReportsTheSeatSettingsAndTheOptions) {
  TlvSavedGame game = ThroughTheFile(Table);
  game.Options.ConcealTiles = true;
  game.Options.TrackPlayers = true;
  game.Options.TileFont = "Serif";
  // The stored values are not the player's fields as they stand: the load turns them into
  // SkillPercent 40, LengthWeight 3 and OpenWeight 2, as checked below.
  game.Seats[2].Settings = {"Cy", true, 4, -3, 2, true};
  SceneRig loaded(kWords, 11);
  std::vector<std::pair<int, TlvSeatSettings>> shown;
  TlvSavedOptions options;
  TlvTableGameHooks hooks;
  hooks.ApplyOptions = [&](const TlvSavedOptions& o) { options = o; };
  hooks.ShowSeatSettings = [&](int seat, const TlvSeatSettings& s) { shown.push_back({seat, s}); };
  LoadTableGame(loaded.Scene, game, hooks);
  EXPECT_EQ(options, game.Options);
  // ShowSeatSettings is called once per seat; shown[2] is the third call, for seat 3, matching the
  // 0-based Seats[2].
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2].first, 3);
  EXPECT_EQ(shown[2].second, game.Seats[2].Settings);
  const TGLPlayer& cy = loaded.Players->PlayerAt(3);
  EXPECT_EQ(cy.SkillPercent, 40);
  EXPECT_EQ(cy.LengthWeight, 3);
  EXPECT_EQ(cy.OpenWeight, 2);
  // The options reach the scene itself as well as the ApplyOptions hook.
  EXPECT_TRUE(loaded.Scene.Options.TrackPlayers);
  // A computer's rack is concealed at once, a person's is not.
  for (const TTile* tile : cy.Rack.Slots) {
    if (tile) EXPECT_TRUE(tile->Concealed && tile->FadeCounter == 0);
  }
  for (const TTile* tile : loaded.Players->PlayerAt(1).Rack.Slots) {
    if (tile) EXPECT_FALSE(tile->Concealed);
  }
  EXPECT_EQ(SeatSettingsOf(loaded.Scene, 3), game.Seats[2].Settings);
}

}  // namespace
}  // namespace glyphora::test
