// The word list glyphora-lexicon build reads: each line folded into the edition's
// letters (chosen by the first byte), then the kept words made into a dictionary image
// and read back.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "lexicon/lvLexiconFile.h"
#include "tools/lexicon/lvWordFolding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  if (size < 1) return 0;
  static TlvLanguageManager language;
  // The first byte picks an edition from 1 to 15; the rest is the word list.
  const int edition = 1 + data[0] % 15;
  language.SetEdition(edition);
  std::u32string alphabet;
  // The folding alphabet is each edition letter code turned into its display text, then into
  // UTF-32.
  for (char letter : language.EditionLetters)
    alphabet += Utf8ToUtf32(language.DisplayToUtf8(language.CodeToDisplay(static_cast<uint8_t>(letter))));
  const TlvWordFolding folding(edition, alphabet);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> words;
  size_t start = 0;
  // Using <= gives a last line without a newline, or an empty list, one pass; find's npos is
  // clamped to text.size(), and start then passes the end.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::u32string folded = folding.Fold(Utf8ToUtf32(text.substr(start, end - start)));
    const std::string encoded = language.EncodeWord(language.Utf8ToDisplay(Utf32ToUtf8(folded)));
    // Only words of 2 to 15 codes, each code between 1 and 126, are kept.
    if (encoded.size() >= 2 && encoded.size() <= 15 &&
        std::all_of(encoded.begin(), encoded.end(), [](char c) { return c > 0 && c < 127; }))
      words.push_back(encoded);
    start = end + 1;
  }
  // Sorting and dropping repeats gives the image a sorted list with each word once, even when two
  // lines fold to the same word.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  const std::string image = BuildLexiconImage("Fuzz", "v1 (EN)", words);
  ParseLexicon(image, "fuzz.lex");
  return 0;
}
