// Scoring, rating and ranking of the move search.
#include <gtest/gtest.h>

#include <set>

#include "engine/lvBasicPlayer.h"
#include "tests/engine/engine_fixture.h"

namespace glyphora {
namespace {

using test::EngineRig;
using test::SetBoard;

const TlvScanResult* FindWord(const TlvScanResultsList& results, const std::string& display) {
  for (int i = 0; i < results.Count(); ++i)
    if (results.Item(i).DisplayWord() == display) return &results.Item(i);
  return nullptr;
}

TEST(MoveSearch, SevenTilesEarnTheBonusSixDoNot) {
  EngineRig rig({"retinas", "retina"});
  rig.Engine->UseStrategy = false;
  rig.Engine->FindMoves("retinas");
  const TlvScanResult* seven = FindWord(rig.Engine->Results, "RETINAS");
  ASSERT_NE(seven, nullptr);
  EXPECT_TRUE(seven->AllTiles);
  // Through the centre's double word and over a double letter: (7 + 1) * 2 + 50.
  EXPECT_EQ(rig.Engine->Results.Item(0).Score, 66);
  rig.Engine->FindMoves("retina");
  const TlvScanResult* six = FindWord(rig.Engine->Results, "RETINA");
  ASSERT_NE(six, nullptr);
  EXPECT_FALSE(six->AllTiles);
  EXPECT_EQ(six->Score, 14);
}

TEST(MoveSearch, GoingOutWithAnEmptyBoxIsRatedScorePlusTen) {
  EngineRig rig({"zax"});
  rig.Engine->BoxEmpty = true;
  rig.Engine->LengthWeight = 5;
  rig.Engine->OpenWeight = 5;
  rig.Engine->FindMoves("zax");
  ASSERT_GT(rig.Engine->Results.Count(), 0);
  for (int i = 0; i < rig.Engine->Results.Count(); ++i) {
    const TlvScanResult& r = rig.Engine->Results.Item(i);
    EXPECT_EQ(r.Rating, r.Score + 10);
  }
}

TEST(MoveSearch, TripleWordLookout) {
  EngineRig rig({"at"});
  // A new tile on a triple-word square: +5 whatever else the move opens.
  SetBoard(rig.Board, {".T"});
  TlvScanResult onTriple;
  onTriple.Word = std::string(1, static_cast<char>('A' | 0x80)) + "t";
  EXPECT_EQ(rig.Engine->TripleWordLookout(onTriple), 5);

  // An across move on (11,7): the empty triple-word square (14,7) lies three rows below.
  SetBoard(rig.Board, {});
  TlvScanResult open;
  open.Word = std::string(1, static_cast<char>('A' | 0x80));
  open.X = 7;
  open.Y = 11;
  EXPECT_EQ(rig.Engine->TripleWordLookout(open), -4);
  // The same on (11,0) with (10,0) taken: an occupied first square upwards ends the look.
  SetBoard(rig.Board, {"", "", "", "", "", "", "", "", "", "", "T"});
  TlvScanResult shielded = open;
  shielded.X = 0;
  EXPECT_EQ(rig.Engine->TripleWordLookout(shielded), 0);
  // A down move looks left and right: (7,0) is six squares left of (7,6).
  SetBoard(rig.Board, {});
  TlvScanResult down = open;
  down.Direction = 1;
  down.X = 6;
  down.Y = 7;
  EXPECT_EQ(rig.Engine->TripleWordLookout(down), -1);
}

TEST(MoveSearch, RatingsNeverGoBelowZeroAndScoresStay) {
  EngineRig rig({"aa"});
  rig.Engine->LengthWeight = -5;  // "Long" at its far end would be +5; this punishes length
  rig.Engine->FindMoves("a?");
  ASSERT_GT(rig.Engine->Results.Count(), 0);
  for (int i = 0; i < rig.Engine->Results.Count(); ++i) {
    const TlvScanResult& r = rig.Engine->Results.Item(i);
    EXPECT_EQ(r.Rating, 0);
    EXPECT_GT(r.Score, 0);
  }
}

TEST(MoveSearch, ResultsListKeepsTwentyTwo) {
  TlvScanResultsList list;
  for (int i = 0; i < 22; ++i) {
    auto r = std::make_unique<TlvScanResult>();
    r->Rating = 30;
    r->X = i;
    list.AddResult(std::move(r));
  }
  auto equal = std::make_unique<TlvScanResult>();
  equal->Rating = 30;
  equal->X = 99;
  list.AddResult(std::move(equal));
  EXPECT_EQ(list.Count(), 22);
  EXPECT_EQ(list.Item(21).X, 21);
  auto better = std::make_unique<TlvScanResult>();
  better->Rating = 31;
  better->X = 100;
  list.AddResult(std::move(better));
  EXPECT_EQ(list.Count(), 22);
  EXPECT_EQ(list.Item(0).X, 100);
  EXPECT_EQ(list.Item(21).X, 20);
  EXPECT_EQ(list.Offered, 24);
  EXPECT_EQ(list.BestRating, 31);
  EXPECT_EQ(list.LowestRating, 30);
  EXPECT_EQ(list.Item(1).X, 0);  // equal ratings keep arrival order
}

TEST(MoveSearch, ChooseIndexPicksAmongTheTiedBest) {
  TlvScanResultsList list;
  for (int rating : {9, 9, 9, 4}) {
    auto r = std::make_unique<TlvScanResult>();
    r->Rating = rating;
    list.AddResult(std::move(r));
  }
  TlvRandom random(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(list.ChooseIndex(random));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(MoveSearch, SkillTwoScansSixLinesWhenTheyGiveAMove) {
  // Letters everywhere: every line has moves.
  EngineRig rig({"ab", "ba"});
  std::vector<std::string> rows(15, std::string(15, '.'));
  for (int i = 0; i < 15; ++i) rows[i][i] = 'A';
  SetBoard(rig.Board, rows);
  int calls = 0, last = -1;
  rig.Engine->OnProgress = [&](TlvVexletEngine&, int percent) {
    ++calls;
    last = percent;
  };
  rig.Engine->SkillPercent = 20;
  rig.Engine->FindMoves("b");
  EXPECT_EQ(calls, 7);  // six lines, then the closing 0
  EXPECT_EQ(last, 0);
  rig.Engine->SkillPercent = 100;
  calls = 0;
  rig.Engine->FindMoves("b");
  EXPECT_EQ(calls, 31);
}

TEST(MoveSearch, PartialSkillKeepsScanningUntilAMoveIsFound) {
  EngineRig rig({"ab"});
  SetBoard(rig.Board, {"", "", "", "", "", "", "", ".......A"});
  int lines = 0, longest = 0;
  rig.Engine->OnProgress = [&](TlvVexletEngine&, int percent) { lines += percent != 0; };
  rig.Engine->SkillPercent = 20;
  for (int seed = 1; seed <= 30; ++seed) {
    rig.Random.Seed(seed);
    lines = 0;
    rig.Engine->FindMoves("b");
    EXPECT_GT(rig.Engine->Results.Count(), 0) << seed;
    longest = std::max(longest, lines);
  }
  EXPECT_GT(longest, 6);  // some seeds had to go past their six lines
}

TEST(MoveSearch, ASingleTileChoiceAtPartialSkillRescansItsLine) {
  // Every move lays one B; a B beside both A's forms a word each way.
  EngineRig rig({"ab", "ba"});
  SetBoard(rig.Board, {"", "", "", "", "", "", "", ".......A", "........A"});
  rig.Engine->UseStrategy = false;
  rig.Engine->SkillPercent = 20;
  TlvBasicPlayer player(*rig.Engine);
  TlvVexletEngine& e = *rig.Engine;
  for (int seed = 1; seed <= 20; ++seed) {
    // What the search alone finds, and the first choice among it.
    rig.Random.Seed(seed);
    e.FindMoves("b");
    const int searched = e.Results.Offered;
    const TlvScanResult first = e.Results.Item(e.Results.ChooseIndex(rig.Random));
    const int tile = (static_cast<uint8_t>(first.Word[0]) & 0x80) ? 0 : 1;
    // What the line through its tile adds.
    e.Results.Clear();
    if (first.Direction == 0) e.ScanColumn(first.X + tile);
    else e.ScanRow(first.Y + tile);
    const int rescanned = e.Results.Offered;
    // The player's choice searches, then scans that line too.
    rig.Random.Seed(seed);
    ASSERT_NE(player.FindMove("b"), nullptr);
    EXPECT_EQ(e.Results.Offered, searched + rescanned) << "seed " << seed;
  }
  // A full search does not scan again.
  e.SkillPercent = 100;
  rig.Random.Seed(1);
  e.FindMoves("b");
  const int full = e.Results.Offered;
  rig.Random.Seed(1);
  player.FindMove("b");
  EXPECT_EQ(e.Results.Offered, full);
}

TEST(MoveSearch, ABlankTakesTheSquareWhereItCostsLeast) {
  // Plain squares but a triple letter at (7,9); a Z on (7,7). With one Z and a blank,
  // "zzz" from (7,7) scores 10 + 0 + 30 when the real Z goes on the premium square,
  // where the first-come fit would put the blank (10 + 10 + 0).
  EngineRig rig({"zzz"});
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) rig.Board.SetPremium(r, c, '0');
  rig.Board.SetPremium(7, 9, '2');
  SetBoard(rig.Board, {"", "", "", "", "", "", "", ".......Z"});
  rig.Engine->UseStrategy = false;
  rig.Engine->FindMoves("z?");
  const TlvScanResult& best = rig.Engine->Results.Item(0);
  EXPECT_EQ(best.Score, 40);
  EXPECT_EQ(best.DisplayWord(), "ZzZ");
  EXPECT_EQ(best.X, 7);
  EXPECT_EQ(best.Y, 7);
}

}  // namespace
}  // namespace glyphora
