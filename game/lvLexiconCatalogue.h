#pragma once
// The dictionaries of the "Lexicons" folder beside the program, read from their headers:
// the title (line 2) and the edition named by the first "(" + code + ")" in the
// description line (line 3), tried in edition order; edition 1 when it names none.
//   "SCOWL 2020.12.07-2 size 80 (EN) SCOWL licence" -> edition 1 (EN)

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

struct TlvLexiconEntry {
  std::string FileName;
  std::string Title;
  std::string Description;
  int Edition = 1;
};

// Every readable .lex file of the folder, sorted by file name.
std::vector<TlvLexiconEntry> ScanLexiconFolder(const std::filesystem::path& folder);
// The edition (1..15) a description line names; "Lexmint v1.01 (SP) GPL" gives 4.
int EditionOfDescription(std::string_view description);
// The entry with the title; else the first of the edition (edition 0: any); else none.
const TlvLexiconEntry* ChooseLexicon(const std::vector<TlvLexiconEntry>& entries, const std::string& title,
                                     int edition);

}  // namespace glyphora
