#pragma once
// Reading and writing the ".lex" format (see lvLexicon.h for the layout).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lvLexicon.h"

namespace glyphora {

// The largest file the loaders read: the 8-digit header fields allow fewer than 10^8
// letter records, each word record adds one position byte, and the header lines are short.
constexpr size_t kMaxLexiconFileBytes = size_t{256} << 20;

// Parses a whole file image into nodes. Raises ELexException naming `fileName` and the
// byte offset for a non-numeric header, a body with more records than Size, a record
// that does not continue the previous word, a missing end marker or bytes after it.
std::shared_ptr<TlvLexiconData> ParseLexicon(std::string_view image, const std::string& fileName);

// Loads a file (a regular file of at most kMaxLexiconFileBytes), sharing the node array
// with every other lexicon that loaded the same unchanged file (same path, size,
// modification time and inode).
std::shared_ptr<const TlvLexiconData> LoadLexiconShared(const std::string& path);

// Front-codes words (strictly ascending byte order, each 1..255 letters of codes 1..126)
// into a complete file image with exact header counts.
std::string BuildLexiconImage(std::string_view title, std::string_view description,
                              const std::vector<std::string>& words);

// Writes a file so that at every instant `path` holds either its old or its new
// complete contents: the image goes to `tempPath`, is flushed, then renamed over `path`.
// Throws std::runtime_error naming the file on failure (the temporary file is removed).
// With `betweenPieces` (tests) the image is written in 16 pieces, with a call between
// two pieces and before the rename.
void WriteFileAtomically(const std::string& path, const std::string& tempPath,
                         std::string_view image, const std::function<void()>& betweenPieces = {});

}  // namespace glyphora
