// Adding and deleting words: file contents, header counts and crash safety.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <thread>

#include "lexicon/lvFileLock.h"
#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconFile.h"
#include "lexicon/lvLexiconTools.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

using test::ReadFile;

// Each test starts from a four-word dictionary on disk, loaded into Lex.
class LexiconEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    Path = test::WriteLexicon(Dir, "edit.lex", {"ab", "abc", "abd", "b"});
    Lex.SetLexFileName(Path);
  }
  // A dictionary built whole from the word list; after an edit the file must equal it byte for
  // byte.
  std::string Expected(const std::vector<std::string>& words) { return BuildLexiconImage("Test", "v1 (EN)", words); }
  test::TempDir Dir;
  std::string Path;
  TlvLexicon Lex;
};

TEST_F(LexiconEdit, AddingTheSmallestWordRecodesTheFormerFirst) {
  ASSERT_TRUE(Lex.AddWord("aa"));
  EXPECT_EQ(ReadFile(Path), Expected({"aa", "ab", "abc", "abd", "b"}));
  // The body starts after the header line ending in "(EN)\r\n", whose six characters the + 6
  // skips.
  const std::string body = ReadFile(Path).substr(ReadFile(Path).find("(EN)\r\n") + 6);
  // Adding "aa" changes the encoded bytes of "ab", which was first before.
  EXPECT_EQ(body.substr(0, 5), "\xE1\x01" "a\xE2\x02");
  EXPECT_EQ(Lex.WordCount(), 5);
  // A successful edit leaves neither the backup nor the temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("edit.bak")));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("edit.$$$")));
}

TEST_F(LexiconEdit, FirstLettersFollowEdits) {
  ASSERT_TRUE(Lex.AddWord("cd"));
  EXPECT_EQ(Lex.FirstLetters(), "abc");
  ASSERT_TRUE(Lex.DeleteWord("b"));
  EXPECT_EQ(Lex.FirstLetters(), "ac");
  EXPECT_TRUE(LexiconHasWord(Lex, "cd"));
  EXPECT_FALSE(LexiconHasWord(Lex, "b"));
}

TEST_F(LexiconEdit, AddThenDeleteGivesTheIdenticalFile) {
  const std::string before = ReadFile(Path);
  // Each added word, once deleted, must restore the starting file byte for byte.
  for (const char* w : {"aa", "abcd", "ac", "zz", "b"}) {
    const bool added = Lex.AddWord(w);
    if (!added) continue;  // "b" exists already
    ASSERT_TRUE(Lex.DeleteWord(w)) << w;
    EXPECT_EQ(ReadFile(Path), before) << w;
  }
}

TEST_F(LexiconEdit, RefusedEditsKeepExactHeaders) {
  EXPECT_FALSE(Lex.AddWord("abc"));      // present
  EXPECT_FALSE(Lex.DeleteWord("zz"));    // absent
  EXPECT_FALSE(Lex.AddWord("Ab"));       // outside the character set
  EXPECT_FALSE(Lex.AddWord(""));
  // Refused calls leave the file as written, header counts included.
  EXPECT_EQ(ReadFile(Path), Expected({"ab", "abc", "abd", "b"}));
  EXPECT_EQ(Lex.WordCount(), 4);
}

TEST_F(LexiconEdit, ADictionaryLeftUnderItsBackupNameIsRestoredOnLoad) {
  // Loading the path when only the .bak copy exists must bring the dictionary back under its own
  // name.
  std::filesystem::rename(Path, Dir.File("edit.bak"));
  TlvLexicon lex;
  lex.SetLexFileName(Path);
  EXPECT_EQ(lex.WordCount(), 4);
  EXPECT_TRUE(std::filesystem::exists(Path));
}

TEST_F(LexiconEdit, AReadOnlyFolderLosesNothing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string before = ReadFile(Path);
  ::chmod(Dir.Path.c_str(), 0555);
  EXPECT_FALSE(Lex.AddWord("zz"));
  EXPECT_FALSE(Lex.LastEditError.empty());
  ::chmod(Dir.Path.c_str(), 0755);
  EXPECT_EQ(ReadFile(Path), before);
  EXPECT_EQ(Lex.WordCount(), 4);
}

TEST_F(LexiconEdit, AStaleTemporaryFileIsReplaced) {
  // A leftover .$$$ file does not block the edit and is gone afterwards.
  test::WriteFile(Dir.File("edit.$$$"), "junk");
  ASSERT_TRUE(Lex.AddWord("zz"));
  EXPECT_EQ(ReadFile(Path), Expected({"ab", "abc", "abd", "b", "zz"}));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("edit.$$$")));
}

