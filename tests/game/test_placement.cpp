// The check of a human placement.
#include <gtest/gtest.h>

#include "game/lvPlacement.h"
#include "game/lvPlacementReason.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

// Rows of text: "." empty, upper case an earlier tile, "+X" a tile placed now,
// "?" an unnamed blank placed now, "_x" a blank placed now and named x.
class Grid : public TlvPlacementGrid {
 public:
  // Each row is read left to right; '+' and '_' also consume the next character, so one column
  // takes two characters and c advances once for both. The row ".......+TEN....." is 16 characters
  // but 15 squares.
  explicit Grid(const std::vector<std::string>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      int c = 0;
      for (size_t i = 0; i < rows[r].size(); ++i, ++c) {
        TlvPlacementSquare& sq = Squares[r][c];
        const char ch = rows[r][i];
        if (ch == '.') continue;
        if (ch == '+') {
          sq = {TlvSquareState::PlacedNow, static_cast<uint8_t>(rows[r][++i]), false};
        } else if (ch == '?') {
          sq = {TlvSquareState::PlacedNow, 0, true};
        } else if (ch == '_') {
          // & 0xDF clears the 0x20 bit, which turns a lower-case ASCII name into upper case, so
          // "_a" stores 'A' with the blank flag set.
          sq = {TlvSquareState::PlacedNow, static_cast<uint8_t>(rows[r][++i] & 0xDF), true};
        } else {
          // Any other character is an earlier tile's letter, stored as it stands.
          sq = {TlvSquareState::Earlier, static_cast<uint8_t>(ch), false};
        }
      }
    }
  }
  TlvPlacementSquare Square(int row, int col) const override { return Squares[row][col]; }
  TlvPlacementSquare Squares[15][15];
};

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lexicon holds six words; "tac", used below, is not among them, so its lookup fails.
    Lex.SetLexFileName(test::WriteLexicon(Dir, "w.lex", {"at", "cat", "cats", "eat", "tea", "ten"}));
    // Each failed lookup overwrites Missing with the word looked for, so a test can see which word
    // was refused.
    Tools.OnExistFail = [this](TlvLexiconTools&, const std::string& w) { Missing = w; };
  }
  // Each call builds a new Grid but reuses Board, Tools, Record and Blanks, so every check
  // overwrites what the one before it wrote.
  TlvPlacementResult Check(const std::vector<std::string>& rows) { return ValidatePlacement(Grid(rows), Board, Tools, Record, Blanks); }
  test::TempDir Dir;
  TlvLexicon Lex;
  TlvLexiconTools Tools{&Lex};
  TlvBasicBoard Board;
  TlvPersonPlayWord Record;
  std::vector<std::pair<int, int>> Blanks;
  std::string Missing;
};

// Starts from 15 empty rows of 15 dots and replaces only the listed rows; an empty list places
// nothing.
std::vector<std::string> Rows(std::initializer_list<std::pair<int, std::string>> lines) {
  std::vector<std::string> rows(15, std::string(15, '.'));
  for (const auto& [r, text] : lines) rows[r] = text;
  return rows;
}

TEST_F(Placement, ASingleTileTakesTheLongerOfTwoConnectedWords) {
  // The new T at (8,7) makes "AT" down with the earlier A and "TEN" across with E and N.
  EXPECT_EQ(Check(Rows({{7, ".......A......."}, {8, ".......+TEN....."}})), TlvPlacementResult::Accepted);
  EXPECT_EQ(Record.Direction, 0);  // "TEN" (3) beats "AT" (2)
  // The placed T is stored with its high bit set (0x54 | 0x80 = 0xD4), while the earlier tiles E
  // and N stay plain.
  EXPECT_EQ(Record.Word, std::string("\xD4") + "EN");
  // Row and column are those of the chosen word's first square, where TEN begins.
  EXPECT_EQ(Record.Row, 8);
  EXPECT_EQ(Record.Col, 7);
  EXPECT_EQ(Record.NewTiles, 1);
  EXPECT_TRUE(Record.Connected);
}

TEST_F(Placement, ASingleTileOnTheStartSquareIsTooShort) {
  EXPECT_EQ(Check(Rows({{7, ".......+A......."}})), TlvPlacementResult::TooShort);
  EXPECT_FALSE(Record.Connected);
}

