#pragma once
// How an edition codes its letters (private to the language manager's files and the
// text-table generator).
//   Table:   GE, SP, PL, HU, CZ, RU, GR - displays come from the tile table's rows;
//   Swedish: SW - the codes 91..93 / 123..125 ("[\]" / "{|}") stand for ÅÄÖ / åäö;
//   Nordic:  DK, NO - the same codes stand for ÆØÅ / æøå;
//   Plain:   EN, FR, IT, NL, LT - every code is its own character.

#include <cstdint>

namespace glyphora {

// Windows code page of an edition or interface language (1250..1253).
constexpr int EditionCodePageOf(int edition) {
  switch (edition) {
    case 8: case 9: case 11: return 1250;
    case 12: return 1251;
    case 13: return 1253;
    default: return 1252;
  }
}

enum class TlvCodingKind { Plain, Table, Swedish, Nordic };

constexpr TlvCodingKind EditionCodingKind(int edition) {
  switch (edition) {
    case 3: case 4: case 8: case 9: case 11: case 12: case 13:
      return TlvCodingKind::Table;
    case 7:
      return TlvCodingKind::Swedish;
    case 10: case 14:
      return TlvCodingKind::Nordic;
    default:
      return TlvCodingKind::Plain;
  }
}

// Display character (code page 1252) of the codes '[' '\' ']' '{' '|' '}' in SW, DK and NO;
// 0 for any other code.
constexpr uint8_t NordicDisplay(TlvCodingKind kind, uint8_t code) {
  // Order: [ \ ] { | }
  constexpr uint8_t kSwedish[6] = {0xC5, 0xC4, 0xD6, 0xE5, 0xE4, 0xF6};  // Å Ä Ö å ä ö
  constexpr uint8_t kNordic[6] = {0xC6, 0xD8, 0xC5, 0xE6, 0xF8, 0xE5};   // Æ Ø Å æ ø å
  int slot = -1;
  if (code >= 91 && code <= 93) slot = code - 91;
  if (code >= 123 && code <= 125) slot = code - 123 + 3;
  if (slot < 0) return 0;
  if (kind == TlvCodingKind::Swedish) return kSwedish[slot];
  if (kind == TlvCodingKind::Nordic) return kNordic[slot];
  return 0;
}

// The inverse: the code of a display character in SW, DK and NO; 0 when it has none.
constexpr uint8_t NordicCode(TlvCodingKind kind, uint8_t display) {
  for (uint8_t code : {91, 92, 93, 123, 124, 125}) {
    if (NordicDisplay(kind, code) == display) return code;
  }
  return 0;
}

}  // namespace glyphora
