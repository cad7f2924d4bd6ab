// Lookup, listing, random and nearest words.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconTools.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

// Each test in the fixture starts from the four-word list ab, abc, abd, b, written to a fresh
// temporary folder.
class LexiconLookup : public ::testing::Test {
 protected:
  void SetUp() override { Lex.SetLexFileName(test::WriteLexicon(Dir, "four.lex", {"ab", "abc", "abd", "b"})); }
  test::TempDir Dir;
  TlvLexicon Lex;
};

TEST_F(LexiconLookup, WordExists) {
  TlvLexiconTools tools(&Lex);
  std::vector<std::string> failed;
  // OnExistFail is called with each word WordExists rejects, in call order. The eight false cases
  // below give eight calls, and the first is for "a".
  tools.OnExistFail = [&](TlvLexiconTools&, const std::string& w) { failed.push_back(w); };
  // The cases cover a prefix that is not a word, a word extended past the list, a letter with no
  // words, the empty string and code 127.
  const std::pair<const char*, bool> cases[] = {
      {"a", false}, {"ab", true}, {"abc", true}, {"abd", true}, {"abe", false}, {"abcd", false},
      {"b", true},  {"ba", false}, {"c", false},  {"", false},   {"aa", false},  {"\x7F", false},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(tools.WordExists(word), expected) << word;
  EXPECT_EQ(failed.size(), 8u);
  EXPECT_EQ(failed[0], "a");
}

TEST_F(LexiconLookup, NearestWord) {
  TlvLexiconTools tools(&Lex);
  const std::pair<const char*, const char*> cases[] = {
      {"abx", "ab"}, {"c", ""}, {"a", "ab"}, {"abc", "abc"}, {"abca", "abc"}, {"bz", "b"}, {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(tools.NearestWord(text), expected) << text;
}

TEST_F(LexiconLookup, NearestWordTakesTheFirstWordOfTheLongestPrefix) {
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(Dir, "c.lex", {"cab", "cat", "cats", "dog"}));
  TlvLexiconTools tools(&lex);
  // "cb" matches only "c", whose first word is "cab". "catz" stops at "cat", which is itself a
  // word.
  EXPECT_EQ(tools.NearestWord("ca"), "cab");
  EXPECT_EQ(tools.NearestWord("cax"), "cab");
  EXPECT_EQ(tools.NearestWord("catz"), "cat");
  EXPECT_EQ(tools.NearestWord("cb"), "cab");
}

TEST_F(LexiconLookup, ListWords) {
  TlvLexiconTools tools(&Lex);
  // Letter '?' accepts any first letter, and 0, 0 sets no length limit. Lengths 3..3 keep abc and
  // abd, in list order.
  tools.ListWords('?', 3, 3);
  EXPECT_EQ(tools.Words, (std::vector<std::string>{"abc", "abd"}));
  tools.ListWords('?', 0, 0);
  EXPECT_EQ(tools.Words, (std::vector<std::string>{"ab", "abc", "abd", "b"}));
  tools.ListWords('a', 1, 2);
  EXPECT_EQ(tools.Words, (std::vector<std::string>{"ab"}));
  tools.ListWords('z', 0, 0);
  EXPECT_TRUE(tools.Words.empty());
}

TEST_F(LexiconLookup, RandomWordRespectsLetterAndLength) {
  TlvRandom random(42);
  TlvLexiconTools tools(&Lex, &random);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    // All 200 seeded draws must come from the group, and together they must hit both of its words.
    const std::string w = tools.RandomWord('?', 3, 3);
    ASSERT_TRUE(w == "abc" || w == "abd") << w;
    seen.insert(w);
  }
  EXPECT_EQ(seen.size(), 2u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tools.RandomWord('b', 1, 5), "b");
  // A letter or a length range with no words gives "".
  EXPECT_EQ(tools.RandomWord('a', 4, 9), "");
  EXPECT_EQ(tools.RandomWord('c', 1, 9), "");
}

TEST_F(LexiconLookup, RandomWordReplaysWithTheSameSeed) {
  TlvRandom r1(7), r2(7);
  TlvLexiconTools t1(&Lex, &r1), t2(&Lex, &r2);
  // Two generators with the same seed yield the same sequence of words.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(t1.RandomWord('?', 1, 9), t2.RandomWord('?', 1, 9));
}

TEST_F(LexiconLookup, Statistics) {
  Lex.CalcStatistics();
  // Both tables are indexed directly, one by letter code and one by word length.
  EXPECT_EQ(Lex.WordsByFirstLetter['a'], 3);
  EXPECT_EQ(Lex.WordsByFirstLetter['b'], 1);
  EXPECT_EQ(Lex.WordsByLength[1], 1);
  EXPECT_EQ(Lex.WordsByLength[2], 1);
  EXPECT_EQ(Lex.WordsByLength[3], 2);
  EXPECT_EQ(Lex.MinLength, 1);
  EXPECT_EQ(Lex.MaxLength, 3);
  TlvLexicon empty;
  empty.SetLexFileName(test::WriteLexicon(Dir, "e.lex", {}));
  empty.CalcStatistics();
  // On an empty list MinLength stays at the int maximum and MaxLength stays at 0.
  EXPECT_EQ(empty.MinLength, 2147483647);
  EXPECT_EQ(empty.MaxLength, 0);
}

// Against a plain set of words on a larger random list.
TEST(LexiconLookupRandom, AgreesWithASetOfWords) {
  test::TempDir dir;
  TlvRandom random(3);
  std::set<std::string> words;
  // The list holds distinct words over six letters. The probes below use a seventh letter and one
  // more length, so many of them are absent from the set.
  while (words.size() < 3000) {
    std::string w(1 + random.Below(8), 'a');
    for (char& c : w) c = static_cast<char>('a' + random.Below(6));
    words.insert(w);
  }
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "r.lex", {words.begin(), words.end()}));
  TlvLexiconTools tools(&lex);
  EXPECT_EQ(lex.WordCount(), 3000);
  for (int i = 0; i < 5000; ++i) {
    std::string w(1 + random.Below(9), 'a');
    for (char& c : w) c = static_cast<char>('a' + random.Below(7));
    ASSERT_EQ(tools.WordExists(w), words.count(w) == 1) << w;
  }
  // The full listing must match the std::set's byte order, so ListWords returns the words sorted.
  tools.ListWords('?', 0, 0);
  EXPECT_EQ(tools.Words, std::vector<std::string>(words.begin(), words.end()));
}

}  // namespace
}  // namespace glyphora
