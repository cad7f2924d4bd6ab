/*
 * Tests the language manager: its static edition tables, what construction from an environment
 * sets, and the strings and sets that SetEdition derives. It also covers tile values and biases,
 * when the edition-change callback fires, how the keyboard check follows the environment's
 * language query, and code page conversions.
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

TEST(LanguageManager, EditionCodesAndNumbers) {
  EXPECT_EQ(TlvLanguageManager::EditionCode(1), "EN");
  EXPECT_EQ(TlvLanguageManager::EditionCode(9), "HU");
  EXPECT_EQ(TlvLanguageManager::EditionCode(15), "LT");
  // Numbers with no edition, such as 0 and 16, give "EN"; a code that names no edition gives 0.
  EXPECT_EQ(TlvLanguageManager::EditionCode(0), "EN");
  EXPECT_EQ(TlvLanguageManager::EditionCode(16), "EN");
  for (int e = 1; e <= kEditionCount; ++e) {
    EXPECT_EQ(TlvLanguageManager::EditionFromCode(TlvLanguageManager::EditionCode(e)), e);
  }
  EXPECT_EQ(TlvLanguageManager::EditionFromCode("XX"), 0);
  EXPECT_EQ(TlvLanguageManager::EditionFromCode(""), 0);
  // Both helpers take an edition number and return its code page or charset number.
  EXPECT_EQ(TlvLanguageManager::EditionCodePage(11), 1250);
  EXPECT_EQ(TlvLanguageManager::EditionCharset(12), 204);
  EXPECT_EQ(TlvLanguageManager::EditionCharset(13), 161);
}

TEST(LanguageManager, InstallLanguageOutsideOneToFourteenFallsBackToEnglish) {
  // Each case gives the language handed in, the expected installed language and the expected text
  // charset. 0, 15 and -3 fall back to 1, and in every case Edition stays 0 until SetEdition is
  // called.
  const struct {
    int Given, Installed, Charset;
  } cases[] = {{0, 1, 0}, {15, 1, 0}, {-3, 1, 0}, {3, 3, 0}, {8, 8, 238}, {13, 13, 161}};
  for (const auto& c : cases) {
    TlvLanguageManager lm(TlvLanguageEnvironment{c.Given, true, {}});
    EXPECT_EQ(lm.InstalledLanguage, c.Installed) << c.Given;
    EXPECT_EQ(lm.TextCharset, c.Charset) << c.Given;
    EXPECT_EQ(lm.Edition, 0);
  }
}

TEST(LanguageManager, SetEditionBuildsTheDerivedStrings) {
  TlvLanguageManager lm;
  lm.SetEdition(1);
  // TileLetters is EditionLetters with the blank's '?' in front.
  EXPECT_EQ(lm.TileLetters, "?abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(lm.EditionLetters, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(lm.TileBag.size(), 100u);
  // The bag starts with two blanks, followed by each letter repeated by its count: 2 + 9 a's + 2
  // b's + 1 c = 14 characters.
  EXPECT_EQ(lm.TileBag.substr(0, 14), "??aaaaaaaaabbc");
  EXPECT_EQ(lm.EditionLetterSet.count(), 26u);
  // DisplayLetterSet holds upper-case display characters such as 'Q'.
  EXPECT_TRUE(lm.DisplayLetterSet.test('Q'));
  EXPECT_EQ(lm.TileRowCount(), 27);

  lm.SetEdition(3);  // German: A, Ä, B, C are 23, 24, 25, 65 (lower case '7', '8', '9', 'a')
  EXPECT_EQ(lm.TileLetters.substr(0, 5), "?789a");
  EXPECT_EQ(lm.TileBag.size(), 102u);
  EXPECT_TRUE(lm.EditionLetterSet.test('8'));
  EXPECT_FALSE(lm.EditionLetterSet.test(24));  // upper-case codes are not dictionary letters
  EXPECT_TRUE(lm.DisplayLetterSet.test(0xC4));  // Ä
  EXPECT_EQ(lm.TileCharset, 0);

  lm.SetEdition(4);  // Spanish digraphs are no single display characters
  EXPECT_EQ(lm.DisplayLetterSet.count(), 25u);
  EXPECT_TRUE(lm.DisplayLetterSet.test(0xD1));  // Ñ

  lm.SetEdition(7);  // Swedish Å Ä Ö through the fixed substitutions
  EXPECT_TRUE(lm.DisplayLetterSet.test(0xC5));
  // The three letters after Z use the codes '{', '|' and '}', at the end of EditionLetters.
  EXPECT_EQ(lm.EditionLetters.substr(lm.EditionLetters.size() - 3), "{|}");
}

TEST(LanguageManager, BlankHasValueZeroAndBiasMinusTenInEveryEdition) {
  TlvLanguageManager lm;
  for (int e = 1; e <= kEditionCount; ++e) {
    lm.SetEdition(e);
    // '?' is the blank's code in every edition.
    EXPECT_EQ(lm.TileValue('?'), 0) << e;
    EXPECT_EQ(lm.TileBias('?'), -10) << e;
  }
}

TEST(LanguageManager, TileValueAndBiasAcceptEitherCase) {
  TlvLanguageManager lm = ManagerFor(1);
  // Both cases of a code give the same value and bias.
  EXPECT_EQ(lm.TileValue('Q'), 10);
  EXPECT_EQ(lm.TileValue('q'), 10);
  EXPECT_EQ(lm.TileBias('q'), 5);
  EXPECT_EQ(lm.TileBias('s'), -3);
  lm.SetEdition(8);  // Polish Ź = 90, value 9, bias +3; A = 20 (lower case '4')
  EXPECT_EQ(lm.TileValue('z'), 9);
  EXPECT_EQ(lm.TileBias('Z'), 3);
  // 20 and '4' (20 + 32) are the two cases of one letter.
  EXPECT_EQ(lm.TileValue(20), 1);
  EXPECT_EQ(lm.TileValue('4'), 1);
}

TEST(LanguageManager, SwitchingToTheCurrentEditionOnlyRepeatsTheKeyboardTest) {
  int primary = 9;  // English keyboard
  // The environment's third member answers the keyboard's primary language. It captures primary by
  // reference, so the test can change the answer between calls.
  TlvLanguageManager lm(TlvLanguageEnvironment{1, true, [&primary] { return primary; }});
  int fired = 0;
  // The callback receives the manager itself as sender.
  lm.OnEditionChange = [&fired, &lm](TlvLanguageManager& sender) {
    EXPECT_EQ(&sender, &lm);
    ++fired;
  };
  lm.SetEdition(3);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(lm.KeyboardSupported);  // an English keyboard has no Ä
  primary = 7;                         // the user switched to a German layout
  // Setting the same edition again fires nothing, but it asks the keyboard again. The answer is
  // now 7, which matches edition 3, so KeyboardLanguage becomes 3 and the keyboard counts as
  // supported.
  lm.SetEdition(3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(lm.KeyboardLanguage, 3);
  EXPECT_TRUE(lm.KeyboardSupported);
  lm.SetEdition(1);
  EXPECT_EQ(fired, 2);
}

TEST(LanguageManager, SupportKeyboardOffNeverTrustsTheKeyboard) {
  // With the second environment member false, KeyboardSupported stays false even though the
  // keyboard is English; KeyboardLanguage is still set to 1.
  TlvLanguageManager lm(TlvLanguageEnvironment{1, false, [] { return 9; }});
  lm.SetEdition(1);
  EXPECT_EQ(lm.KeyboardLanguage, 1);
  EXPECT_FALSE(lm.KeyboardSupported);
}

TEST(LanguageManager, GreekKeyboardSuitsOnlyTheGreekEdition) {
  // Primary language 8 suits only edition 13, and primary language 0 leaves KeyboardLanguage at 0.
  TlvLanguageManager lm(TlvLanguageEnvironment{1, true, [] { return 8; }});
  for (int e = 1; e <= kEditionCount; ++e) {
    lm.SetEdition(e);
    EXPECT_EQ(lm.KeyboardSupported, e == 13) << e;
  }
  TlvLanguageManager none(TlvLanguageEnvironment{1, true, [] { return 0; }});
  none.SetEdition(1);
  EXPECT_EQ(none.KeyboardLanguage, 0);
  EXPECT_FALSE(none.KeyboardSupported);
}

TEST(LanguageManager, CodePageConversionsFollowTheEditionAndTheInterfaceLanguage) {
  // Interface language 12 sets the text code page that TextToUtf8 uses. Edition 8 sets the code
  // page that DisplayToUtf8 and Utf8ToDisplay use.
  TlvLanguageManager lm(TlvLanguageEnvironment{12, true, {}});
  lm.SetEdition(8);
  EXPECT_EQ(lm.DisplayToUtf8("\xB9\x9C"), "ąś");
  EXPECT_EQ(lm.Utf8ToDisplay("żółw"), "\xBF\xF3\xB3w");
  // A character missing from the edition's code page becomes '?'.
  EXPECT_EQ(lm.Utf8ToDisplay("жa"), "?a");
  EXPECT_EQ(lm.TextToUtf8("\xC4\xE0"), "Да");
  lm.SetEdition(13);
  EXPECT_EQ(lm.DisplayToUtf8("\xD9\xF2"), "Ως");
}

}  // namespace
}  // namespace glyphora
