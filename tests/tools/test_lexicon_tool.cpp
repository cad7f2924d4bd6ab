// The glyphora-lexicon subcommands: build, list, stats, exists, add, delete, check,
// their exit codes and the round trips between them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lexicon/lvLexiconCommands.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

// Reads a whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Binary mode keeps the CR LF line ends that the .lex format needs byte for byte.
void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// The words ab, abc, abd and ba as the .lex format stores them.
const std::string kAbFile =
    std::string("WordCount:00000004 Size:00000014\r\nTest\r\nv1 (EN) test\r\n") +
    "\xE1\x01" "b" "\xE3\x03" "\xE4\x03" "\xE2\x01" "a" "\xFF\x01" "QVZ2006";

// Each test gets its own folder under the temp directory, named after the test, with Lex as the
// dictionary path inside it. Out and Err catch what an in-process command prints.
class LexiconToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("glyphora-tool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removed first so leftovers from an aborted run cannot change the results.
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    Lex = (Dir / "ab.lex").string();
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs a subcommand in process with emptied streams, so each check sees only the output of that
  // call.
  int Run(int (*command)(const TlvArgList&, std::ostream&, std::ostream&), const TlvArgList& args) {
    Out.str("");
    Err.str("");
    return command(args, Out, Err);
  }
  int BuildAb() {
    // The list exercises each rule. ABC and BA are folded to lower case, and BA then duplicates
    // ba. "a" is too short, "don't" has a character with no tile, and the 16-letter word is over
    // 15. The CR before a line end is not part of a word. That leaves ab, abc, abd and ba: four
    // words.
    WriteFile(Dir / "words.txt", "ab\nABC\r\nabd\nba\nBA\na\ndon't\n\nabcdefghijklmnop\n");
    return Run(RunBuild, {"--edition", "EN", "--title", "Test", "--description", "v1 (EN) test",
                          (Dir / "words.txt").string(), Lex});
  }

  fs::path Dir;
  std::string Lex;
  std::ostringstream Out, Err;
};

// The built file must equal kAbFile byte for byte, and the report must give each count of kept and
// skipped lines.
TEST_F(LexiconToolTest, BuildWritesTheExactFileAndCountsWhatItSkipped) {
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  EXPECT_EQ(ReadFile(Lex), kAbFile);
  const std::string report = Out.str();
  EXPECT_NE(report.find("kept 4 words"), std::string::npos) << report;
  EXPECT_NE(report.find("skipped 1 with characters outside"), std::string::npos) << report;
  EXPECT_NE(report.find("skipped 1 shorter than 2"), std::string::npos) << report;
  EXPECT_NE(report.find("skipped 1 longer than 15"), std::string::npos) << report;
  EXPECT_NE(report.find("skipped 1 duplicates"), std::string::npos) << report;
}

TEST_F(LexiconToolTest, QueriesListCountAndLookUp) {
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  EXPECT_EQ(Run(RunList, {Lex}), kExitOk);
  // Listed words come in sorted order, one per line.
  EXPECT_EQ(Out.str(), "ab\nabc\nabd\nba\n");
  // --min and --max bound the length inclusively: 3 and 3 leave the two three-letter words.
  EXPECT_EQ(Run(RunList, {Lex, "--min", "3", "--max", "3"}), kExitOk);
  EXPECT_EQ(Out.str(), "abc\nabd\n");
  EXPECT_EQ(Run(RunList, {Lex, "--letter", "b"}), kExitOk);
  EXPECT_EQ(Out.str(), "ba\n");
  EXPECT_EQ(Run(RunList, {Lex, "--letter", "z"}), kExitOk);
  EXPECT_EQ(Out.str(), "");

  EXPECT_EQ(Run(RunExists, {Lex, "abc"}), kExitOk);
  EXPECT_EQ(Run(RunExists, {Lex, "ABD"}), kExitOk);  // folded like the word list
  // "a" is below the two-letter minimum, and "abcd" is not a stored word even though "abc" is.
  EXPECT_EQ(Run(RunExists, {Lex, "a"}), kExitNo);
  EXPECT_EQ(Run(RunExists, {Lex, "abcd"}), kExitNo);

  EXPECT_EQ(Run(RunStats, {Lex}), kExitOk);
  const std::string stats = Out.str();
  // "length N M" means M words of length N: two of 2 and two of 3. "letter" counts words by their
  // first letter: three start with a, one with b.
  for (const char* line : {"title Test\n", "description v1 (EN) test\n", "edition EN\n", "words 4\n",
                           "nodes 14\n", "length 2 2\n", "length 3 2\n", "letter a 3\n", "letter b 1\n"})
    EXPECT_NE(stats.find(line), std::string::npos) << line << " in\n" << stats;
  EXPECT_EQ(Run(RunCheck, {Lex}), kExitOk) << Err.str();
}

