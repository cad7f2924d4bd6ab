#pragma once
// Text helpers for reading affix (.aff) and stem (.dic) files: their lines are turned
// into UTF-32 so that conditions and flags work per character whatever the file's
// encoding ("SET UTF-8", "SET ISO8859-7", ...).

#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

// Reads a whole file; throws std::runtime_error naming the file when it cannot.
std::string ReadWholeFile(const std::string& path);

// The encoding named by the first "SET name" line of an affix file image, or "UTF-8".
std::string AffixEncoding(std::string_view affImage);

// Converts a file image from `encoding` to UTF-32 lines (CR and LF removed). In UTF-8
// files a stray byte b (a raw single-byte flag, a Latin-1 comment) becomes U+DC00 + b.
// In other encodings, throws std::runtime_error naming `fileName` and the line of a
// byte sequence that is not valid there, except in comment lines ("#..."), which
// become empty.
std::vector<std::u32string> DecodeLines(std::string_view image, const std::string& encoding,
                                        const std::string& fileName);

std::string ToUtf8(std::u32string_view text);

// Splits at runs of spaces and tabs.
std::vector<std::u32string> SplitFields(std::u32string_view line);

}  // namespace glyphora
