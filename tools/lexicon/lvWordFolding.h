#pragma once
// Folds a word from a word list into the letters an edition has tiles for, before it
// is converted to the edition's code page and encoded:
//   - lower case, Unicode-aware (Latin, Greek, Cyrillic): "Élan" -> "élan";
//   - a letter the edition has no tile for loses its accent when the bare letter is
//     a tile: French "élan" -> "elan", Spanish "pingüino" -> "pinguino", Swedish
//     "idé" -> "ide"; Greek tonos and dialytika go: "αϋπνία" -> "αυπνια";
//   - fixed spellings: German "straße" -> "strasse", French "cœur" -> "coeur",
//     Greek final "ς" -> "σ", Latin "iuuenis" -> "ivvenis" (no J or U tiles: j -> i, u -> v).
// Letters that stay outside the edition's alphabet are left as they are; the caller
// rejects the word.

#include <string>
#include <string_view>

namespace glyphora {

class TlvWordFolding {
 public:
  // `edition` 1..15; `alphabet` holds the lower-case letters of the edition's tiles
  // (digraph tiles contribute their letters: Spanish "ch" gives c and h).
  TlvWordFolding(int edition, std::u32string alphabet);

  std::u32string Fold(std::u32string_view word) const;

 private:
  bool InAlphabet(char32_t c) const { return Alphabet.find(c) != std::u32string::npos; }
  void AppendFolded(char32_t c, std::u32string& out) const;

  int Edition;
  std::u32string Alphabet;
};

// Unicode lower case for Latin-1, Latin Extended-A, Greek and Cyrillic letters.
char32_t FoldLowerCase(char32_t c);
// The letter without its accent ("é" -> "e", "ά" -> "α", "ł" -> "l"), or c itself.
char32_t BareLetter(char32_t c);

// UTF-8 <-> UTF-32; an invalid UTF-8 sequence becomes U+FFFD.
std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace glyphora
