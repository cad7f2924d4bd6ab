#pragma once
// Temporary folders and small dictionaries for the lexicon tests.

#include <filesystem>
#include <string>
#include <vector>

namespace glyphora::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string File(const std::string& name) const { return (Path / name).string(); }
  std::filesystem::path Path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);
// Writes a well-formed dictionary of the words (ascending) and returns its path.
std::string WriteLexicon(const TempDir& dir, const std::string& name, const std::vector<std::string>& words,
                         const std::string& title = "Test", const std::string& description = "v1 (EN)");

}  // namespace glyphora::test
