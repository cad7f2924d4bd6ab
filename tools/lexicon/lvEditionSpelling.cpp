/*
 * Converts between UTF-8 words and one edition's letter codes. The constructor switches the owned
 * language manager to the edition and builds the folding alphabet from that edition's tiles.
 * Encode folds a word, converts it to the code page, encodes it and checks the tile count.
 * EncodeLetters accepts a word only when every code is an edition letter and decoding gives back
 * the same display text.
 */
#include "tools/lexicon/lvEditionSpelling.h"

namespace glyphora {

namespace {

// Switches `language` to the edition and returns the lower-case letters of its tiles,
// from their display texts.
std::u32string AlphabetOf(TlvLanguageManager& language, int edition) {
  language.SetEdition(edition);
  std::u32string alphabet;
  for (char code : language.EditionLetters) {
    // Each code is decoded on its own, and its characters are added once each, so a Spanish CH
    // tile adds c and h.
    std::string shown = language.DisplayToUtf8(language.DecodeWord(std::string(1, code), false));
    for (char32_t c : Utf8ToUtf32(shown))
      if (alphabet.find(c) == std::u32string::npos) alphabet += c;
  }
  return alphabet;
}

}  // namespace

// Language is declared before Folding, so it is built first and AlphabetOf can switch it to the
// edition; swapping the two members would hand AlphabetOf an unbuilt manager.
TlvEditionSpelling::TlvEditionSpelling(int edition)
    : Folding(edition, AlphabetOf(Language, edition)) {}

TlvSpellResult TlvEditionSpelling::Encode(std::string_view utf8Word, std::string& codes) const {
  if (!EncodeLetters(utf8Word, codes)) return TlvSpellResult::Letters;
  if (codes.size() < kMinWordTiles) return TlvSpellResult::TooShort;
  if (codes.size() > kMaxWordTiles) return TlvSpellResult::TooLong;
  return TlvSpellResult::Ok;
}

bool TlvEditionSpelling::EncodeLetters(std::string_view utf8Word, std::string& codes) const {
  std::u32string folded = Folding.Fold(Utf8ToUtf32(utf8Word));
  codes.clear();
  std::string display = Language.Utf8ToDisplay(Utf32ToUtf8(folded));
  codes = Language.EncodeWord(display);
  // EncodeWord marks or drops what it cannot code: accept only a full round trip.
  for (unsigned char c : codes)
    if (!Language.EditionLetterSet.test(c)) return false;
  // An empty fold fails even though no code was rejected; the round trip catches letters
  // EncodeWord dropped or merged.
  return !folded.empty() && Language.DecodeWord(codes, false) == display;
}

std::string TlvEditionSpelling::Decode(std::string_view codes) const {
  return Language.DisplayToUtf8(Language.DecodeWord(codes, false));
}

int EditionOfDescription(std::string_view description) {
  // Codes are tried from edition 1 upward, so a description that names two editions gets the
  // lower-numbered one.
  for (int e = 1; e <= kEditionCount; ++e)
    if (description.find("(" + TlvLanguageManager::EditionCode(e) + ")") != std::string_view::npos)
      return e;
  return 1;
}

}  // namespace glyphora
