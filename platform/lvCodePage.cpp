/*
 * Builds, at construction, a byte-to-Unicode table for one Windows code page by asking iconv to
 * convert each byte from 1 to 255 to UTF-32LE. A sorted reverse table is derived from it, so
 * ToUtf8 and FromUtf8 work by lookup and binary search without calling iconv again. Byte 0 and
 * U+0000 map to each other. Undefined bytes and code points the page cannot represent become the
 * caller's replacement character. DecodeUtf8 and AppendUtf8 are free UTF-8 helpers that the
 * conversions use.
 */
#include "platform/lvCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <stdexcept>

namespace glyphora {
namespace {

constexpr char32_t kInvalid = 0xFFFD;

// Asks iconv for the code point of one byte; 0 when the code page leaves it undefined.
char32_t ByteToCodePoint(iconv_t cd, uint8_t byte) {
  char in = static_cast<char>(byte);
  unsigned char out[8] = {};
  char* inPtr = &in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1;
  size_t outLeft = sizeof(out);
  // Resets the conversion state so each byte converts on its own.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return 0;
  // A byte must yield exactly one 4-byte code point; any other output counts as undefined.
  if (sizeof(out) - outLeft != 4) return 0;
  return static_cast<char32_t>(out[0]) | static_cast<char32_t>(out[1]) << 8 |
         static_cast<char32_t>(out[2]) << 16 | static_cast<char32_t>(out[3]) << 24;
}

}  // namespace

TlvCodePage::TlvCodePage(int codePage) : CodePage(codePage) {
  assert(codePage >= 1250 && codePage <= 1253 &&
         "TlvCodePage: only the code pages 1250..1253 are used; pick one of them");
  const std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("iconv cannot convert code page " + name + " to UTF-32LE");
  }
  // Byte 0 is never converted; ToUtf8 and FromUtf8 handle NUL themselves.
  for (int b = 1; b < 256; ++b) ToUnicode[b] = ByteToCodePoint(cd, static_cast<uint8_t>(b));
  iconv_close(cd);
  for (int b = 1; b < 256; ++b) {
    // Only defined bytes enter the reverse table. It is sorted by code point so lower_bound can
    // search it. If two bytes map to the same code point, the lower byte sorts first and wins.
    if (ToUnicode[b] != 0) FromUnicode.emplace_back(ToUnicode[b], static_cast<uint8_t>(b));
  }
  std::sort(FromUnicode.begin(), FromUnicode.end());
}

std::string TlvCodePage::ToUtf8(std::string_view bytes, char replacement) const {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const uint8_t b = static_cast<uint8_t>(ch);
    if (b == 0) {
      out.push_back('\0');
    } else if (ToUnicode[b] == 0) {
      out.push_back(replacement);
    } else {
      AppendUtf8(out, ToUnicode[b]);
    }
  }
  return out;
}

std::string TlvCodePage::FromUtf8(std::string_view utf8, char replacement) const {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = DecodeUtf8(utf8, pos);
    // Malformed input comes back as U+FFFD, which finds no entry unless the code page maps it, so
    // it becomes the replacement.
    if (cp == 0) {
      out.push_back('\0');
      continue;
    }
    const auto it = std::lower_bound(FromUnicode.begin(), FromUnicode.end(),
                                     std::make_pair(cp, uint8_t{0}));
    out.push_back(it != FromUnicode.end() && it->first == cp ? static_cast<char>(it->second)
                                                             : replacement);
  }
  return out;
}

// Requires pos < utf8.size(). On success, pos moves past the whole sequence. On any malformed
// input, pos moves by one byte only and U+FFFD is returned, so the next call starts again at the
// following byte.
char32_t DecodeUtf8(std::string_view utf8, size_t& pos) {
  const uint8_t lead = static_cast<uint8_t>(utf8[pos]);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    ++pos;
    return kInvalid;
  }
  // A sequence cut off by the end of the input is malformed.
  if (pos + length > utf8.size()) {
    ++pos;
    return kInvalid;
  }
  for (int i = 1; i < length; ++i) {
    const uint8_t next = static_cast<uint8_t>(utf8[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kInvalid;
    }
    cp = cp << 6 | (next & 0x3F);
  }
  // Rejects overlong forms, values above U+10FFFF, and surrogates. Example: C0 80 decodes to 0,
  // which is below 0x80, so the result is invalid.
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kInvalid;
  }
  pos += length;
  return cp;
}

// Encodes in 1 to 4 bytes by range. Example: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | cp >> 18));
    out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace glyphora