TEST_F(LexiconToolTest, AddThenDeleteGivesTheSameFileAndExitCodesSayWhetherItChanged) {
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  EXPECT_EQ(Run(RunAdd, {Lex, "aa"}), kExitOk);  // before every word: recodes "ab"
  // Adding a word that is already there changes nothing and exits kExitNo; deleting a word that is
  // absent does the same.
  EXPECT_EQ(Run(RunAdd, {Lex, "aa"}), kExitNo);
  EXPECT_EQ(Run(RunExists, {Lex, "aa"}), kExitOk);
  EXPECT_EQ(Run(RunCheck, {Lex}), kExitOk) << Err.str();
  EXPECT_EQ(Run(RunDelete, {Lex, "aa"}), kExitOk);
  EXPECT_EQ(Run(RunDelete, {Lex, "aa"}), kExitNo);
  // Add followed by delete must restore the exact original bytes, recoding of "ab" included.
  EXPECT_EQ(ReadFile(Lex), kAbFile);

  EXPECT_EQ(Run(RunAdd, {Lex, "x"}), kExitNo);          // one tile
  EXPECT_EQ(Run(RunAdd, {Lex, "don't"}), kExitNo);      // no tile for '
  EXPECT_EQ(ReadFile(Lex), kAbFile);
  // Refused edits leave no temporary file behind.
  EXPECT_FALSE(fs::exists(Dir / "ab.$$$"));
}

TEST_F(LexiconToolTest, CheckNamesWhatIsWrongAndExits2) {
  struct TDamage {
    const char* Name;
    std::string Image;
    const char* Says;
  };
  // Everything from the first node byte on, so the header lines can be swapped while the nodes
  // stay as they are.
  std::string body = kAbFile.substr(kAbFile.find("\xE1"));
  const std::string head = "WordCount:00000004 Size:00000014\r\nTest\r\nv1 (EN) test\r\n";
  // Each image is paired with the phrase check must print. The offsets follow from the header:
  // "WordCount:00000004 Size:00000014\r\n" is 34 bytes. "Te" then puts the NUL at byte 36. "Test"
  // ends at 38, where the lone LF stands. After "Test\r\n" and "v1 (EN) test\r\n" the nodes start
  // at 54, so the 'B' (code 66) is byte 56. "v1 (EN) test" is 12 bytes, and 3000 NULs make a
  // 3012-byte description.
  const TDamage damages[] = {
      {"word count", "WordCount:00000005 Size:00000014\r\nTest\r\nv1 (EN) test\r\n" + body,
       "should read \"WordCount:00000004 Size:00000014\""},
      {"truncated", kAbFile.substr(0, kAbFile.size() - 1), "end marker"},
      {"after marker", kAbFile + "x", "bytes after the end marker"},
      {"no edition", "WordCount:00000004 Size:00000014\r\nTest\r\nv1 test\r\n" + body, "names no edition"},
      {"upper-case code", head + "\xE1\x01" "B" "\xE3\x03" "\xE4\x03" "\xE2\x01" "a" "\xFF\x01" "QVZ2006",
       "byte 56: letter code 66 is not a letter of edition EN"},
      {"long title", "WordCount:00000004 Size:00000014\r\n" + std::string(100000, 'T') + "\r\nv1 (EN) test\r\n" + body,
       "the title is 100000 bytes long; only the first 255 are read"},
      {"NUL bytes", "WordCount:00000004 Size:00000014\r\nTest\r\nv1 (EN) test" + std::string(3000, '\0') + "\r\n" + body,
       "the description is 3012 bytes long"},
      {"a NUL byte", "WordCount:00000004 Size:00000014\r\nTe" + std::string(1, '\0') + "st\r\nv1 (EN) test\r\n" + body,
       "byte 36: the title holds control character 0"},
      {"line end", "WordCount:00000004 Size:00000014\r\nTest\nv1 (EN) test\r\n" + body,
       "byte 38: the title line does not end in CR LF"},
      {"one letter", "WordCount:00000004 Size:00000012\r\nTest\r\nv1 (EN) test\r\n" +
                         std::string("\xE1\x01" "\xE2\x01" "\xE3\x01" "\xE4\x01" "\xFF\x01" "QVZ2006"),
       "not 2 to 15"},
  };
  // Each damaged image replaces the dictionary. check must exit kExitError, name the file, and
  // give the expected phrase.
  for (const auto& d : damages) {
    WriteFile(Lex, d.Image);
    EXPECT_EQ(Run(RunCheck, {Lex}), kExitError) << d.Name;
    EXPECT_NE(Err.str().find("ab.lex"), std::string::npos) << d.Name << ": " << Err.str();
    EXPECT_NE(Err.str().find(d.Says), std::string::npos) << d.Name << ": " << Err.str();
  }
  // A file that does not exist is an error too.
  EXPECT_EQ(Run(RunCheck, {(Dir / "missing.lex").string()}), kExitError);
}

