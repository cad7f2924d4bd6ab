#pragma once
// Single-byte Windows code pages 1250 (Central European), 1251 (Cyrillic), 1252 (Western)
// and 1253 (Greek) to and from UTF-8, built on iconv. The tables are read from iconv once
// per object; conversions are then plain lookups, so a const object may be shared.
//
// Example: in code page 1250 the byte 0xB9 is "ą", so
//   TlvCodePage(1250).ToUtf8("\xB9")   == "\xC4\x85"  (UTF-8 "ą")
//   TlvCodePage(1250).FromUtf8("ąß€x") == "\xB9\xDF\x80x"
//   TlvCodePage(1251).FromUtf8("ą")    == "?"        (no such character in 1251)

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glyphora {

class TlvCodePage {
 public:
  // codePage: 1250..1253. Throws std::runtime_error when iconv lacks the code page.
  explicit TlvCodePage(int codePage);

  int Number() const { return CodePage; }
  // Bytes the code page leaves undefined (0x81 in 1252, ...) become `replacement`.
  std::string ToUtf8(std::string_view bytes, char replacement = '?') const;
  // Characters without a byte in the code page, and malformed UTF-8, become `replacement`.
  std::string FromUtf8(std::string_view utf8, char replacement = '?') const;

 private:
  int CodePage;
  std::array<char32_t, 256> ToUnicode{};                // byte -> code point; 0: undefined
  std::vector<std::pair<char32_t, uint8_t>> FromUnicode;  // sorted by code point
};

// Decodes one UTF-8 character at `pos` and advances it; malformed input gives
// U+FFFD and advances by one byte.
char32_t DecodeUtf8(std::string_view utf8, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace glyphora
