/*
 * Counts the dictionary's words and cuts them into pages for the book's statistics and list pages.
 * SetLexicon clears every cache and restarts the survey, and Step then advances it in steps of 1
 * << 16 until its time budget runs out; the count queries call Finish, so a count asked before the
 * survey ends completes it at once. In an edition with a digraph order a whole group is gathered
 * from the survey, sorted by the digraph keys and kept in Sorted, and pages are sliced from it. In
 * other editions pages come straight from the survey.
 */
#include "book/lvBookWordGroups.h"

#include <algorithm>
#include <chrono>

#include "engine/lvDigraphOrder.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {

// e.g. 1234567: seven digits, so a comma goes before index 1 (6 % 3 == 0) and index 4 (3 % 3 ==
// 0), giving "1,234,567"; a negative number is grouped without its sign, which is put back at the
// end.
std::string WithThousands(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return n < 0 ? "-" + out : out;
}

void TlvBookWordGroups::SetLexicon(TlvLexicon* lexicon) {
  Lex = lexicon;
  Edition = Language.Edition;
  Sorted.clear();
  // -1 in both keys means no group is held, so the next SortedGroup call builds one.
  SortedLetter = SortedLength = -1;
  Listed.clear();
  if (!Lex) {
    Survey = TlvLexiconSurvey();
    return;
  }
  // A digraph tile's words stand under its first character's letter, which is listed
  // even when no word begins with that letter alone.
  for (char c : Lex->FirstLetters()) {
    const char listed = static_cast<char>(ListingLetter(Language, static_cast<uint8_t>(c)));
    // Several first letters can map to one listing letter; find skips the repeats, and the sort
    // orders the letters by char value.
    if (Listed.find(listed) == std::string::npos) Listed.push_back(listed);
  }
  std::sort(Listed.begin(), Listed.end());
  Survey.Start(*Lex);
}

bool TlvBookWordGroups::Step(double milliseconds) {
  using TClock = std::chrono::steady_clock;
  const auto until = TClock::now() + std::chrono::duration<double, std::milli>(milliseconds);
  while (!Survey.Done()) {
    Survey.Step(1 << 16);
    // The deadline is checked only after a step, so each call runs at least one step, even with a
    // budget of zero, and may overrun it.
    if (TClock::now() >= until) break;
  }
  return Survey.Done();
}

std::string TlvBookWordGroups::Members(uint8_t letter) const {
  std::string members(1, static_cast<char>(letter));
  // With no dictionary, or in an edition without a digraph order, a letter's group is the letter
  // alone.
  if (!Lex || !HasDigraphOrder(Edition)) return members;
  for (char c : Lex->FirstLetters()) {
    const uint8_t code = static_cast<uint8_t>(c);
    if (code != letter && IsDigraphLetter(Language, code) && ListingLetter(Language, code) == letter)
      members.push_back(c);
  }
  return members;
}

int32_t TlvBookWordGroups::LetterCount(uint8_t letter) {
  Survey.Finish();
  int32_t n = 0;
  // The letter's own count and those of its digraph tiles are added together.
  for (char c : Members(letter)) n += Survey.WordsByFirstLetter[static_cast<uint8_t>(c) & 127];
  return n;
}

int32_t TlvBookWordGroups::LengthCount(int length) {
  Survey.Finish();
  // Lengths outside 1..255 count as zero instead of reading past the table.
  return length >= 1 && length <= 255 ? Survey.WordsByLength[length] : 0;
}

const std::vector<std::string>& TlvBookWordGroups::SortedGroup(uint8_t letter, int length) {
  // A letter group is asked with length 0 and a length group with letter 0, so the two kinds are
  // kept under different keys. The member lists are joined before the single sort, so digraph
  // words fall among the plain ones by their keys.
  if (SortedLetter == letter && SortedLength == length) return Sorted;
  Sorted.clear();
  if (length > 0) {
    Sorted = Survey.LengthWords(length, 0, INT32_MAX);
  } else {
    for (char c : Members(letter)) {
      std::vector<std::string> part = Survey.LetterWords(static_cast<uint8_t>(c), 0, INT32_MAX);
      Sorted.insert(Sorted.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
  }
  SortByDigraphKeys(Edition, Sorted);
  SortedLetter = letter;
  SortedLength = length;
  return Sorted;
}

namespace {
std::vector<std::string> Slice(const std::vector<std::string>& all, int32_t first, int32_t count) {
  // A start outside the list, or a count of zero or less, gives an empty page; the end is worked
  // out in 64 bits so first + count cannot overflow, and it is capped at the list's size.
  if (first < 0 || first >= static_cast<int32_t>(all.size()) || count <= 0) return {};
  const auto end = all.begin() + std::min<int64_t>(all.size(), static_cast<int64_t>(first) + count);
  return std::vector<std::string>(all.begin() + first, end);
}
}  // namespace

std::vector<std::string> TlvBookWordGroups::LetterWords(uint8_t letter, int32_t first, int32_t count) {
  if (!Lex) return {};
  if (HasDigraphOrder(Edition)) return Slice(SortedGroup(letter, 0), first, count);
  return Survey.LetterWords(letter, first, count);
}

std::vector<std::string> TlvBookWordGroups::LengthWords(int length, int32_t first, int32_t count) {
  if (!Lex) return {};
  if (HasDigraphOrder(Edition)) return Slice(SortedGroup(0, length), first, count);
  return Survey.LengthWords(length, first, count);
}

int32_t TlvBookWordGroups::LetterIndexOf(uint8_t letter, const std::string& word) {
  if (!Lex || LetterCount(letter) == 0) return -1;
  if (!HasDigraphOrder(Edition)) return Survey.LetterRank(letter, word);
  const std::vector<std::string>& group = SortedGroup(letter, 0);
  const std::string key = DigraphSortKey(Edition, word);
  // A binary search on the digraph keys, which relies on the group having been sorted by the same
  // keys; a word that sorts after every member gives the group's size.
  const auto at = std::lower_bound(group.begin(), group.end(), key, [&](const std::string& w, const std::string& k) {
    return DigraphSortKey(Edition, w) < k;
  });
  return static_cast<int32_t>(at - group.begin());
}

std::string TlvBookWordGroups::NearestWord(const std::string& code) {
  if (!Lex) return {};
  TlvLexiconTools tools(Lex);
  return tools.NearestWord(code);
}

}  // namespace glyphora
