#pragma once
// How the editions with digraph tiles (SP and HU) list their words as printed
// dictionaries do: a digraph tile is one letter in the dictionary's byte order, but on
// a printed page it sorts as its two letters, and its words stand under the letter of
// its first character.
//
// Sort keys replace each digraph by letter codes: SP CH -> "ag" (C, H), LL -> "jj",
// RR -> "rr"; HU CS -> "1p" (C, S), GY -> "7y " (G, Z, space), LY -> "ey ", NY -> "hy ",
// SZ -> "py", TY -> "ry ", ZS -> "yp". Spanish "chorro", stored as "boso" (CH, O, RR, O),
// has the key "agorro" (C, H, O, R, R, O).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

class TlvLanguageManager;

// True for SP (4) and HU (9).
bool HasDigraphOrder(int edition);
// The word (lower-case codes) with its digraphs spelled out as above; other editions
// give the word unchanged.
std::string DigraphSortKey(int edition, std::string_view word);
// Sorts words (lower-case codes) by their keys; a word that ends first is the smaller.
void SortByDigraphKeys(int edition, std::vector<std::string>& words);
// The first letter (lower-case code) under which words beginning with `letter` are
// listed: the letter itself, or for a digraph tile the letter whose display is the
// digraph's first character (SP CH under C, HU SZ under S).
uint8_t ListingLetter(const TlvLanguageManager& language, uint8_t letter);
// True when the letter's display has two characters (a digraph tile).
bool IsDigraphLetter(const TlvLanguageManager& language, uint8_t letter);

}  // namespace glyphora
