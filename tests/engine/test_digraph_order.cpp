// Printed-dictionary order of the editions with digraph tiles.
#include <gtest/gtest.h>

#include "engine/lvDigraphOrder.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {
namespace {

// Encodes display text into the edition's tile codes, which the order functions work on.
std::string Code(TlvLanguageManager& language, const char* text) { return language.EncodeWord(text); }

TEST(DigraphOrder, SpanishChSortsAsCThenHAndStandsUnderC) {
  TlvLanguageManager language;
  language.SetEdition(4);
  std::vector<std::string> words = {Code(language, "cosa"), Code(language, "chorro"), Code(language, "cigarra"),
                                    Code(language, "cazar"), Code(language, "calle"), Code(language, "callo")};
  // Sorts in place by edition 4's printed order instead of by code bytes.
  SortByDigraphKeys(4, words);
  std::vector<std::string> shown;
  for (const std::string& w : words) shown.push_back(language.DecodeWord(w, false));
  EXPECT_EQ(shown, (std::vector<std::string>{"calle", "callo", "cazar", "chorro", "cigarra", "cosa"}))
      << "LL sorts as L, L; CH between CG and CI";
  // The key expands the CH code into more than one character, so chorro's four codes become a
  // six-character key.
  EXPECT_EQ(DigraphSortKey(4, Code(language, "chorro")), "agorro");
  const uint8_t ch = static_cast<uint8_t>(Code(language, "ch")[0]);
  // ListingLetter maps a digraph code to the letter it is listed under and leaves a single letter
  // such as D unchanged.
  EXPECT_TRUE(IsDigraphLetter(language, ch));
  EXPECT_EQ(ListingLetter(language, ch), static_cast<uint8_t>(Code(language, "c")[0]));
  EXPECT_EQ(ListingLetter(language, static_cast<uint8_t>(Code(language, "d")[0])), static_cast<uint8_t>(Code(language, "d")[0]));
}

TEST(DigraphOrder, HungarianKeysAndOtherEditionsAreLeftAsTheyAre) {
  TlvLanguageManager language;
  language.SetEdition(9);
  const std::string gy = Code(language, "gy");
  ASSERT_EQ(gy.size(), 1u);
  // In edition 9 each GY code turns into three key characters, so two codes give six; SZ turns
  // into two.
  EXPECT_EQ(DigraphSortKey(9, gy + gy), "7y 7y ");
  EXPECT_EQ(DigraphSortKey(9, Code(language, "sz")), "py");
  EXPECT_EQ(ListingLetter(language, static_cast<uint8_t>(Code(language, "zs")[0])),
            static_cast<uint8_t>(Code(language, "z")[0]));
  // Edition 1 has no digraph order: the key equals the word, and sorting leaves even an
  // out-of-order vector as it is.
  EXPECT_FALSE(HasDigraphOrder(1));
  EXPECT_EQ(DigraphSortKey(1, "chorro"), "chorro");
  std::vector<std::string> english = {"b", "a"};
  SortByDigraphKeys(1, english);
  EXPECT_EQ(english, (std::vector<std::string>{"b", "a"})) << "the dictionary's own order stays";
}

}  // namespace
}  // namespace glyphora
