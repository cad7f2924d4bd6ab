/*
 * Reads only the three header lines of each .lex file across one or more folders and derives
 * version, edition and variant from the description line. It then sorts the entries into the
 * book's order and keeps at most 52. A file name seen in an earlier folder hides the same name
 * later. Files whose header fails go to Problems instead of Entries, and so do the good ones cut
 * off past the limit.
 */
#include "game/lvLexiconShelf.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include "engine/lvLanguageManager.h"
#include "game/lvLexiconCatalogue.h"

namespace glyphora {

std::string VersionOfDescription(std::string_view description) {
  for (int edition = 1; edition <= 15; ++edition) {
    // Editions are searched in order, so the cut is at the code of the lowest edition found, not
    // at the earliest one in the text.
    const size_t at = description.find("(" + TlvLanguageManager::EditionCode(edition) + ")");
    if (at != std::string_view::npos) return std::string(description.substr(0, at));
  }
  return std::string(description);
}

std::string VariantOfDescription(std::string_view description) {
  const size_t slash = description.find('/');
  if (slash == std::string_view::npos) return {};
  // substr clamps at the end, so "/U" at the end of the line gives "U" and a final "/" gives "".
  return std::string(description.substr(slash + 1, 2));
}

std::string ShelfSortKey(const TlvLexiconFileInfo& info, int interfaceLanguage) {
  // Edition 1 gives 'A' and edition 15 gives 'O'.
  std::string key(1, static_cast<char>(64 + info.Edition));
  key += info.Variant;
  // A space sorts before every letter, which puts the interface language's editions first. Edition
  // 1, variant "US", title "English" with interface 1 gives " AUSEnglish".
  if (info.Edition == interfaceLanguage) key.insert(key.begin(), ' ');
  return key + info.Title;
}

namespace {

// Compares bytes after tolower, and a proper prefix sorts first; the result is -1, 0 or 1.
int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The three header lines: "WordCount:00000004 Size:00000013", the title and the
// description, each ended by CR LF (or LF). False with the reason when they are not there.
bool ReadHeaderLines(const std::filesystem::path& file, TlvLexiconFileInfo& info, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return false;
  }
  std::string lines[3];
  for (std::string& line : lines) {
    bool ended = false;
    // Bytes past 256 are consumed but not kept, so the next line still starts after the LF.
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
      if (c == '\n') {
        ended = true;
        break;
      }
      if (line.size() < 256) line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Every one of the three lines needs its LF, even when text is present.
    if (!ended) {
      why = "not a dictionary (its header is incomplete)";
      return false;
    }
    if (line.size() > 255) line.resize(255);
  }
  const std::string& head = lines[0];
  // The line must be exactly 32 characters: "WordCount:" at 0..9, eight digits at 10..17, " Size:"
  // at 18..23 and eight digits at 24..31.
  bool digits = head.size() == 32 && head.compare(0, 10, "WordCount:") == 0 && head.compare(18, 6, " Size:") == 0;
  int32_t count = 0;
  for (size_t i = 10; digits && i < 18; ++i) {
    digits = std::isdigit(static_cast<unsigned char>(head[i])) != 0;
    // The count is built even from a bad digit, but a bad digit makes digits false and the header
    // is rejected. Eight digits stay below 100,000,000, which fits int32_t.
    count = count * 10 + (head[i] - '0');
  }
  // The Size digits are checked but not stored.
  for (size_t i = 24; digits && i < 32; ++i) digits = std::isdigit(static_cast<unsigned char>(head[i])) != 0;
  if (!digits) {
    why = "not a dictionary (no \"WordCount:\" header)";
    return false;
  }
  info.WordCount = count;
  info.Title = lines[1];
  info.Description = lines[2];
  return true;
}

}  // namespace

bool ShelfBefore(const TlvLexiconFileInfo& a, const TlvLexiconFileInfo& b, int interfaceLanguage) {
  const int order = CompareNoCase(ShelfSortKey(a, interfaceLanguage), ShelfSortKey(b, interfaceLanguage));
  // Ties on the key are broken by full path.
  return order != 0 ? order < 0 : a.FileName < b.FileName;
}

TlvLexiconShelf ReadLexiconShelf(const std::filesystem::path& folder, int interfaceLanguage) {
  return ReadLexiconShelf(std::vector<std::filesystem::path>{folder}, interfaceLanguage);
}

TlvLexiconShelf ReadLexiconShelf(const std::vector<std::filesystem::path>& folders, int interfaceLanguage) {
  TlvLexiconShelf shelf;
  std::vector<std::filesystem::path> files;
  // Only file names from folders already scanned are added here, so a name hides only files in
  // later folders.
  std::set<std::filesystem::path> names;
  for (const std::filesystem::path& folder : folders) {
    std::vector<std::filesystem::path> own;
    std::error_code error;
    // A missing folder gives no files and no problem.
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
      if (item.path().extension() == ".lex" && !names.count(item.path().filename())) own.push_back(item.path());
    // Each folder is sorted on its own, and folders keep their given order.
    std::sort(own.begin(), own.end());
    for (const std::filesystem::path& file : own) names.insert(file.filename());
    files.insert(files.end(), own.begin(), own.end());
  }
  for (const std::filesystem::path& file : files) {
    std::error_code ec;
    // Anything named *.lex that is not a regular file, such as a directory, is reported rather
    // than read.
    if (!std::filesystem::is_regular_file(file, ec)) {
      shelf.Problems.push_back(file.string() + ": not a regular file");
      continue;
    }
    TlvLexiconFileInfo info;
    std::string why;
    if (!ReadHeaderLines(file, info, why)) {
      shelf.Problems.push_back(file.string() + ": " + why);
      continue;
    }
    info.FileName = file.string();
    info.Version = VersionOfDescription(info.Description);
    info.Edition = EditionOfDescription(info.Description);
    info.Variant = VariantOfDescription(info.Description);
    shelf.Entries.push_back(std::move(info));
  }
  std::stable_sort(shelf.Entries.begin(), shelf.Entries.end(),
                   [&](const TlvLexiconFileInfo& a, const TlvLexiconFileInfo& b) {
                     return ShelfBefore(a, b, interfaceLanguage);
                   });
  // With 60 good headers, LeftOut is 8 and the first 52 in sorted order are kept.
  if (shelf.Entries.size() > TlvLexiconShelf::kMaxEntries) {
    shelf.LeftOut = shelf.Entries.size() - TlvLexiconShelf::kMaxEntries;
    shelf.Problems.push_back(std::to_string(shelf.LeftOut) + " more dictionaries in " + (folders.empty() ? std::string("Lexicons") : folders.front().string()) +
                             " are not listed: the book lists " + std::to_string(TlvLexiconShelf::kMaxEntries));
    shelf.Entries.resize(TlvLexiconShelf::kMaxEntries);
  }
  return shelf;
}

}  // namespace glyphora
