// The survey of a word list: its counts against CalcStatistics, and every page of every
// letter and length group against the group listed in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconSurvey.h"
#include "lexicon/lvLexiconTools.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

// Words over a few letters, so that groups cross the 72-word marks many times and a
// length group is scattered through the whole list.
std::vector<std::string> RandomWords(unsigned seed, int count, int maxLength) {
  // Seeding std::mt19937 makes each seed give the same list on every run. Letters are 'a' to 'e'
  // and lengths are 1 to maxLength, and the std::set drops duplicates and sorts the words.
  std::mt19937 rng(seed);
  std::set<std::string> words;
  while (static_cast<int>(words.size()) < count) {
    const int n = 1 + static_cast<int>(rng() % maxLength);
    std::string w;
    for (int i = 0; i < n; ++i) w.push_back(static_cast<char>('a' + rng() % 5));
    words.insert(w);
  }
  return {words.begin(), words.end()};
}

std::vector<std::string> Slice(const std::vector<std::string>& all, size_t first, size_t count) {
  // A start past the end gives an empty slice. Otherwise the slice holds up to count words, cut
  // off at the end of the list.
  if (first >= all.size()) return {};
  return {all.begin() + first, all.begin() + std::min(all.size(), first + count)};
}

class Survey : public ::testing::TestWithParam<unsigned> {
 protected:
  void Load(const std::vector<std::string>& words) {
    Lex.SetLexFileName(test::WriteLexicon(Dir, "s.lex", words));
    // The loaded words are kept so that the tests can compare against them.
    Words = words;
  }
  test::TempDir Dir;
  TlvLexicon Lex;
  std::vector<std::string> Words;
};

TEST_P(Survey, CountsEqualTheStatisticsAndEveryPageEqualsTheListedGroup) {
  // Seeds 1 to 4 give 2000, 2500, 1500 and 2000 words.
  Load(RandomWords(GetParam(), 1500 + 500 * static_cast<int>(GetParam() % 3), 9));
  TlvLexiconSurvey survey;
  survey.Start(Lex);
  int steps = 0;
  while (!survey.Step(97)) ++steps;  // in small steps, as frames take it
  EXPECT_GT(steps, 10);
  Lex.CalcStatistics();
  EXPECT_EQ(survey.WordsByFirstLetter, Lex.WordsByFirstLetter);
  EXPECT_EQ(survey.WordsByLength, Lex.WordsByLength);
  EXPECT_EQ(survey.MinLength, Lex.MinLength);
  EXPECT_EQ(survey.MaxLength, Lex.MaxLength);
  EXPECT_EQ(survey.WordCount, Lex.WordCount());

  TlvLexiconTools tools(&Lex);
  for (char letter : Lex.FirstLetters()) {
    tools.ListWords(letter, 0, 0);
    const std::vector<std::string> group = tools.Words;
    // The offsets straddle the 72-word marks and the group's end. They include the last word,
    // exactly the end, and five past it, where the page must be empty.
    for (size_t first : {size_t{0}, size_t{1}, size_t{71}, size_t{72}, size_t{143}, size_t{144}, group.size() - 1,
                         group.size(), group.size() + 5})
      EXPECT_EQ(survey.LetterWords(static_cast<uint8_t>(letter), static_cast<int32_t>(first), 144),
                Slice(group, first, 144))
          << letter << " from " << first;
    // LetterRank gives a word's index within its first-letter group, checked here on every 37th
    // word. A word after the group's last one gives the group size.
    for (size_t i = 0; i < group.size(); i += 37)
      EXPECT_EQ(survey.LetterRank(static_cast<uint8_t>(letter), group[i]), static_cast<int32_t>(i)) << group[i];
    EXPECT_EQ(survey.LetterRank(static_cast<uint8_t>(letter), group.back() + "z"), static_cast<int32_t>(group.size()));
  }
  for (int length = 1; length <= 9; ++length) {
    tools.ListWords('?', length, length);
    const std::vector<std::string> group = tools.Words;
    // Length pages start every 72 words and run past the end. One more page starts three words
    // before the end and must hold only those three words.
    for (size_t first = 0; first <= group.size() + 72; first += 72)
      EXPECT_EQ(survey.LengthWords(length, static_cast<int32_t>(first), 144), Slice(group, first, 144))
          << "length " << length << " from " << first;
    if (!group.empty())
      EXPECT_EQ(survey.LengthWords(length, static_cast<int32_t>(group.size()) - 3, 144), Slice(group, group.size() - 3, 144));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Survey, ::testing::Values(1u, 2u, 3u, 4u));

TEST(SurveyEdges, GroupsOfExactlyTheMarkSizeAndEmptyListsHaveNoStrayWords) {
  test::TempDir dir;
  // 144 words of "a" (two whole pages) and one of "b".
  std::vector<std::string> words;
  // 144 three-letter 'a' words fill exactly two 72-word pages. i / 26 gives the second letter and
  // i % 26 the third, so the words run from "aaa" to "afn".
  for (int i = 0; i < 144; ++i) words.push_back("a" + std::string(1, static_cast<char>('a' + i / 26)) +
                                                std::string(1, static_cast<char>('a' + i % 26)));
  words.push_back("ba");
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "e.lex", words));
  TlvLexiconSurvey survey;
  survey.Start(lex);
  // From offset 72 only the 72 remaining words come back, and from 144 none do.
  EXPECT_EQ(survey.LetterWords('a', 72, 100).size(), 72u);
  EXPECT_TRUE(survey.LetterWords('a', 144, 10).empty());
  EXPECT_EQ(survey.LetterWords('b', 0, 10), std::vector<std::string>{"ba"});
  EXPECT_EQ(survey.LengthWords(3, 143, 10), (std::vector<std::string>{words[143]})) << "the group ends at its last word";
  EXPECT_TRUE(survey.LengthWords(2, 0, 10) == std::vector<std::string>{"ba"});
  // A length with no words gives an empty page.
  EXPECT_TRUE(survey.LengthWords(15, 0, 10).empty());
  TlvLexiconSurvey none;
  // A survey that was never started counts as done and lists nothing.
  EXPECT_TRUE(none.Done());
  EXPECT_TRUE(none.LetterWords('a', 0, 5).empty());
}

TEST(SurveyEdges, AnEditGivesANewListWhileASurveyKeepsDescribingTheOldOne) {
  test::TempDir dir;
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "k.lex", {"ab", "cd"}));
  TlvLexiconSurvey survey;
  survey.Start(lex);
  // The added word builds a new list, so finishing the survey still describes the two-word list it
  // was started on.
  ASSERT_TRUE(lex.AddWord("ce"));
  survey.Finish();
  EXPECT_EQ(survey.WordCount, 2) << "the list it was started on";
  survey.Start(lex);
  survey.Finish();
  // Starting the survey again picks up the edited list.
  EXPECT_EQ(survey.WordCount, 3);
  EXPECT_EQ(survey.LetterWords('c', 0, 5), (std::vector<std::string>{"cd", "ce"}));
}

}  // namespace
}  // namespace glyphora
