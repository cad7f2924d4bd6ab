/*
 * Exercises TlvRegistry, which maps registry-style key paths onto user and machine .conf files
 * holding [Section] headers and typed "name = type:value" lines. Each test points a
 * TlvSettingsLocation at its own temporary folders and collects user notices through
 * Notices->Sink. The tests cover defaults, typed writes and escapes, clamping with one notice per
 * problem, keeping bad lines, comments and order on rewrite, symlinks and file modes, writes that
 * fail without throwing, a read-only machine root, and refused paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

class RegistryTest : public ::testing::Test {
 protected:
  // Adding the process id and the test name gives each test its own folder; remove_all clears
  // anything left over.
  void SetUp() override {
    Root = fs::temp_directory_path() /
           ("glyphora-reg-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Root);
    Where.UserFolder = Root / "user";
    Where.MachineFolder = Root / "machine";
    Where.Notices->Sink = [this](const std::string& m) { Told.push_back(m); };
  }
  void TearDown() override { fs::remove_all(Root); }

  fs::path UserFile() const { return Where.UserFolder / "Quillmere Software" / "Glyphora3D.conf"; }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void WriteAll(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  fs::path Root;
  TlvSettingsLocation Where;
  std::vector<std::string> Told;  // what the settings told the user
};

// With no file, OpenKey without create fails and reads return their defaults. A write with no key
// open does nothing and creates no file.
TEST_F(RegistryTest, EmptyRegistryGivesDefaultsAndCreatesNothing) {
  TlvRegistry reg(Where);
  EXPECT_FALSE(reg.OpenKey(settings::RootKey, false));
  EXPECT_FALSE(reg.KeyOpen());
  EXPECT_EQ(reg.ReadInteger(settings::MaxFps, 30), 30);
  EXPECT_TRUE(reg.ReadBool(settings::IntroOpenNotebook, true));
  EXPECT_EQ(reg.ReadString(settings::TileFont, "Arial"), "Arial");
  reg.WriteInteger(settings::MaxFps, 50);  // no key open: silently skipped
  EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(RegistryTest, WrittenValuesKeepTheirTypesInTheDocumentedFormat) {
  {
    TlvRegistry reg(Where);
    ASSERT_TRUE(reg.OpenKey(settings::RootKey, true));
    reg.WriteInteger("Install language", 3);
    reg.WriteBool("Support keyboard", true);
    reg.WriteString("Lexicon", "English");
    ASSERT_TRUE(reg.OpenKey(std::string(settings::PlayerKeyPrefix) + "1", true));
    reg.WriteString("Name", "Ann\nLine two \\ end");
  }
  // Sections are separated by a blank line, and a newline and a backslash in a string are written
  // as \n and \\.
  EXPECT_EQ(ReadAll(UserFile()),
            "[Glyphora3D]\n"
            "Install language = int:3\n"
            "Support keyboard = bool:1\n"
            "Lexicon = str:English\n"
            "\n"
            "[Player1]\n"
            "Name = str:Ann\\nLine two \\\\ end\n");
  TlvRegistry reg(Where);
  // Key paths and value names are matched without regard to case ("player1", "NAME").
  ASSERT_TRUE(reg.OpenKey("Software\\Quillmere Software\\Glyphora3D\\player1", false));
  EXPECT_EQ(reg.ReadString("NAME", ""), "Ann\nLine two \\ end");
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  EXPECT_EQ(reg.ReadInteger("Install language", 1), 3);
  EXPECT_TRUE(reg.ReadBool("Support keyboard", false));
  // Booleans and integers are both numbers and read each other.
  EXPECT_EQ(reg.ReadInteger("Support keyboard", 7), 1);
  EXPECT_TRUE(reg.ReadBool("Install language", false));
}

// A string read where an integer is expected gives the default and is told once, even when read
// twice. A different bad value read later is told again.
TEST_F(RegistryTest, WrongTypeGivesTheDefaultAndNamesFileKeyAndValueOnce) {
  WriteAll(UserFile(), "[Glyphora3D]\nMax fps = str:fast\nShow watch = bool:0\n");
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  EXPECT_EQ(reg.ReadInteger(settings::MaxFps, 30), 30);
  EXPECT_EQ(reg.ReadInteger(settings::MaxFps, 30), 30);
  ASSERT_EQ(Told.size(), 1u);
  const std::string& m = Told[0];
  EXPECT_NE(m.find(UserFile().string()), std::string::npos) << m;
  EXPECT_NE(m.find("Max fps"), std::string::npos) << m;
  EXPECT_NE(m.find("fast"), std::string::npos) << m;
  EXPECT_NE(m.find("Glyphora3D"), std::string::npos) << m;
  EXPECT_EQ(reg.ReadString(settings::ShowWatch, "x"), "x");
  EXPECT_EQ(Told.size(), 2u);
}

// With 0..15 as the range, 99 gives 15 and -4 gives 0, each with a notice naming the range. 15 is
// in range and silent. A string gives the default 10 with a notice. A missing value is silent.
TEST_F(RegistryTest, ARangedIntegerOutsideItsRangeGivesTheNearestEndAndIsTold) {
  WriteAll(UserFile(), "[Video Audio]\nGamma red = int:99\nGamma green = int:-4\nGamma blue = int:15\n"
                       "Music volume = str:loud\n");
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::VideoAudioKey, false));
  struct Case {
    const char* name;
    int expect;
    const char* told;  // nullptr: nothing told
  } cases[] = {
      {settings::GammaRed, 15, "int:99, outside 0..15; 15 is used"},
      {settings::GammaGreen, 0, "int:-4, outside 0..15; 0 is used"},
      {settings::GammaBlue, 15, nullptr},
      {settings::MusicVolume, 10, "str:loud, expected int"},
      {"Not stored", 10, nullptr},
  };
  for (const Case& c : cases) {
    Told.clear();
    EXPECT_EQ(reg.ReadInteger(c.name, 10, 0, 15), c.expect) << c.name;
    if (!c.told) {
      EXPECT_TRUE(Told.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(Told.size(), 1u) << c.name;
    EXPECT_NE(Told[0].find(UserFile().string()), std::string::npos) << Told[0];
    EXPECT_NE(Told[0].find(c.name), std::string::npos) << Told[0];
    EXPECT_NE(Told[0].find(c.told), std::string::npos) << Told[0];
  }
}

// Each file has one line the parser rejects. The notice names the file and either ":N:" (the
// 1-based line, counting blank lines) or the bad token. A value before any section also counts.
// The bad line survives a later write.
TEST_F(RegistryTest, UnreadableLinesAreToldIgnoredAndKeptOnRewrite) {
  struct Case {
    const char* text;
    const char* expect;
    const char* bad;  // the line that stays in the file
  } cases[] = {
      {"[Glyphora3D]\nMax fps = int:3x\n", ":2:", "Max fps = int:3x\n"},
      {"[Glyphora3D]\n\nMax fps = bool:2\n", ":3:", "Max fps = bool:2\n"},
      {"Max fps = int:3\n[Glyphora3D]\n", ":1:", "Max fps = int:3\n"},
      {"[Glyphora3D]\nMax fps = float:3\n", "float", "Max fps = float:3\n"},
      {"[Glyphora3D]\nMax fps 30\n", ":2:", "Max fps 30\n"},
      {"[Glyphora3D]\nMax fps = int:99999999999\n", "99999999999", "Max fps = int:99999999999\n"},
  };
  for (const auto& c : cases) {
    Told.clear();
    Where.Notices->Reported.clear();
    WriteAll(UserFile(), c.text);
    TlvRegistry reg(Where);
    ASSERT_TRUE(reg.OpenKey(settings::RootKey, false)) << c.text;
    EXPECT_EQ(reg.ReadInteger(settings::MaxFps, 30), 30) << c.text;
    ASSERT_EQ(Told.size(), 1u) << c.text;
    EXPECT_NE(Told[0].find("Glyphora3D.conf"), std::string::npos) << Told[0];
    EXPECT_NE(Told[0].find(c.expect), std::string::npos) << Told[0];
    reg.WriteBool(settings::ShowWatch, false);
    const std::string after = ReadAll(UserFile());
    EXPECT_NE(after.find(c.bad), std::string::npos) << after;
    EXPECT_NE(after.find("Show watch = bool:0"), std::string::npos) << after;
  }
}

// A rewrite changes the existing line in place and adds the new value at the end of its section,
// before the blank line, without any notice.
TEST_F(RegistryTest, ARewriteKeepsCommentsBlankLinesAndTheOrder) {
  const std::string text =
      "# written by hand\n"
      "; another comment\n"
      "\n"
      "[Glyphora3D]\n"
      "# the frame cap\n"
      "Max fps = int:25\n"
      "Show watch = bool:1\n"
      "\n"
      "# seats\n"
      "[Player1]\n"
      "Name = str:Ann\n";
  WriteAll(UserFile(), text);
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, true));
  reg.WriteBool(settings::ShowWatch, false);
  reg.WriteBool(settings::IntroOpenNotebook, false);
  EXPECT_EQ(ReadAll(UserFile()),
            "# written by hand\n"
            "; another comment\n"
            "\n"
            "[Glyphora3D]\n"
            "# the frame cap\n"
            "Max fps = int:25\n"
            "Show watch = bool:0\n"
            "Intro open notebook = bool:0\n"
            "\n"
            "# seats\n"
            "[Player1]\n"
            "Name = str:Ann\n");
  EXPECT_TRUE(Told.empty());
}

// A leading byte order mark and CRLF line endings are read without any notice.
TEST_F(RegistryTest, AByteOrderMarkIsSkipped) {
  WriteAll(UserFile(), "\xEF\xBB\xBF[Glyphora3D]\r\nMax fps = int:25\r\n");
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  EXPECT_EQ(reg.ReadInteger(settings::MaxFps, 30), 25);
  EXPECT_TRUE(Told.empty()) << Told[0];
}

// The write goes to the symlink's target, the link itself stays, and the target keeps mode 0600.
TEST_F(RegistryTest, ASymlinkedFileUpdatesItsTargetAndTheModeIsKept) {
  const fs::path real = Root / "dotfiles" / "glyphora.conf";
  WriteAll(real, "[Glyphora3D]\nMax fps = int:25\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);  // 0600
  fs::create_directories(UserFile().parent_path());
  fs::create_symlink(real, UserFile());
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  reg.WriteBool(settings::ShowWatch, false);
  EXPECT_TRUE(fs::is_symlink(UserFile()));
  EXPECT_NE(ReadAll(real).find("Show watch = bool:0"), std::string::npos);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A plain file in place of the settings folder makes OpenKey with create fail, with one notice. A
// folder in place of the file gives a notice saying "is a directory", and reads still return
// defaults.
TEST_F(RegistryTest, WritesThatCannotHappenAreToldOnceAndNeverThrow) {
  // The settings folder's place is taken by a regular file.
  fs::create_directories(Root);
  std::ofstream(Root / "user") << "not a folder";
  TlvRegistry reg(Where);
  EXPECT_FALSE(reg.OpenKey(settings::RootKey, true));
  EXPECT_EQ(Told.size(), 1u);
  // A folder where the file should be.
  Where.UserFolder = Root / "user2";
  fs::create_directories(UserFile());
  TlvRegistry other(Where);
  EXPECT_FALSE(other.OpenKey(settings::RootKey, true));
  EXPECT_EQ(other.ReadInteger(settings::MaxFps, 30), 30);
  ASSERT_EQ(Told.size(), 2u);
  EXPECT_NE(Told[1].find("is a directory"), std::string::npos) << Told[1];
}

// The file gains a bad line after the open. The write still succeeds: it puts the new value after
// Max fps and keeps the bad line after it.
TEST_F(RegistryTest, AFileThatChangedUnderTheWriterIsStillWritten) {
  WriteAll(UserFile(), "[Glyphora3D]\nMax fps = int:25\n");
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  WriteAll(UserFile(), "[Glyphora3D]\nMax fps = int:25\nbroken line\n");
  reg.WriteBool(settings::IntroOpenNotebook, false);
  EXPECT_FALSE(reg.LastWriteFailed);
  EXPECT_EQ(ReadAll(UserFile()), "[Glyphora3D]\nMax fps = int:25\nIntro open notebook = bool:0\nbroken line\n");
}

// A file its user may not read is never written over: the game runs on defaults and
// says so once. Root reads everything, so the check runs as an unprivileged user.
TEST_F(RegistryTest, AFileThatCannotBeReadIsNeverWritten) {
  const std::string text = "[Glyphora3D]\nMax fps = int:25\nShow watch = bool:0\n";
  WriteAll(UserFile(), text);
  // Opens up the folders on the way to the file so that the child, under another user id, can
  // reach it; the file itself has no permissions.
  fs::permissions(Root, fs::perms::all);
  for (const fs::path& p : {Root / "user", UserFile().parent_path()}) fs::permissions(p, fs::perms::all);
  fs::permissions(UserFile(), fs::perms::none);
  // The child exits 10 if it cannot change ids, 11 if an expectation fails, and 0 otherwise.
  // Across both of its registries it expects exactly one "Permission denied" notice, no open key
  // and the default fps.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    std::vector<std::string> told;
    Where.Notices->Sink = [&](const std::string& m) { told.push_back(m); };
    TlvRegistry reg(Where);
    const bool opened = reg.OpenKey(settings::RootKey, true);
    const int fps = reg.ReadInteger(settings::MaxFps, 30);
    reg.WriteBool(settings::IntroOpenNotebook, false);
    TlvRegistry again(Where);
    again.OpenKey(settings::RootKey, false);
    const bool said = told.size() == 1 && told[0].find("Permission denied") != std::string::npos;
    ::_exit(!opened && fps == 30 && said ? 0 : 11);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  fs::permissions(UserFile(), fs::perms::owner_read | fs::perms::owner_write);
  // The parent restores read access and finds the text unchanged.
  EXPECT_EQ(ReadAll(UserFile()), text);
  EXPECT_EQ(fs::status(UserFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Opening a missing subkey without create fails, so the write is dropped. Opening with create
// writes the section to the file at once, and the dropped value reads as its default 10.
TEST_F(RegistryTest, OpenWithoutCreateLeavesMissingSubkeyClosed) {
  // Volume settings changed before the "Video Audio" key exists are not stored.
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, true));
  EXPECT_FALSE(reg.OpenKey(settings::VideoAudioKey, false));
  reg.WriteInteger(settings::MusicVolume, 5);
  ASSERT_TRUE(reg.OpenKey(settings::VideoAudioKey, true));  // creates the section at once
  EXPECT_NE(ReadAll(UserFile()).find("[Video Audio]"), std::string::npos);
  EXPECT_EQ(reg.ReadInteger(settings::MusicVolume, 10), 10);
}

// The machine root reads its own file but ignores writes and cannot create a section. The user
// root does not see the machine file.
TEST_F(RegistryTest, MachineRootIsReadOnlyAndSeparate) {
  WriteAll(Where.MachineFolder / "Quillmere Software" / "Glyphora3D.conf",
           "[Glyphora3D]\nInstall language = int:2\nLexicon = str:Fallback\n");
  TlvRegistry machine(Where, TlvRegistryRoot::LocalMachine);
  ASSERT_TRUE(machine.OpenKey(settings::RootKey, true));
  EXPECT_EQ(machine.ReadInteger(settings::InstallLanguage, 1), 2);
  machine.WriteInteger(settings::InstallLanguage, 9);
  EXPECT_EQ(machine.ReadInteger(settings::InstallLanguage, 1), 2);
  EXPECT_FALSE(machine.OpenKey(settings::VideoAudioKey, true));
  TlvRegistry user(Where);
  EXPECT_FALSE(user.OpenKey(settings::RootKey, false));
}

// The screen saver key is written to a separate file, and no game settings file is made.
TEST_F(RegistryTest, ScreenSaverKeyHasItsOwnFile) {
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::ScreenSaverKey, true));
  reg.WriteBool(settings::ScrShowBackground, false);
  EXPECT_TRUE(fs::exists(Where.UserFolder / "Quillmere Software" / "Quillmere Software.conf"));
  EXPECT_FALSE(fs::exists(UserFile()));
}

// Two writers interleave their writes to one file, and each value survives. The folder holds
// exactly one file afterwards.
TEST_F(RegistryTest, TwoWritersOnOneFileKeepBothValuesAndLeaveNoTemporaries) {
  TlvRegistry a(Where), b(Where);
  ASSERT_TRUE(a.OpenKey(settings::RootKey, true));
  ASSERT_TRUE(b.OpenKey(settings::VideoAudioKey, true));
  a.WriteBool(settings::IntroOpenNotebook, false);
  b.WriteInteger(settings::VideoWidth, 1024);
  a.WriteBool(settings::ShowIntro, true);
  TlvRegistry check(Where);
  ASSERT_TRUE(check.OpenKey(settings::VideoAudioKey, false));
  EXPECT_EQ(check.ReadInteger(settings::VideoWidth, 0), 1024);
  ASSERT_TRUE(check.OpenKey(settings::RootKey, false));
  EXPECT_FALSE(check.ReadBool(settings::IntroOpenNotebook, true));
  int files = 0;
  for (const auto& e : fs::directory_iterator(UserFile().parent_path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// A path that is too short, one under a foreign root, and one with a ".." part are all refused,
// and no folder is created.
TEST_F(RegistryTest, PathsOutsideTheSchemeNeverOpen) {
  TlvRegistry reg(Where);
  EXPECT_FALSE(reg.OpenKey("Software\\Quillmere Software", true));
  EXPECT_FALSE(reg.OpenKey("Control Panel\\Desktop\\X", true));
  EXPECT_FALSE(reg.OpenKey("Software\\..\\Glyphora3D", true));
  EXPECT_FALSE(fs::exists(Where.UserFolder));
}

}  // namespace
}  // namespace glyphora
