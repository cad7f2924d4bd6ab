// The layout designer at the table: steps, values and keys on the square under the
// arrow, with the symmetry switches, reaching the board the word engine reads.

#include <gtest/gtest.h>

#include "platform/lvEvents.h"
#include "tests/game/solver_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

class Designer : public ::testing::Test {
 protected:
  // The designer is switched on so clicks and keys reach it.
  Designer() : Table({"at", "ta"}, 1) { Table.Designer->Active = true; }
  // A square's slot origin, with the square index row × kBoardSize + col.
  TVector3 Over(int row, int col) const { return Table.Board->SlotOrigin(row * kBoardSize + col); }
  int Value(int row, int col) const { return Table.Board->Layout.Value(row, col); }
  SceneRig Table;
};

TEST_F(Designer, ClicksAndTheWheelStepTheSquareUnderTheArrowAndWrap) {
  Table.Designer->Click(Over(0, 0), true);  // 4 -> 5
  EXPECT_EQ(Value(0, 0), 5);
  EXPECT_EQ(Table.Board->Board.GetPremium(0, 0), '5') << "the logical board follows at once";
  // Stepping down from 0 wraps to kNoGoValue.
  Table.Designer->Click(Over(0, 1), false);  // 0 -> 10, a no-go square
  EXPECT_EQ(Value(0, 1), kNoGoValue);
  EXPECT_EQ(Table.Board->Board.GetPremium(0, 1), '#');
  Table.Designer->Click(Over(0, 1), true);
  // Stepping up from the no-go value wraps back to 0.
  EXPECT_EQ(Value(0, 1), 0);
  Table.Designer->Wheel(Over(1, 1), -120);  // towards the user: up
  EXPECT_EQ(Value(1, 1), 4);
  Table.Designer->Wheel(Over(1, 1), 120);
  // The opposite wheel sign steps back down.
  EXPECT_EQ(Value(1, 1), 3);
  Table.Designer->Click({30, 0, -20}, true);  // off the board: nothing
  // Values()[0] is square (0, 0), still 5 from the first click.
  EXPECT_EQ(Table.Board->Layout.Values()[0], 5);
}

TEST_F(Designer, KeysSetValuesAndTheSymmetryBitsMirrorThem) {
  int told = -1;
  Table.Designer->OnSymmetryChange = [&](int bits) { told = bits; };
  Table.Designer->Symmetry = kSymmetryHorizontal | kSymmetryDiagonal;
  EXPECT_TRUE(Table.Designer->KeyUp('V', ssCtrl, Over(3, 5)));
  // Ctrl+V adds the missing bit, so all three are set (7), and OnSymmetryChange reports the new
  // value.
  EXPECT_EQ(Table.Designer->Symmetry, 7);
  EXPECT_EQ(told, 7);
  EXPECT_TRUE(Table.Designer->KeyUp('9', 0, Over(3, 5)));
  // With all three symmetries, (3, 5) reaches eight squares. Mirrors map 5 to 14 − 5 = 9 and 3 to
  // 11, and the diagonal swaps row and column.
  for (auto [row, col] : {std::pair{3, 5}, {3, 9}, {11, 5}, {11, 9}, {5, 3}, {5, 11}, {9, 3}, {9, 11}})
    EXPECT_EQ(Value(row, col), 9) << row << "," << col;
  EXPECT_TRUE(Table.Designer->KeyUp(vk::Delete, 0, Over(7, 7)));
  // Delete turns the square into a no-go square.
  EXPECT_EQ(Value(7, 7), kNoGoValue);
  EXPECT_FALSE(Table.Designer->KeyUp('9', ssShift, Over(0, 0))) << "with Shift the key is not the designer's";
  EXPECT_TRUE(Table.Designer->KeyUp('C', ssCtrl, Over(0, 0)));
  // Ctrl+C clears every square to 0.
  for (uint8_t v : Table.Board->Layout.Values()) EXPECT_EQ(v, 0);
  bool restored = false, escaped = false;
  Table.Designer->RestoreLayout = [&] { restored = true; };
  Table.Designer->OnEscape = [&] { escaped = true; };
  EXPECT_TRUE(Table.Designer->KeyUp('R', ssCtrl, Over(0, 0)));
  EXPECT_TRUE(Table.Designer->KeyUp(vk::Escape, 0, Over(0, 0)));
  // Ctrl+R calls RestoreLayout and Escape calls OnEscape. Both keys report themselves as handled.
  EXPECT_TRUE(restored && escaped);
  Table.Designer->Active = false;
  EXPECT_FALSE(Table.Designer->KeyUp('5', 0, Over(0, 0))) << "only while designing";
  Table.Designer->Click(Over(0, 0), true);
  // An inactive designer ignores clicks as well as keys.
  EXPECT_EQ(Value(0, 0), 0);
}

}  // namespace
}  // namespace glyphora::test
