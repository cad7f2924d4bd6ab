// The logical board, its texts for the line search, and the premium layout.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <filesystem>

#include "game/lvBasicBoard.h"
#include "game/lvBoardLayout.h"
#include "game/lvDefaultLayout.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

TEST(Board, LettersAndTileCount) {
  TlvBasicBoard board;
  board.SetLetter(3, 4, 'C');
  board.SetLetter(3, 5, 'a');
  // Both squares count, the lower-case 'a' as much as the capital; TileCount counts occupied
  // squares.
  EXPECT_EQ(board.TileCount, 2);
  EXPECT_EQ(board.GetLetter(3, 4), 'C');
  EXPECT_EQ(board.StackHeight(3, 4), 1);
  // Setting 0 takes the top letter off (3,4), so the count drops to one.
  board.SetLetter(3, 4, 0);
  board.SetLetter(3, 4, 0);  // never below zero
  EXPECT_EQ(board.TileCount, 1);
  board.SetLetter(3, 5, '#');  // a no-go mark drops the letters the square held
  EXPECT_EQ(board.TileCount, 0);
  board.SetLetter(0, 0, 'A');  // a stack is one occupied square
  board.SetLetter(0, 0, 'B');
  EXPECT_EQ(board.TileCount, 1);
  // Taking 'B' off leaves 'A' underneath, so the square stays occupied and the count stays 1; only
  // the second removal empties it.
  board.SetLetter(0, 0, 0);
  EXPECT_EQ(board.TileCount, 1);
  EXPECT_EQ(board.GetLetter(0, 0), 'A');
  board.SetLetter(0, 0, 0);
  EXPECT_EQ(board.TileCount, 0);
  board.ClearLetters();
  EXPECT_EQ(board.GetLetter(3, 5), 0);
}

TEST(Board, RowAndNeighbourTexts) {
  TlvBasicBoard board;
  EXPECT_EQ(board.NeighbourRowText(0, 0), "");
  EXPECT_EQ(board.NeighbourRowText(14, 1), "");
  EXPECT_EQ(board.NeighbourColumnText(0, 0), "");
  EXPECT_EQ(board.NeighbourRowText(7, 0), "       *       ");  // from row 7's own start square
  EXPECT_EQ(board.NeighbourRowText(6, 1), "               ");
  board.SetLetter(6, 2, 'Q');
  // The tile at (6,2) shows in lower case in the neighbour texts, at column 2 of row 7's text and
  // at index 6 of column 3's text.
  EXPECT_EQ(board.NeighbourRowText(7, 0), "  q    *       ");
  EXPECT_EQ(board.NeighbourColumnText(3, 0), "      q        ");
  board.SetPremium(6, 9, '#');
  // RowText and ColumnText show the letter as stored, 'Q', and the '#' premium at (6,9) shows in
  // column 9.
  EXPECT_EQ(board.RowText(6), "  Q      #     ");
  EXPECT_EQ(board.ColumnText(2), "      Q        ");
}

TEST(Board, PremiumsAndColours) {
  TlvBasicBoard board;
  EXPECT_EQ(board.GetPremium(7, 7), '8');
  EXPECT_EQ(board.GetPremium(0, 0), '4');
  EXPECT_EQ(board.GetPremium(1, 5), '2');
  // Codes pair off by colour, n with n + 5 for 0..4, and 'x' shares the red of '4' and '9'; each
  // is set on (2,2) in turn and named on a failure.
  const std::pair<char, uint32_t> colours[] = {{'#', 0x000000}, {'0', 0xBFBFBF}, {'5', 0xBFBFBF}, {'1', 0xBFCFEF},
                                               {'6', 0xBFCFEF}, {'2', 0x4040FF}, {'7', 0x4040FF}, {'3', 0xEFBFBF},
                                               {'8', 0xEFBFBF}, {'4', 0xFF4040}, {'9', 0xFF4040}, {'x', 0xFF4040}};
  for (auto [code, colour] : colours) {
    board.SetPremium(2, 2, code);
    EXPECT_EQ(board.PremiumColour(2, 2), colour) << code;
  }
}

TEST(BoardLayout, SymmetricSetCellCode) {
  TlvBasicBoard board;
  TlvBoardLayout layout(board);
  layout.ClearLayout();
  // All three mirror flags map (3,5) to (14-r, c), (r, 14-c) and both, and also to the row-column
  // swaps of these, giving eight squares.
  layout.SetCellCode(3, 5, kSymmetryDiagonal | kSymmetryHorizontal | kSymmetryVertical, 2);
  std::set<std::pair<int, int>> set;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c)
      if (layout.Value(r, c) == 2) {
        set.insert({r, c});
        EXPECT_EQ(board.GetPremium(r, c), '2');
      }
  EXPECT_EQ(set, (std::set<std::pair<int, int>>{{3, 5}, {3, 9}, {11, 5}, {11, 9}, {5, 3}, {5, 11}, {9, 3}, {9, 11}}));
  // Value 10 is the no-go value and shows as '#'; the centre mirrors onto itself.
  layout.SetCellCode(7, 7, kSymmetryDiagonal | kSymmetryHorizontal | kSymmetryVertical, 10);
  EXPECT_EQ(board.GetPremium(7, 7), '#');
}

