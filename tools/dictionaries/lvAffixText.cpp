/*
 * Reads affix and stem files and turns their lines into UTF-32. ReadWholeFile loads the raw bytes,
 * and AffixEncoding finds the SET name. DecodeLines splits the image at LF and removes CR. It
 * decodes each line with the lenient UTF-8 decoder, or through TIconv, which converts to UTF-32LE
 * and rebuilds code points from little-endian bytes. ToUtf8 goes back to UTF-8 for keys, messages
 * and regexes, and SplitFields cuts lines into fields.
 */
#include "tools/dictionaries/lvAffixText.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace glyphora {

std::string ReadWholeFile(const std::string& path) {
  // Binary mode keeps bytes and CRs unchanged for the decoding step.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string AffixEncoding(std::string_view affImage) {
  std::size_t pos = 0;
  while (pos < affImage.size()) {
    std::size_t end = affImage.find('\n', pos);
    if (end == std::string_view::npos) end = affImage.size();
    std::string_view line = affImage.substr(pos, end - pos);
    // Only a line starting with "SET " at column 0 counts, and the first one wins: "SET
    // ISO8859-7\r" gives "ISO8859-7".
    if (line.substr(0, 4) == "SET ") {
      std::string name(line.substr(4));
      while (!name.empty() && (name.back() == '\r' || name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
      return name;
    }
    pos = end + 1;
  }
  return "UTF-8";
}

namespace {

class TIconv {
 public:
  // A fixed little-endian target keeps the byte order the same on any host.
  TIconv(const std::string& from) : Handle(iconv_open("UTF-32LE", from.c_str())) {
    if (Handle == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("unknown encoding " + from);
  }
  ~TIconv() { iconv_close(Handle); }
  bool Convert(std::string_view in, std::u32string& out) {
    out.clear();
    // Leaves room for one 4-byte unit per input byte, plus slack.
    std::string buffer(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    // Resets the shift state, so each line converts on its own.
    iconv(Handle, nullptr, nullptr, nullptr, nullptr);
    // On any conversion error the method returns false and `out` stays empty.
    if (iconv(Handle, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    std::size_t bytes = buffer.size() - dstLeft;
    out.resize(bytes / 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto* b = reinterpret_cast<const unsigned char*>(buffer.data() + i * 4);
      out[i] = static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24));
    }
    return true;
  }

 private:
  iconv_t Handle;
};

// UTF-8 to UTF-32; a byte that starts no valid sequence becomes U+DC00 + byte, so
// single-byte flags written raw into a UTF-8 file stay distinct and consistent.
void DecodeUtf8Lenient(std::string_view in, std::u32string& out) {
  out.clear();
  const auto* s = reinterpret_cast<const unsigned char*>(in.data());
  std::size_t n = in.size(), i = 0;
  while (i < n) {
    unsigned char b = s[i];
    // The lead byte gives the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4. A
    // continuation byte or a higher byte gives 0, which is invalid.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms are rejected, so each value has exactly one accepted spelling.
    if (ok && len > 1 && c < (len == 2 ? 0x80u : len == 3 ? 0x800u : 0x10000u)) ok = false;
    if (!ok) {
      // Example: a lone 0xE9 followed by ASCII is not followed by a continuation byte, so it
      // becomes U+DCE9 and the next byte is decoded afresh.
      out += static_cast<char32_t>(0xDC00 + b);
      ++i;
    } else {
      out += c;
      i += len;
    }
  }
}

}  // namespace

std::vector<std::u32string> DecodeLines(std::string_view image, const std::string& encoding,
                                        const std::string& fileName) {
  std::string name = encoding;
  // Maps this SET spelling to a name iconv knows.
  if (name == "microsoft-cp1251") name = "CP1251";
  // Only these two spellings skip iconv; any other name goes through iconv_open.
  bool utf8 = name == "UTF-8" || name == "utf-8";
  std::unique_ptr<TIconv> conv;
  // An unknown encoding throws here, before any line is read.
  if (!utf8) conv = std::make_unique<TIconv>(name);
  std::vector<std::u32string> lines;
  std::size_t pos = 0;
  int lineNo = 0;
  std::u32string text;
  while (pos < image.size()) {
    std::size_t end = image.find('\n', pos);
    if (end == std::string_view::npos) end = image.size();
    std::string_view line = image.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNo;
    if (utf8) {
      DecodeUtf8Lenient(line, text);
    } else if (!conv->Convert(line, text)) {
      // A failed comment line is kept as an empty line, so vector index + 1 stays equal to the
      // file line number used in later error messages.
      if (!line.empty() && line[0] == '#') {  // comments are sometimes in another encoding
        lines.emplace_back();
        pos = end + 1;
        continue;
      }
      throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": not valid " + encoding);
    }
    lines.push_back(text);
    pos = end + 1;
  }
  return lines;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  // Values in the surrogate range, such as those made by the lenient decoder, take the three-byte
  // form like any other value below 0x10000.
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::u32string> SplitFields(std::u32string_view line) {
  std::vector<std::u32string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == U' ' || line[i] == U'\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != U' ' && line[i] != U'\t') ++i;
    // Runs of blanks never give empty fields, and a blank line gives no fields.
    if (i > start) fields.emplace_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace glyphora
