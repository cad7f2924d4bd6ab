#pragma once
// The game program run under the display of the test run (Xvfb in ./test.sh) with a
// settings folder of the test's own; skipped without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace glyphora {

namespace fs = std::filesystem;

// The text of the JSON value that follows the first "key": at or after `from` (an
// object or array with its nesting, or a plain value).
inline std::string JsonValue(const std::string& json, const std::string& key, size_t from = 0) {
  const size_t at = json.find("\"" + key + "\":", from);
  if (at == std::string::npos) return {};
  const size_t start = at + key.size() + 3;
  int depth = 0;
  bool quoted = false;
  for (size_t i = start; i < json.size(); ++i) {
    const char c = json[i];
    if (quoted) {
      if (c == '\\') ++i;
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    else if (c == '{' || c == '[') ++depth;
    else if (c == '}' || c == ']') {
      if (depth == 0) return json.substr(start, i - start);
      if (--depth == 0) return json.substr(start, i + 1 - start);
    } else if (c == ',' && depth == 0) {
      return json.substr(start, i - start);
    }
  }
  return {};
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./test.sh runs these under Xvfb)";
    Dir = fs::temp_directory_path() / ("glyphora-run-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override {
    if (!Dir.empty()) fs::remove_all(Dir);
  }
  int Run(const std::string& args) {
    std::string cmd = Env + " XDG_CONFIG_HOME='" + Dir.string() + "/config' XDG_CONFIG_DIRS='" + Dir.string() +
                      "/machine' XDG_RUNTIME_DIR='" + Dir.string() + "' '" +
                      ProgramPath + "' " + args + " > '" + (Dir / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs a script of input (--ui-script) in a 1024 x 768 window as fast as it draws.
  int RunScript(const std::string& script, const std::string& args = {}) {
    std::ofstream(Dir / "script.txt") << script;
    return Run("--windowed 1024x768 --fps 0 --ui-script '" + (Dir / "script.txt").string() + "' " + args);
  }
  std::string Settings() { return Read(Dir / "config" / "Quillmere Software" / "Glyphora3D.conf"); }
  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The program in a folder of its own under Dir, so that its Lexicons/ and Default.brd
  // are the test's; Lexicons/ holds the given files of the build's English dictionary,
  // Fonts/ is the build's.
  fs::path ProgramOfItsOwn(const std::vector<std::string>& englishCopies) {
    const fs::path root = Dir / "root";
    const fs::path build = fs::path(GLYPHORA_PROGRAM).parent_path();
    fs::create_directories(root / "Lexicons");
    std::error_code ec;
    fs::create_hard_link(GLYPHORA_PROGRAM, root / "Glyphora3D", ec);
    if (ec) fs::copy_file(GLYPHORA_PROGRAM, root / "Glyphora3D");
    fs::create_directory_symlink(build / "Fonts", root / "Fonts", ec);
    for (const std::string& name : englishCopies)
      fs::copy_file(build / "Lexicons" / "EN.lex", root / "Lexicons" / name);
    ProgramPath = (root / "Glyphora3D").string();
    return root;
  }
  fs::path Dir;
  std::string Env;  // variables for the program, "NAME=value ..."
  std::string ProgramPath = GLYPHORA_PROGRAM;
};

}  // namespace glyphora
