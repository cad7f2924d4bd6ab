/*
 * Tests how keyboard layout names, locale strings and a combination of sources map to a primary
 * language number, where 0 means no supported language.
 */
#include <gtest/gtest.h>

#include "platform/lvKeyboardLayout.h"

namespace glyphora {
namespace {

TEST(KeyboardLayout, LayoutNamesGiveTheirPrimaryLanguage) {
  // Matching ignores case and surrounding spaces, and accepts a variant in parentheses as well as
  // full names. Unknown layouts such as "jp" and "ch", and the empty string, give 0.
  const struct {
    const char* Layout;
    int Primary;
  } cases[] = {{"us", 9},  {"gb", 9},  {"fr", 12}, {"de", 7},  {"es", 10}, {"it", 16},
               {"nl", 19}, {"se", 29}, {"pl", 21}, {"hu", 14}, {"dk", 6},  {"cz", 5},
               {"ru", 25}, {"gr", 8},  {"no", 20}, {"de(nodeadkeys)", 7}, {" FR ", 12},
               {"German", 7}, {"English (UK)", 9}, {"Greek", 8},
               {"jp", 0},  {"", 0},    {"ch", 0}};
  for (const auto& c : cases) EXPECT_EQ(PrimaryLanguageOfLayout(c.Layout), c.Primary) << c.Layout;
}

TEST(KeyboardLayout, LocalesGiveTheirLanguage) {
  // Only the part before '_' decides, so "fr_BE@euro" gives 12 and a bare "da" gives 6. C, POSIX
  // and C.UTF-8 give 0.
  const struct {
    const char* Locale;
    int Primary;
  } cases[] = {{"de_DE.UTF-8", 7}, {"en_US.UTF-8", 9}, {"el_GR", 8},   {"nb_NO.UTF-8", 20},
               {"sv_SE", 29},      {"cs_CZ.UTF-8", 5}, {"da", 6},      {"ru_RU.KOI8-R", 25},
               {"fr_BE@euro", 12}, {"C", 0},           {"POSIX", 0},   {"C.UTF-8", 0},
               {"ja_JP", 0},       {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(PrimaryLanguageOfLocale(c.Locale), c.Primary) << c.Locale;
}

TEST(KeyboardLayout, TheServerComesBeforeTheVariableWhichComesBeforeTheLocale) {
  // The server layout decides whenever it is present, even when it gives 0 ("jp"). An empty string
  // or nullopt falls through to the variable, where only the first entry of a comma list counts
  // ("gr,us" gives 8), and then to the locale.
  EXPECT_EQ(PrimaryLanguageFrom({std::string("gr"), "de", "fr_FR.UTF-8"}), 8);
  EXPECT_EQ(PrimaryLanguageFrom({std::string("jp"), "de", "fr_FR.UTF-8"}), 0);
  EXPECT_EQ(PrimaryLanguageFrom({std::string(""), "de", "fr_FR.UTF-8"}), 7);
  EXPECT_EQ(PrimaryLanguageFrom({std::nullopt, "gr,us", "fr_FR.UTF-8"}), 8);
  EXPECT_EQ(PrimaryLanguageFrom({std::nullopt, "", "fr_FR.UTF-8"}), 12);
  EXPECT_EQ(PrimaryLanguageFrom({std::nullopt, "", "C"}), 0);
}

}  // namespace
}  // namespace glyphora
