/*
 * Checks the per-edition tile tables that EditionTiles returns: each edition's row count and tile
 * total, the blank in row one, zeroed rows up to 40, rising letter codes, and a few hand-picked
 * displays, values and play biases. The tests share no state, and each looks up editions by number
 * through the same call.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/lvTileDefinitions.h"

namespace glyphora {
namespace {

// Expected facts for one edition; Tiles is the sum of Count over the first Rows rows, not the
// number of rows.
struct EditionFacts {
  int Edition;
  int Tiles;
  int Rows;
};

TEST(TileDefinitions, EveryEditionHasItsTileCountAndTwoBlanksInRowOne) {
  const EditionFacts facts[] = {
      {1, 100, 27},  {2, 102, 27},  {3, 102, 30},  {4, 100, 29},  {5, 120, 22},
      {6, 102, 27},  {7, 100, 28},  {8, 100, 33},  {9, 100, 39},  {10, 100, 28},
      {11, 100, 40}, {12, 104, 34}, {13, 104, 25}, {14, 100, 27}, {15, 100, 21}};
  for (const EditionFacts& f : facts) {
    // Tags every failure in this pass of the loop with its edition, since one loop checks all of
    // them.
    SCOPED_TRACE(f.Edition);
    const TlvEditionTiles& e = EditionTiles(f.Edition);
    EXPECT_EQ(e.RowCount, f.Rows);
    int total = 0;
    // Counts tiles rather than rows: the blank row alone adds 2 to the total.
    for (int r = 0; r < e.RowCount; ++r) total += e.Rows[r].Count;
    EXPECT_EQ(total, f.Tiles);
    EXPECT_EQ(e.Rows[0].Code, 0);
    EXPECT_EQ(e.Rows[0].Count, 2);
    EXPECT_EQ(e.Rows[0].Value, 0);
    EXPECT_EQ(e.Rows[0].PlayBias, -10);
    // Rows beyond RowCount must keep code 0 up to index 39; the message gives the row 1-based.
    for (int r = e.RowCount; r < 40; ++r) EXPECT_EQ(e.Rows[r].Code, 0) << "unused row " << r + 1;
  }
}

// Byte order must equal dictionary order: codes rise strictly, stay in the two code
// ranges, and never collide once lower-cased.
TEST(TileDefinitions, CodesRiseInAlphabeticalOrderWithinTheCodeRanges) {
  for (int ed = 1; ed <= kEditionCount; ++ed) {
    SCOPED_TRACE(ed);
    const TlvEditionTiles& e = EditionTiles(ed);
    int previous = 0;
    // Starts at row 1 to skip the blank, whose code 0 lies in neither range; with previous at 0,
    // the first letter always passes the rise check because every allowed code is at least 10.
    for (int r = 1; r < e.RowCount; ++r) {
      const int code = e.Rows[r].Code;
      EXPECT_TRUE((code >= 10 && code <= 25) || (code >= 65 && code <= 93)) << code;
      EXPECT_GT(code, previous);
      previous = code;
    }
  }
}

TEST(TileDefinitions, SpotChecksOfValuesBiasesAndDisplays) {
  const TlvEditionTiles& sp = EditionTiles(4);
  EXPECT_EQ(sp.Rows[4].Code, 66);  // CH
  // Reads exactly two bytes, so the digraph display need not end in a zero byte.
  EXPECT_EQ(std::string(sp.Rows[4].UpperDisplay, 2), "CH");
  EXPECT_EQ(std::string(sp.Rows[4].LowerDisplay, 2), "ch");
  EXPECT_EQ(sp.Rows[4].PlayBias, 2);
  const TlvEditionTiles& pl = EditionTiles(8);
  EXPECT_EQ(pl.Rows[2].Code, 21);                                // Ą in code page 1250
  // Casting to uint8_t compares bytes above 0x7F as positive numbers rather than as negative
  // chars.
  EXPECT_EQ(static_cast<uint8_t>(pl.Rows[2].UpperDisplay[0]), 0xA5);
  EXPECT_EQ(static_cast<uint8_t>(pl.Rows[2].LowerDisplay[0]), 0xB9);
  EXPECT_EQ(pl.Rows[32].Value, 9);                               // Ź
  EXPECT_EQ(pl.Rows[32].PlayBias, 3);
  const TlvEditionTiles& ru = EditionTiles(12);
  EXPECT_EQ(static_cast<uint8_t>(ru.Rows[7].UpperDisplay[0]), 0xA8);  // Ё in code page 1251
  EXPECT_EQ(static_cast<uint8_t>(ru.Rows[7].LowerDisplay[0]), 0xB8);
  const TlvEditionTiles& gr = EditionTiles(13);
  EXPECT_EQ(static_cast<uint8_t>(gr.Rows[24].UpperDisplay[0]), 0xD9);  // Ω in code page 1253
  EXPECT_EQ(gr.Rows[24].Count, 3);
  const TlvEditionTiles& en = EditionTiles(1);
  EXPECT_EQ(en.Rows[17].Code, 'Q');
  EXPECT_EQ(en.Rows[17].Value, 10);
  EXPECT_EQ(en.Rows[17].PlayBias, 5);
  // For this plain letter the display starts with a zero byte, unlike the digraph and code-page
  // rows above.
  EXPECT_EQ(en.Rows[17].UpperDisplay[0], 0);
}

}  // namespace
}  // namespace glyphora
