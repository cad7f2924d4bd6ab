// glyphora-lexicon check: is a ".lex" file sound, exact and playable in its edition?

#include <cstdio>
#include <ostream>
#include <string_view>

#include "engine/lvLanguageManager.h"
#include "lexicon/lvLexiconFile.h"
#include "lexicon/lvRegularFile.h"
#include "tools/lexicon/lvCommandLine.h"
#include "tools/lexicon/lvEditionSpelling.h"
#include "tools/lexicon/lvLexiconCommands.h"

namespace glyphora {

namespace {

constexpr const char* kCheckUsage =
    "usage: glyphora-lexicon check LEX\n"
    "  Exit 0 when the file is sound: a readable body in ascending order with its end\n"
    "  marker, header counts that match the body exactly, title and description lines\n"
    "  of at most 255 bytes without control characters, each ending in CR LF, and words\n"
    "  of 2 to 15 letters of the edition its description names. Otherwise prints what\n"
    "  is wrong and where, and exits 2.\n";

// The header line as the writer makes it: "WordCount:%08d Size:%08d".
std::string HeaderLine(int32_t words, int32_t size) {
  // 64 bytes is enough: 16 fixed characters plus two numbers of at most 11 characters each.
  char text[64];
  std::snprintf(text, sizeof text, "WordCount:%08d Size:%08d", words, size);
  return text;
}

// The title and description lines as the file holds them, before the loader cuts them
// to 255 characters; `pos` is the offset after line 1. Empty when both are as written.
std::string HeaderTextProblem(std::string_view image, size_t pos) {
  // The title line is checked first, then the description line; pos moves past each CR LF, and the
  // first fault found ends the check.
  for (const std::string name : {"title", "description"}) {
    size_t end = pos;
    while (end < image.size() && image[end] != '\r' && image[end] != '\n') ++end;
    const std::string_view text = image.substr(pos, end - pos);
    if (text.size() > 255)
      return "the " + name + " is " + std::to_string(text.size()) + " bytes long; only the first 255 are read";
    for (size_t i = 0; i < text.size(); ++i)
      if (static_cast<uint8_t>(text[i]) < 32)
        return "byte " + std::to_string(pos + i) + ": the " + name + " holds control character " +
               std::to_string(static_cast<uint8_t>(text[i]));
    // At the end of the image the compared part is empty, so a line with no final CR LF is
    // reported too.
    if (image.compare(end, 2, "\r\n") != 0) return "byte " + std::to_string(end) + ": the " + name + " line does not end in CR LF";
    pos = end + 2;
  }
  return {};
}

}  // namespace

int RunCheck(const TlvArgList& args, std::ostream& out, std::ostream& err) {
  auto line = TlvCommandLine::Parse(args, {}, 1);
  if (line.Help) {
    out << kCheckUsage;
    return kExitOk;
  }
  if (!line.Problem.empty()) {
    err << "glyphora-lexicon check: " << line.Problem << "\n" << kCheckUsage;
    return kExitError;
  }
  const std::string& path = line.Positional[0];
  std::string image;
  std::shared_ptr<TlvLexiconData> data;
  try {
    // Read and parse failures both exit 2 with the exception's message; only a parsed body reaches
    // the exact checks below.
    image = ReadRegularFile(path, kMaxLexiconFileBytes);
    data = ParseLexicon(image, path);
  } catch (const std::exception& e) {
    err << "glyphora-lexicon check: " << e.what() << "\n";
    return kExitError;
  }
  auto fail = [&](const std::string& what) {
    err << "glyphora-lexicon check: " << path << ": " << what << "\n";
    return kExitError;
  };
  // The header is rebuilt from the counts found in the body, so wrong numbers or other padding
  // fail here; for example, 3 words and 10 nodes must read "WordCount:00000003 Size:00000010".
  std::string expected = HeaderLine(data->WordCount, data->NodeCount) + "\r\n";
  if (image.compare(0, expected.size(), expected) != 0)
    return fail("line 1 should read \"" + expected.substr(0, expected.size() - 2) +
                "\" to match the body");
  if (std::string problem = HeaderTextProblem(image, expected.size()); !problem.empty()) return fail(problem);
  // EditionOfDescription falls back to 1 when no code is present, so the find below tells a real
  // "(EN)" apart from the fallback.
  const int edition = EditionOfDescription(data->Copyright);
  if (data->Copyright.find("(" + TlvLanguageManager::EditionCode(edition) + ")") == std::string::npos)
    return fail("the description names no edition such as \"(EN)\"");
  TlvEditionSpelling spelling(edition);
  // Letter 0 means every node letter belongs to the edition; otherwise Offset locates the first
  // one that does not.
  if (const auto foreign = data->FirstLetterOutside(spelling.Letters()); foreign.Letter != 0)
    return fail("byte " + std::to_string(foreign.Offset) + ": letter code " + std::to_string(foreign.Letter) +
                " is not a letter of edition " + TlvLanguageManager::EditionCode(edition));
  const TlvLexNode* nodes = data->Nodes();
  std::string word;
  int32_t wordNumber = 0;
  // Nodes are numbered from 1, and Depth is a node's position in its word. Resizing to Depth drops
  // the letters of the previous, deeper branch before this letter is stored. For example, c(1)
  // a(2) t(3, end) r(3, end) yields cat, then car.
  for (int32_t i = 1; i <= data->NodeCount; ++i) {
    const TlvLexNode& n = nodes[i];
    // The end marker at depth 1 ends the walk, so later nodes are never read as words.
    if (n.Depth == 1 && n.Letter == kEndMarkerLetter) break;
    word.resize(n.Depth);
    word[n.Depth - 1] = static_cast<char>(n.Letter);
    if (!n.WordEnd) continue;
    ++wordNumber;
    if (word.size() < kMinWordTiles || word.size() > kMaxWordTiles)
      return fail("word " + std::to_string(wordNumber) + " \"" + spelling.Decode(word) + "\" has " +
                  std::to_string(word.size()) + " tiles, not 2 to 15");
  }
  out << path << ": ok, " << data->WordCount << " words, " << data->NodeCount << " nodes, edition "
      << TlvLanguageManager::EditionCode(edition) << "\n";
  return kExitOk;
}

}  // namespace glyphora
