#pragma once
// How the dictionary tool turns UTF-8 words into an edition's letter codes and back:
// fold (lvWordFolding.h), convert to the edition's code page, EncodeWord.
//   English "Naïve" -> "naive"; Spanish "Chorro" -> the codes b o s o (CH, O, RR, O);
//   German "Straße" -> "strasse" in German codes; Latin "Iulius" -> "ivlivs".

#include <string>
#include <string_view>

#include "engine/lvLanguageManager.h"
#include "tools/lexicon/lvWordFolding.h"

namespace glyphora {

enum class TlvSpellResult { Ok, Letters, TooShort, TooLong };

constexpr int kMinWordTiles = 2;
constexpr int kMaxWordTiles = 15;

class TlvEditionSpelling {
 public:
  explicit TlvEditionSpelling(int edition);  // 1..15

  // Codes of the word in `codes`; Letters when a character has no tile after folding,
  // TooShort / TooLong outside 2..15 tiles.
  TlvSpellResult Encode(std::string_view utf8Word, std::string& codes) const;
  // The same without the length rule: false when a character has no tile.
  bool EncodeLetters(std::string_view utf8Text, std::string& codes) const;
  std::string Decode(std::string_view codes) const;  // lower-case UTF-8, digraphs spelt out
  // Texts (titles, descriptions) between UTF-8 and the edition's code page.
  std::string ToCodePage(std::string_view utf8) const { return Language.Utf8ToDisplay(utf8); }
  std::string FromCodePage(std::string_view text) const { return Language.DisplayToUtf8(text); }
  const TlvByteSet& Letters() const { return Language.EditionLetterSet; }
  int Edition() const { return Language.Edition; }

 private:
  TlvLanguageManager Language;
  TlvWordFolding Folding;
};

// The edition a ".lex" description names: the first of the fifteen codes, tried in
// edition order, found in parentheses anywhere in the line ("v1 (FR) MPL" -> 2); 1 (EN)
// when none is found.
int EditionOfDescription(std::string_view description);

}  // namespace glyphora
