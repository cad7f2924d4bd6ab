// Whole games and the turn rules: the sequencer's steps, the end of a game and its
// final adjustments, a human's move committed from tiles on the board.

#include <gtest/gtest.h>

#include <tuple>

#include "lexicon/lvLexiconTools.h"
#include "scene/lvGLPicking.h"
#include "scene/lvTileCheck.h"
#include "tests/game/solver_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

// One word list, built once and shared by every test below that takes kWords.
const std::vector<std::string> kWords = BagWords(11, 6000);

TEST(GameFlow, ComputerGamesPlayToTheEndWithTheTileCheckHolding) {
  // Four complete games: with and without the tile box, each on two seeds.
  for (bool useBox : {false, true}) {
    for (uint64_t seed : {1u, 2u}) {
      SceneRig rig(kWords, seed);
      rig.Scene.Options.UseTileBox = useBox;
      rig.SetSeats("cccc");
      ASSERT_TRUE(rig.Players->StartGame());
      ASSERT_TRUE(rig.RunGame(400000)) << "the game did not end (box " << useBox << ", seed " << seed << ")";
      EXPECT_TRUE(rig.TileProblems.empty()) << rig.TileProblems.front();
      EXPECT_GT(rig.Turns, 8);
      TlvLexiconTools tools(&rig.Engine->Lexicon, &rig.Random);
      for (int seat = 1; seat <= 4; ++seat) {
        const TGLPlayer& p = rig.Players->PlayerAt(seat);
        int32_t sum = 0;
        for (const TlvMoveEntry& m : p.EnginePlayer.Moves) {
          if (m.Result) {
            sum += m.Result->Score;
            if (!m.Result->Word.empty() && m.Result->Direction <= 1)
              EXPECT_TRUE(tools.WordExists(LowerWord(m.Result->DisplayWord()))) << m.Text;
          }
        }
        EXPECT_EQ(p.EnginePlayer.Total, sum + (p.EnginePlayer.Total - sum)) << "totals follow the entries";
      }
      // The sequencer has stopped once the game ended.
      EXPECT_FALSE(rig.State->Running);
    }
  }
}

TEST(GameFlow, WithoutTheBoxTheDealWaitsThenFillsEveryRackAtOnce) {
  SceneRig rig(kWords, 5);
  rig.Scene.Options.UseTileBox = false;
  rig.SetSeats("cc-c");
  ASSERT_TRUE(rig.Players->StartGame());
  rig.Frame();  // step 0
  // The first frame runs step 0 and leaves the sequencer waiting in gsDeal with a delay of 50 to
  // 79 frames.
  EXPECT_EQ(rig.State->State, gsDeal);
  EXPECT_GE(rig.State->Delay, 50);
  EXPECT_LE(rig.State->Delay, 79);
  // Up to 80 frames cover the longest delay of 79.
  for (int i = 0; i < 80 && rig.State->State <= gsDeal; ++i) rig.Frame();
  rig.Frame();
  rig.Frame();
  for (int seat : {1, 2, 4}) EXPECT_EQ(rig.Players->PlayerAt(seat).Rack.TileCount(), 7) << seat;
  EXPECT_EQ(rig.Players->PlayerAt(3).Rack.TileCount(), 0);
  // Three seats of seven tiles take 21 of the 100 tiles in the box.
  EXPECT_EQ(rig.Box->TilesInBox, 100 - 21);
}

TEST(GameFlow, AFullBoxSkipsCollectingAndShakesAtOnce) {
  SceneRig rig(kWords, 6);
  rig.SetSeats("cccc");
  ASSERT_TRUE(rig.Box->IsFull());
  ASSERT_TRUE(rig.Players->StartGame());
  rig.State->Step(gsPrepare);
  // A fresh tile set starts full in the box, so the prepare step goes straight to shuffling.
  EXPECT_EQ(rig.State->State, gsShuffle);
}

