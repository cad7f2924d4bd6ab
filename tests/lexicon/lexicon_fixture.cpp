/*
 * Gives tests temporary folders and whole-file reads and writes: TempDir makes a randomly numbered
 * folder and removes it, with all it holds, on destruction, and WriteLexicon writes
 * BuildLexiconImage's dictionary for a word list there.
 */
#include "tests/lexicon/lexicon_fixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "lexicon/lvLexiconFile.h"

namespace glyphora::test {

TempDir::TempDir() {
  std::random_device rd;
  Path = std::filesystem::temp_directory_path() / ("glyphora-test-" + std::to_string(rd()));
  std::filesystem::create_directories(Path);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner rights come back first so a folder a test made read-only can still be emptied; errors go
  // to ec so the destructor never throws.
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(Path, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

std::string WriteLexicon(const TempDir& dir, const std::string& name, const std::vector<std::string>& words,
                         const std::string& title, const std::string& description) {
  const std::string path = dir.File(name);
  WriteFile(path, BuildLexiconImage(title, description, words));
  return path;
}

}  // namespace glyphora::test
