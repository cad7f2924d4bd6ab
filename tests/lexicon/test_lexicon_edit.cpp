// Adding and deleting words: file contents, header counts and crash safety.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconFile.h"
#include "lexicon/lvLexiconTools.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

using test::ReadFile;

class LexiconEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    Path = test::WriteLexicon(Dir, "edit.lex", {"ab", "abc", "abd", "b"});
    Lex.SetLexFileName(Path);
  }
  std::string Expected(const std::vector<std::string>& words) { return BuildLexiconImage("Test", "v1 (EN)", words); }
  test::TempDir Dir;
  std::string Path;
  TlvLexicon Lex;
};

TEST_F(LexiconEdit, AddingTheSmallestWordRecodesTheFormerFirst) {
  ASSERT_TRUE(Lex.AddWord("aa"));
  EXPECT_EQ(ReadFile(Path), Expected({"aa", "ab", "abc", "abd", "b"}));
  const std::string body = ReadFile(Path).substr(ReadFile(Path).find("(EN)\r\n") + 6);
  EXPECT_EQ(body.substr(0, 5), "\xE1\x01" "a\xE2\x02");
  EXPECT_EQ(Lex.WordCount(), 5);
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
  EXPECT_EQ(ReadFile(Path), Expected({"ab", "abc", "abd", "b"}));
  EXPECT_EQ(Lex.WordCount(), 4);
}

TEST_F(LexiconEdit, ADictionaryLeftUnderItsBackupNameIsRestoredOnLoad) {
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
  ::chmod(Dir.Path.c_str(), 0755);
  EXPECT_EQ(ReadFile(Path), before);
  EXPECT_EQ(Lex.WordCount(), 4);
}

TEST_F(LexiconEdit, AStaleTemporaryFileIsReplaced) {
  test::WriteFile(Dir.File("edit.$$$"), "junk");
  ASSERT_TRUE(Lex.AddWord("zz"));
  EXPECT_EQ(ReadFile(Path), Expected({"ab", "abc", "abd", "b", "zz"}));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("edit.$$$")));
}

}  // namespace
}  // namespace glyphora