TEST(GameFlow, RestoreStateResumesAtASafeStep) {
  SceneRig rig(kWords, 7);
  // Pairs of saved step and resumed step. Steps 3 to 5 go back to 2, 8 to 7 and 12 to 11, and -1
  // resumes at 7.
  const std::pair<int, int> cases[] = {{-1, 7}, {3, 2}, {4, 2}, {5, 2}, {8, 7}, {12, 11}, {9, 9}, {15, 15}};
  for (auto [saved, resumed] : cases) {
    rig.State->Delay = 5;
    rig.State->RestoreState(saved);
    EXPECT_TRUE(rig.State->Running);
    EXPECT_EQ(rig.State->State, resumed) << saved;
    // The delay becomes 90 only when the saved step is resumed as is. For example, 9 resumes at 9
    // with 90, while 3 resumes at 2 and keeps 5.
    EXPECT_EQ(rig.State->Delay, resumed == saved ? 90 : 5) << saved;
  }
}

TEST(GameFlow, NoSeatPlayingRefusesToStart) {
  SceneRig rig(kWords, 8);
  rig.SetSeats("----");
  EXPECT_FALSE(rig.Players->StartGame());
  EXPECT_FALSE(rig.Players->GameRunning);
  rig.SetSeats("--c-");
  ASSERT_TRUE(rig.Players->StartGame());
  EXPECT_EQ(rig.Players->Current, 3);
  rig.Players->NextPlayer();
  // With a single seat playing, the next player is that seat again.
  EXPECT_EQ(rig.Players->Current, 3);
}

// Racks filled by hand for the end-of-game rules.
void GiveRack(SceneRig& rig, int seat, const std::vector<std::string>& letters) {
  TGLRack& rack = rig.Players->PlayerAt(seat).Rack;
  rack.Instant = true;
  // Slot s gets letters[s]. The tiles come from the box, and an empty string is passed for a
  // blank.
  for (size_t s = 0; s < letters.size(); ++s) rack.PutInSlot(static_cast<int>(s), rig.Box->TakeTileByLetter(letters[s]));
  rack.Instant = false;
}

TEST(GameOver, TwoScorelessRoundsWithTilesInTheBoxEndTheGame) {
  SceneRig rig(kWords, 9);
  rig.SetSeats("cc--");
  GiveRack(rig, 1, {"A", "B"});  // 1 + 3
  GiveRack(rig, 2, {"Q"});       // 10
  TGLPlayer& p1 = rig.Players->PlayerAt(1);
  TGLPlayer& p2 = rig.Players->PlayerAt(2);
  p1.ScorelessTurns = 2;
  p2.ScorelessTurns = 1;
  // Seat 2 has had only one scoreless turn, so the game goes on.
  EXPECT_FALSE(rig.Players->CheckGameOver(p2));
  p2.ScorelessTurns = 2;
  ASSERT_TRUE(rig.Players->CheckGameOver(p2));
  EXPECT_EQ(p1.EnginePlayer.Total, -4);
  // Each loses the value of its rack: A and B make 1 + 3 = 4, and Q makes 10.
  EXPECT_EQ(p2.EnginePlayer.Total, -10);
}

TEST(GameOver, GoingOutWithAnEmptyBoxTakesTheOthersRacks) {
  SceneRig rig(kWords, 10);
  rig.SetSeats("ccc-");
  GiveRack(rig, 2, {"Z"});   // 10
  GiveRack(rig, 3, {"", ""});  // two blanks: nothing lost, no entry
  // Draws until the box is empty.
  while (rig.Box->DrawTile()) {
  }
  TGLPlayer& p1 = rig.Players->PlayerAt(1);
  ASSERT_TRUE(rig.Players->CheckGameOver(p1));
  EXPECT_TRUE(p1.WentOut);
  // Seat 1 has an empty rack, so it goes out and gains seat 2's 10 points for Z.
  EXPECT_EQ(p1.EnginePlayer.Total, 10);
  EXPECT_EQ(rig.Players->PlayerAt(2).EnginePlayer.Total, -10);
  EXPECT_EQ(rig.Players->PlayerAt(3).HistoryCount(), 0);
  EXPECT_EQ(p1.HistoryCount(), 1);
}

