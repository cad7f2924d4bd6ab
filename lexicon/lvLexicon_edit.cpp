// Adding and deleting words: the whole file is rewritten and reloaded under its lock.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "lexicon/lvFileLock.h"
#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconFile.h"

namespace glyphora {

namespace {
std::string WithExtension(const std::string& path, const char* extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

// Removes a stale file; a directory or anything else that cannot go is an error.
void RemoveStale(const std::string& path, const char* what) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    throw std::runtime_error(std::string("Cannot remove the old ") + what + " " + path + ": " + std::strerror(errno));
}

// The backup keeps the old file under "name.bak" while the new one is put in place.
void MakeBackup(const std::string& path, const std::string& backup) {
  RemoveStale(backup, "backup");
  if (::link(path.c_str(), backup.c_str()) == 0) return;
  const int linkError = errno;
  std::error_code ec;
  if (linkError != EACCES && linkError != EROFS && std::filesystem::copy_file(path, backup, ec)) return;
  throw std::runtime_error("Cannot make the backup " + backup + ": " + std::strerror(linkError));
}
}  // namespace

bool TlvLexicon::IsValidWord(std::string_view word) const {
  if (word.empty()) return false;
  for (char c : word)
    if (!CharSetValue.test(static_cast<uint8_t>(c))) return false;
  return true;
}

bool TlvLexicon::AddWord(std::string_view word) {
  LastEditError.clear();
  if (!IsValidWord(word) || word.size() > 255) return false;
  return Rewrite(word, true);
}

bool TlvLexicon::DeleteWord(std::string_view word) {
  LastEditError.clear();
  return Rewrite(word, false);
}

// Under the lock: reads the file again (another program may have changed it), writes
// the list with the word inserted or removed through "name.$$$", keeping the old file
// as "name.bak" until the new one has replaced it under its own name, and reloads.
bool TlvLexicon::Rewrite(std::string_view word, bool add) {
  if (FileName.empty() || !Data) {
    LastEditError = "No dictionary file is loaded";
    return false;
  }
  std::unique_ptr<TlvFileLock> lock;
  try {
    lock = std::make_unique<TlvFileLock>(LockFileName(FileName));
    LoadWordList();
  } catch (const std::exception& e) {
    LastEditError = e.what();
    return false;
  }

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
  bool written = false;
  try {
    const std::string image = BuildLexiconImage(LexTitle, LexCopyright, words);
    RemoveStale(temp, "temporary file");
    MakeBackup(FileName, backup);
    if (BetweenEditSteps) BetweenEditSteps();
    try {
      WriteFileAtomically(FileName, temp, image, BetweenEditSteps);
    } catch (...) {
      ::unlink(backup.c_str());
      throw;
    }
    if (BetweenEditSteps) BetweenEditSteps();
    // A backup that cannot be removed means the folder is not ours to change: put the
    // old file back and report failure.
    if (::unlink(backup.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      std::error_code ec;
      std::filesystem::rename(backup, FileName, ec);
      throw std::runtime_error("Cannot remove the backup " + backup + ": " + reason);
    }
    written = true;
  } catch (const std::exception& e) {
    LastEditError = e.what();
  }
  Reload();
  return written && changed;
}

void TlvLexicon::Reload() {
  if (!FileName.empty()) LoadWordList();
}

}  // namespace glyphora
