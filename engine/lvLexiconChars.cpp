/*
 * Tracks a rack as letters with per-position use marks for the word search. SetRack keeps at most
 * 255 letters, builds sorted and distinct letter lists and clears all marks. UseTile claims a free
 * tile at a word depth, and ReleaseFrom frees the marks at that depth or deeper.
 */
#include "engine/lvLexiconChars.h"

#include <algorithm>

namespace glyphora {

void TlvLexiconChars::SetRack(std::string_view letters) {
  Rack.assign(letters.substr(0, 255));
  HasWild = false;
  SortedLetters.clear();
  for (char x : Rack) {
    // Characters outside the lexicon's set stay in Rack but are left out of SortedLetters; with no
    // lexicon, only the wild char is listed.
    if (Lexicon && Lexicon->CharSet().test(static_cast<uint8_t>(x))) {
      SortedLetters.push_back(x);
    } else if (x == WildChar) {
      HasWild = true;
      SortedLetters.push_back(x);
    }
  }
  std::sort(SortedLetters.begin(), SortedLetters.end(),
            [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
  DistinctLetters.clear();
  for (size_t i = 0; i < SortedLetters.size(); ++i)
    if (i == 0 || SortedLetters[i] != SortedLetters[i - 1]) DistinctLetters.push_back(SortedLetters[i]);
  ResetUse();
}

void TlvLexiconChars::ResetUse() {
  std::fill(std::begin(UsedAt), std::end(UsedAt), 0);
  UsedCount = 0;
}

void TlvLexiconChars::ReleaseFrom(int depth) {
  for (size_t i = 0; i < Rack.size(); ++i)
    if (UsedAt[i] != 0 && UsedAt[i] >= depth) {
      UsedAt[i] = 0;
      --UsedCount;
    }
}

bool TlvLexiconChars::UseTile(uint8_t& letter, int depth) {
  int blank = -1;
  int taken = -1;
  for (size_t i = 0; i < Rack.size(); ++i) {
    if (UsedAt[i] != 0 && UsedAt[i] >= depth) {
      UsedAt[i] = 0;
      --UsedCount;
    }
    if (UsedAt[i] != 0) continue;
    const uint8_t x = static_cast<uint8_t>(Rack[i]);
    // The first free equal tile is taken, while the last free blank seen is remembered as the
    // fallback.
    if (taken < 0 && x == letter) taken = static_cast<int>(i);
    else if (x == static_cast<uint8_t>(WildChar)) blank = static_cast<int>(i);
  }
  if (taken >= 0) {
    UsedAt[taken] = static_cast<uint8_t>(depth);
    if (MarkTiles) letter = static_cast<uint8_t>((letter & 0xDF) | 0x80);
  } else if (blank >= 0) {
    UsedAt[blank] = static_cast<uint8_t>(depth);
    if (MarkTiles) letter = static_cast<uint8_t>(letter | 0x80);
  } else {
    return false;
  }
  ++UsedCount;
  return true;
}

}  // namespace glyphora
