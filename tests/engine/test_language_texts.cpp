/*
 * Tests the built-in interface texts, stored under id 1000 × language + number. LoadText returns
 * the manager's interface-language text as code page bytes, and LoadTextUtf8 returns the same text
 * as UTF-8. The checks cover which numbers exist in every language, exact English strings, which
 * texts are translated or left in English, and code page round trips.
 */
#include <gtest/gtest.h>

#include "engine/lvInterfaceTexts.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {
namespace {

// Builds a manager for the given interface language with no keyboard query.
TlvLanguageManager ManagerIn(int language) { return TlvLanguageManager(TlvLanguageEnvironment{language, true, {}}); }

TEST(InterfaceTexts, EveryLanguageHasEveryEnglishId) {
  int englishCount = 0;
  // Every English number from 0 to 149 (ids 1000 to 1149) that has a text must have one in each
  // other language as well; 133 English texts exist.
  for (int n = 0; n < 150; ++n) {
    if (BuiltInText(1000 + n).empty()) continue;
    ++englishCount;
    for (int language = 2; language <= kInterfaceLanguageCount; ++language) {
      EXPECT_FALSE(BuiltInText(n + 1000 * language).empty()) << "id " << n + 1000 * language;
    }
  }
  EXPECT_EQ(englishCount, 133);
  for (int language = 1; language <= kInterfaceLanguageCount; ++language) {
    // These numbers are gaps in every language, English included.
    for (int n : {1, 2, 4, 5, 6, 39, 46, 117, 127}) {
      EXPECT_TRUE(BuiltInText(n + 1000 * language).empty()) << "id " << n + 1000 * language;
    }
  }
}

TEST(InterfaceTexts, EnglishTextsAreTheQuotedOnes) {
  const TlvLanguageManager lm = ManagerIn(1);
  EXPECT_EQ(lm.LoadText(0), "Loading");
  EXPECT_EQ(lm.LoadText(40), "MAIN MENU");
  EXPECT_EQ(lm.LoadText(109), "Player ");
  EXPECT_EQ(lm.LoadText(19), "Word - Add / Delete / Find");
  EXPECT_EQ(lm.LoadText(126),
            "Glyphora 3D is closing due to a problem that prevents this program from continuing :");
  EXPECT_EQ(lm.LoadText(132),
            "Clear the board\nFind the best solution\nGenerate a random puzzle\nPrint the current board");
  EXPECT_EQ(lm.LoadText(139), "wheel\nright click");
  EXPECT_EQ(lm.LoadText(149), "Uppercase");
  // Number 4 is a gap, so it gives an empty string, as 199 and -1 also do.
  EXPECT_EQ(lm.LoadText(4), "");
  EXPECT_EQ(lm.LoadText(150), "The tiles must lie in one line") << "our own texts follow the quoted ones";
  EXPECT_EQ(lm.LoadText(199), "");
  EXPECT_EQ(lm.LoadText(-1), "");
}

TEST(InterfaceTexts, FullTranslationsAndOwnWordsOfTheOtherLanguages) {
  EXPECT_EQ(ManagerIn(2).LoadTextUtf8(40), "MENU PRINCIPAL");
  EXPECT_EQ(ManagerIn(3).LoadTextUtf8(149), "Großbuchstaben");
  EXPECT_EQ(ManagerIn(4).LoadTextUtf8(51), "SÍ");
  for (int language = 2; language <= 4; ++language) {
    const TlvLanguageManager lm = ManagerIn(language);
    // For languages 2 to 4, each of these numbers must hold text that differs from the English
    // one.
    for (int n : {0, 3, 42, 54, 109, 129, 131, 143, 146}) {
      EXPECT_NE(lm.LoadText(n), BuiltInText(1000 + n)) << "untranslated id " << n + 1000 * language;
    }
  }
  for (int language = 5; language <= kInterfaceLanguageCount; ++language) {
    const TlvLanguageManager lm = ManagerIn(language);
    EXPECT_NE(lm.LoadText(0), "Loading") << language;
    EXPECT_NE(lm.LoadText(149), "Uppercase") << language;
    // Languages 5 on must differ from English for texts 0 and 149, while text 42 stays "SETTINGS"
    // everywhere except in 12 and 13.
    const bool notebookTranslated = language == 12 || language == 13;  // Russian and Greek
    EXPECT_EQ(lm.LoadText(42) == "SETTINGS", !notebookTranslated) << language;
  }
  EXPECT_EQ(ManagerIn(12).LoadTextUtf8(42), "НАСТРОЙКИ");
  EXPECT_EQ(ManagerIn(13).LoadTextUtf8(109), "Παίκτης ");
}

TEST(InterfaceTexts, CodePageTextsRoundTripThroughUtf8) {
  const struct {
    int Language;
    int N;
    const char* Bytes;
    const char* Utf8;
  } cases[] = {
      {12, 0, "\xC7\xE0\xE3\xF0\xF3\xE7\xEA\xE0", "Загрузка"},
      {13, 0, "\xD6\xFC\xF1\xF4\xF9\xF3\xE7", "Φόρτωση"},
      {8, 7, "SPIS TRE\x8C" "CI", "SPIS TREŚCI"},
      {9, 40, "F\xD5MEN\xDC", "FŐMENÜ"},
      {11, 0, "Na\xE8\xEDt\xE1n\xED", "Načítání"},
      {2, 47, "\xC0 PROPOS", "À PROPOS"},
  };
  // Each case gives an interface language, a text number, the code page bytes and the UTF-8 form;
  // the last check converts the UTF-8 back through EditionCodePage(language) to the same bytes.
  for (const auto& c : cases) {
    const TlvLanguageManager lm = ManagerIn(c.Language);
    EXPECT_EQ(lm.LoadText(c.N), c.Bytes) << c.Language;
    EXPECT_EQ(lm.LoadTextUtf8(c.N), c.Utf8) << c.Language;
    EXPECT_EQ(TlvCodePage(TlvLanguageManager::EditionCodePage(c.Language)).FromUtf8(c.Utf8), c.Bytes);
  }
}

}  // namespace
}  // namespace glyphora
