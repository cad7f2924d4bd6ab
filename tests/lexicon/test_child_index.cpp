// The child index: direct steps from the nodes near the top of the word tree to their
// children, checked against the sibling chains of the node array.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lexicon/lvLexicon.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

using test::TempDir;

std::shared_ptr<const TlvLexiconData> Load(TempDir& dir, const std::vector<std::string>& words) {
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "words.lex", words));
  return lex.SharedData();
}

TEST(ChildIndex, TheHeadersExampleNumbersLevelByLevel) {
  TempDir dir;
  // Many long words below "ab" make the node array large enough for every level.
  std::vector<std::string> words = {"ab", "abc", "b"};
  for (char c = 'a'; c <= 'z'; ++c)
    for (char e = 'a'; e <= 'z'; ++e) words.push_back(std::string("abcd") + c + e + "uvwxyzuvw");
  std::sort(words.begin(), words.end());
  const auto data = Load(dir, words);
  const TlvChildIndex& index = data->Children;
  ASSERT_EQ(index.Depth(), TlvChildIndex::kMaxDepth);
  const int32_t a = index.Child(0, 'a'), b = index.Child(0, 'b');
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(index.Child(0, 'c'), TlvChildIndex::kNone);
  EXPECT_EQ(index.Child(0, 200), TlvChildIndex::kNone);
  EXPECT_EQ(index.Kids(b), 0u);
  const int32_t ab = index.Child(a, 'b');
  EXPECT_EQ(ab, 3);  // level 2 follows a and b
  EXPECT_EQ(data->Nodes()[index.NodeAt(ab)].Letter, 'b');
  EXPECT_EQ(data->Nodes()[index.NodeAt(ab)].Depth, 2);
  const int32_t abc = index.Child(ab, 'c');
  const int32_t abcd = index.Child(abc, 'd');
  EXPECT_EQ(index.NodeAt(abcd), index.NodeAt(abc) + 1);
  // The fifth letters, one child per letter a..z below abcd, numbered in letter order.
  EXPECT_EQ(TlvChildIndex::CountBits(index.Kids(abcd)), 26);
  EXPECT_EQ(index.Child(abcd, 'z'), index.First(abcd) + 25);
  EXPECT_LE(data->IndexBytes() * 4, static_cast<size_t>(data->NodeCount) * sizeof(TlvLexNode));
}

// Every node down to the level below the index is reached from the root along its
// word's letters and carries its word end and longest word, and every indexed node's
// children are exactly those of its chain.
void ExpectIndexAgreesWithChains(const TlvLexiconData& data) {
  const TlvChildIndex& index = data.Children;
  const TlvLexNode* node = data.Nodes();
  int32_t path[TlvChildIndex::kMaxDepth + 2] = {0};
  int reached = 0;
  for (int32_t i = 1; i <= data.NodeCount && node[i].Letter != kEndMarkerLetter; ++i) {
    const int d = node[i].Depth;
    if (d > index.Depth() + 1) continue;
    path[d] = index.Child(path[d - 1], node[i].Letter);
    ASSERT_NE(path[d], TlvChildIndex::kNone) << "node " << i;
    ASSERT_EQ(index.NodeAt(path[d]), i);
    EXPECT_EQ(index.WordEndAt(path[d]), node[i].WordEnd) << "node " << i;
    EXPECT_EQ(index.LongestAt(path[d]), node[i].Longest) << "node " << i;
    ++reached;
    if (d > index.Depth()) continue;
    uint32_t kids = 0;
    for (int32_t j = i + 1; j != 0 && j <= data.NodeCount && node[j].Depth == d + 1; j = node[j].Next)
      kids |= index.Bit(node[j].Letter);
    EXPECT_EQ(index.Kids(path[d]), kids) << "node " << i;
  }
  EXPECT_GT(reached, 0);
}

TEST(ChildIndex, AgreesWithTheSiblingChains) {
  // A list shaped like a real one (few beginnings, many endings) gets every level; a
  // bushy one of short words over 13 letters fewer, within a quarter of the node array.
  std::mt19937 random(5);
  std::vector<std::string> stems, narrow, bushy;
  for (int k = 0; k < 30; ++k) {
    std::string s;
    for (int n = 0; n < 3; ++n) s.push_back(static_cast<char>('a' + random() % 20));
    stems.push_back(s);
  }
  for (int k = 0; k < 6000; ++k) {
    std::string tail, word;
    for (int n = 0, len = 3 + static_cast<int>(random() % 6); n < len; ++n) tail.push_back(static_cast<char>('a' + random() % 26));
    narrow.push_back(stems[k % stems.size()] + tail);
    for (int n = 0, len = 2 + static_cast<int>(random() % 6); n < len; ++n) word.push_back(static_cast<char>('a' + random() % 13));
    bushy.push_back(word);
  }
  for (auto* words : {&narrow, &bushy}) {
    std::sort(words->begin(), words->end());
    words->erase(std::unique(words->begin(), words->end()), words->end());
  }
  TempDir dir;
  const auto narrowData = Load(dir, narrow);
  EXPECT_EQ(narrowData->Children.Depth(), TlvChildIndex::kMaxDepth);
  ExpectIndexAgreesWithChains(*narrowData);
  TempDir dir2;
  const auto bushyData = Load(dir2, bushy);
  EXPECT_GT(bushyData->Children.Depth(), 0);
  EXPECT_LT(bushyData->Children.Depth(), TlvChildIndex::kMaxDepth);
  EXPECT_LE(bushyData->IndexBytes() * 4, static_cast<size_t>(bushyData->NodeCount) * sizeof(TlvLexNode));
  ExpectIndexAgreesWithChains(*bushyData);
}

TEST(ChildIndex, WordsOfMoreThan32LettersGetNone) {
  std::vector<std::string> words;
  for (char c = 'A'; c <= 'Z'; ++c)
    for (char e = 'a'; e <= 'z'; ++e) words.push_back(std::string(1, c) + e + "lmnop");
  std::sort(words.begin(), words.end());
  TempDir dir;
  EXPECT_EQ(Load(dir, words)->Children.Depth(), 0);
}

}  // namespace
}  // namespace glyphora
