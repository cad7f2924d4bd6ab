// glyphora-affix: expands hunspell-style stem files into one word form per line
// (UTF-8), for building dictionaries. See lvAffixExpander.h for the limits.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <regex>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/dictionaries/lvAffixExpander.h"
#include "tools/dictionaries/lvAffixRules.h"
#include "tools/dictionaries/lvAffixText.h"

namespace {

constexpr const char* kUsage =
    "usage: glyphora-affix [--suffix-depth 1|2] [--no-prefixes] [--max-append N]\n"
    "                      [--drop-enclitics] [--drop-append REGEX] [--keep-capitalised]\n"
    "                      AFF DIC [DIC...]\n"
    "Writes every word form of the stems in DIC (expanded with the rules in AFF) to\n"
    "standard output, UTF-8, one per line. Stems with capitals (names) are left out\n"
    "unless --keep-capitalised. --drop-append leaves out the suffix entries whose added\n"
    "text matches the regular expression (ECMAScript syntax, searched).\n";

// Prints the problem only when one is given, then the usage, and returns 2 so callers can tell a
// bad command line from a failed run, which returns 1.
int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "glyphora-affix: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

// An empty string is not counted as a number, so an empty first line is never mistaken for the
// count line.
bool AllDigits(const std::u32string& s) {
  if (s.empty()) return false;
  for (char32_t c : s)
    if (c < U'0' || c > U'9') return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glyphora;
  TlvExpansionLimits limits;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Consumes the next argument by advancing i, so the main loop skips it; returns false when no
    // argument follows or std::stoi throws. std::stoi reads leading digits only, so "2x" gives 2.
    auto number = [&](int& target) {
      if (i + 1 >= argc) return false;
      try {
        target = std::stoi(argv[++i]);
      } catch (const std::exception&) {
        return false;
      }
      return true;
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--suffix-depth") {
      if (!number(limits.SuffixDepth) || limits.SuffixDepth < 1 || limits.SuffixDepth > 2)
        return Usage("--suffix-depth needs 1 or 2");
    } else if (a == "--max-append") {
      if (!number(limits.MaxAppend) || limits.MaxAppend < 0) return Usage("--max-append needs a number");
    } else if (a == "--no-prefixes") {
      limits.Prefixes = false;
    } else if (a == "--drop-enclitics") {
      limits.DropEnclitics = true;
    } else if (a == "--drop-append") {
      if (i + 1 >= argc) return Usage("--drop-append needs a regular expression");
      limits.DropAppend = argv[++i];
      // The pattern is compiled here only to reject a bad one before any file is read; the limits
      // keep it as a string.
      try {
        std::regex check(limits.DropAppend);
      } catch (const std::regex_error&) {
        return Usage("--drop-append: not a regular expression: " + limits.DropAppend);
      }
    } else if (a == "--keep-capitalised") {
      limits.KeepCapitalised = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage("unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  // The first file is always the affix file; every later one is a stem file.
  if (files.size() < 2) return Usage("needs an affix file and at least one stem file");
  try {
    TlvAffixRules rules = LoadAffixRules(files[0]);
    TlvAffixExpander expander(rules, limits);
    std::string out;
    long stems = 0, forms = 0;
    // Cleared for each stem, so a form repeated within one stem is written once, but the same form
    // from two stems is written twice.
    std::unordered_set<std::u32string> seen;
    for (std::size_t f = 1; f < files.size(); ++f) {
      auto lines = DecodeLines(ReadWholeFile(files[f]), rules.Encoding, files[f]);
      for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::u32string& line = lines[n];
        if (line.empty() || line[0] == U'#' || line[0] == U'\t' || line[0] == U' ') continue;
        // Only the first line of each stem file is skipped when it is all digits, the stem count
        // at the top.
        if (n == 0 && AllDigits(line)) continue;
        ++stems;
        seen.clear();
        expander.ExpandLine(line, [&](const std::u32string& form) {
          if (!seen.insert(form).second) return;
          ++forms;
          out += ToUtf8(form);
          out += '\n';
        });
        // Writes out once the buffer passes 1 << 20 = 1048576 bytes, keeping memory bounded on
        // large dictionaries.
        if (out.size() > (1 << 20)) {
          std::fwrite(out.data(), 1, out.size(), stdout);
          out.clear();
        }
      }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    // The counts go to standard error, so standard output holds only word forms.
    std::cerr << "glyphora-affix: " << stems << " stems, " << expander.StemsSkippedAsNames
              << " with capitals skipped, " << forms << " forms\n";
  } catch (const std::exception& e) {
    std::cerr << "glyphora-affix: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