TEST_F(LexiconEdit, EditsThroughSeveralLexiconsOfOneFileKeepEveryWord) {
  // Four lexicons loaded before any edit, each adding five words at the same time as
  // the others: every edit must start from the file as the one before left it.
  constexpr int kEditors = 4, kWords = 5;
  std::vector<std::unique_ptr<TlvLexicon>> editors;
  for (int i = 0; i < kEditors; ++i) {
    editors.push_back(std::make_unique<TlvLexicon>());
    editors.back()->SetLexFileName(Path);
  }
  std::set<std::string> expected = {"ab", "abc", "abd", "b"};
  std::vector<std::future<int>> added;
  for (int i = 0; i < kEditors; ++i) {
    std::vector<std::string> words;
    // Editor i adds two-letter words starting with 'c' + i, so editor 1 adds "da" to "de"; no two
    // editors add the same word, and all twenty must end up in the file.
    for (int k = 0; k < kWords; ++k) words.push_back(std::string{static_cast<char>('c' + i), static_cast<char>('a' + k)});
    expected.insert(words.begin(), words.end());
    // Each thread uses its own lexicon by reference and a copy of its words, and counts how many
    // AddWord calls succeed.
    added.push_back(std::async(std::launch::async, [&lex = *editors[i], words] {
      int n = 0;
      for (const std::string& w : words) n += lex.AddWord(w);
      return n;
    }));
  }
  for (auto& a : added) EXPECT_EQ(a.get(), kWords);
  // An edit that started from a stale copy of the file would have dropped words the others added.
  EXPECT_EQ(ReadFile(Path), Expected({expected.begin(), expected.end()}));
  for (auto& lex : editors) EXPECT_TRUE(lex->LastEditError.empty()) << lex->LastEditError;
}

TEST_F(LexiconEdit, AnEditWaitsForTheLockOnTheFile) {
  // Holds the dictionary's lock file, named after it with ".lock" added.
  auto lock = std::make_unique<TlvFileLock>(LockFileName(Path));
  EXPECT_EQ(LockFileName(Path), Dir.File("edit.lex.lock"));
  auto edit = std::async(std::launch::async, [this] { return Lex.AddWord("zz"); });
  // After 200 ms the edit must still be waiting and the file unchanged.
  EXPECT_EQ(edit.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  EXPECT_EQ(ReadFile(Path), Expected({"ab", "abc", "abd", "b"}));
  // Releasing the lock lets the waiting edit finish.
  lock.reset();
  EXPECT_TRUE(edit.get());
  EXPECT_EQ(ReadFile(Path), Expected({"ab", "abc", "abd", "b", "zz"}));
}

TEST_F(LexiconEdit, TheEditedFileKeepsItsPermissions) {
  // 0400 included, the mode after each edit must match the one before, and deleting "zz" sets the
  // words back for the next mode.
  for (mode_t mode : {0600, 0664, 0400}) {
    ::chmod(Path.c_str(), mode);
    ASSERT_TRUE(Lex.AddWord("zz")) << std::oct << mode;
    struct stat st {};
    ASSERT_EQ(::stat(Path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    ASSERT_TRUE(Lex.DeleteWord("zz"));
  }
}

TEST_F(LexiconEdit, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  // Something in the way of the temporary file, the backup or the lock.
  const std::string before = ReadFile(Path);
  for (const char* obstacle : {"edit.$$$", "edit.bak", "edit.lex.lock"}) {
    std::filesystem::remove(Dir.File(obstacle));  // the lock file of the edits before
    // A non-empty directory under each name stands in the way of that file, and the keep file
    // shows the edit did not remove it.
    std::filesystem::create_directory(Dir.File(obstacle));
    test::WriteFile(Dir.File(obstacle) + "/keep", "x");
    EXPECT_FALSE(Lex.AddWord("zz")) << obstacle;
    EXPECT_NE(Lex.LastEditError.find(Dir.File(obstacle)), std::string::npos) << obstacle << ": " << Lex.LastEditError;
    EXPECT_NE(Lex.LastEditError.find("directory"), std::string::npos) << obstacle << ": " << Lex.LastEditError;
    // Deleting fails as well and sets an error.
    EXPECT_FALSE(Lex.DeleteWord("ab")) << obstacle;
    EXPECT_FALSE(Lex.LastEditError.empty()) << obstacle;
    EXPECT_EQ(ReadFile(Path), before) << obstacle;
    EXPECT_EQ(Lex.WordCount(), 4) << obstacle;
    EXPECT_TRUE(std::filesystem::exists(Dir.File(obstacle) + "/keep")) << obstacle;
    std::filesystem::remove_all(Dir.File(obstacle));
  }
  // With every obstacle gone, the edit succeeds and clears the last error.
  EXPECT_TRUE(Lex.AddWord("zz"));
  EXPECT_TRUE(Lex.LastEditError.empty());
  EXPECT_FALSE(Lex.AddWord("zz"));  // present: refused, but nothing failed
  EXPECT_TRUE(Lex.LastEditError.empty());
}

}  // namespace
}  // namespace glyphora
