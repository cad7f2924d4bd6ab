#pragma once
// The game program run under the display of the test run (Xvfb in ./test.sh) with a
// settings folder of the test's own; skipped without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace glyphora {

namespace fs = std::filesystem;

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
    std::string cmd = "XDG_CONFIG_HOME='" + Dir.string() + "/config' XDG_RUNTIME_DIR='" + Dir.string() + "' '" +
                      GLYPHORA_PROGRAM + "' " + args + " > '" + (Dir / "out.txt").string() + "' 2>&1";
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
  fs::path Dir;
};

}  // namespace glyphora
