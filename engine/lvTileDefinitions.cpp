#include "engine/lvTileDefinitions.h"

#include <cassert>
#include <string_view>

namespace glyphora {
namespace {

// One tile row. The displays are code-page bytes of the edition (1250 for PL, HU and CZ,
// 1251 for RU, 1253 for GR); editions whose letters are their own codes leave them empty.
constexpr TlvTileDefinition Row(uint8_t count, uint8_t code, uint8_t value, int8_t bias = 0,
                            std::string_view upper = {}, std::string_view lower = {}) {
  TlvTileDefinition row;
  row.Count = count;
  row.Code = code;
  row.Value = value;
  row.PlayBias = bias;
  for (size_t i = 0; i < upper.size() && i < 2; ++i) row.UpperDisplay[i] = upper[i];
  for (size_t i = 0; i < lower.size() && i < 2; ++i) row.LowerDisplay[i] = lower[i];
  return row;
}

constexpr TlvEditionTiles kEditions[kEditionCount] = {
  // EN (1), 100 tiles
  {27, {{
      Row(2, 0, 0, -10),  // blank
      Row(9, 'A', 1),
      Row(2, 'B', 3),
      Row(2, 'C', 3),
      Row(4, 'D', 2),
      Row(12, 'E', 1),
      Row(2, 'F', 4),
      Row(3, 'G', 2),
      Row(2, 'H', 4),
      Row(9, 'I', 1),
      Row(1, 'J', 8, 2),
      Row(1, 'K', 5, 2),
      Row(4, 'L', 1),
      Row(2, 'M', 3),
      Row(6, 'N', 1),
      Row(8, 'O', 1),
      Row(2, 'P', 3),
      Row(1, 'Q', 10, 5),
      Row(6, 'R', 1),
      Row(4, 'S', 1, -3),
      Row(6, 'T', 1),
      Row(4, 'U', 1),
      Row(2, 'V', 4, 3),
      Row(2, 'W', 4, 2),
      Row(1, 'X', 8, 2),
      Row(2, 'Y', 4, 2),
      Row(1, 'Z', 10, 5),
  }}},
  // FR (2), 102 tiles
  {27, {{
      Row(2, 0, 0, -10),  // blank
      Row(9, 'A', 1),
      Row(2, 'B', 3),
      Row(2, 'C', 3),
      Row(3, 'D', 2),
      Row(15, 'E', 1),
      Row(2, 'F', 4),
      Row(2, 'G', 2),
      Row(2, 'H', 4),
      Row(8, 'I', 1),
      Row(1, 'J', 8, 2),
      Row(1, 'K', 10, 2),
      Row(5, 'L', 1),
      Row(3, 'M', 2),
      Row(6, 'N', 1),
      Row(6, 'O', 1),
      Row(2, 'P', 3),
      Row(1, 'Q', 8, 4),
      Row(6, 'R', 1),
      Row(6, 'S', 1, -3),
      Row(6, 'T', 1),
      Row(6, 'U', 1),
      Row(2, 'V', 4, 3),
      Row(1, 'W', 10, 5),
      Row(1, 'X', 10, 5),
      Row(1, 'Y', 10, 5),
      Row(1, 'Z', 10, 5),
  }}},
  // GE (3), 102 tiles
  {30, {{
      Row(2, 0, 0, -10),  // blank
      Row(5, 23, 1, 0, "A", "a"),  // A
      Row(1, 24, 6, 4, "\xC4", "\xE4"),  // Ä ä
      Row(2, 25, 3, 0, "B", "b"),  // B
      Row(2, 65, 4, 0, "C", "c"),  // C
      Row(4, 66, 1, 0, "D", "d"),  // D
      Row(15, 67, 1, 0, "E", "e"),  // E
      Row(2, 68, 4, 0, "F", "f"),  // F
      Row(3, 69, 2, 0, "G", "g"),  // G
      Row(4, 70, 2, 0, "H", "h"),  // H
      Row(6, 71, 1, 0, "I", "i"),  // I
      Row(1, 72, 6, 2, "J", "j"),  // J
      Row(2, 73, 4, 2, "K", "k"),  // K
      Row(3, 74, 2, 0, "L", "l"),  // L
      Row(4, 75, 3, 0, "M", "m"),  // M
      Row(9, 76, 1, 0, "N", "n"),  // N
      Row(3, 77, 2, 0, "O", "o"),  // O
      Row(1, 78, 8, 4, "\xD6", "\xF6"),  // Ö ö
      Row(1, 79, 4, 0, "P", "p"),  // P
      Row(1, 80, 10, 5, "Q", "q"),  // Q
      Row(6, 81, 1, 0, "R", "r"),  // R
      Row(7, 82, 1, 0, "S", "s"),  // S
      Row(6, 83, 1, 0, "T", "t"),  // T
      Row(6, 84, 1, 0, "U", "u"),  // U
      Row(1, 85, 6, 4, "\xDC", "\xFC"),  // Ü ü
      Row(1, 86, 6, 3, "V", "v"),  // V
      Row(1, 87, 3, 0, "W", "w"),  // W
      Row(1, 88, 8, 3, "X", "x"),  // X
      Row(1, 89, 10, 5, "Y", "y"),  // Y
      Row(1, 90, 3, 0, "Z", "z"),  // Z
  }}},
  // SP (4), 100 tiles
  {29, {{
      Row(2, 0, 0, -10),  // blank
      Row(12, 24, 1, 0, "A", "a"),  // A
      Row(2, 25, 3, 0, "B", "b"),  // B
      Row(4, 65, 3, 0, "C", "c"),  // C
      Row(1, 66, 5, 2, "CH", "ch"),  // CH
      Row(5, 67, 2, 0, "D", "d"),  // D
      Row(12, 68, 1, 0, "E", "e"),  // E
      Row(1, 69, 4, 0, "F", "f"),  // F
      Row(2, 70, 2, 0, "G", "g"),  // G
      Row(2, 71, 4, 0, "H", "h"),  // H
      Row(6, 72, 1, 0, "I", "i"),  // I
      Row(1, 73, 8, 2, "J", "j"),  // J
      Row(4, 74, 1, 0, "L", "l"),  // L
      Row(1, 75, 8, 3, "LL", "ll"),  // LL
      Row(2, 76, 3, 0, "M", "m"),  // M
      Row(5, 77, 1, 0, "N", "n"),  // N
      Row(1, 78, 8, 3, "\xD1", "\xF1"),  // Ñ ñ
      Row(9, 79, 1, 0, "O", "o"),  // O
      Row(2, 80, 3, 0, "P", "p"),  // P
      Row(1, 81, 5, 2, "Q", "q"),  // Q
      Row(5, 82, 1, 0, "R", "r"),  // R
      Row(1, 83, 8, 3, "RR", "rr"),  // RR
      Row(6, 84, 1, -3, "S", "s"),  // S
      Row(4, 85, 1, 0, "T", "t"),  // T
      Row(5, 86, 1, 0, "U", "u"),  // U
      Row(1, 87, 4, 0, "V", "v"),  // V
      Row(1, 88, 8, 4, "X", "x"),  // X
      Row(1, 89, 4, 1, "Y", "y"),  // Y
      Row(1, 90, 10, 5, "Z", "z"),  // Z
  }}},
  // IT (5), 120 tiles
  {22, {{
      Row(2, 0, 0, -10),  // blank
      Row(13, 'A', 1),
      Row(3, 'B', 5),
      Row(4, 'C', 4),
      Row(3, 'D', 5),
      Row(13, 'E', 1),
      Row(2, 'F', 8),
      Row(3, 'G', 5),
      Row(2, 'H', 8),
      Row(13, 'I', 1),
      Row(5, 'L', 3),
      Row(5, 'M', 3),
      Row(6, 'N', 2),
      Row(13, 'O', 1),
      Row(3, 'P', 5),
      Row(1, 'Q', 10, 5),
      Row(6, 'R', 2),
      Row(6, 'S', 2, -3),
      Row(6, 'T', 2),
      Row(5, 'U', 3),
      Row(4, 'V', 4, 3),
      Row(2, 'Z', 8, 5),
  }}},
  // NL (6), 102 tiles
  {27, {{
      Row(2, 0, 0, -10),  // blank
      Row(6, 'A', 1),
      Row(2, 'B', 3),
      Row(2, 'C', 5),
      Row(5, 'D', 2),
      Row(18, 'E', 1),
      Row(2, 'F', 4),
      Row(3, 'G', 3),
      Row(2, 'H', 4),
      Row(4, 'I', 1),
      Row(2, 'J', 4, 2),
      Row(3, 'K', 3, 2),
      Row(3, 'L', 3),
      Row(3, 'M', 3),
      Row(10, 'N', 1),
      Row(6, 'O', 1),
      Row(2, 'P', 3),
      Row(1, 'Q', 10, 5),
      Row(5, 'R', 2),
      Row(5, 'S', 2, -3),
      Row(5, 'T', 2),
      Row(3, 'U', 4),
      Row(2, 'V', 4, 3),
      Row(2, 'W', 5, 2),
      Row(1, 'X', 8, 2),
      Row(1, 'Y', 8, 2),
      Row(2, 'Z', 4, 5),
  }}},
  // SW (7), 100 tiles
  {28, {{
      Row(2, 0, 0, -10),  // blank
      Row(8, 'A', 1),
      Row(2, 'B', 4),
      Row(1, 'C', 10, 5),
      Row(5, 'D', 1),
      Row(7, 'E', 1),
      Row(2, 'F', 3),
      Row(3, 'G', 2),
      Row(2, 'H', 2),
      Row(5, 'I', 1),
      Row(1, 'J', 7, 2),
      Row(3, 'K', 2),
      Row(5, 'L', 1),
      Row(3, 'M', 2),
      Row(6, 'N', 1),
      Row(5, 'O', 2),
      Row(2, 'P', 4),
      Row(8, 'R', 1),
      Row(8, 'S', 1),
      Row(8, 'T', 1),
      Row(3, 'U', 4),
      Row(2, 'V', 3),
      Row(1, 'X', 8, 2),
      Row(1, 'Y', 7, 2),
      Row(1, 'Z', 8, 2),
      Row(2, 91, 4),  // Å
      Row(2, 92, 3),  // Ä
      Row(2, 93, 4),  // Ö
  }}},
  // PL (8), 100 tiles
  {33, {{
      Row(2, 0, 0, -10),  // blank
      Row(9, 20, 1, 0, "A", "a"),  // A
      Row(1, 21, 5, 1, "\xA5", "\xB9"),  // Ą ą
      Row(2, 22, 3, 0, "B", "b"),  // B
      Row(3, 23, 2, 0, "C", "c"),  // C
      Row(1, 24, 6, 1, "\xC6", "\xE6"),  // Ć ć
      Row(3, 25, 2, 0, "D", "d"),  // D
      Row(7, 65, 1, 0, "E", "e"),  // E
      Row(1, 66, 5, 1, "\xCA", "\xEA"),  // Ę ę
      Row(1, 67, 5, 1, "F", "f"),  // F
      Row(2, 68, 3, 0, "G", "g"),  // G
      Row(2, 69, 3, 0, "H", "h"),  // H
      Row(8, 70, 1, 0, "I", "i"),  // I
      Row(2, 71, 3, 0, "J", "j"),  // J
      Row(3, 72, 2, 0, "K", "k"),  // K
      Row(3, 73, 2, 0, "L", "l"),  // L
      Row(2, 74, 3, 0, "\xA3", "\xB3"),  // Ł ł
      Row(3, 75, 2, 0, "M", "m"),  // M
      Row(5, 76, 1, 0, "N", "n"),  // N
      Row(1, 77, 7, 2, "\xD1", "\xF1"),  // Ń ń
      Row(6, 78, 1, 0, "O", "o"),  // O
      Row(1, 79, 5, 0, "\xD3", "\xF3"),  // Ó ó
      Row(3, 80, 2, 0, "P", "p"),  // P
      Row(4, 81, 1, 0, "R", "r"),  // R
      Row(4, 82, 1, 0, "S", "s"),  // S
      Row(1, 83, 5, 0, "\x8C", "\x9C"),  // Ś ś
      Row(3, 84, 2, 0, "T", "t"),  // T
      Row(2, 85, 3, 0, "U", "u"),  // U
      Row(4, 86, 1, 0, "W", "w"),  // W
      Row(4, 87, 2, 0, "Y", "y"),  // Y
      Row(5, 88, 1, 0, "Z", "z"),  // Z
      Row(1, 89, 5, 1, "\xAF", "\xBF"),  // Ż ż
      Row(1, 90, 9, 3, "\x8F", "\x9F"),  // Ź ź
  }}},
  // HU (9), 100 tiles
  {39, {{
      Row(2, 0, 0, -10),  // blank
      Row(6, 14, 1, 0, "A", "a"),  // A
      Row(4, 15, 1, 0, "\xC1", "\xE1"),  // Á á
      Row(3, 16, 2, 0, "B", "b"),  // B
      Row(1, 17, 5, 0, "C", "c"),  // C
      Row(1, 18, 7, 0, "CS", "cs"),  // CS
      Row(3, 19, 2, 0, "D", "d"),  // D
      Row(6, 20, 1, 0, "E", "e"),  // E
      Row(3, 21, 3, 0, "\xC9", "\xE9"),  // É é
      Row(2, 22, 4, 0, "F", "f"),  // F
      Row(3, 23, 2, 0, "G", "g"),  // G
      Row(2, 24, 4, 0, "GY", "gy"),  // GY
      Row(2, 25, 3, 0, "H", "h"),  // H
      Row(3, 65, 1, 0, "I", "i"),  // I
      Row(1, 66, 5, 0, "\xCD", "\xED"),  // Í í
      Row(2, 67, 4, 0, "J", "j"),  // J
      Row(6, 68, 1, 0, "K", "k"),  // K
      Row(4, 69, 1, 0, "L", "l"),  // L
      Row(1, 70, 8, 0, "LY", "ly"),  // LY
      Row(3, 71, 1, 0, "M", "m"),  // M
      Row(4, 72, 1, 0, "N", "n"),  // N
      Row(1, 73, 5, 0, "NY", "ny"),  // NY
      Row(3, 74, 1, 0, "O", "o"),  // O
      Row(2, 75, 4, 0, "\xD3", "\xF3"),  // Ó ó
      Row(3, 76, 2, 0, "\xD6", "\xF6"),  // Ö ö
      Row(1, 77, 7, 0, "\xD5", "\xF5"),  // Ő ő
      Row(2, 78, 4, 0, "P", "p"),  // P
      Row(4, 79, 1, 0, "R", "r"),  // R
      Row(3, 80, 1, 0, "S", "s"),  // S
      Row(2, 81, 3, 0, "SZ", "sz"),  // SZ
      Row(5, 82, 1, 0, "T", "t"),  // T
      Row(1, 83, 10, 0, "TY", "ty"),  // TY
      Row(2, 84, 4, 0, "U", "u"),  // U
      Row(2, 85, 4, 0, "\xDA", "\xFA"),  // Ú ú
      Row(1, 86, 7, 0, "\xDC", "\xFC"),  // Ü ü
      Row(1, 87, 7, 0, "\xDB", "\xFB"),  // Ű ű
      Row(2, 88, 3, 0, "V", "v"),  // V
      Row(2, 89, 4, 0, "Z", "z"),  // Z
      Row(1, 90, 8, 0, "ZS", "zs"),  // ZS
  }}},
  // DK (10), 100 tiles
  {28, {{
      Row(2, 0, 0, -10),  // blank
      Row(7, 'A', 1),
      Row(4, 'B', 3),
      Row(2, 'C', 8),
      Row(5, 'D', 2),
      Row(9, 'E', 1),
      Row(3, 'F', 3),
      Row(3, 'G', 3),
      Row(2, 'H', 4),
      Row(4, 'I', 3),
      Row(2, 'J', 4),
      Row(4, 'K', 3),
      Row(5, 'L', 2),
      Row(3, 'M', 3),
      Row(6, 'N', 1),
      Row(5, 'O', 2),
      Row(2, 'P', 4),
      Row(6, 'R', 1),
      Row(5, 'S', 2),
      Row(5, 'T', 2),
      Row(3, 'U', 3),
      Row(3, 'V', 3),
      Row(1, 'X', 8),
      Row(2, 'Y', 4),
      Row(1, 'Z', 8),
      Row(2, 91, 4),  // Æ
      Row(2, 92, 4),  // Ø
      Row(2, 93, 4),  // Å
  }}},
  // CZ (11), 100 tiles
  {40, {{
      Row(2, 0, 0, -10),  // blank
      Row(5, 13, 1, 0, "A", "a"),  // A
      Row(2, 14, 2, 0, "\xC1", "\xE1"),  // Á á
      Row(2, 15, 3, 0, "B", "b"),  // B
      Row(3, 16, 2, 0, "C", "c"),  // C
      Row(1, 17, 4, 0, "\xC8", "\xE8"),  // Č č
      Row(3, 18, 1, 0, "D", "d"),  // D
      Row(1, 19, 8, 0, "\xCF", "\xEF"),  // Ď ď
      Row(5, 20, 1, 0, "E", "e"),  // E
      Row(2, 21, 3, 0, "\xC9", "\xE9"),  // É é
      Row(2, 22, 3, 0, "\xCC", "\xEC"),  // Ě ě
      Row(1, 23, 5, 0, "F", "f"),  // F
      Row(1, 24, 5, 0, "G", "g"),  // G
      Row(3, 25, 2, 0, "H", "h"),  // H
      Row(4, 65, 1, 0, "I", "i"),  // I
      Row(3, 66, 2, 0, "\xCD", "\xED"),  // Í í
      Row(2, 67, 2, 0, "J", "j"),  // J
      Row(3, 68, 1, 0, "K", "k"),  // K
      Row(3, 69, 1, 0, "L", "l"),  // L
      Row(3, 70, 2, 0, "M", "m"),  // M
      Row(5, 71, 1, 0, "N", "n"),  // N
      Row(1, 72, 6, 0, "\xD2", "\xF2"),  // Ň ň
      Row(6, 73, 1, 0, "O", "o"),  // O
      Row(1, 74, 7, 0, "\xD3", "\xF3"),  // Ó ó
      Row(3, 75, 1, 0, "P", "p"),  // P
      Row(3, 76, 1, 0, "R", "r"),  // R
      Row(2, 77, 4, 0, "\xD8", "\xF8"),  // Ř ř
      Row(4, 78, 1, 0, "S", "s"),  // S
      Row(2, 79, 4, 0, "\x8A", "\x9A"),  // Š š
      Row(4, 80, 1, 0, "T", "t"),  // T
      Row(1, 81, 7, 0, "\x8D", "\x9D"),  // Ť ť
      Row(3, 82, 2, 0, "U", "u"),  // U
      Row(1, 83, 5, 0, "\xDA", "\xFA"),  // Ú ú
      Row(1, 84, 4, 0, "\xD9", "\xF9"),  // Ů ů
      Row(4, 85, 1, 0, "V", "v"),  // V
      Row(1, 86, 10, 0, "X", "x"),  // X
      Row(2, 87, 2, 0, "Y", "y"),  // Y
      Row(2, 88, 4, 0, "\xDD", "\xFD"),  // Ý ý
      Row(2, 89, 2, 0, "Z", "z"),  // Z
      Row(1, 90, 4, 0, "\x8E", "\x9E"),  // Ž ž
  }}},
  // RU (12), 104 tiles
  {34, {{
      Row(2, 0, 0, -10),  // blank
      Row(8, 16, 1, 0, "\xC0", "\xE0"),  // А а
      Row(2, 17, 3, 0, "\xC1", "\xE1"),  // Б б
      Row(4, 18, 1, 0, "\xC2", "\xE2"),  // В в
      Row(2, 19, 3, 0, "\xC3", "\xE3"),  // Г г
      Row(4, 20, 2, 0, "\xC4", "\xE4"),  // Д д
      Row(8, 21, 1, 0, "\xC5", "\xE5"),  // Е е
      Row(1, 22, 3, 0, "\xA8", "\xB8"),  // Ё ё
      Row(1, 65, 5, 0, "\xC6", "\xE6"),  // Ж ж
      Row(2, 66, 5, 0, "\xC7", "\xE7"),  // З з
      Row(5, 67, 1, 0, "\xC8", "\xE8"),  // И и
      Row(1, 68, 4, 0, "\xC9", "\xE9"),  // Й й
      Row(4, 69, 2, 0, "\xCA", "\xEA"),  // К к
      Row(4, 70, 2, 0, "\xCB", "\xEB"),  // Л л
      Row(3, 71, 2, 0, "\xCC", "\xEC"),  // М м
      Row(5, 72, 1, 0, "\xCD", "\xED"),  // Н н
      Row(10, 73, 1, 0, "\xCE", "\xEE"),  // О о
      Row(4, 74, 2, 0, "\xCF", "\xEF"),  // П п
      Row(5, 75, 1, 0, "\xD0", "\xF0"),  // Р р
      Row(5, 76, 1, 0, "\xD1", "\xF1"),  // С с
      Row(5, 77, 1, 0, "\xD2", "\xF2"),  // Т т
      Row(4, 78, 2, 0, "\xD3", "\xF3"),  // У у
      Row(1, 79, 10, 5, "\xD4", "\xF4"),  // Ф ф
      Row(1, 80, 5, 0, "\xD5", "\xF5"),  // Х х
      Row(1, 81, 5, 0, "\xD6", "\xF6"),  // Ц ц
      Row(1, 82, 5, 0, "\xD7", "\xF7"),  // Ч ч
      Row(1, 83, 8, 0, "\xD8", "\xF8"),  // Ш ш
      Row(1, 84, 10, 5, "\xD9", "\xF9"),  // Щ щ
      Row(1, 85, 10, 5, "\xDA", "\xFA"),  // Ъ ъ
      Row(2, 86, 4, 0, "\xDB", "\xFB"),  // Ы ы
      Row(2, 87, 3, 0, "\xDC", "\xFC"),  // Ь ь
      Row(1, 88, 8, 3, "\xDD", "\xFD"),  // Э э
      Row(1, 89, 8, 3, "\xDE", "\xFE"),  // Ю ю
      Row(2, 90, 3, 0, "\xDF", "\xFF"),  // Я я
  }}},
  // GR (13), 104 tiles
  {25, {{
      Row(2, 0, 0, -10),  // blank
      Row(12, 65, 1, 0, "\xC1", "\xE1"),  // Α α
      Row(1, 66, 8, 0, "\xC2", "\xE2"),  // Β β
      Row(2, 67, 4, 0, "\xC3", "\xE3"),  // Γ γ
      Row(2, 68, 4, 0, "\xC4", "\xE4"),  // Δ δ
      Row(8, 69, 1, 0, "\xC5", "\xE5"),  // Ε ε
      Row(1, 70, 10, 0, "\xC6", "\xE6"),  // Ζ ζ
      Row(7, 71, 1, 0, "\xC7", "\xE7"),  // Η η
      Row(1, 72, 10, 0, "\xC8", "\xE8"),  // Θ θ
      Row(8, 73, 1, 0, "\xC9", "\xE9"),  // Ι ι
      Row(4, 74, 2, 0, "\xCA", "\xEA"),  // Κ κ
      Row(3, 75, 3, 0, "\xCB", "\xEB"),  // Λ λ
      Row(3, 76, 3, 0, "\xCC", "\xEC"),  // Μ μ
      Row(6, 77, 1, 0, "\xCD", "\xED"),  // Ν ν
      Row(1, 78, 10, 0, "\xCE", "\xEE"),  // Ξ ξ
      Row(9, 79, 1, 0, "\xCF", "\xEF"),  // Ο ο
      Row(4, 80, 2, 0, "\xD0", "\xF0"),  // Π π
      Row(5, 81, 2, 0, "\xD1", "\xF1"),  // Ρ ρ
      Row(7, 82, 1, 0, "\xD3", "\xF3"),  // Σ σ
      Row(8, 83, 1, 0, "\xD4", "\xF4"),  // Τ τ
      Row(4, 84, 2, 0, "\xD5", "\xF5"),  // Υ υ
      Row(1, 85, 8, 0, "\xD6", "\xF6"),  // Φ φ
      Row(1, 86, 8, 0, "\xD7", "\xF7"),  // Χ χ
      Row(1, 87, 10, 0, "\xD8", "\xF8"),  // Ψ ψ
      Row(3, 88, 3, 0, "\xD9", "\xF9"),  // Ω ω
  }}},
  // NO (14), 100 tiles
  {27, {{
      Row(2, 0, 0, -10),  // blank
      Row(7, 'A', 1),
      Row(3, 'B', 4),
      Row(1, 'C', 10),
      Row(5, 'D', 1),
      Row(9, 'E', 1),
      Row(4, 'F', 2),
      Row(4, 'G', 2),
      Row(3, 'H', 3),
      Row(5, 'I', 1),
      Row(2, 'J', 4),
      Row(4, 'K', 2),
      Row(5, 'L', 1),
      Row(3, 'M', 2),
      Row(6, 'N', 1),
      Row(4, 'O', 2),
      Row(2, 'P', 4),
      Row(6, 'R', 1),
      Row(6, 'S', 1),
      Row(6, 'T', 1),
      Row(3, 'U', 4),
      Row(3, 'V', 4),
      Row(1, 'W', 8),
      Row(1, 'Y', 6),
      Row(1, 91, 6),  // Æ
      Row(2, 92, 5),  // Ø
      Row(2, 93, 4),  // Å
  }}},
  // LT (15), 100 tiles
  {21, {{
      Row(2, 0, 0, -10),  // blank
      Row(9, 'A', 1),
      Row(2, 'B', 4),
      Row(4, 'C', 2),
      Row(3, 'D', 2),
      Row(12, 'E', 1),
      Row(1, 'F', 8),
      Row(2, 'G', 4),
      Row(1, 'H', 8),
      Row(9, 'I', 1),
      Row(3, 'L', 2),
      Row(4, 'M', 2),
      Row(4, 'N', 2),
      Row(5, 'O', 1),
      Row(2, 'P', 4),
      Row(3, 'Q', 3),
      Row(7, 'R', 1),
      Row(8, 'S', 1),
      Row(8, 'T', 1),
      Row(9, 'V', 1),
      Row(2, 'X', 4),
  }}},
};

}  // namespace

const TlvEditionTiles& EditionTiles(int edition) {
  assert(edition >= 1 && edition <= kEditionCount &&
     "EditionTiles: pass an edition number 1..15 (EN..LT)");
  return kEditions[edition - 1];
}

}  // namespace glyphora
