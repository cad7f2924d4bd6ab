/*
 * Tests how an edition's letters map to one-byte codes and back. Digraphs become single codes;
 * characters without a tile become '?' or are dropped; display text follows the edition's code
 * page. The free case and mark helpers are checked on both code ranges. Every edition's tile table
 * is then walked row by row for round trips, and the display case pairs of several code pages are
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/lvLanguageManager.h"

namespace glyphora {
namespace {

// Returns a manager by value with its edition already set.
TlvLanguageManager ManagerFor(int edition) {
  TlvLanguageManager lm;
  lm.SetEdition(edition);
  return lm;
}

TEST(LetterHelpers, CaseAndMarkHelpersWorkOnBothCodeRanges) {
  // Case flips by 32 within the covered ranges: 23 pairs with '7' (55), 10 with 42, ']' with '}',
  // and 0xC4 with 0xE4. Codes 9, 41, 58 and '?' have no partner and stay as they are.
  const struct {
    uint8_t In, Up, Low;
  } cases[] = {{'a', 'A', 'a'},  {'A', 'A', 'a'},  {'}', ']', '}'}, {23, 23, '7'}, {'7', 23, '7'},
               {42, 10, 42},     {9, 9, 9},        {41, 41, 41},   {58, 58, 58},  {'?', '?', '?'},
               {0xE4, 0xC4, 0xE4}};
  for (const auto& c : cases) {
    EXPECT_EQ(UpCaseLetter(c.In), c.Up) << int(c.In);
    EXPECT_EQ(LowCaseLetter(c.In), c.Low) << int(c.In);
  }
  EXPECT_EQ(UpperWord("boso"), "BOSO");
  // Non-letters such as '?', ' ', '#' and '*' pass through LowerWord unchanged.
  EXPECT_EQ(LowerWord("BO? #*S"), "bo? #*s");
  // Each marked byte becomes a plain letter, and 'A' stays as it is.
  EXPECT_EQ(StripMarks("\xC3" "A\xD4"), "CAT");
}

TEST(LetterCoding, SpanishDigraphsAreSingleCodes) {
  TlvLanguageManager lm = ManagerFor(4);
  // chorro's six letters become four codes: 'b' for CH, 'o', 's' for RR, 'o'.
  EXPECT_EQ(lm.EncodeWord("chorro"), "boso");
  // With true each digraph is shown in brackets; with false it is spelled out, in the case of its
  // code.
  EXPECT_EQ(lm.DecodeWord("boso", true), "(ch)o(rr)o");
  EXPECT_EQ(lm.DecodeWord("boso", false), "chorro");
  EXPECT_EQ(lm.DecodeWord("BOSO", false), "CHORRO");
  EXPECT_EQ(lm.EncodeWord("llama"), "k8l8");     // LL, A, M, A: A is 24 (lower case '8')
  EXPECT_EQ(lm.EncodeWord("a\xF1o"), "8no");     // año: Ñ is 78
  // Letters outside the edition are dropped, and here all of them are, which leaves an empty
  // string.
  EXPECT_EQ(lm.EncodeWord("k0w"), "");           // no K, no digits, no W: dropped
  EXPECT_EQ(lm.CodeToDisplay('B'), "CH");
  EXPECT_EQ(lm.CodeToDisplay('b'), "ch");
  EXPECT_EQ(lm.CodeToDisplay(24), "A");
  EXPECT_EQ(lm.CodeToDisplay('?'), "?");
}

TEST(LetterCoding, HungarianDigraphsAreReplacedInTheirFixedOrder) {
  TlvLanguageManager lm = ManagerFor(9);
  EXPECT_EQ(lm.EncodeWord("sz\xF6sz"), "qlq");  // szösz: SZ, Ö, SZ
  EXPECT_EQ(lm.DecodeWord("qlq", true), "(sz)\xF6(sz)");
  EXPECT_EQ(lm.EncodeWord("csengy"), "24h8");  // CS, E, N, GY
  EXPECT_EQ(lm.EncodeWord("0cs"), "2");  // a digit is no digraph marker: dropped
}

TEST(LetterCoding, RowLookupMarksUnknownCharactersWithAQuestionMark) {
  // Edition 3 has a tile for Ä but none for ß.
  TlvLanguageManager lm = ManagerFor(3);
  EXPECT_EQ(lm.EncodeWord("stra\xDF" "e"), "rsq7?c");  // straße: no ß tile
  EXPECT_EQ(lm.EncodeWord("\xE4"), "8");
  EXPECT_EQ(lm.DecodeWord("8\x01", false), "\xE4");   // codes without a row are dropped
  EXPECT_EQ(lm.CharToCode(0xC4), 24);                 // Ä typed in upper case: the tile code
  EXPECT_EQ(lm.CharToCode(0xE4), '8');
  EXPECT_EQ(lm.CharToCode(0xDF), 0xDF);               // ß passes through unchanged
  lm.SetEdition(13);
  EXPECT_EQ(lm.EncodeWord("\xF3\xF2"), "rr");         // σς: the final sigma is a Σ tile
}

TEST(LetterCoding, SwedishLettersAboveZ) {
  TlvLanguageManager lm = ManagerFor(7);
  // Codes 123 to 125 ('{', '|', '}') display as the three letters after Z, and 91 to 93 ('[',
  // '\\', ']') display as their upper case.
  EXPECT_EQ(lm.CodeToDisplay(123) + lm.CodeToDisplay(124) + lm.CodeToDisplay(125), "\xE5\xE4\xF6");
  EXPECT_EQ(lm.DecodeWord("{|}[\\]", false), "\xE5\xE4\xF6\xC5\xC4\xD6");
  EXPECT_EQ(lm.CharToCode(0xC4), 92);
  EXPECT_EQ(lm.CharToCode(0xF6), '}');
  EXPECT_EQ(lm.EncodeWord("h\xE4st"), "h|st");
  lm.SetEdition(10);  // Danish: Æ Ø Å
  EXPECT_EQ(lm.DecodeWord("{|}", false), "\xE6\xF8\xE5");
  EXPECT_EQ(lm.CharToCode(0xC5), ']');
  EXPECT_EQ(lm.EncodeWord("bl\xE5"), "bl}");
}

// Every tile letter of every edition survives display -> code -> display.
TEST(LetterCoding, EveryTileLetterRoundTripsThroughEncodeAndDecode) {
  TlvLanguageManager lm;
  for (int e = 1; e <= kEditionCount; ++e) {
    lm.SetEdition(e);
    // The check starts at row 2 and runs through TileRowCount, so row 1 is not covered.
    for (int row = 2; row <= lm.TileRowCount(); ++row) {
      const uint8_t code = lm.TileRow(row).Code;
      // lower is the form EncodeWord produces for this row's letter; code may be of either case.
      const uint8_t lower = LowCaseLetter(code);
      const std::string display = lm.CodeToDisplay(lower);
      SCOPED_TRACE(testing::Message() << lm.EditionCodeCurrent() << " row " << row);
      ASSERT_FALSE(display.empty());
      EXPECT_EQ(lm.EncodeWord(display), std::string(1, static_cast<char>(lower)));
      EXPECT_EQ(lm.DecodeWord(std::string(1, static_cast<char>(lower)), false), display);
      EXPECT_EQ(lm.DecodeWord(std::string(1, static_cast<char>(code)), false),
                lm.CodeToDisplay(code));
      // Digraph tiles display as more than one character, so the one-byte CharToCode and case
      // checks run only for single characters.
      if (display.size() == 1) {
        EXPECT_EQ(lm.CharToCode(static_cast<uint8_t>(display[0])), lower);
        EXPECT_EQ(lm.DisplayUpCase(static_cast<uint8_t>(display[0])),
                  static_cast<uint8_t>(lm.CodeToDisplay(code)[0]));
        EXPECT_EQ(lm.DisplayLowCase(static_cast<uint8_t>(lm.CodeToDisplay(code)[0])),
                  static_cast<uint8_t>(display[0]));
      }
    }
  }
}

TEST(LetterCoding, DisplayCaseExceptionsOfTheCodePages) {
  // The first nine pairs differ by 16 or 20 instead of 32, for example 156 - 140 = 16 and 185 -
  // 165 = 20; the last four are ordinary pairs 32 apart.
  const struct {
    int Edition;
    uint8_t Lower, Upper;
  } pairs[] = {{8, 156, 140}, {8, 159, 143}, {8, 179, 163}, {8, 185, 165}, {8, 191, 175},
               {11, 154, 138}, {11, 157, 141}, {11, 158, 142}, {12, 184, 168},
               {8, 0xF3, 0xD3}, {12, 0xE6, 0xC6}, {13, 0xE1, 0xC1}, {1, 'a', 'A'}};
  TlvLanguageManager lm;
  for (const auto& p : pairs) {
    lm.SetEdition(p.Edition);
    SCOPED_TRACE(testing::Message() << p.Edition << " " << int(p.Lower));
    // Each function leaves a byte that is already in its target case unchanged.
    EXPECT_EQ(lm.DisplayUpCase(p.Lower), p.Upper);
    EXPECT_EQ(lm.DisplayUpCase(p.Upper), p.Upper);
    EXPECT_EQ(lm.DisplayLowCase(p.Upper), p.Lower);
    EXPECT_EQ(lm.DisplayLowCase(p.Lower), p.Lower);
  }
}

}  // namespace
}  // namespace glyphora