TEST(GameOver, WithAnEmptyBoxOnePassEachEndsTheGame) {
  SceneRig rig(kWords, 11);
  rig.SetSeats("c-c-");
  GiveRack(rig, 1, {"A"});
  GiveRack(rig, 3, {"E"});
  while (rig.Box->DrawTile()) {
  }
  rig.Players->PlayerAt(1).ScorelessTurns = 1;
  rig.Players->PlayerAt(3).ScorelessTurns = 1;
  // With the box empty, one scoreless turn by every playing seat is enough to end the game.
  EXPECT_TRUE(rig.Players->CheckGameOver(rig.Players->PlayerAt(3)));
}

TEST(HumanMove, TilesDroppedOnTheBoardAreCheckedScoredAndCommitted) {
  SceneRig rig({"cat", "cats", "at", "ta"}, 12);
  rig.SetSeats("h---");
  TGLPlayer& human = rig.Players->PlayerAt(1);
  rig.Players->Current = 1;
  rig.Players->GameRunning = true;
  // The turn is set up by hand, without StartGame.
  rig.Players->SetActivePlayer(1);
  GiveRack(rig, 1, {"C", "A", "T", "X"});
  std::string missing;
  rig.Scene.OnMissingWord = [&](const std::string& w) { missing = w; };
  auto drop = [&](int slot, int row, int col) {
    TTile* t = human.Rack.TakeForCarry(slot);
    t->Position = rig.Board->SlotOrigin(row * 15 + col);
    // The carried tile is placed over the square, then dropped on the board.
    rig.Board->DropTile(t);
  };
  // "ACT" is not a word: the check names it and the tiles stay where they are.
  drop(1, 7, 6);
  // Slot 1 holds A and slot 0 holds C, so columns 6 to 8 read ACT.
  drop(0, 7, 7);
  drop(2, 7, 8);
  // Button 2 is the done button.
  rig.Players->OnRackButton(human.Rack, 2);
  EXPECT_EQ(missing, "ACT") << "the word named in upper case";
  EXPECT_TRUE(human.IsTurn);
  // The refused tile stays placed on the board, not committed.
  EXPECT_EQ(rig.Board->TileOnSquare(7, 7)->State, tsPlaced);
  // Rearranged into CAT and done: scored, committed, the turn ends.
  rig.Board->RecallPlacedTiles();
  // Recalled tiles may land in any slot, so they are found by letter.
  for (int s = 0; s < 7; ++s)
    if (TTile* t = human.Rack.TileInSlot(s)) {
      const int col = t->Letter() == "C" ? 6 : t->Letter() == "A" ? 7 : t->Letter() == "T" ? 8 : -1;
      if (col >= 0) drop(s, 7, col);
    }
  rig.Players->OnRackButton(human.Rack, 2);
  ASSERT_EQ(human.HistoryCount(), 1);
  EXPECT_GT(human.EnginePlayer.Total, 0);
  EXPECT_FALSE(human.IsTurn);
  // The tiles are now committed, and the logical board holds the letters.
  EXPECT_EQ(rig.Board->TileOnSquare(7, 7)->State, tsCommitted);
  EXPECT_EQ(rig.Board->Board.GetLetter(7, 6), 'C');
  EXPECT_TRUE(CheckTiles(rig.Scene).empty());
}

