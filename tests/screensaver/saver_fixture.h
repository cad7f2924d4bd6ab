#pragma once
// The screen saver program run under the display of the test run (Xvfb in ./test.sh)
// with settings and lock folders of the test's own, started in the background so that
// the test can send input with xdotool, make and destroy X windows for it to draw in,
// and look at the screen. Skipped without a display.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/lvBitmap.h"

namespace glyphora {

namespace fs = std::filesystem;

// The few X11 questions the tests ask (Xlib lives in saver_x11.cpp).
struct TTestX11 {
  // $DISPLAY, or the display of that name.
  explicit TTestX11(const char* name = nullptr);
  ~TTestX11();
  bool Ok() const { return Display != nullptr; }
  void ScreenSize(int& w, int& h) const;
  // A mapped window of that size at (x, y) in the parent (0: the root window); its id.
  unsigned long CreateWindow(int x, int y, int w, int h, unsigned long parent = 0);
  // The window a dialog belongs to (WM_TRANSIENT_FOR), or 0.
  unsigned long TransientFor(unsigned long id);
  void DestroyWindow(unsigned long id);
  std::vector<unsigned long> Children(unsigned long id);
  // A viewable window with that title anywhere on the screen, or 0; its position.
  unsigned long FindWindow(const std::string& title, int& x, int& y);
  // The screen as shown, a rectangle of it.
  TlvBitmap Grab(int x, int y, int w, int h);
  void* Display = nullptr;
};

class SaverProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./test.sh runs these under Xvfb)";
    ASSERT_TRUE(X.Ok());
    Dir = fs::temp_directory_path() / ("glyphora-saver-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    X.ScreenSize(ScreenW, ScreenH);
  }
  void TearDown() override {
    for (pid_t p : Started) {
      int status = 0;
      if (::waitpid(p, &status, WNOHANG) == 0) {
        ::kill(p, SIGKILL);
        ::waitpid(p, &status, 0);
      }
    }
    if (!Dir.empty()) fs::remove_all(Dir);
  }

  // Starts the saver with those arguments; env: extra "NAME=value" settings.
  pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    const std::string out = (Dir / "out.txt").string(), err = (Dir / "err.txt").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
      ::unsetenv("XSCREENSAVER_WINDOW");
      for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
      if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
      std::vector<char*> argv{const_cast<char*>(GLYPHORA_SAVER)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(GLYPHORA_SAVER, argv.data());
      ::_exit(127);
    }
    Started.push_back(pid);
    return pid;
  }
  // True when the process ended within timeoutMs; its exit code (-1: killed by a signal).
  static bool WaitExit(pid_t pid, int timeoutMs, int& code) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
      }
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  static bool Running(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
  }
  int Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    int code = -2;
    const pid_t pid = Start(args, env);
    if (!WaitExit(pid, 60000, code)) ADD_FAILURE() << "the saver did not end";
    return code;
  }
  static bool WaitFor(const std::function<bool()>& ready, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
  }
  static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  static int Xdotool(const std::string& args) { return std::system(("xdotool " + args).c_str()); }
  // The saver's clear colour (0.1, 0.1, 0.2) at a point of the screen: a picture is up.
  bool ClearColourAt(int x, int y) {
    const TlvBitmap b = X.Grab(x, y, 1, 1);
    const uint8_t* p = b.Pixel(0, 0);
    return std::abs(p[2] - 26) <= 1 && std::abs(p[1] - 26) <= 1 && std::abs(p[0] - 51) <= 1;
  }
  std::string Read(const fs::path& p) const {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string Err() const { return Read(Dir / "err.txt"); }
  std::string Out() const { return Read(Dir / "out.txt"); }
  fs::path SettingsFile() const { return Dir / "config" / "Quillmere Software" / "Quillmere Software.conf"; }
  static std::string Hex(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
  }

  TTestX11 X;
  fs::path Dir;
  int ScreenW = 0, ScreenH = 0;
  std::vector<pid_t> Started;
};

}  // namespace glyphora
