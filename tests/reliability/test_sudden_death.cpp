// What survives a sudden end and a full or read-only place: a dictionary being edited
// and settings being written are killed (SIGKILL) at random moments, and afterwards each
// file loads and holds the old or the new content; writes into a full disk (a file size
// limit) or a folder the user may not write fail with a message and leave the old file.
//
// The number of kills per loop comes from GLYPHORA_KILLS (20 by default; the script
// scripts/kill-loops.sh runs 200).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "lexicon/lvLexicon.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora::test {
namespace {

namespace fs = std::filesystem;

int Kills() {
  const char* n = std::getenv("GLYPHORA_KILLS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 20;
}

// Runs work() in a child until it is killed after a random pause (0..maxMicros).
void KillWhile(const std::function<void()>& work, std::mt19937& random, int maxMicros) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (;;) work();
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(maxMicros)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST(SuddenDeath, ADictionaryKilledWhileEditedLoadsWithTheOldOrTheNewWord) {
  TempDir dir;
  const std::vector<std::string> words = {"ab", "ace", "bad", "bed", "cab", "dab", "ebb", "fed"};
  const std::string file = WriteLexicon(dir, "w.lex", words);
  std::mt19937 random(7);
  for (int k = 0; k < Kills(); ++k) {
    KillWhile(
        [&] {
          TlvLexicon lexicon;
          lexicon.SetLexFileName(file);
          lexicon.LoadWordList();
          lexicon.AddWord("deed");
          lexicon.DeleteWord("deed");
        },
        random, 30000);
    TlvLexicon check;
    check.SetLexFileName(file);
    ASSERT_NO_THROW(check.LoadWordList()) << "kill " << k;
    const int count = check.WordCount();
    EXPECT_TRUE(count == 8 || count == 9) << "kill " << k << ": " << count << " words";
    EXPECT_FALSE(fs::exists(dir.File("w.$$$")) && !fs::exists(file)) << "the dictionary went missing";
  }
}

TEST(SuddenDeath, SettingsKilledWhileWrittenReadWithTheOldOrTheNewValue) {
  TempDir dir;
  TlvSettingsLocation where;
  where.UserFolder = dir.Path / "config";
  where.MachineFolder = dir.Path / "machine";
  {
    TlvRegistry reg(where);
    ASSERT_TRUE(reg.OpenKey(settings::RootKey, true));
    reg.WriteString(settings::TileFont, "Arial");
  }
  const fs::path file = where.UserFolder / "Quillmere Software" / "Glyphora3D.conf";
  std::mt19937 random(11);
  for (int k = 0; k < Kills(); ++k) {
    KillWhile(
        [&] {
          TlvRegistry reg(where);
          reg.OpenKey(settings::RootKey, true);
          reg.WriteString(settings::TileFont, "Liberation Serif");
          reg.WriteBool(settings::IntroOpenNotebook, false);
          reg.WriteString(settings::TileFont, "Arial");
        },
        random, 20000);
    std::vector<std::string> told;
    where.Notices->Sink = [&](const std::string& m) { told.push_back(m); };
    TlvRegistry reg(where);
    ASSERT_TRUE(reg.OpenKey(settings::RootKey, false)) << "kill " << k;
    const std::string font = reg.ReadString(settings::TileFont, "");
    EXPECT_TRUE(font == "Arial" || font == "Liberation Serif") << "kill " << k << ": \"" << font << "\"";
    EXPECT_TRUE(told.empty()) << told.front();
    where.Notices->Sink = nullptr;
  }
  // The next write clears what killed writers left behind.
  TlvRegistry reg(where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  reg.WriteBool(settings::IntroOpenNotebook, true);
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(e.path().extension(), ".conf") << "a temporary file was left: " << e.path();
}

// In a child: the file size limit makes every write past `bytes` fail (SIGXFSZ is ignored
// so the write sees EFBIG), or the child runs as an unprivileged user (a read-only place
// for it). The child's exit code says whether the check held.
int InChild(const std::function<bool()> check, long limitBytes, bool unprivileged) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (limitBytes >= 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FullOrReadOnly, ADictionaryEditThatCannotBeWrittenSaysWhyAndKeepsTheFile) {
  struct Case {
    const char* Name;
    long Limit;
    bool Unprivileged;
  } cases[] = {{"a full disk", 64, false}, {"a read-only folder", -1, true}};
  for (const auto& c : cases) {
    TempDir dir;
    fs::permissions(dir.Path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const std::string file = WriteLexicon(dir, "w.lex", {"ab", "bad", "cab"});
    const std::string before = ReadFile(file);
    EXPECT_EQ(InChild(
                  [&] {
                    TlvLexicon lexicon;
                    lexicon.SetLexFileName(file);
                    lexicon.LoadWordList();
                    return !lexicon.AddWord("dab") && !lexicon.LastEditError.empty();
                  },
                  c.Limit, c.Unprivileged),
              0)
        << c.Name;
    EXPECT_EQ(ReadFile(file), before) << c.Name;
  }
}

TEST(FullOrReadOnly, SettingsThatCannotBeWrittenAreToldAndKeepTheFile) {
  struct Case {
    const char* Name;
    long Limit;
    bool Unprivileged;
  } cases[] = {{"a full disk", 16, false}, {"a read-only folder", -1, true}};
  for (const auto& c : cases) {
    TempDir dir;
    TlvSettingsLocation where;
    where.UserFolder = dir.Path / "config";
    where.MachineFolder = dir.Path / "machine";
    {
      TlvRegistry reg(where);
      ASSERT_TRUE(reg.OpenKey(settings::RootKey, true));
      reg.WriteString(settings::TileFont, "A font with a long enough name to pass the limit");
    }
    for (fs::path p = where.UserFolder / "Quillmere Software";; p = p.parent_path()) {
      fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
      if (p == dir.Path) break;
    }
    const fs::path file = where.UserFolder / "Quillmere Software" / "Glyphora3D.conf";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const std::string before = ReadFile(file.string());
    EXPECT_EQ(InChild(
                  [&] {
                    bool told = false;
                    where.Notices->Sink = [&](const std::string& m) {
                      told = m.find("settings are not saved") != std::string::npos;
                    };
                    TlvRegistry reg(where);
                    reg.OpenKey(settings::RootKey, false);
                    reg.WriteBool(settings::IntroOpenNotebook, false);
                    return reg.LastWriteFailed && told;
                  },
                  c.Limit, c.Unprivileged),
              0)
        << c.Name;
    EXPECT_EQ(ReadFile(file.string()), before) << c.Name;
  }
}

}  // namespace
}  // namespace glyphora::test
