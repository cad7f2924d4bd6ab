#pragma once
// The rack letters of one line fit, as a multiset with per-tile use marks.
//
// UseTile takes a free tile equal to the letter, else a free blank; a real tile is
// always preferred. With MarkTiles the letter becomes (letter & 0xDF) | 0x80 for a real
// tile ('e' -> 0xC5) or letter | 0x80 for a blank ('e' -> 0xE5). A tile's mark is the
// word depth at which it is used; asking again at a depth frees every use at that depth
// or deeper first, which backtracks an abandoned branch.

#include <cstdint>
#include <string>
#include <string_view>

#include "lexicon/lvLexicon.h"

namespace glyphora {

class TlvLexiconChars {
 public:
  void SetRack(std::string_view letters);
  void ResetUse();
  bool UseTile(uint8_t& letter, int depth);
  void ReleaseFrom(int depth);

  std::string Rack;
  char WildChar = '?';
  bool HasWild = false;
  const TlvLexicon* Lexicon = nullptr;
  bool MarkTiles = false;
  std::string SortedLetters;
  std::string DistinctLetters;
  uint8_t UsedAt[256] = {};
  int UsedCount = 0;
};

}  // namespace glyphora
