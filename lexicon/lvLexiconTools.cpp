#include "lexicon/lvLexiconTools.h"

namespace glyphora {

namespace {
// The walk of an exact lookup: siblings are skipped with Next, matches go one deeper.
bool Lookup(const TlvLexicon& lexicon, std::string_view word) {
  if (word.empty() || !lexicon.HasFirstLetter(static_cast<uint8_t>(word[0]))) return false;
  const TlvLexNode* node = lexicon.Nodes();
  const size_t length = word.size();
  int32_t i = lexicon.FirstNodeOf(static_cast<uint8_t>(word[0]));
  if (length >= 2) {
    // Jump over the top two levels, whose siblings lie far apart.
    const auto* data = lexicon.SharedData().get();
    const uint8_t l1 = static_cast<uint8_t>(word[0]), l2 = static_cast<uint8_t>(word[1]);
    if (l2 >= 128) return false;
    if (length == 2) {
      i = data->Child2(l1, l2);
      return i != 0 && node[i].WordEnd;
    }
    const uint8_t l3 = static_cast<uint8_t>(word[2]);
    if (l3 >= 128) return false;
    i = data->Child3(l1, l2, l3);
    if (i == 0) return false;
    if (length == 3) return node[i].WordEnd;
    ++i;  // the fourth letter's first sibling, or a shallower node when none
  }
  for (;;) {
    const TlvLexNode& n = node[i];
    if (n.Depth > length) return false;
    const uint8_t c = static_cast<uint8_t>(word[n.Depth - 1]);
    if (c < n.Letter || c >= kEndMarkerLetter) return false;
    if (c > n.Letter) {
      i = n.Next;
    } else {
      if (n.Depth == length) return n.WordEnd;
      ++i;
    }
  }
}
}  // namespace

bool LexiconHasWord(const TlvLexicon& lexicon, std::string_view word) { return Lookup(lexicon, word); }

TlvLexiconTools::TlvLexiconTools(TlvLexicon* lexicon, TlvRandom* random)
    : Lexicon(lexicon), Random(random ? random : &OwnRandom) {}

bool TlvLexiconTools::WordExists(std::string_view word) {
  const bool found = Lexicon && Lookup(*Lexicon, word);
  if (!found && OnExistFail) OnExistFail(*this, std::string(word));
  return found;
}

void TlvLexiconTools::ListWords(char letter, int minLength, int maxLength) {
  Words.clear();
  if (!Lexicon) return;
  const bool all = minLength == 0 && maxLength == 0;
  auto add = [&](std::string_view w) {
    const int n = static_cast<int>(w.size());
    if (all || (n >= minLength && n <= maxLength)) Words.emplace_back(w);
  };
  if (letter == LexWildChar)
    Lexicon->ForEachWord(add);
  else
    Lexicon->ForEachWord(static_cast<uint8_t>(letter), add);
}

std::string TlvLexiconTools::RandomWord(char letter, int minLength, int maxLength) {
  if (!Lexicon || Lexicon->NodeCount() == 0) return {};
  const TlvLexNode* node = Lexicon->Nodes();
  int32_t first = 1, last = Lexicon->NodeCount();
  if (letter != LexWildChar) {
    const uint8_t l = static_cast<uint8_t>(letter);
    if (!Lexicon->HasFirstLetter(l)) return {};
    const std::string& letters = Lexicon->FirstLetters();
    const size_t at = letters.find(letter);
    first = Lexicon->FirstNodeOf(l);
    if (at + 1 < letters.size()) last = Lexicon->FirstNodeOf(static_cast<uint8_t>(letters[at + 1])) - 1;
  }
  const int32_t start = first + Random->Below(last - first + 1);
  int32_t i = start;
  int32_t found = 0;
  do {
    i = i == last ? first : i + 1;
    const TlvLexNode& n = node[i];
    if (n.WordEnd && n.Depth >= minLength && n.Depth <= maxLength) found = i;
  } while (!found && i != start);
  if (!found) return {};

  // Rebuild backwards: the first node met at each smaller depth is the ancestor there.
  std::string word(node[found].Depth, '\0');
  int depth = node[found].Depth;
  word[depth - 1] = static_cast<char>(node[found].Letter);
  for (int32_t j = found - 1; depth > 1 && j >= 1; --j) {
    if (node[j].Depth == depth - 1) {
      --depth;
      word[depth - 1] = static_cast<char>(node[j].Letter);
    }
  }
  return word;
}

std::string TlvLexiconTools::NearestWord(std::string_view text) const {
  if (!Lexicon || text.empty() || !Lexicon->HasFirstLetter(static_cast<uint8_t>(text[0]))) return {};
  const TlvLexNode* node = Lexicon->Nodes();
  // Follow the text down the tree as far as it goes; `matched` is the deepest node on it.
  int32_t i = Lexicon->FirstNodeOf(static_cast<uint8_t>(text[0]));
  int32_t matched = i;
  size_t depth = 1;
  while (depth < text.size()) {
    const uint8_t want = static_cast<uint8_t>(text[depth]);
    int32_t child = matched + 1;
    if (node[child].Depth != depth + 1) break;  // no words continue the prefix
    while (node[child].Depth == depth + 1 && node[child].Letter < want) child = node[child].Next;
    if (node[child].Depth != depth + 1 || node[child].Letter != want) break;
    matched = child;
    ++depth;
  }
  // The text itself when it is a word, else the first word below the matched prefix.
  int32_t end = matched;
  while (!node[end].WordEnd) ++end;
  std::string word(node[end].Depth, '\0');
  for (int32_t j = end, d = node[end].Depth + 1; j >= 1 && d > 1; --j) {
    if (node[j].Depth == d - 1) {
      --d;
      word[d - 1] = static_cast<char>(node[j].Letter);
    }
  }
  return word;
}

}  // namespace glyphora
