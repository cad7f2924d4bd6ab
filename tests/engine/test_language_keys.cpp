#include <gtest/gtest.h>

#include <vector>

#include "engine/lvLanguageManager.h"

namespace glyphora {
namespace {

// Virtual keys of a US keyboard: '0'..'9', 'A'..'Z', 186 ';', 187 '=', 188 ',', 189 '-',
// 190 '.', 191 '/', 192 '`', 219 '[', 220 '\', 221 ']', 222 '\''.
TEST(KeyMaps, VirtualKeysGiveTheUnshiftedCharacterOfTheEditionsLayout) {
  const struct {
    int Edition;
    int Key;
    uint8_t Char;
  } cases[] = {
      {1, 'Q', 'q'},   {1, '1', '1'},   {1, '0', '0'},   {1, 186, ';'},   {1, 222, '\''},
      {1, 220, '\\'},  {1, 191, '/'},   {2, 'Q', 'a'},   {2, '2', 0xE9},  {2, 'M', ','},
      {2, 219, 0},     {2, 192, 0xB2},  {3, 'Y', 'z'},   {3, 'Z', 'y'},   {3, 189, 0xDF},
      {3, 222, 0xE4},  {3, 187, 0},     {4, 186, 0xF1},  {5, 220, 0xF9},  {6, 222, 0},
      {7, 219, 0xE5},  {7, 192, 0xA7},  {8, '9', 0xF1},  {8, 221, 0x9C},  {8, 189, 0x9F},
      {9, '0', 0xF6},  {9, 219, 0xF5},  {10, 186, 0xE6}, {11, '3', 0x9A}, {11, 192, 0xEF},
      {12, 'Q', 0xE9}, {12, 191, '.'},  {12, 192, 0xB8}, {13, 'W', 0xF2}, {13, 'Q', ';'},
      {13, 186, 0},    {14, 192, '|'},  {14, 187, '\\'}, {15, 'Q', 'q'},  {15, 186, ';'},
  };
  TlvLanguageManager lm;
  for (const auto& c : cases) {
    lm.SetEdition(c.Edition);
    EXPECT_EQ(lm.KeyToChar(c.Key), c.Char) << lm.EditionCodeCurrent() << " key " << c.Key;
  }
}

TEST(KeyMaps, KeysWithoutALetterGiveZero) {
  TlvLanguageManager lm;
  lm.SetEdition(1);
  for (int key : {0, 8, 13, 27, 32, 37, 47, 58, 64, 91, 112, 185, 193, 218, 223, 226, 255}) {
    EXPECT_EQ(lm.KeyToChar(key), 0) << key;
  }
}

// With a Greek keyboard only the Greek edition takes typed characters; every other
// edition must go through its key map, which still gives the edition's letters.
TEST(KeyMaps, GreekKeyboardLeavesOtherEditionsToTheirKeyMaps) {
  TlvLanguageManager lm(TlvLanguageEnvironment{1, true, [] { return 8; }});
  lm.SetEdition(13);
  EXPECT_TRUE(lm.KeyboardSupported);
  lm.SetEdition(12);
  EXPECT_FALSE(lm.KeyboardSupported);
  EXPECT_EQ(lm.CharToCode(lm.KeyToChar('F')), '0');  // Russian а: code 16, lower case '0'
  lm.SetEdition(3);
  EXPECT_FALSE(lm.KeyboardSupported);
  EXPECT_EQ(lm.CharToCode(lm.KeyToChar(222)), '8');  // the Ä key gives the Ä tile
}

// Each key map types every single-letter tile of its edition (digraph tiles are entered
// with Ctrl combinations instead).
TEST(KeyMaps, EveryEditionsKeyMapReachesAllItsSingleLetterTiles) {
  std::vector<int> keys;
  for (int k = '0'; k <= '9'; ++k) keys.push_back(k);
  for (int k = 'A'; k <= 'Z'; ++k) keys.push_back(k);
  for (int k = 186; k <= 223; ++k) keys.push_back(k);
  TlvLanguageManager lm;
  for (int e = 1; e <= kEditionCount; ++e) {
    lm.SetEdition(e);
    TlvByteSet typed;
    for (int k : keys) typed.set(lm.CharToCode(lm.KeyToChar(k)));
    for (int row = 2; row <= lm.TileRowCount(); ++row) {
      const uint8_t lower = LowCaseLetter(lm.TileRow(row).Code);
      if (lm.CodeToDisplay(lower).size() != 1) continue;
      EXPECT_TRUE(typed.test(lower)) << lm.EditionCodeCurrent() << " "
                                     << lm.DisplayToUtf8(lm.CodeToDisplay(lower));
    }
  }
}

}  // namespace
}  // namespace glyphora
