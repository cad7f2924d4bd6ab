/*
 * Reads the optional default layout file. It returns neither values nor a problem when the file is
 * absent, the bytes when they are exactly 225 valid layout values, and otherwise a problem
 * prefixed with the path.
 */
#include "game/lvDefaultLayout.h"

#include <sys/stat.h>

#include <cerrno>

#include "game/lvBoardLayout.h"
#include "lexicon/lvRegularFile.h"

namespace glyphora {

TlvDefaultLayout ReadDefaultLayout(const std::filesystem::path& file) {
  TlvDefaultLayout result;
  struct stat st {};
  // Only a missing file is silent; other stat failures fall through to the read, which reports
  // them.
  if (::stat(file.c_str(), &st) != 0 && errno == ENOENT) return result;
  std::string why;
  try {
    std::string bytes = ReadRegularFile(file.string(), 4096);
    if (bytes.size() != kBoardSquares)
      why = "a layout has 225 bytes; this file has " + std::to_string(bytes.size());
    else
      why = LayoutProblem(bytes);
    if (why.empty()) result.Values = std::move(bytes);
  } catch (const EFileReadError& e) {
    why = e.Reason;
  }
  if (!why.empty()) result.Problem = file.string() + ": " + why;
  return result;
}

}  // namespace glyphora
