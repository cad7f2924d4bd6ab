/*
 * Walks the shared node array once in preorder, rebuilding each word in Prefix as it goes, to
 * count words by first letter and by length. Every kMarkEvery-th word of each group is kept as a
 * mark holding its node and letters. Step can be called repeatedly with a node budget, and
 * Position and Prefix carry the walk between calls. The query methods finish the walk first, then
 * start a walk from the nearest mark instead of the start of the group.
 */
#include "lexicon/lvLexiconSurvey.h"

#include <algorithm>

namespace glyphora {

void TlvLexiconSurvey::Start(const TlvLexicon& lexicon) {
  Data = lexicon.SharedData();
  // Node 1 is the first stored node, since indices are 1-based.
  Position = 1;
  Prefix.clear();
  WordsByFirstLetter.fill(0);
  WordsByLength.fill(0);
  MinLength = 2147483647;
  MaxLength = 0;
  WordCount = 0;
  for (auto& marks : LetterMarks) marks.clear();
  for (auto& marks : LengthMarks) marks.clear();
}

bool TlvLexiconSurvey::Step(int32_t nodes) {
  if (Done()) return true;
  const TlvLexNode* node = Data->Nodes();
  const int32_t last = Data->NodeCount;
  for (int32_t budget = nodes; budget > 0 && Position <= last; --budget, ++Position) {
    const TlvLexNode& n = node[Position];
    if (n.Depth == 1 && n.Letter == kEndMarkerLetter) {
      Position = last + 1;  // the end marker closes the list
      break;
    }
    // In preorder, this node's ancestors are the first Depth-1 letters of the previous path, so
    // cutting Prefix to that size and appending the letter gives this node's path.
    Prefix.resize(n.Depth - 1);
    Prefix.push_back(static_cast<char>(n.Letter));
    if (!n.WordEnd) continue;
    const uint8_t first = static_cast<uint8_t>(Prefix[0]);
    const int32_t length = n.Depth;
    // The mark is taken before the count grows, so mark m is word m*72 of its group, counted from
    // 0: words 0, 72, 144 and so on.
    if (WordsByFirstLetter[first] % kMarkEvery == 0) LetterMarks[first].push_back({Position, Prefix});
    // Only lengths below 16 get marks; longer words are still counted.
    if (length < static_cast<int32_t>(LengthMarks.size()) && WordsByLength[length] % kMarkEvery == 0)
      LengthMarks[length].push_back({Position, Prefix});
    ++WordsByFirstLetter[first];
    ++WordsByLength[length];
    ++WordCount;
    MinLength = std::min(MinLength, length);
    MaxLength = std::max(MaxLength, length);
  }
  return Done();
}

// From the mark's node on, in the list's order: with a length, whole subtrees that hold
// no word of that length are jumped over (Next), so the rare long words are reached
// without visiting every node between them.
template <class F>
void TlvLexiconSurvey::WalkFrom(const TMark& mark, int length, F&& take) const {
  const TlvLexNode* node = Data->Nodes();
  const int32_t last = Data->NodeCount;
  std::string word = mark.Word;
  if (!take(word)) return;
  int32_t i = mark.Node;
  // Leave the mark's node: a word of the asked length has no longer words below it.
  i = length > 0 ? node[i].Next : i + 1;
  while (i >= 1 && i <= last) {
    const TlvLexNode& n = node[i];
    // A letter walk stops at the next first letter; a length walk runs across letters until the
    // end marker.
    if (n.Depth == 1 && (length == 0 || n.Letter == kEndMarkerLetter)) return;
    word.resize(n.Depth - 1);
    word.push_back(static_cast<char>(n.Letter));
    if (length == 0) {
      if (n.WordEnd && !take(word)) return;
      ++i;
    } else if (n.Depth == length) {
      if (n.WordEnd && !take(word)) return;
      i = n.Next;
    } else if (n.Longest < length) {
      i = n.Next;
    } else {
      ++i;
    }
  }
}

std::vector<std::string> TlvLexiconSurvey::LetterWords(uint8_t letter, int32_t first, int32_t count) {
  if (!Data || letter >= LetterMarks.size() || first < 0 || count <= 0) return {};
  Finish();
  return WordsFrom(LetterMarks[letter], 0, first, count);
}

std::vector<std::string> TlvLexiconSurvey::LengthWords(int length, int32_t first, int32_t count) {
  if (!Data || length < 1 || length >= static_cast<int>(LengthMarks.size()) || first < 0 || count <= 0) return {};
  Finish();
  return WordsFrom(LengthMarks[length], length, first, count);
}

std::vector<std::string> TlvLexiconSurvey::WordsFrom(const std::vector<TMark>& marks, int length, int32_t first,
                                                     int32_t count) const {
  std::vector<std::string> words;
  // For first 150, the walk starts at mark 2 (word 144) and skips 6 words.
  const size_t m = static_cast<size_t>(first / kMarkEvery);
  if (m >= marks.size()) return words;
  int32_t skip = first % kMarkEvery;
  WalkFrom(marks[m], length, [&](const std::string& w) {
    if (skip > 0) {
      --skip;
      return true;
    }
    words.push_back(w);
    return static_cast<int32_t>(words.size()) < count;
  });
  return words;
}

int32_t TlvLexiconSurvey::LetterRank(uint8_t letter, std::string_view word) {
  if (!Data || letter >= LetterMarks.size()) return 0;
  Finish();
  const std::vector<TMark>& marks = LetterMarks[letter];
  // The last mark not above the word; the words between it and the word are counted.
  const auto after = std::upper_bound(marks.begin(), marks.end(), word,
                                      [](std::string_view w, const TMark& m) { return w < m.Word; });
  if (after == marks.begin()) return 0;
  const size_t m = static_cast<size_t>(after - marks.begin()) - 1;
  // At mark 2 the rank starts at 144 and grows by one for each word, from the mark's own word on,
  // that is still below the given word.
  int32_t rank = static_cast<int32_t>(m) * kMarkEvery;
  WalkFrom(marks[m], 0, [&](const std::string& w) {
    if (std::string_view(w) >= word) return false;
    ++rank;
    return true;
  });
  return rank;
}

}  // namespace glyphora
