#pragma once
// The dictionaries of the "Lexicons" folder beside the program, read from their headers:
// the title (line 2) and the edition named by the first "(" + code + ")" in the
// description line (line 3), tried in edition order; edition 1 when it names none.
//   "SCOWL 2020.12.07-2 size 80 (EN) SCOWL licence" -> edition 1 (EN)

#include <filesystem>
#include <functional>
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

// Every .lex file of the folder whose header reads, sorted by file name. The body is
// not read: a damaged list shows when it is loaded (LoadFirstGoodLexicon).
std::vector<TlvLexiconEntry> ScanLexiconFolder(const std::filesystem::path& folder);
// The edition (1..15) a description line names; "Lexmint v1.01 (SP) GPL" gives 4.
int EditionOfDescription(std::string_view description);
// The entry with the title; else the first of the edition (edition 0: any); else none.
const TlvLexiconEntry* ChooseLexicon(const std::vector<TlvLexiconEntry>& entries, const std::string& title,
                                     int edition);

// Loads the chosen dictionary, or when it fails to load the next that does: the other
// entries of its edition in folder order, then (when `anyEdition`) the entries of the
// other editions in folder order. `load` loads one entry (switching the edition as
// well) and throws when the file is damaged. With EN.lex damaged and chosen, and
// EN2.lex and FR.lex good, EN2.lex is loaded and Failures holds the reason for EN.lex.
struct TlvLexiconLoad {
  const TlvLexiconEntry* Loaded = nullptr;  // null when none loads
  std::vector<std::string> Failures;        // one per entry that failed, naming its file
};
TlvLexiconLoad LoadFirstGoodLexicon(const std::vector<TlvLexiconEntry>& entries, const TlvLexiconEntry& chosen,
                                    bool anyEdition, const std::function<void(const TlvLexiconEntry&)>& load);

}  // namespace glyphora
