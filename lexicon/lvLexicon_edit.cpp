// Adding and deleting words: the whole file is rewritten and reloaded.
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconFile.h"

namespace glyphora {

namespace {
std::string WithExtension(const std::string& path, const char* extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

// The backup keeps the old file under "name.bak" while the new one is put in place.
bool MakeBackup(const std::string& path, const std::string& backup) {
  std::error_code ec;
  std::filesystem::remove(backup, ec);
  if (::link(path.c_str(), backup.c_str()) == 0) return true;
  return std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
}
}  // namespace

bool TlvLexicon::IsValidWord(std::string_view word) const {
  if (word.empty()) return false;
  for (char c : word)
    if (!CharSetValue.test(static_cast<uint8_t>(c))) return false;
  return true;
}

bool TlvLexicon::AddWord(std::string_view word) {
  if (!IsValidWord(word) || word.size() > 255) return false;
  return Rewrite(word, true);
}

bool TlvLexicon::DeleteWord(std::string_view word) { return Rewrite(word, false); }

// Writes the list with the word inserted or removed through "name.$$$", keeping the old
// file as "name.bak" until the new one has replaced it under its own name. Whatever
// happens, the lexicon is reloaded from the file afterwards.
bool TlvLexicon::Rewrite(std::string_view word, bool add) {
  if (FileName.empty() || !Data) return false;
  std::vector<std::string> words;
  words.reserve(static_cast<size_t>(WordCount()) + 1);
  bool found = false, inserted = false;
  ForEachWord([&](std::string_view x) {
    if (x == word) {
      found = true;
      if (!add) return;
    } else if (add && !found && !inserted && word < x) {
      words.emplace_back(word);
      inserted = true;
    }
    words.emplace_back(x);
  });
  if (add && !found && !inserted) {
    words.emplace_back(word);
    inserted = true;
  }
  const bool changed = add ? inserted : found;

  const std::string backup = WithExtension(FileName, ".bak");
  const std::string temp = WithExtension(FileName, ".$$$");
  bool ok = false;
  try {
    const std::string image = BuildLexiconImage(LexTitle, LexCopyright, words);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    if (MakeBackup(FileName, backup)) {
      WriteFileAtomically(FileName, temp, image);
      // A backup that cannot be removed means the folder is not ours to change: put the
      // old file back and report failure.
      if (std::filesystem::remove(backup, ec) && !ec) {
        ok = true;
      } else {
        std::filesystem::rename(backup, FileName, ec);
      }
    }
  } catch (const std::exception&) {
    std::error_code ec;
    std::filesystem::remove(backup, ec);
  }
  Reload();
  return ok && changed;
}

void TlvLexicon::Reload() {
  if (!FileName.empty()) LoadWordList();
}

}  // namespace glyphora