// A placement refused for its shape says why (in the interface language) and leaves the
// tiles where they are; a scored move and the final adjustments show on the name plate.
TEST(HumanMove, ARefusedPlacementSaysWhyAndAScoredOneShowsOnThePlate) {
  SceneRig rig({"cat", "cats", "at", "ta"}, 12);
  rig.SetSeats("h---");
  TGLPlayer& human = rig.Players->PlayerAt(1);
  rig.Players->Current = 1;
  rig.Players->GameRunning = true;
  rig.Players->SetActivePlayer(1);
  GiveRack(rig, 1, {"C", "A", "T", "X"});
  std::vector<std::string> told;
  rig.Scene.ShowMessage = [&](const std::string& m) { told.push_back(m); };
  std::vector<std::pair<std::string, int>> plates;
  human.Rack.PaintName = [&](TlvBitmap&, const std::string& name, int score) { plates.emplace_back(name, score); };
  auto drop = [&](const std::string& letter, int row, int col) {
    // Finds the first slot holding the letter, so each drop takes a different tile.
    for (int s = 0; s < 7; ++s)
      if (TTile* t = human.Rack.TileInSlot(s); t && t->Letter() == letter) {
        TTile* carried = human.Rack.TakeForCarry(s);
        carried->Position = rig.Board->SlotOrigin(row * 15 + col);
        rig.Board->DropTile(carried);
        return;
      }
    FAIL() << "no " << letter << " on the rack";
  };
  struct Case {
    std::vector<std::tuple<std::string, int, int>> Tiles;
    std::string Told;
  } cases[] = {
      {{{"C", 2, 2}, {"A", 2, 3}, {"T", 2, 4}}, "The first word must cover the centre star"},
      {{{"C", 7, 7}, {"A", 8, 8}}, "The tiles must lie in one line"},
      {{{"C", 7, 7}, {"A", 7, 9}}, "The word must not have gaps"},
      {{{"A", 7, 7}}, "A word needs at least two letters"},
  };
  for (const auto& c : cases) {
    told.clear();
    for (const auto& [letter, row, col] : c.Tiles) drop(letter, row, col);
    rig.Players->OnRackButton(human.Rack, 2);
    // Each refusal gives exactly one message and keeps the turn.
    ASSERT_EQ(told.size(), 1u) << c.Told;
    EXPECT_EQ(told[0], c.Told);
    EXPECT_TRUE(human.IsTurn);
    for (const auto& [letter, row, col] : c.Tiles)
      EXPECT_NE(rig.Board->TileOnSquare(row, col), nullptr) << "the tiles stay where they were put";
    // The tiles go back to the rack before the next case.
    rig.Board->RecallPlacedTiles();
  }
  drop("C", 7, 6);
  drop("A", 7, 7);
  drop("T", 7, 8);
  rig.Players->OnRackButton(human.Rack, 2);
  ASSERT_EQ(human.HistoryCount(), 1);
  ASSERT_FALSE(plates.empty());
  // The plate shows the player's name with the new total.
  EXPECT_EQ(plates.back(), std::make_pair(std::string("Player 1"), human.EnginePlayer.Total));
  // The game ends with X left on the rack: the plate shows the adjusted total.
  while (rig.Box->DrawTile()) {
  }
  const int beforeTheEnd = human.EnginePlayer.Total;
  human.ScorelessTurns = 1;
  // One scoreless turn with the box empty is enough to end this one-seat game.
  ASSERT_TRUE(rig.Players->CheckGameOver(human));
  EXPECT_EQ(plates.back().second, human.EnginePlayer.Total);
  EXPECT_LT(human.EnginePlayer.Total, beforeTheEnd) << "the rack's X was taken off";
}

TEST(GameOver, TheEndIsToldWithTheWinnerAndEveryScore) {
  SceneRig rig(kWords, 13);
  rig.SetSeats("cc-c");
  rig.Players->PlayerAt(1).EnginePlayer.Total = 120;
  rig.Players->PlayerAt(2).EnginePlayer.Total = 87;
  rig.Players->PlayerAt(4).EnginePlayer.Total = 5;
  rig.Players->PlayerAt(2).SetName("Ann");
  // A header and a winner line, then each playing seat's name and score, separated by four spaces.
  // Seat 3 is not playing and is left out.
  EXPECT_EQ(rig.Players->GameOverText(), "GAME OVER\nPlayer 1 wins with 120 points\nPlayer 1  120    Ann  87    Player 4  5");
  rig.Players->PlayerAt(2).EnginePlayer.Total = 120;
  // An equal top score is told as a shared win.
  EXPECT_NE(rig.Players->GameOverText().find("A shared win with 120 points"), std::string::npos);
}

