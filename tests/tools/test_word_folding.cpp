// Folding and encoding of word-list words for each edition: a table of cases.

#include <gtest/gtest.h>

#include <string>

#include "engine/lvLanguageManager.h"
#include "tools/lexicon/lvEditionSpelling.h"

namespace glyphora {
namespace {

// One row of the table: the expected Encode result, and for Ok rows the expected Decode of the
// codes.
struct TFoldCase {
  const char* Edition;
  const char* Word;
  TlvSpellResult Result;
  const char* Spelt;  // Decode of the codes (lower-case UTF-8), when Ok
};

// Rows cover folding to lower case, dropping accents a given edition has no tile for (German keeps
// ä but folds é), letters outside the edition, and too short and too long words; the Hungarian row
// of 18 letters is Ok while the 16-letter English row is TooLong, because length is counted in
// tiles.
const TFoldCase kCases[] = {
    {"EN", "Naïve", TlvSpellResult::Ok, "naive"},
    {"EN", "don't", TlvSpellResult::Letters, ""},
    {"EN", "x", TlvSpellResult::TooShort, ""},
    {"EN", "abcdefghijklmnop", TlvSpellResult::TooLong, ""},
    {"EN", "B2B", TlvSpellResult::Letters, ""},
    {"FR", "Cœur", TlvSpellResult::Ok, "coeur"},
    {"FR", "élève", TlvSpellResult::Ok, "eleve"},
    {"FR", "ex-mari", TlvSpellResult::Letters, ""},
    {"GE", "Straße", TlvSpellResult::Ok, "strasse"},
    {"GE", "Äpfel", TlvSpellResult::Ok, "äpfel"},
    {"GE", "Café", TlvSpellResult::Ok, "cafe"},
    {"SP", "Chorro", TlvSpellResult::Ok, "chorro"},
    {"SP", "pingüino", TlvSpellResult::Ok, "pinguino"},
    {"SP", "Ñandú", TlvSpellResult::Ok, "ñandu"},
    {"SP", "kiwi", TlvSpellResult::Letters, ""},
    {"IT", "Città", TlvSpellResult::Ok, "citta"},
    {"IT", "jeans", TlvSpellResult::Letters, ""},
    {"SW", "Idé", TlvSpellResult::Ok, "ide"},
    {"SW", "Åsna", TlvSpellResult::Ok, "åsna"},
    {"PL", "Źdźbło", TlvSpellResult::Ok, "źdźbło"},
    {"PL", "quiz", TlvSpellResult::Letters, ""},
    {"HU", "Szösz", TlvSpellResult::Ok, "szösz"},
    {"HU", "hymnus", TlvSpellResult::Letters, ""},  // a lone y is no tile
    {"HU", "szszszszszszszszsz", TlvSpellResult::Ok, "szszszszszszszszsz"},  // 18 letters, 9 tiles
    {"DK", "Æble", TlvSpellResult::Ok, "æble"},
    {"NO", "Ærlig", TlvSpellResult::Ok, "ærlig"},
    {"NO", "zebra", TlvSpellResult::Letters, ""},
    {"CZ", "Žluťoučký", TlvSpellResult::Ok, "žluťoučký"},
    {"RU", "Ёлка", TlvSpellResult::Ok, "ёлка"},
    {"RU", "ПРИВЕТ", TlvSpellResult::Ok, "привет"},
    {"RU", "hello", TlvSpellResult::Letters, ""},
    {"GR", "Άνθρωπος", TlvSpellResult::Ok, "ανθρωποσ"},
    {"GR", "προϊόν", TlvSpellResult::Ok, "προιον"},
    {"LT", "Iulius", TlvSpellResult::Ok, "ivlivs"},
    {"LT", "Juppiter", TlvSpellResult::Ok, "ivppiter"},
    {"LT", "kalendae", TlvSpellResult::Letters, ""},
};

TEST(WordFolding, EveryEditionFoldsAndEncodesItsWords) {
  for (const auto& c : kCases) {
    // Each row gets its own TlvEditionSpelling, made from its edition code.
    TlvEditionSpelling spelling(TlvLanguageManager::EditionFromCode(c.Edition));
    std::string codes;
    SCOPED_TRACE(std::string(c.Edition) + " " + c.Word);
    // ASSERT stops at the first row whose result differs, so later rows are not checked in that
    // run; the trace names the edition and word.
    ASSERT_EQ(spelling.Encode(c.Word, codes), c.Result);
    // The codes are only decoded for Ok rows, as Spelt is empty for the others.
    if (c.Result == TlvSpellResult::Ok) {
      EXPECT_EQ(spelling.Decode(codes), c.Spelt);
    }
  }
}

TEST(WordFolding, DigraphTilesBecomeOneLetterCode) {
  std::string codes;
  TlvEditionSpelling spanish(TlvLanguageManager::EditionFromCode("SP"));
  ASSERT_EQ(spanish.Encode("Chorro", codes), TlvSpellResult::Ok);
  // One byte per tile, so the six letters of "Chorro" give four codes.
  EXPECT_EQ(codes, "boso");  // CH, O, RR, O
  TlvEditionSpelling hungarian(TlvLanguageManager::EditionFromCode("HU"));
  ASSERT_EQ(hungarian.Encode("szösz", codes), TlvSpellResult::Ok);
  // Five letters give three codes, as each SZ is a single tile.
  EXPECT_EQ(codes, "qlq");  // SZ, Ö, SZ
  TlvEditionSpelling swedish(TlvLanguageManager::EditionFromCode("SW"));
  ASSERT_EQ(swedish.Encode("åäö", codes), TlvSpellResult::Ok);
  // The three letters take two UTF-8 bytes each, yet give one code each.
  EXPECT_EQ(codes, "{|}");
}

TEST(WordFolding, DescriptionNamesTheEdition) {
  EXPECT_EQ(EditionOfDescription("hunspell-fr 7.0 (FR) MPL-2.0"), 2);
  EXPECT_EQ(EditionOfDescription("no code here"), 1);
  // The description names LT first, yet the expected value follows the order of the editions.
  EXPECT_EQ(EditionOfDescription("(LT) before (GR)"), 13);  // edition order, not position
}

}  // namespace
}  // namespace glyphora
