// The puzzle solver's engine side: set-up, solving, the tile pool, rack making, the
// puzzle rules, puzzle generation and the random fill.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/solver_fixture.h"

namespace glyphora {
namespace {

using test::SolverRig;

// The edition comes from the first recognised two-letter code in parentheses, with codes tried in
// edition order rather than text order. "(XX) (NO)" skips the unknown XX. No known code, no
// parentheses, or empty text gives edition 1.
TEST(EditionOfDescription, FirstEditionCodeInEditionOrder) {
  const struct {
    const char* Description;
    int Edition;
  } cases[] = {
      {"Lexmint v1.01 (SP) GPL", 4},
      {"(LT) classical", 15},
      {"no code here", 1},
      {"SP without parentheses", 1},
      {"(GE) and (FR)", 2},  // tried in edition order: FR comes before GE
      {"(XX) (NO)", 14},
      {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(EditionOfDescription(c.Description), c.Edition) << c.Description;
}

TEST(PuzzleSolver, PoolHasCountsEachTileOnce) {
  SolverRig rig({"at"});
  TlvPuzzleSolver& s = *rig.Solver;
  s.TilePool = "aab?";
  // An empty request is always met.
  EXPECT_TRUE(s.PoolHas(""));
  EXPECT_TRUE(s.PoolHas("aa"));
  // Counts matter and order does not: "baa" needs two a's and a b, which the pool holds.
  EXPECT_TRUE(s.PoolHas("baa"));
  EXPECT_FALSE(s.PoolHas("aaa"));
  EXPECT_FALSE(s.PoolHas("c"));  // the blank is not a stand-in here
  // PoolHas only looks, so the pool is unchanged.
  EXPECT_EQ(s.TilePool, "aab?");
}

TEST(PuzzleSolver, TakeFromPoolTakesTilesAndBlanksOrRaises) {
  SolverRig rig({"at"});
  TlvPuzzleSolver& s = *rig.Solver;
  s.TilePool = "aab?";
  // An upper-case letter takes the matching lower-case tile from the pool.
  s.TakeFromPool('A');                     // a tile
  s.TakeFromPool('b');                     // a blank standing for B
  s.TakeFromPool('A' | 0x80);              // the mark of a new letter is ignored
  // Taken tiles become '\0' in place, so the pool keeps its length of four. Both a's and the ? are
  // gone, leaving b in slot 2.
  EXPECT_EQ(s.TilePool, std::string("\0\0b\0", 4));
  try {
    s.TakeFromPool('A');
    FAIL() << "no A is left";
  } catch (const EBookBoardError& e) {
    EXPECT_STREQ(e.what(), "Book board - use tile error");
  }
  EXPECT_THROW(s.TakeFromPool('c'), EBookBoardError);  // no blank left either
}

TEST(PuzzleSolver, SetCellReplacesAndIgnoresMarkersAndNoGoSquares) {
  SolverRig rig({"at"});
  TlvPuzzleSolver& s = *rig.Solver;
  // A second letter on the same square replaces the first, so the stack height stays 1.
  s.SetCell(3, 4, 'A');
  s.SetCell(3, 4, 'b');
  EXPECT_EQ(s.Cell(3, 4), 'b');
  EXPECT_EQ(s.Board.StackHeight(3, 4), 1);
  // Neither '*' nor a letter carrying the 0x80 mark is written, so the cell keeps b.
  s.SetCell(3, 4, '*');
  s.SetCell(3, 4, 'C' | 0x80);
  EXPECT_EQ(s.Cell(3, 4), 'b');
  // Zero clears the square and drops its stack to 0.
  s.SetCell(3, 4, 0);
  EXPECT_EQ(s.Cell(3, 4), 0);
  EXPECT_EQ(s.Board.StackHeight(3, 4), 0);
  // '#' makes (0,0) a no-go square, where SetCell writes nothing.
  s.Board.SetPremium(0, 0, '#');
  s.SetCell(0, 0, 'A');
  EXPECT_EQ(s.Cell(0, 0), 0);
}

TEST(PuzzleSolver, EmptyBoardWithoutStartSquaresHasNoSolution) {
  SolverRig rig({"cat", "at", "ta"});
  TlvPuzzleSolver& s = *rig.Solver;
  s.CopyLayout(test::BoardWithoutStartSquares());
  s.SetRack("CAT");
  // Solve returns true because a search ran, though it found no move.
  EXPECT_TRUE(s.Solve());
  EXPECT_EQ(s.Results().Count(), 0);
  // Nor can a puzzle start there: eleven empty searches end the generation.
  EXPECT_FALSE(s.GeneratePuzzle());
  // The generation failed through empty searches, not through the time limit.
  EXPECT_FALSE(s.TimedOut);
}

TEST(PuzzleSolver, SolveWithEmptyRackSearchesNothing) {
  SolverRig rig({"cat"});
  rig.Solver->SetRack("");
  // With no tiles, Solve runs no search and returns false, unlike the empty result above.
  EXPECT_FALSE(rig.Solver->Solve());
}

TEST(PuzzleSolver, BlankInTheRackShowsItsLetterInLowerCase) {
  SolverRig rig({"retinas"});
  TlvPuzzleSolver& s = *rig.Solver;
  s.SetRack("RETINA?");
  ASSERT_TRUE(s.Solve());
  ASSERT_GT(s.Results().Count(), 0);
  const TlvScanResult& best = s.Results().Item(0);
  EXPECT_EQ(best.DisplayWord(), "RETINAs");
  // Six 1-point letters, one on a double letter, twice through the centre, plus 50.
  EXPECT_EQ(best.Score, 64);
  const std::string text = best.LongText(rig.Language);
  EXPECT_EQ(text.substr(text.size() - 11), " 64 RETINAs") << text;
}

// A result for the puzzle rules: upper case a new tile, lower case a board letter.
std::unique_ptr<TlvScanResult> Result(const std::string& pattern, int score, std::vector<int> crossLengths) {
  auto r = std::make_unique<TlvScanResult>();
  // Characters from 'a' up stay as board letters and the rest get the 0x80 new-tile mark, so
  // "tABCDe" is board t, four new tiles, then board e.
  for (char ch : pattern) r->Word.push_back(ch >= 'a' ? ch : static_cast<char>(ch | 0x80));
  r->Score = r->Rating = score;
  // Each cross word is that many X's at (0,0) across; the cases vary only their lengths.
  for (int length : crossLengths) r->CrossWords.push_back({std::string(length, 'X'), 0, 0, 0});
  return r;
}

TEST(PuzzleSolver, IsGoodPuzzleRules) {
  struct Case {
    const char* Name;
    const char* Best;
    int Score;
    std::vector<int> Crosses;
    int SecondScore;  // 0: no second result
    const char* Rack;
    bool Good;
  };
  // The rack "zzzzzzz" shares no letter with any best word, and a second result scores below the
  // best unless a case says otherwise. A score of 21 passes only with a cross word. Three new
  // tiles fail even with three cross words.
  const Case cases[] = {
      {"two old letters", "tABCDe", 20, {}, 10, "zzzzzzz", true},
      {"a single result", "tABCDe", 20, {}, 0, "zzzzzzz", false},
      {"best score tied", "tABCDe", 20, {}, 20, "zzzzzzz", false},
      {"word made from the rack as it came", "tABCDe", 20, {}, 10, "xtabcde", false},
      {"word in the rack, letters reordered", "tABCDe", 20, {}, 10, "edcbatx", true},
      {"multiple of 3 without cross words", "tABCDe", 21, {}, 10, "zzzzzzz", false},
      {"multiple of 3 with a cross word", "tABCDe", 21, {2}, 10, "zzzzzzz", true},
      {"only three new tiles", "tABCe", 20, {3, 3, 3}, 10, "zzzzzzz", false},
      {"one old letter, no cross word", "tABCD", 20, {}, 10, "zzzzzzz", false},
      {"one old letter at the end, one cross word", "ABCDe", 20, {3}, 10, "zzzzzzz", false},
      {"two cross words of two letters", "ABCDt", 20, {2, 2}, 10, "zzzzzzz", false},
      {"two cross words, one of three", "ABCD", 20, {2, 3}, 10, "zzzzzzz", true},
      {"three cross words", "ABCD", 20, {2, 2, 2}, 10, "zzzzzzz", true},
  };
  SolverRig rig({"at"});
  TlvPuzzleSolver& s = *rig.Solver;
  for (const Case& c : cases) {
    // Clearing gives each case only its own one or two results.
    s.Engine.Results.Clear();
    s.Engine.Results.AddResult(Result(c.Best, c.Score, c.Crosses));
    // SecondScore 0 leaves the best result alone, which the rules refuse.
    if (c.SecondScore > 0) s.Engine.Results.AddResult(Result("XY", c.SecondScore, {}));
    // Rack "xtabcde" holds "tabcde" in the word's own order and is refused, while "edcbatx" holds
    // the same letters reversed and passes.
    EXPECT_EQ(s.IsGoodPuzzle(c.Rack), c.Good) << c.Name;
  }
}

TEST(PuzzleSolver, MakeRackBuildsSevenLettersTheBagHolds) {
  // The second argument is the seed. Words of 2 to 7 letters allow racks of one word and of two
  // joined words.
  SolverRig rig({"at", "tie", "nest", "rates", "retains", "zzzzzzz"}, 5);
  TlvPuzzleSolver& s = *rig.Solver;
  s.TilePool = rig.Language.TileBag;
  int made = 0;
  for (int i = 0; i < 20; ++i) {
    // With true, the rack is a single seven-letter word or empty.
    const std::string single = s.MakeRack(true);
    EXPECT_TRUE(single.empty() || single == "retains") << single;  // "zzzzzzz" is never in the bag
    // With false, two words whose lengths add to seven may be joined in either order, such as
    // at+rates or tie+nest.
    const std::string rack = s.MakeRack(false);
    // An empty rack means this draw found none, so it is skipped.
    if (rack.empty()) continue;
    ++made;
    EXPECT_EQ(rack.size(), 7u);
    EXPECT_TRUE(rack == "retains" || rack == "atrates" || rack == "tienest" || rack == "nesttie" || rack == "ratesat")
        << rack;
  }
  EXPECT_GT(made, 0);
  // With six tiles in the pool, no seven-letter rack can be built.
  s.TilePool = "retain";  // one letter short
  EXPECT_EQ(s.MakeRack(true), "");
}

// Counts of each tile: blanks on the board count as "?", other letters in lower case.
std::string SortedTiles(const TlvPuzzleSolver& s, const std::string& rack) {
  std::string tiles;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c)
      if (const uint8_t l = s.Cell(r, c)) tiles.push_back((l & 0x20) ? '?' : static_cast<char>(l | 0x20));
  for (char ch : rack) tiles.push_back(ch == '?' ? '?' : static_cast<char>(ch | 0x20));
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// Both arguments are sorted copies, and std::includes on sorted ranges counts repeats, so "aab" is
// in "aabc" but "aaa" is not.
bool IsSubMultiset(std::string part, std::string whole) {
  std::sort(part.begin(), part.end());
  std::sort(whole.begin(), whole.end());
  return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

class GeneratedPuzzle : public ::testing::TestWithParam<uint64_t> {};

TEST_P(GeneratedPuzzle, ReplaysOnItsSeedAndSolvesToItsTarget) {
  const std::vector<std::string> words = test::BagWords(11, 20000);
  // Two rigs on the same seed must build the same puzzle.
  SolverRig first(words, GetParam()), second(words, GetParam());
  ASSERT_TRUE(first.Solver->GeneratePuzzle());
  ASSERT_TRUE(second.Solver->GeneratePuzzle());
  const TlvPuzzleSolver& a = *first.Solver;
  const TlvPuzzleSolver& b = *second.Solver;
  EXPECT_FALSE(a.TimedOut);
  int letters = 0;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      EXPECT_EQ(a.Cell(r, c), b.Cell(r, c)) << r << "," << c;
      letters += a.Cell(r, c) != 0;
    }
  EXPECT_GE(letters, 45);  // a fifth of the board at least
  EXPECT_EQ(a.RackString(), b.RackString());
  // The rack holds no lower-case letter.
  EXPECT_EQ(a.RackString(), UpperWord(a.RackString()));
  ASSERT_EQ(a.RackString().size(), 7u);
  // At least two results are needed so the best can be compared with the runner-up.
  ASSERT_GE(a.Results().Count(), 2);
  const int target = a.Results().Item(0).Score;
  EXPECT_EQ(b.Results().Item(0).Score, target);
  // Board and rack tiles together must be drawable from the tile bag.
  EXPECT_TRUE(IsSubMultiset(SortedTiles(a, a.RackString()), first.Language.TileBag));
  EXPECT_FALSE(a.Engine.UseStrategy);

  // A fresh solver with another seed, given the position by hand, finds the same target.
  SolverRig third(words, GetParam() + 100);
  TlvPuzzleSolver& c = *third.Solver;
  for (int r = 0; r < kBoardSize; ++r)
    for (int col = 0; col < kBoardSize; ++col) c.SetCell(r, col, a.Cell(r, col));
  c.SetRack(a.RackString());
  ASSERT_TRUE(c.Solve());
  ASSERT_GE(c.Results().Count(), 2);
  EXPECT_EQ(c.Results().Item(0).Score, target);
  // The runner-up scores strictly below the target, so the best move is unique.
  EXPECT_LT(c.Results().Item(1).Score, target);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedPuzzle, ::testing::Values(1u, 2u, 3u));

TEST(PuzzleSolver, GenerationOutOfTimeGivesNoPuzzle) {
  SolverRig rig(test::BagWords(11, 5000));
  TlvPuzzleSolver& s = *rig.Solver;
  // A negative limit has already passed when generation starts.
  s.TimeLimitMs = -1;
  EXPECT_FALSE(s.GeneratePuzzle());
  EXPECT_TRUE(s.TimedOut);
  // Running out of time also sets the engine's abort flag.
  EXPECT_TRUE(s.Engine.Abort);
  EXPECT_EQ(s.Results().Count(), 0);
  // Nothing from an unfinished attempt is left: row 7 is 15 spaces and the rack is empty.
  EXPECT_EQ(s.Board.RowText(7), std::string(15, ' '));
  EXPECT_EQ(s.RackString(), "");
}

TEST(PuzzleSolver, FillRandomBoardPlaysOutTheWholeBag) {
  const std::vector<std::string> words = test::BagWords(11, 20000);
  // Both rigs use seed 4, so the fill must replay exactly.
  SolverRig first(words, 4), second(words, 4);
  const TlvFillResult a = first.Solver->FillRandomBoard();
  const TlvFillResult b = second.Solver->FillRandomBoard();
  EXPECT_EQ(a.Column, 100);
  EXPECT_EQ(a.Row, 100);
  EXPECT_FALSE(first.Solver->TimedOut);
  // The bag is empty and no move is left: every tile is on the board or the rack.
  std::string bag = first.Language.TileBag;
  std::sort(bag.begin(), bag.end());
  EXPECT_EQ(SortedTiles(*first.Solver, a.Rack), bag);
  // The replayed fill ends with the same rack and the same rows.
  EXPECT_EQ(a.Rack, b.Rack);
  for (int r = 0; r < kBoardSize; ++r) EXPECT_EQ(first.Solver->Board.RowText(r), second.Solver->Board.RowText(r));
  // After the fill, the engine plays without strategy at full skill.
  EXPECT_FALSE(first.Solver->Engine.UseStrategy);
  EXPECT_EQ(first.Solver->Engine.SkillPercent, 100);
}

}  // namespace
}  // namespace glyphora
