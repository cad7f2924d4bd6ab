// glyphora-lexicon list, stats and exists.

#include <ostream>

#include "engine/lvLanguageManager.h"
#include "lexicon/lvLexiconTools.h"
#include "tools/lexicon/lvCommandLine.h"
#include "tools/lexicon/lvLexiconCommands.h"
#include "tools/lexicon/lvLexiconFileAccess.h"

namespace glyphora {

namespace {

constexpr const char* kListUsage =
    "usage: glyphora-lexicon list LEX [--letter L] [--min N] [--max N]\n"
    "  Writes the words (UTF-8, one a line, in dictionary order) beginning with the\n"
    "  letter L (a tile letter such as \"a\", Spanish \"ch\"; all letters when omitted)\n"
    "  with N..N tiles (min 0 and max 0, the default, list every length).\n";
constexpr const char* kStatsUsage =
    "usage: glyphora-lexicon stats LEX\n"
    "  Writes the title, description, edition, \"words N\", \"nodes N\" and the number\n"
    "  of words of each length and of each first letter.\n";
constexpr const char* kExistsUsage =
    "usage: glyphora-lexicon exists LEX WORD\n"
    "  Exit 0 when the word (UTF-8, folded as when building) is in the dictionary, 1 when not.\n";

int UsageError(const char* command, const std::string& problem, const char* usage, std::ostream& err) {
  err << "glyphora-lexicon " << command << ": " << problem << "\n" << usage;
  return kExitError;
}

}  // namespace

int RunList(const TlvArgList& args, std::ostream& out, std::ostream& err) {
  auto line = TlvCommandLine::Parse(args, {"letter", "min", "max"}, 1);
  if (line.Help) {
    out << kListUsage;
    return kExitOk;
  }
  // --min defaults to 0. When --min is positive, --max defaults to 255, so "--min 4" alone lists
  // every word of 4 tiles or more; with neither option both stay 0, which lists every length.
  auto min = line.Number("min", 0, 0, 255);
  auto max = line.Number("max", min && *min > 0 ? 255 : 0, 0, 255);
  // Number returns nullopt only after setting Problem, so the later *min and *max are dereferenced
  // only when this check has passed.
  if (!line.Problem.empty()) return UsageError("list", line.Problem, kListUsage, err);
  auto open = OpenLexicon(line.Positional[0], "list", err);
  if (!open) return kExitError;
  TlvLexiconTools tools(&open->Lexicon);
  // LexWildChar means any first letter and is used when --letter is absent.
  char letter = tools.LexWildChar;
  if (line.Options.count("letter")) {
    std::string codes;
    // The letter is folded like a word and must give exactly one code: Spanish "ch" gives one
    // digraph code and passes, while "ab" gives two and is rejected.
    if (!open->Spelling->EncodeLetters(line.Options["letter"], codes) || codes.size() != 1)
      return UsageError("list", "--letter needs one letter of the edition, not " + line.Options["letter"],
                        kListUsage, err);
    letter = codes[0];
  }
  tools.ListWords(letter, *min, *max);
  // The words come back as codes and are decoded to lower-case UTF-8, one per line.
  for (const std::string& w : tools.Words) out << open->Spelling->Decode(w) << '\n';
  return kExitOk;
}

int RunStats(const TlvArgList& args, std::ostream& out, std::ostream& err) {
  auto line = TlvCommandLine::Parse(args, {}, 1);
  if (line.Help) {
    out << kStatsUsage;
    return kExitOk;
  }
  if (!line.Problem.empty()) return UsageError("stats", line.Problem, kStatsUsage, err);
  auto open = OpenLexicon(line.Positional[0], "stats", err);
  if (!open) return kExitError;
  TlvLexicon& lex = open->Lexicon;
  const TlvEditionSpelling& spelling = *open->Spelling;
  // CalcStatistics fills WordsByLength and WordsByFirstLetter, which the loops below read.
  lex.CalcStatistics();
  out << "title " << spelling.FromCodePage(lex.LexTitle) << "\n"
      << "description " << spelling.FromCodePage(lex.LexCopyright) << "\n"
      << "edition " << TlvLanguageManager::EditionCode(spelling.Edition()) << "\n"
      << "words " << lex.WordCount() << "\n"
      << "nodes " << lex.NodeCount() << "\n";
  // Length 0 is skipped, and only lengths that have words are printed.
  for (int n = 1; n < static_cast<int>(lex.WordsByLength.size()); ++n)
    if (lex.WordsByLength[n] > 0) out << "length " << n << " " << lex.WordsByLength[n] << "\n";
  // Each first letter is one code decoded on its own, so a digraph tile prints as its full
  // spelling.
  for (char c : lex.FirstLetters())
    out << "letter " << spelling.Decode(std::string(1, c)) << " "
        << lex.WordsByFirstLetter[static_cast<uint8_t>(c)] << "\n";
  return kExitOk;
}

int RunExists(const TlvArgList& args, std::ostream& out, std::ostream& err) {
  auto line = TlvCommandLine::Parse(args, {}, 2);
  if (line.Help) {
    out << kExistsUsage;
    return kExitOk;
  }
  if (!line.Problem.empty()) return UsageError("exists", line.Problem, kExistsUsage, err);
  auto open = OpenLexicon(line.Positional[0], "exists", err);
  if (!open) return kExitError;
  std::string codes;
  // EncodeLetters skips the length rule, so a one-tile word is simply looked up; a word that
  // cannot be spelt counts as not found and exits 1, not as an error.
  bool found = open->Spelling->EncodeLetters(line.Positional[1], codes) &&
               LexiconHasWord(open->Lexicon, codes);
  out << line.Positional[1] << (found ? ": found\n" : ": not found\n");
  return found ? kExitOk : kExitNo;
}

}  // namespace glyphora
