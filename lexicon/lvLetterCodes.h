#pragma once
// Helpers over letter codes and words of them: bit 0x20 tells lower case from upper
// case, and bit 0x80 is a mark some callers set on a code.

#include <cstdint>
#include <string>
#include <string_view>

namespace glyphora {

// Letter-code helpers.
uint8_t UpCaseLetter(uint8_t c);   // c & 0xDF when c > 64 or 42 <= c <= 57
uint8_t LowCaseLetter(uint8_t c);  // c | 0x20 when c > 64 or 10 <= c <= 25
std::string UpperWord(std::string_view w);  // clears 0x20 of every byte
std::string LowerWord(std::string_view w);  // sets 0x20 of every byte (space ? # * unchanged)
std::string StripMarks(std::string_view w); // clears 0x80 of every byte

}  // namespace glyphora
