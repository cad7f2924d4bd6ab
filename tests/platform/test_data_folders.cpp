// Where the game reads and writes its files: beside the program when it may write there,
// else in the person's own data folder, read first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/lvDataFolders.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

// Each test builds a fresh tree, named with the process id, holding a program folder (with
// Lexicons) and an own folder. Folders pairs them with the program folder first.
class DataFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    Root = fs::temp_directory_path() / ("glyphora-folders-" + std::to_string(::getpid()));
    fs::create_directories(Root / "program" / "Lexicons");
    fs::create_directories(Root / "own");
    Folders = {Root / "program", Root / "own"};
  }
  // One test removes the write bits from the program folder, so the owner's permissions are
  // restored first to let remove_all get through. The error_code overloads keep teardown from
  // throwing.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(Root / "program", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Root, ec);
  }
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    // Reads the whole file; a missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path Root;
  TlvDataFolders Folders;
};

// Read prefers the person's copy once it exists, and Write always points into the own folder. Both
// lists the own folder before the program folder. When both folders are the same, Separate is
// false and Both gives one path.
TEST_F(DataFolders, APersonsCopyIsReadFirstAndWritesGoToTheirFolder) {
  Write(Root / "program" / "Default.brd", "shipped");
  EXPECT_EQ(Folders.Read("Default.brd"), Root / "program" / "Default.brd");
  Write(Root / "own" / "Default.brd", "mine");
  EXPECT_EQ(Folders.Read("Default.brd"), Root / "own" / "Default.brd");
  EXPECT_EQ(Folders.Write("Saved Games/Game1.sav"), Root / "own" / "Saved Games" / "Game1.sav");
  EXPECT_EQ(Folders.Both("Music"), (std::vector<fs::path>{Root / "own" / "Music", Root / "program" / "Music"}));

  const TlvDataFolders same{Root / "program", Root / "program"};
  EXPECT_FALSE(same.Separate());
  EXPECT_EQ(same.Both("Music"), (std::vector<fs::path>{Root / "program" / "Music"}));
  EXPECT_EQ(same.Read("Default.brd"), Root / "program" / "Default.brd");
}

TEST_F(DataFolders, AShippedDictionaryIsCopiedOnceAndTheShippedOneStays) {
  const fs::path shipped = Root / "program" / "Lexicons" / "EN.lex";
  Write(shipped, "words");
  // The shipped file is made read-only; the copy is still expected to be writable by its owner.
  fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string error;
  const fs::path own = MakeOwnCopy(Folders, shipped, fs::path("Lexicons") / "EN.lex", error);
  ASSERT_EQ(own, Root / "own" / "Lexicons" / "EN.lex") << error;
  EXPECT_EQ(Read(own), "words");
  EXPECT_TRUE((fs::status(own).permissions() & fs::perms::owner_write) != fs::perms::none) << "the copy can be edited";
  // No file with a ".copy" suffix is left beside the copy.
  EXPECT_FALSE(fs::exists(own.string() + ".copy"));
  // The copy is already the person's: it is used as it is.
  Write(own, "more words");
  EXPECT_EQ(MakeOwnCopy(Folders, own, fs::path("Lexicons") / "EN.lex", error), own);
  EXPECT_EQ(Read(own), "more words");
  EXPECT_EQ(Read(shipped), "words");
}

// A plain file stands where the own folder should be. MakeOwnCopy then returns an empty path and
// puts "cannot copy" in the error.
TEST_F(DataFolders, ACopyThatCannotBeMadeSaysWhy) {
  const fs::path shipped = Root / "program" / "Lexicons" / "EN.lex";
  Write(shipped, "words");
  Write(Root / "blocked", "a file where the folder should be");
  const TlvDataFolders blocked{Root / "program", Root / "blocked"};
  std::string error;
  EXPECT_TRUE(MakeOwnCopy(blocked, shipped, fs::path("Lexicons") / "EN.lex", error).empty());
  EXPECT_NE(error.find("cannot copy"), std::string::npos) << error;
}

// An absolute XDG_DATA_HOME gives the data folder, and a writable program folder is used for both
// roles. Once its write bits are removed (skipped as root), writes go to the data home. A relative
// XDG_DATA_HOME falls back to HOME/.local/share.
TEST_F(DataFolders, AFolderThatCannotBeWrittenSendsWritesToTheDataHome) {
  ::setenv("XDG_DATA_HOME", (Root / "data").c_str(), 1);
  EXPECT_EQ(UserDataFolder(), Root / "data" / "Glyphora3D");
  EXPECT_FALSE(FindDataFolders(Root / "program").Separate());
  if (::geteuid() != 0) {  // root may write anywhere
    fs::permissions(Root / "program", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(FindDataFolders(Root / "program").User, Root / "data" / "Glyphora3D");
  }
  ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  ::setenv("HOME", Root.c_str(), 1);
  EXPECT_EQ(UserDataFolder(), Root / ".local" / "share" / "Glyphora3D");
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace glyphora
