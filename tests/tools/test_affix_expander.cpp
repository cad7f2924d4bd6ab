// The affix expander on small rule files: flag formats, continuation, cross products,
// NEEDAFFIX, circumfixes, aliases, encodings and the per-language limits.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/dictionaries/lvAffixExpander.h"
#include "tools/dictionaries/lvAffixRules.h"
#include "tools/dictionaries/lvAffixText.h"

namespace glyphora {
namespace {

using TForms = std::set<std::string>;

// Loads name.aff and name.dic from the test data folder and expands every dictionary entry under
// the given limits. Each form produced is collected once, as UTF-8, in a sorted set, so
// comparisons ignore order and duplicates.
TForms Expand(const std::string& name, const TlvExpansionLimits& limits = {}) {
  const std::string base = std::string(GLYPHORA_TOOLS_TEST_DATA) + "/" + name;
  TlvAffixRules rules = LoadAffixRules(base + ".aff");
  TlvAffixExpander expander(rules, limits);
  TForms forms;
  // The dictionary is decoded with the encoding its rule file declares, so non-UTF-8 files still
  // compare as UTF-8 text.
  auto lines = DecodeLines(ReadWholeFile(base + ".dic"), rules.Encoding, base + ".dic");
  // Starts at 1 because the first line of a .dic file holds the entry count, not a word.
  for (std::size_t n = 1; n < lines.size(); ++n)
    expander.ExpandLine(lines[n], [&](const std::u32string& f) { forms.insert(ToUtf8(f)); });
  return forms;
}

TEST(AffixExpander, LongFlagsContinuationCrossProductsAndNeedAffix) {
  EXPECT_EQ(Expand("long"),
            (TForms{"cat", "cats", "catsly", "uncat", "uncats", "uncatsly",  // Aa + Bb, Un across
                    "bus", "buses",                                          // conditions [^s] and s
                    "fly", "flies", "day",                                   // [^aeiou]y: not "daies"
                    "roots", "rootsly",                                      // NEEDAFFIX: no "root"
                    "lach", "gelacht"}));                                    // circumfix only in pairs
}

// With SuffixDepth 1 only one suffix applies, so "catsly", which needs two, drops out. With
// prefixes off, "uncat" drops out too.
TEST(AffixExpander, OneSuffixLevelStopsChains) {
  TlvExpansionLimits limits;
  limits.SuffixDepth = 1;
  limits.Prefixes = false;
  TForms forms = Expand("long", limits);
  EXPECT_TRUE(forms.count("cats"));
  EXPECT_FALSE(forms.count("catsly"));
  EXPECT_FALSE(forms.count("uncat"));
}

TEST(AffixExpander, NumericAliasedFlagsInAnotherEncodingWithoutNames) {
  TForms forms = Expand("num");
  EXPECT_EQ(forms, (TForms{"walk", "walks", "walksque", "walking", "rosa", "rosae", "rosaeque", "rosane",
                           "αβγ", "αβγs", "αβγsque"}));
}

// Four limits, each applied on its own to the same "num" files. Enclitics off removes every -que
// form and "rosane". A two-character cap on what is appended also removes "walking". A pattern
// drops only the forms it matches. Keeping capitalised entries brings in a name that is otherwise
// left out.
TEST(AffixExpander, LimitsDropEncliticsLongSuffixesAndMatchingEntries) {
  TlvExpansionLimits enclitics;
  enclitics.DropEnclitics = true;
  EXPECT_EQ(Expand("num", enclitics), (TForms{"walk", "walks", "walking", "rosa", "rosae", "αβγ", "αβγs"}));

  TlvExpansionLimits shortOnly;
  shortOnly.MaxAppend = 2;
  EXPECT_EQ(Expand("num", shortOnly), (TForms{"walk", "walks", "rosa", "rosae", "αβγ", "αβγs"}));

  TlvExpansionLimits pattern;
  pattern.DropAppend = "ing$";
  EXPECT_FALSE(Expand("num", pattern).count("walking"));

  TlvExpansionLimits names;
  names.KeepCapitalised = true;
  // "Parising" is absent from the default expansion checked above and appears only when
  // capitalised entries are kept.
  EXPECT_TRUE(Expand("num", names).count("Parising"));
}

}  // namespace
}  // namespace glyphora