TEST_F(Placement, TilesWithAGapAreNotOneLineUntilAnEarlierTileFillsIt) {
  // First new tile below an earlier C: the down word "CA" is chosen and holds one of two.
  EXPECT_EQ(Check(Rows({{6, "...C..........."}, {7, "...+A.+T........"}})), TlvPlacementResult::NotInOneLine);
  EXPECT_FALSE(Record.Connected);
  // A refused check still leaves the chosen direction in Record, 1 for down.
  EXPECT_EQ(Record.Direction, 1);
  EXPECT_EQ(Check(Rows({{6, "..............."}, {7, "...+C+AT........"}})), TlvPlacementResult::Accepted);
  // The earlier A at column 5 fills the gap between the new C at 4 and T at 6, making one line of
  // three.
  EXPECT_EQ(Check(Rows({{7, "....+CA+T......."}})), TlvPlacementResult::Accepted);
  EXPECT_EQ(Record.Word, std::string("\xC3") + "A\xD4");
  EXPECT_EQ(Record.NewTiles, 2);
}

TEST_F(Placement, AWordTouchingNothingIsRefused) {
  EXPECT_EQ(Check(Rows({{2, "..+C+A+T........"}})), TlvPlacementResult::NotConnected);
  EXPECT_EQ(Check(Rows({})), TlvPlacementResult::NothingPlaced);
}

TEST_F(Placement, BlanksAreNamedBeforeTheWordIsLookedUp) {
  // The unnamed blank at (7,7) stops the check, yet the word counts as connected because it covers
  // the start square.
  EXPECT_EQ(Check(Rows({{7, "......+C?+T......."}})), TlvPlacementResult::NeedsBlankNames);
  EXPECT_TRUE(Record.Connected);
  EXPECT_EQ(Blanks, (std::vector<std::pair<int, int>>{{7, 7}}));
  EXPECT_EQ(Check(Rows({{7, "......+C_a+T......."}})), TlvPlacementResult::Accepted);
  // A named blank placed now is its upper-case letter plus 0x80 for new and 0x20 for blank: 0x41 |
  // 0xA0 = 0xE1.
  EXPECT_EQ(static_cast<uint8_t>(Record.Word[1]), 'A' | 0xA0);
  EXPECT_TRUE(Blanks.empty());
}

TEST_F(Placement, AWordOutsideTheDictionaryIsReported) {
  // T, A and C at columns 6 to 8 are in line and cover the start square, so only the lookup of
  // "tac" can fail.
  EXPECT_EQ(Check(Rows({{7, "......+T+A+C......."}})), TlvPlacementResult::NotAWord);
  EXPECT_EQ(Missing, "tac");
  // Connected stays false when the word is not found, even though the tiles cover the start
  // square.
  EXPECT_FALSE(Record.Connected);
}

// Each refusal is told apart, for the person who made it.
TEST_F(Placement, ARefusedPlacementSaysWhy) {
  struct Case {
    std::vector<std::string> Rows;
    TlvPlacementResult Result;
    TlvRefusalReason Reason;
    int Text;
  } cases[] = {
      {Rows({{7, ".......+C......."}, {8, "........+A......"}}), TlvPlacementResult::NotInOneLine,
       TlvRefusalReason::NotInLine, 150},
      {Rows({{7, ".......+C.+A+T..."}}), TlvPlacementResult::NotInOneLine, TlvRefusalReason::Gap, 151},
      {Rows({{2, "..+C+A+T........"}}), TlvPlacementResult::NotConnected, TlvRefusalReason::FirstNotOnStart, 152},
      {Rows({{2, "..+C+A+T........"}, {7, ".......A......."}}), TlvPlacementResult::NotConnected,
       TlvRefusalReason::Touching, 153},
      {Rows({{7, ".......+A......."}}), TlvPlacementResult::TooShort, TlvRefusalReason::OneLetter, 154},
  };
  // In order, the cases are these: C at (7,7) and A at (8,8) share no line; column 8 is empty
  // between C and A, T; CAT on row 2 of an empty board misses the start square; the same CAT does
  // not touch an earlier A at (7,7); a lone A on the start square is one letter.
  for (const auto& c : cases) {
    const Grid grid(c.Rows);
    // ASSERT ends the test at a wrong result, so the reason checks run only on grids that gave the
    // expected one.
    ASSERT_EQ(ValidatePlacement(grid, Board, Tools, Record, Blanks), c.Result) << c.Text;
    EXPECT_EQ(ExplainRefusal(grid, c.Result), c.Reason) << c.Text;
    EXPECT_EQ(RefusalText(ExplainRefusal(grid, c.Result)), c.Text);
  }
  EXPECT_EQ(ExplainRefusal(Grid(Rows({{7, "......+C+A+T......"}})), TlvPlacementResult::Accepted), TlvRefusalReason::None);
}

}  // namespace
}  // namespace glyphora
