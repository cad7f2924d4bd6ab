// The saver under the desktop's screen saver daemon (XScreenSaver), installed as the
// README says (its install line, into a folder of the test's own, and its line that adds
// the saver to the daemon's list), started by "xscreensaver-command -activate", drawing
// into the daemon's window. The daemon runs on a display of this test's own; it does not
// run screen savers for root, so as root it runs as the user "nobody". Skipped where
// xscreensaver is not installed.
#include <fcntl.h>
#include <grp.h>

#include "platform/lvImageFiles.h"
#include "tests/screensaver/saver_fixture.h"

namespace glyphora {
namespace {

class DesktopSaver : public SaverProgram {
 protected:
  void TearDown() override {
    if (Daemon > 0) Command("-exit");
    for (pid_t p : {Daemon, Server})
      if (p > 0) {
        int code = 0;
        if (!WaitExit(p, 3000, code)) {
          ::kill(p, SIGTERM);
          WaitExit(p, 3000, code);
        }
      }
    SaverProgram::TearDown();
  }
  // Runs a program with the environment of the daemon's user; as root, as "nobody".
  pid_t Spawn(const std::vector<std::string>& args, const std::string& log) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("DISPLAY", DisplayName.c_str(), 1);
      // The hack folder of the install is where the daemon looks for its programs.
      if (!HackPath.empty()) ::setenv("PATH", (HackPath + ":" + std::getenv("PATH")).c_str(), 1);
      ::setenv("HOME", Home.c_str(), 1);
      ::unsetenv("XDG_CONFIG_HOME");
      ::unsetenv("XDG_RUNTIME_DIR");
      ::unsetenv("XAUTHORITY");
      if (!std::freopen(log.c_str(), "a", stdout) || !std::freopen(log.c_str(), "a", stderr)) ::_exit(127);
      if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(126);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    return pid;
  }
  int Command(const std::string& what) {
    int code = -2;
    if (!WaitExit(Spawn({"xscreensaver-command", what}, (Dir / "command.txt").string()), 10000, code)) code = -3;
    return code;
  }

  // How the daemon ended, when it did.
  std::string DaemonEnd() {
    int status = 0;
    if (Daemon <= 0 || ::waitpid(Daemon, &status, WNOHANG) != Daemon) return "the daemon is running";
    Daemon = 0;
    return WIFEXITED(status) ? "the daemon exited with " + std::to_string(WEXITSTATUS(status))
                             : "the daemon was ended by signal " + std::to_string(WTERMSIG(status));
  }

  // The README's line of the screen saver section that begins with that text.
  static std::string ReadmeLine(const std::string& start) {
    std::ifstream in(fs::path(GLYPHORA_SOURCE_DIR) / "README.md");
    std::string line;
    while (std::getline(in, line)) {
      const size_t at = line.find_first_not_of(' ');
      if (at == 4 && line.compare(4, start.size(), start) == 0) return line.substr(4);
    }
    return "";
  }

  pid_t Server = 0, Daemon = 0;
  std::string DisplayName, HackPath;
  fs::path Home;
};

TEST_F(DesktopSaver, ActivatedByTheDaemonItDrawsIntoTheDaemonsWindow) {
  if (std::system("command -v xscreensaver >/dev/null && command -v xscreensaver-command >/dev/null") != 0)
    GTEST_SKIP() << "xscreensaver is not installed";
  // A display of our own, open to every local user (the daemon may run as nobody). It
  // must not reset when its last client leaves: the daemon's first connection, made
  // while xscreensaver-command is leaving, would be refused and the daemon would end
  // without a word.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  Server = ::fork();
  if (Server == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    std::freopen("/dev/null", "w", stderr);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-ac",
             "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // Xvfb writes the number and then the newline in two writes, and ends when the second
  // finds the pipe closed: read up to the newline before closing it.
  std::string number;
  char c = 0;
  while (number.size() < 16 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";
  DisplayName = ":" + number;

  Home = Dir / "home";
  fs::create_directories(Home);
  fs::permissions(Dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  // The README's install line, into a root of our own, without sudo.
  std::string install = ReadmeLine("sudo cmake --install build ");
  ASSERT_FALSE(install.empty()) << "no install line in the README";
  install = "DESTDIR='" + (Dir / "root").string() + "' '" + GLYPHORA_CMAKE + "' --install '" +
            GLYPHORA_BINARY_DIR + "' " + install.substr(std::string("sudo cmake --install build ").size()) +
            " >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  const fs::path hackDir = Dir / "root" / fs::path(GLYPHORA_HACKDIR).relative_path();
  ASSERT_TRUE(fs::exists(hackDir / "glyphora-saver"));
  // A settings file as xscreensaver-settings writes it, with one display mode that is
  // not installed here; the README's line puts the saver first in the list.
  std::ofstream(Home / ".xscreensaver") << "mode:\t\tone\nselected:\t0\nlock:\t\tFalse\nfade:\t\tFalse\n"
                                           "unfade:\t\tFalse\nsplash:\t\tFalse\ntimeout:\t0:01:00\n"
                                           "programs:\t\t\t\t\t\t\t      \\\n"
                                           "\t\t  no-such-hack --root\t\t\t    \\n\\\n\n\n"
                                           "pointerHysteresis:\t10\n";
  const std::string add = ReadmeLine("sed -i ");
  ASSERT_NE(add.find("~/.xscreensaver"), std::string::npos) << "no line adding the saver in the README";
  std::ofstream(Dir / "add.sh") << add << "\n";
  ASSERT_EQ(std::system(("HOME='" + Home.string() + "' sh '" + (Dir / "add.sh").string() + "'").c_str()), 0);
  // The background off for this run: the daemon's check box unticked.
  {
    std::string conf = Read(Home / ".xscreensaver");
    const size_t at = conf.find("glyphora-saver --root");
    ASSERT_NE(at, std::string::npos) << conf;
    conf.insert(at + std::string("glyphora-saver --root").size(), " --no-background");
    std::ofstream(Home / ".xscreensaver") << conf;
  }
  if (::getuid() == 0) {
    ASSERT_EQ(::chown(Home.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown((Home / ".xscreensaver").c_str(), 65534, 65534), 0);
  }

  HackPath = hackDir.string();
  Daemon = Spawn({"xscreensaver", "-no-splash", "-verbose"}, (Dir / "daemon.txt").string());
  ASSERT_TRUE(WaitFor([&] { return Command("-time") == 0; }, 15000)) << Read(Dir / "daemon.txt") << DaemonEnd();
  ASSERT_EQ(Command("-activate"), 0) << Read(Dir / "command.txt");

  TTestX11 screen(DisplayName.c_str());
  ASSERT_TRUE(screen.Ok());
  auto clearAt = [&](int x, int y) {
    const TlvBitmap b = screen.Grab(x, y, 1, 1);
    return b.Pixel(0, 0)[2] == 26 && b.Pixel(0, 0)[1] == 26 && b.Pixel(0, 0)[0] == 51;
  };
  EXPECT_TRUE(WaitFor([&] { return clearAt(5, 5) && clearAt(794, 594); }, 20000))
      << "no saver picture on the screen\n" << Read(Dir / "daemon.txt");
  Pause(300);
  const TlvBitmap shot = screen.Grab(0, 0, 800, 600);
  SavePng(shot, "saver_xscreensaver.png");  // kept in build/tests for a look
  int logo = 0;
  for (int y = 250; y < 350; ++y)
    for (int x = 350; x < 450; ++x) logo += shot.Pixel(x, y)[2] > 90;
  EXPECT_GT(logo, 300) << "no emblem in the middle";
}

}  // namespace
}  // namespace glyphora