TEST_F(LexiconToolTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  // Run as the program under a time limit: reading a FIFO or a device never ends.
  ASSERT_EQ(::mkfifo((Dir / "fifo.lex").c_str(), 0600), 0);
  fs::create_directory(Dir / "folder.lex");
  struct TCase {
    std::string Path, Says;
  };
  const TCase cases[] = {
      {(Dir / "fifo.lex").string(), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {(Dir / "folder.lex").string(), "is a directory"},
  };
  // Each command runs the real program through the shell with stderr sent to err.txt. If a read
  // blocks, timeout ends the run with a status other than kExitError, so the test fails instead of
  // hanging.
  const std::string err = (Dir / "err.txt").string();
  for (const TCase& c : cases) {
    for (const char* command : {"check", "stats", "list"}) {
      const std::string run = "timeout 20 " + std::string(GLYPHORA_LEXICON_TOOL) + " " + command + " '" + c.Path +
                              "' >/dev/null 2>'" + err + "'";
      const int status = std::system(run.c_str());
      // WIFEXITED is false only when the shell itself was ended by a signal.
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), kExitError) << command << " " << c.Path;
      EXPECT_NE(ReadFile(err).find(c.Path + ": " + c.Says), std::string::npos) << command << ": " << ReadFile(err);
    }
  }
}

// Five rounds, each starting four programs in the background that add different words at the same
// time. The word is 'c'+round then 'a'+program: round 0, program 2 adds "cc". Every add must
// report success, and every word must be listed afterwards, so no add may lose another's word.
TEST_F(LexiconToolTest, ParallelAddsFromSeveralProgramsKeepEveryWord) {
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  constexpr int kRounds = 5, kPrograms = 4;
  std::vector<std::string> added;
  for (int round = 0; round < kRounds; ++round) {
    std::string script;
    for (int p = 0; p < kPrograms; ++p) {
      const std::string word = {static_cast<char>('c' + round), static_cast<char>('a' + p)};
      added.push_back(word);
      script += std::string(GLYPHORA_LEXICON_TOOL) + " add '" + Lex + "' " + word + " >> '" + (Dir / "out.txt").string() +
                "' 2>&1 & ";
    }
    // The shell's status is that of the final wait, which is 0 here. Whether each add worked is
    // judged from out.txt.
    ASSERT_EQ(std::system((script + "wait").c_str()), 0);
  }
  const std::string out = ReadFile(Dir / "out.txt");
  for (const std::string& w : added) EXPECT_NE(out.find(w + ": added\n"), std::string::npos) << out;
  EXPECT_EQ(Run(RunList, {Lex}), kExitOk);
  std::string words = "ab\nabc\nabd\nba\n";
  // Every new word starts with c to g, after "ba", so once sorted they follow the original four
  // words.
  std::sort(added.begin(), added.end());
  for (const std::string& w : added) words += w + "\n";
  EXPECT_EQ(Out.str(), words);
  EXPECT_EQ(Run(RunCheck, {Lex}), kExitOk) << Err.str();
}

