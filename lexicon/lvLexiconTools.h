#pragma once
// Lookups on a loaded lexicon: exact lookup, listing, random words, nearest word.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvRandom.h"

namespace glyphora {

class TlvLexiconTools {
 public:
  // `random` is used by RandomWord; it must outlive the tools. Null: an own generator
  // with a fixed seed.
  explicit TlvLexiconTools(TlvLexicon* lexicon = nullptr, TlvRandom* random = nullptr);

  TlvLexicon* Lexicon = nullptr;  // not owned
  char LexWildChar = '?';
  // Called with the word when WordExists finds nothing.
  std::function<void(TlvLexiconTools& sender, const std::string& word)> OnExistFail;
  std::vector<std::string> Words;  // filled by ListWords

  bool WordExists(std::string_view word);
  // Words of first letter L (or every letter when L is LexWildChar) whose length lies in
  // min..max; min = max = 0 lists every word.
  void ListWords(char letter, int minLength, int maxLength);
  // A word of first letter L (or any, for LexWildChar) of length min..max, or "".
  // The pick is uniform over start nodes, not over words.
  std::string RandomWord(char letter, int minLength, int maxLength);
  // The text itself when it is a word, else the first word beginning with the longest
  // prefix of the text that begins any word ("ca" may give "cab"); "" when none.
  std::string NearestWord(std::string_view text) const;

 private:
  TlvRandom OwnRandom;
  TlvRandom* Random;
};

// Lookup without the tools object: true when the word is in the list.
bool LexiconHasWord(const TlvLexicon& lexicon, std::string_view word);

}  // namespace glyphora