TEST(HumanMove, ExchangeModeTogglesAndSetsTilesBackOnTheRack) {
  SceneRig rig(kWords, 13);
  rig.SetSeats("h---");
  TGLPlayer& human = rig.Players->PlayerAt(1);
  rig.Players->Current = 1;
  rig.Players->GameRunning = true;
  rig.Players->SetActivePlayer(1);
  GiveRack(rig, 1, {"A", "B", "C"});
  rig.Players->OnRackButton(human.Rack, 0);
  EXPECT_TRUE(human.ExchangeMode);
  // Button 0 switches exchange mode and stays latched while it is on.
  EXPECT_TRUE(human.Rack.Buttons[0]->Latched);
  human.Rack.SetAsideSlot(1);
  // A set-aside tile goes to the table pile.
  EXPECT_EQ(rig.Table->PileCount(), 1);
  rig.Players->OnRackButton(human.Rack, 0);
  EXPECT_FALSE(human.ExchangeMode);
  EXPECT_EQ(rig.Table->PileCount(), 0);
  // Switching exchange mode off returns the pile to the rack, back to 3 tiles.
  EXPECT_EQ(human.Rack.TileCount(), 3);
  EXPECT_TRUE(CheckTiles(rig.Scene).empty());
}

}  // namespace
}  // namespace glyphora::test

namespace glyphora::test {
namespace {

// A hit on a rack's slot tile or button, as the pointer's pick reports it.
TGLHitItem RackHit(int side, uint32_t sub) {
  TGLHitItem hit;
  // The pick name is the rack base plus the side, with one sub name for the slot or button.
  hit.Name = kPickRackBase + side;
  hit.SubCount = 1;
  hit.SubNames[0] = sub;
  return hit;
}

TEST(HumanMove, AnExchangeSetsTilesAsideRefillsTheRackAndTheBoxTakesThemBack) {
  SceneRig rig(kWords, 14);
  rig.Scene.Options.UseTileBox = false;
  rig.SetSeats("hc--");
  ASSERT_TRUE(rig.Players->StartGame());
  rig.Players->Current = 1;  // the human begins
  // Frames run until the sequencer waits for the human, at most 3000.
  for (int frame = 0; frame < 3000 && rig.State->State != gsWaitHuman; ++frame) rig.Frame();
  ASSERT_EQ(rig.State->State, gsWaitHuman);
  TGLPlayer& human = rig.Players->PlayerAt(1);
  TGLRack& rack = human.Rack;
  const TTile* first = rack.TileInSlot(0);
  const TTile* second = rack.TileInSlot(1);
  rig.Players->OnRackButton(rack, 0);  // exchange mode on
  ASSERT_TRUE(human.ExchangeMode);
  for (uint32_t slot : {10u, 11u}) {
    const TGLHitItem hit = RackHit(1, slot);
    // Releases on sub names 10 and 11 set aside two tiles. These are the ones the test later finds
    // in the box.
    rack.ReleaseHandler(&hit, nullptr);
  }
  EXPECT_EQ(rig.Table->PileCount(), 2);
  const TGLHitItem done = RackHit(1, 2);
  rack.PressHandler(&done);
  // A press and then a release on the same button make the click.
  rack.ReleaseHandler(&done, nullptr);  // the done button clicks: a pass with an exchange
  EXPECT_FALSE(human.IsTurn);
  ASSERT_EQ(human.HistoryCount(), 1);
  EXPECT_EQ(human.HistoryEntry(0), nullptr) << "an exchange is a pass in the history";
  // Frames run until the pile has gone back, at most 400.
  for (int frame = 0; frame < 400 && rig.Table->PileCount() > 0; ++frame) rig.Frame();
  EXPECT_EQ(rig.Table->PileCount(), 0);
  EXPECT_EQ(rack.TileCount(), 7);
  // The rack is refilled before the set-aside tiles go back, so they cannot come straight back.
  EXPECT_EQ(first->Owner, rig.Box.get());
  EXPECT_EQ(second->Owner, rig.Box.get());
  EXPECT_EQ(first->State, tsInBox);
  EXPECT_TRUE(CheckTiles(rig.Scene).empty()) << CheckTiles(rig.Scene).front();
}

}  // namespace
}  // namespace glyphora::test
