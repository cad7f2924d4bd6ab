// The logical board, its texts for the line search, and the premium layout.
#include <gtest/gtest.h>

#include <set>

#include "game/lvBasicBoard.h"
#include "game/lvBoardLayout.h"

namespace glyphora {
namespace {

TEST(Board, LettersAndTileCount) {
  TlvBasicBoard board;
  board.SetLetter(3, 4, 'C');
  board.SetLetter(3, 5, 'a');
  EXPECT_EQ(board.TileCount, 2);
  EXPECT_EQ(board.GetLetter(3, 4), 'C');
  EXPECT_EQ(board.StackHeight(3, 4), 1);
  board.SetLetter(3, 4, 0);
  board.SetLetter(3, 4, 0);  // never below zero
  EXPECT_EQ(board.TileCount, 1);
  board.SetLetter(3, 5, '#');  // a no-go mark drops the letters the square held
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
  EXPECT_EQ(board.NeighbourRowText(7, 0), "  q    *       ");
  EXPECT_EQ(board.NeighbourColumnText(3, 0), "      q        ");
  board.SetPremium(6, 9, '#');
  EXPECT_EQ(board.RowText(6), "  Q      #     ");
  EXPECT_EQ(board.ColumnText(2), "      Q        ");
}

TEST(Board, PremiumsAndColours) {
  TlvBasicBoard board;
  EXPECT_EQ(board.GetPremium(7, 7), '8');
  EXPECT_EQ(board.GetPremium(0, 0), '4');
  EXPECT_EQ(board.GetPremium(1, 5), '2');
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
  layout.SetCellCode(3, 5, kSymmetryDiagonal | kSymmetryHorizontal | kSymmetryVertical, 2);
  std::set<std::pair<int, int>> set;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c)
      if (layout.Value(r, c) == 2) {
        set.insert({r, c});
        EXPECT_EQ(board.GetPremium(r, c), '2');
      }
  EXPECT_EQ(set, (std::set<std::pair<int, int>>{{3, 5}, {3, 9}, {11, 5}, {11, 9}, {5, 3}, {5, 11}, {9, 3}, {9, 11}}));
  layout.SetCellCode(7, 7, kSymmetryDiagonal | kSymmetryHorizontal | kSymmetryVertical, 10);
  EXPECT_EQ(board.GetPremium(7, 7), '#');
}

TEST(BoardLayout, CycleWrapsBetweenPlainAndNoGo) {
  TlvBasicBoard board;
  TlvBoardLayout layout(board);
  layout.ClearLayout();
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
  ASSERT_EQ(bytes.size(), 225u);
  EXPECT_EQ(bytes[7 * 15 + 7], 8);
  bytes[0] = 10;
  layout.ReadLayout(bytes);
  EXPECT_EQ(board.GetPremium(0, 0), '#');
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(layout.ReadLayout(bytes.substr(0, 224)), std::runtime_error);
  EXPECT_EQ(board.GetPremium(0, 0), '#');
}

}  // namespace
}  // namespace glyphora
