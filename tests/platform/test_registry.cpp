#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Root = fs::temp_directory_path() /
           ("glyphora-reg-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Root);
    Where.UserFolder = Root / "user";
    Where.MachineFolder = Root / "machine";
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
};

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
  EXPECT_EQ(ReadAll(UserFile()),
            "[Glyphora3D]\n"
            "Install language = int:3\n"
            "Support keyboard = bool:1\n"
            "Lexicon = str:English\n"
            "\n"
            "[Player1]\n"
            "Name = str:Ann\\nLine two \\\\ end\n");
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey("Software\\Quillmere Software\\Glyphora3D\\player1", false));
  EXPECT_EQ(reg.ReadString("NAME", ""), "Ann\nLine two \\ end");
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  EXPECT_EQ(reg.ReadInteger("Install language", 1), 3);
  EXPECT_TRUE(reg.ReadBool("Support keyboard", false));
  // Booleans and integers are both numbers and read each other.
  EXPECT_EQ(reg.ReadInteger("Support keyboard", 7), 1);
  EXPECT_TRUE(reg.ReadBool("Install language", false));
}

TEST_F(RegistryTest, WrongTypeNamesFileKeyAndValue) {
  WriteAll(UserFile(), "[Glyphora3D]\nMax fps = str:fast\nShow watch = bool:0\n");
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::RootKey, false));
  try {
    reg.ReadInteger(settings::MaxFps, 30);
    FAIL() << "a string read as an integer must raise";
  } catch (const ElvRegistryError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find(UserFile().string()), std::string::npos) << m;
    EXPECT_NE(m.find("Max fps"), std::string::npos) << m;
    EXPECT_NE(m.find("fast"), std::string::npos) << m;
    EXPECT_NE(m.find("Glyphora3D"), std::string::npos) << m;
  }
  EXPECT_THROW(reg.ReadString(settings::ShowWatch, ""), ElvRegistryError);
}

TEST_F(RegistryTest, MalformedLinesNameFileAndLine) {
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {"[Glyphora3D]\nMax fps = int:3x\n", ":2:"},
      {"[Glyphora3D]\n\nShow watch = bool:2\n", ":3:"},
      {"Max fps = int:3\n", ":1:"},
      {"[Glyphora3D]\nMax fps = float:3\n", "float"},
      {"[Glyphora3D]\nMax fps 30\n", ":2:"},
      {"[Glyphora3D]\nMax fps = int:99999999999\n", "99999999999"},
  };
  for (const auto& c : cases) {
    WriteAll(UserFile(), c.text);
    TlvRegistry reg(Where);
    try {
      reg.OpenKey(settings::RootKey, false);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ElvRegistryError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find("Glyphora3D.conf"), std::string::npos) << m;
      EXPECT_NE(m.find(c.expect), std::string::npos) << m;
    }
  }
}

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

TEST_F(RegistryTest, ScreenSaverKeyHasItsOwnFile) {
  TlvRegistry reg(Where);
  ASSERT_TRUE(reg.OpenKey(settings::ScreenSaverKey, true));
  reg.WriteBool(settings::ScrShowBackground, false);
  EXPECT_TRUE(fs::exists(Where.UserFolder / "Quillmere Software" / "Quillmere Software.conf"));
  EXPECT_FALSE(fs::exists(UserFile()));
}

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

TEST_F(RegistryTest, PathsOutsideTheSchemeNeverOpen) {
  TlvRegistry reg(Where);
  EXPECT_FALSE(reg.OpenKey("Software\\Quillmere Software", true));
  EXPECT_FALSE(reg.OpenKey("Control Panel\\Desktop\\X", true));
  EXPECT_FALSE(reg.OpenKey("Software\\..\\Glyphora3D", true));
  EXPECT_FALSE(fs::exists(Where.UserFolder));
}

}  // namespace
}  // namespace glyphora
