#pragma once
// The words of the book's dictionary as the book shows them: counted by first letter and
// by length, and listed a page at a time, by first letter or by length, as a printed
// dictionary does. The counts and page marks come from one survey of the list, which
// the book spreads over frames after every change of dictionary (Step).
//
// Letters are those the statistics page lists: the dictionary's first letters without
// the digraph tiles, whose words stand under the letter of their first character (SP CH
// under C). In SP and HU a group is ordered by the digraph sort keys (lvDigraphOrder.h);
// such a group is listed once, sorted, and kept while it is shown.

#include <cstdint>
#include <string>
#include <vector>

#include "lexicon/lvLexiconSurvey.h"
#include "lexicon/lvLexiconTools.h"

namespace glyphora {

class TlvLanguageManager;

class TlvBookWordGroups {
 public:
  explicit TlvBookWordGroups(const TlvLanguageManager& language) : Language(language) {}

  // A new dictionary (or the same one after an edit): the survey starts again.
  void SetLexicon(TlvLexicon* lexicon);
  // Surveys for about `milliseconds` more; true once done.
  bool Step(double milliseconds);
  bool Ready() const { return Survey.Done(); }
  void Finish() { Survey.Finish(); }

  TlvLexicon* Lexicon() const { return Lex; }
  // The dictionary's first letters without the digraph tiles (the letter a digraph's words
  // stand under instead), ascending.
  const std::string& ListedLetters() const { return Listed; }
  // Words listed under the letter (its digraph tiles' words included) / of the length.
  int32_t LetterCount(uint8_t letter);
  int32_t LengthCount(int length);
  // Words [first, first + count) of a group in the book's order.
  std::vector<std::string> LetterWords(uint8_t letter, int32_t first, int32_t count);
  std::vector<std::string> LengthWords(int length, int32_t first, int32_t count);
  // The place of the word in its letter group (the first word not below it), or -1 when
  // the group is empty.
  int32_t LetterIndexOf(uint8_t letter, const std::string& word);
  // The word nearest to a text (TlvLexiconTools::NearestWord); "" when none.
  std::string NearestWord(const std::string& code);

  TlvLexiconSurvey Survey;

 private:
  // The letters whose words stand under `letter` (itself and its digraph tiles).
  std::string Members(uint8_t letter) const;
  // The whole group, sorted by the digraph keys (SP and HU), kept until another is asked.
  const std::vector<std::string>& SortedGroup(uint8_t letter, int length);

  const TlvLanguageManager& Language;
  TlvLexicon* Lex = nullptr;
  std::string Listed;
  int Edition = 0;
  std::vector<std::string> Sorted;
  int SortedLetter = -1, SortedLength = -1;
};

// "1234567" -> "1,234,567" (the thousands separators of the book's counts).
std::string WithThousands(int64_t n);

}  // namespace glyphora
