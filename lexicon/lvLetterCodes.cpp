/*
 * Changes case by flipping bit 0x20 and removes marks by clearing 0x80, for one letter or a whole
 * word.
 */
#include "lexicon/lvLetterCodes.h"

namespace glyphora {

uint8_t UpCaseLetter(uint8_t c) {
  // Only codes above 64 or in 42..57 change, so 97 becomes 65 and 42 becomes 10; other codes pass
  // through unchanged.
  return (c > 64 || (c >= 42 && c <= 57)) ? static_cast<uint8_t>(c & 0xDF) : c;
}

uint8_t LowCaseLetter(uint8_t c) {
  return (c > 64 || (c >= 10 && c <= 25)) ? static_cast<uint8_t>(c | 0x20) : c;
}

std::string UpperWord(std::string_view w) {
  std::string out(w);
  for (char& ch : out) ch = static_cast<char>(ch & ~0x20);
  return out;
}

std::string LowerWord(std::string_view w) {
  std::string out(w);
  for (char& ch : out) {
    if (ch != ' ' && ch != '?' && ch != '#' && ch != '*') ch = static_cast<char>(ch | 0x20);
  }
  return out;
}

std::string StripMarks(std::string_view w) {
  std::string out(w);
  for (char& ch : out) ch = static_cast<char>(ch & 0x7F);
  return out;
}

}  // namespace glyphora
