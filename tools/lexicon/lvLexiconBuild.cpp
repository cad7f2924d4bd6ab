// glyphora-lexicon build: a UTF-8 word list into a ".lex" file of one edition.

#include <algorithm>
#include <fstream>
#include <ostream>

#include "engine/lvLanguageManager.h"
#include "lexicon/lvLexiconFile.h"
#include "tools/lexicon/lvCommandLine.h"
#include "tools/lexicon/lvEditionSpelling.h"
#include "tools/lexicon/lvLexiconCommands.h"

namespace glyphora {

namespace {

constexpr const char* kBuildUsage =
    "usage: glyphora-lexicon build --edition CODE --title TEXT --description TEXT WORDS.txt OUT.lex\n"
    "  WORDS.txt: UTF-8, one word per line. Each word is lower-cased and folded to the\n"
    "  edition's letters (accents without a tile dropped, ß to ss, final ς to σ, ...),\n"
    "  encoded with the edition's letter coding and kept when it has 2 to 15 tiles.\n"
    "  CODE is EN FR GE SP IT NL SW PL HU DK CZ RU GR NO or LT; the description should\n"
    "  contain \"(CODE)\". Title and description are UTF-8, at most 255 bytes each once\n"
    "  converted to the edition's code page.\n";

// Lines counts every line read, blank ones included, but a blank line adds to no other counter, so
// the skip counts need not sum to Lines.
struct TBuildCounts {
  long Lines = 0, Kept = 0, Duplicates = 0, Letters = 0, TooShort = 0, TooLong = 0;
};

}  // namespace

int RunBuild(const TlvArgList& args, std::ostream& out, std::ostream& err) {
  auto line = TlvCommandLine::Parse(args, {"edition", "title", "description"}, 2);
  if (line.Help) {
    out << kBuildUsage;
    return kExitOk;
  }
  // Only the first missing option is reported, because each later check requires Problem to still
  // be empty.
  for (const char* required : {"edition", "title", "description"})
    if (line.Problem.empty() && !line.Options.count(required))
      line.Problem = std::string("--") + required + " is required";
  // EditionFromCode gives 0 for an unknown code; it is only looked up once the options are known
  // to be present.
  int edition = line.Problem.empty() ? TlvLanguageManager::EditionFromCode(line.Options["edition"]) : 0;
  if (line.Problem.empty() && edition == 0) line.Problem = "unknown edition code " + line.Options["edition"];
  if (!line.Problem.empty()) {
    err << "glyphora-lexicon build: " << line.Problem << "\n" << kBuildUsage;
    return kExitError;
  }
  // Once Problem is empty, Parse has found exactly two positionals, so both indexes exist.
  const std::string& wordsPath = line.Positional[0];
  const std::string& outPath = line.Positional[1];

  TlvEditionSpelling spelling(edition);
  std::string title = spelling.ToCodePage(line.Options["title"]);
  std::string description = spelling.ToCodePage(line.Options["description"]);
  // The limit applies to the code-page bytes the file stores, not to the UTF-8 input, whose length
  // can differ.
  if (title.size() > 255 || description.size() > 255) {
    err << "glyphora-lexicon build: the title and the description must fit in 255 bytes\n";
    return kExitError;
  }
  // A missing "(CODE)" is only a warning; the file is still written, but EditionOfDescription
  // would later read it as edition 1 (EN).
  if (description.find("(" + TlvLanguageManager::EditionCode(edition) + ")") == std::string::npos)
    err << "glyphora-lexicon build: warning: the description does not contain \"("
        << TlvLanguageManager::EditionCode(edition) << ")\"\n";

  std::ifstream in(wordsPath, std::ios::binary);
  if (!in) {
    err << "glyphora-lexicon build: cannot read " << wordsPath << "\n";
    return kExitError;
  }
  TBuildCounts counts;
  std::vector<std::string> words;
  std::string text, codes;
  while (std::getline(in, text)) {
    // Strips the CR of a CR LF line end, so word lists with either line ending encode the same
    // way.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A UTF-8 byte order mark is removed only from the first line, tested while Lines is still 0.
    if (counts.Lines == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    ++counts.Lines;
    if (text.empty()) continue;
    switch (spelling.Encode(text, codes)) {
      case TlvSpellResult::Ok: words.push_back(codes); break;
      case TlvSpellResult::Letters: ++counts.Letters; break;
      case TlvSpellResult::TooShort: ++counts.TooShort; break;
      case TlvSpellResult::TooLong: ++counts.TooLong; break;
    }
  }
  // Sorting the codes makes equal words adjacent for unique; for example "Straße" and "strasse"
  // fold to the same codes and count as one kept word and one duplicate.
  std::sort(words.begin(), words.end());
  auto last = std::unique(words.begin(), words.end());
  counts.Duplicates = static_cast<long>(words.end() - last);
  words.erase(last, words.end());
  counts.Kept = static_cast<long>(words.size());

  // The image is built fully in memory and written through a ".$$$" file beside the output; an
  // exception from either step exits 2 and prints no report.
  try {
    std::string image = BuildLexiconImage(title, description, words);
    WriteFileAtomically(outPath, outPath + ".$$$", image);
  } catch (const std::exception& e) {
    err << "glyphora-lexicon build: " << e.what() << "\n";
    return kExitError;
  }
  out << "kept " << counts.Kept << " words of " << counts.Lines << " lines in " << wordsPath << "\n"
      << "skipped " << counts.Letters << " with characters outside the edition's letters\n"
      << "skipped " << counts.TooShort << " shorter than " << kMinWordTiles << " tiles\n"
      << "skipped " << counts.TooLong << " longer than " << kMaxWordTiles << " tiles\n"
      << "skipped " << counts.Duplicates << " duplicates\n"
      << "wrote " << outPath << "\n";
  return kExitOk;
}

}  // namespace glyphora