TEST(BoardLayout, CycleWrapsBetweenPlainAndNoGo) {
  TlvBasicBoard board;
  TlvBoardLayout layout(board);
  layout.ClearLayout();
  // Cycling wraps: from plain 0 the false direction reaches 10, and from 10 the true direction
  // returns to 0.
  layout.CycleCellCode(4, 4, false, 0);
  EXPECT_EQ(layout.Value(4, 4), 10);
  layout.CycleCellCode(4, 4, true, 0);
  EXPECT_EQ(layout.Value(4, 4), 0);
  layout.CycleCellCode(15, 4, true, 0);  // off the board: nothing
}

TEST(BoardLayout, ReadWriteAndShortStreams) {
  TlvBasicBoard board;
  TlvBoardLayout layout(board);
  int changes = 0;
  layout.OnLayoutChange = [&] { ++changes; };
  std::string bytes = layout.WriteLayout();
  // There is one byte per square, row by row: 15 × 15 = 225 bytes, with the centre at 7 × 15 + 7 =
  // 112 holding 8.
  ASSERT_EQ(bytes.size(), 225u);
  EXPECT_EQ(bytes[7 * 15 + 7], 8);
  bytes[0] = 10;
  layout.ReadLayout(bytes);
  EXPECT_EQ(board.GetPremium(0, 0), '#');
  EXPECT_EQ(changes, 1);
  // A 224-byte stream is refused, and the board keeps what the last good read set.
  EXPECT_THROW(layout.ReadLayout(bytes.substr(0, 224)), std::runtime_error);
  EXPECT_EQ(board.GetPremium(0, 0), '#');
}

TEST(BoardLayout, AValueAboveNoGoIsRefusedByItsByte) {
  struct Case {
    int Byte;
    uint8_t Value;
    const char* Says;
  };
  // Each message names the byte, then its row and column as byte / 15 and byte % 15: 112 gives row
  // 7, column 7.
  const Case cases[] = {
      {0, 11, "Board layout: byte 0 (row 0, column 0) is 11, not a layout value 0..10"},
      {112, 200, "Board layout: byte 112 (row 7, column 7) is 200, not a layout value 0..10"},
      {224, 255, "Board layout: byte 224 (row 14, column 14) is 255, not a layout value 0..10"},
  };
  for (const Case& c : cases) {
    TlvBasicBoard board;
    TlvBoardLayout layout(board);
    int changes = 0;
    layout.OnLayoutChange = [&] { ++changes; };
    std::string bytes = layout.WriteLayout();
    // Byte 3 holds a valid 10, so if any part of a refused layout were applied, (0,3) would stop
    // reading '1'.
    bytes[3] = 10;
    bytes[c.Byte] = static_cast<char>(c.Value);
    try {
      layout.ReadLayout(bytes);
      ADD_FAILURE() << c.Byte << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.Says);
    }
    // After each refusal the layout still writes the standard bytes, and no change was announced.
    EXPECT_EQ(layout.WriteLayout(), std::string(StandardLayout().begin(), StandardLayout().end())) << c.Byte;
    EXPECT_EQ(board.GetPremium(0, 3), '1') << c.Byte;  // nothing of the refused layout
    EXPECT_EQ(changes, 0);
  }
}

TEST(BoardLayout, DefaultBrdIsUsedWhenItIsALayoutAndNamedWhenNot) {
  test::TempDir dir;
  const std::string path = dir.File(kDefaultLayoutName);
  std::string good(StandardLayout().begin(), StandardLayout().end());
  // This is a valid layout that differs from the standard one, so a used file shows in Values.
  good[0] = 10;
  std::string high = good;
  // Byte 17 is row 1, column 2 (17 = 15 + 2), and it is set above the largest value, 10.
  high[17] = static_cast<char>(200);
  struct Case {
    const char* Name;
    std::function<void()> Make;
    bool Used;
    std::string Problem;  // after the path and ": "
  };
  const Case cases[] = {
      {"missing", [] {}, false, ""},
      {"good", [&] { test::WriteFile(path, good); }, true, ""},
      {"value out of range", [&] { test::WriteFile(path, high); }, false,
       "byte 17 (row 1, column 2) is 200, not a layout value 0..10"},
      {"short", [&] { test::WriteFile(path, good.substr(0, 10)); }, false, "a layout has 225 bytes; this file has 10"},
      {"long", [&] { test::WriteFile(path, good + "x"); }, false, "a layout has 225 bytes; this file has 226"},
      {"directory", [&] { std::filesystem::create_directory(path); }, false, "is a directory"},
  };
  for (const Case& c : cases) {
    // Whatever the last case made, file or folder, is removed, so each case starts from nothing.
    std::filesystem::remove_all(path);
    c.Make();
    const TlvDefaultLayout read = ReadDefaultLayout(path);
    EXPECT_EQ(read.Values.has_value(), c.Used) << c.Name;
    if (c.Used) {
      EXPECT_EQ(*read.Values, good) << c.Name;
    }
    // A problem reads as the path, then ": ", then the reason; a missing file gives no problem at
    // all.
    EXPECT_EQ(read.Problem, c.Problem.empty() ? "" : path + ": " + c.Problem) << c.Name;
  }
}

}  // namespace
}  // namespace glyphora