TEST_F(LexiconToolTest, AnEditThatCannotWriteSaysWhyExits2AndLeavesTheFile) {
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  struct TObstacle {
    const char* Name;
    std::function<void()> Set, Clear;
    const char* Says;
  };
  const TObstacle obstacles[] = {
      {"temporary file is a directory", [&] { fs::create_directories(Dir / "ab.$$$" / "x"); },
       [&] { fs::remove_all(Dir / "ab.$$$"); }, "Is a directory"},
      {"backup is a directory", [&] { fs::create_directories(Dir / "ab.bak" / "x"); },
       [&] { fs::remove_all(Dir / "ab.bak"); }, "Is a directory"},
      {"folder not writable", [&] { ::chmod(Dir.c_str(), 0555); }, [&] { ::chmod(Dir.c_str(), 0755); },
       "Permission denied"},
  };
  for (const TObstacle& o : obstacles) {
    if (std::string(o.Name) == "folder not writable" && ::geteuid() == 0) continue;  // root writes anyway
    o.Set();
    using TCommand = int (*)(const TlvArgList&, std::ostream&, std::ostream&);
    // Each obstacle is tried with an add of a new word and a delete of an existing one, so both
    // edits reach the point of writing.
    for (auto [command, word] : {std::pair<TCommand, const char*>{RunAdd, "zz"}, {RunDelete, "abc"}}) {
      EXPECT_EQ(Run(command, {Lex, word}), kExitError) << o.Name << " " << word;
      EXPECT_EQ(Out.str(), "") << o.Name;
      EXPECT_NE(Err.str().find("the dictionary " + Lex + " could not be written"), std::string::npos) << Err.str();
      EXPECT_NE(Err.str().find(o.Says), std::string::npos) << o.Name << ": " << Err.str();
      // After a failed write the dictionary keeps its original bytes.
      EXPECT_EQ(ReadFile(Lex), kAbFile) << o.Name;
    }
    // Clearing before the next obstacle means only one acts at a time. Restoring 0755 also lets
    // TearDown remove the folder.
    o.Clear();
  }
  // No backup or temporary file remains once the obstacles are gone.
  EXPECT_FALSE(fs::exists(Dir / "ab.bak"));
  EXPECT_FALSE(fs::exists(Dir / "ab.$$$"));
}

TEST_F(LexiconToolTest, BadArgumentsGiveUsageAndExit2) {
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  using TCommand = int (*)(const TlvArgList&, std::ostream&, std::ostream&);
  struct TBad {
    TCommand Command;
    TlvArgList Args;
  };
  const std::string words = (Dir / "words.txt").string();
  // Cases cover missing options, an unknown edition, a missing output path, a non-numeric --min, a
  // multi-letter --letter, an unknown option, and missing or extra operands.
  const TBad bad[] = {
      {RunBuild, {words, Lex}},
      {RunBuild, {"--edition", "XX", "--title", "t", "--description", "d (XX)", words, Lex}},
      {RunBuild, {"--edition", "EN", "--title", "t", "--description", "d", words}},
      {RunList, {Lex, "--min", "two"}},
      {RunList, {Lex, "--letter", "ab"}},
      {RunList, {Lex, "--colour", "red"}},
      {RunList, {}},
      {RunStats, {Lex, Lex}},
      {RunExists, {Lex}},
      {RunAdd, {Lex}},
      {RunDelete, {Lex, "ab", "abc"}},
      {RunCheck, {}},
  };
  for (const auto& b : bad) {
    EXPECT_EQ(Run(b.Command, b.Args), kExitError) << b.Args.size();
    EXPECT_NE(Err.str().find("usage: glyphora-lexicon"), std::string::npos) << Err.str();
  }
  // --help on every subcommand exits kExitOk and prints the usage to Out, not Err.
  for (TCommand c : {RunBuild, RunList, RunStats, RunExists, RunAdd, RunDelete, RunCheck}) {
    EXPECT_EQ(Run(c, {"--help"}), kExitOk);
    EXPECT_NE(Out.str().find("usage: glyphora-lexicon"), std::string::npos);
  }
  // A missing dictionary or word list is an error; for build, the message names the missing file.
  EXPECT_EQ(Run(RunExists, {(Dir / "missing.lex").string(), "ab"}), kExitError);
  EXPECT_EQ(Run(RunBuild, {"--edition", "EN", "--title", "t", "--description", "d (EN)",
                           (Dir / "missing.txt").string(), Lex}),
            kExitError);
  EXPECT_NE(Err.str().find("missing.txt"), std::string::npos) << Err.str();
}

TEST_F(LexiconToolTest, TheProgramDispatchesAndRejectsUnknownCommands) {
  // Runs the built program through the shell and returns its exit code, or -1 if it did not exit
  // normally.
  auto exitCode = [](const std::string& args) {
    int status = std::system((std::string(GLYPHORA_LEXICON_TOOL) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(BuildAb(), kExitOk) << Err.str();
  EXPECT_EQ(exitCode("exists '" + Lex + "' abd"), kExitOk);
  EXPECT_EQ(exitCode("exists '" + Lex + "' abe"), kExitNo);
  // An unknown subcommand and no subcommand at all are both errors, while --help alone succeeds.
  EXPECT_EQ(exitCode("frobnicate"), kExitError);
  EXPECT_EQ(exitCode(""), kExitError);
  EXPECT_EQ(exitCode("--help"), kExitOk);
}

}  // namespace
}  // namespace glyphora
