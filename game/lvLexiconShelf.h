#pragma once
// The dictionaries the book offers: every ".lex" file of the Lexicons folder, read from
// its header, in the book's order. An entry's fields come from the header lines:
//
//   WordCount:00245142 Size:00601847
//   English                                   -> Title
//   SCOWL 2020.12.07-2 size 80 (EN)/US ...    -> Edition 1 (the first "(XX)" in edition
//                                                order), Variant "US" (the two characters
//                                                after the first "/"), Version "SCOWL
//                                                2020.12.07-2 size 80 " (the text before
//                                                the edition code, else the whole line)
//
// Sort key: the character 64 + Edition, then the Variant, with a leading space when the
// edition is the interface language, then the Title; compared without regard to case.
// So with an English interface every English dictionary comes first, then the others by
// edition and variant, each group by title.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

struct TlvLexiconFileInfo {
  std::string FileName;
  std::string Title;        // in the code page of its edition
  std::string Description;  // the whole third line
  std::string Version;      // the description before its edition code
  int32_t WordCount = 0;    // the header's count (the book refreshes it from a full load)
  int Edition = 1;
  std::string Variant;
  // A list that turned out damaged when it was loaded in full: it stays listed, marked.
  bool Unusable = false;
  std::string Problem;
};

std::string VersionOfDescription(std::string_view description);
std::string VariantOfDescription(std::string_view description);
std::string ShelfSortKey(const TlvLexiconFileInfo& info, int interfaceLanguage);
// a < b in the book's order (case-insensitive keys; the file name breaks ties).
bool ShelfBefore(const TlvLexiconFileInfo& a, const TlvLexiconFileInfo& b, int interfaceLanguage);

struct TlvLexiconShelf {
  static constexpr size_t kMaxEntries = 52;  // the index letters a..z and A..Z
  std::vector<TlvLexiconFileInfo> Entries;   // sorted, at most kMaxEntries
  // One line per file that is not offered: "Lexicons/x.lex: not a dictionary (...)",
  // and one naming how many good ones were past the limit.
  std::vector<std::string> Problems;
  size_t LeftOut = 0;  // good dictionaries past the limit
};

// Reads every header of the folder (the lists themselves are read when a dictionary is
// loaded). Files whose header cannot be read (not a regular file, unreadable, no complete
// "WordCount:" header with its title and description) are left out and named in
// Problems; the first kMaxEntries of the rest in the book's order are kept.
TlvLexiconShelf ReadLexiconShelf(const std::filesystem::path& folder, int interfaceLanguage);
// The same over several folders: a file of an earlier folder hides one of the same name
// in a later folder (a person's copy of a dictionary hides the one shipped).
TlvLexiconShelf ReadLexiconShelf(const std::vector<std::filesystem::path>& folders, int interfaceLanguage);

}  // namespace glyphora
