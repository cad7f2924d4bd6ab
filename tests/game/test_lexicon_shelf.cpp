// The dictionaries the book lists: what a header line gives, the book's order, and the
// files it leaves out.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "game/lvLexiconCatalogue.h"
#include "game/lvLexiconShelf.h"
#include "lexicon/lvLexiconFile.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

TEST(LexiconShelf, TheDescriptionLineGivesEditionVersionAndVariant) {
  struct Case {
    const char* Description;
    int Edition;
    const char* Version;
    const char* Variant;
  };
  // The version is the text before the edition code that was found, space included; a description
  // with no code gives edition 1 and keeps all its text as the version.
  const Case cases[] = {
      {"2.1 (FR)", 2, "2.1 ", ""},
      {"SCOWL 2020 size 80", 1, "SCOWL 2020 size 80", ""},
      {"SCOWL 2020 (EN)/US American spellings", 1, "SCOWL 2020 ", "US"},
      {"v3 (NO) (EN) both named", 1, "v3 (NO) ", ""},  // codes are tried in edition order
      {"a/b (LT)", 15, "a/b ", "b "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditionOfDescription(c.Description), c.Edition) << c.Description;
    EXPECT_EQ(VersionOfDescription(c.Description), c.Version) << c.Description;
    EXPECT_EQ(VariantOfDescription(c.Description), c.Variant) << c.Description;
  }
}

class Shelf : public ::testing::Test {
 protected:
  void Add(const std::string& file, const std::string& title, const std::string& description) {
    // Every file holds the same two words, so entries differ only in title and description.
    test::WriteFile(Dir.File(file), BuildLexiconImage(title, description, {"ab", "cd"}));
  }
  std::vector<std::string> Titles(int interfaceLanguage) {
    // The shelf is kept in Result so that the tests can check its entries, problems and left-out
    // count after the titles.
    Result = ReadLexiconShelf(Dir.Path, interfaceLanguage);
    std::vector<std::string> titles;
    for (const TlvLexiconFileInfo& e : Result.Entries) titles.push_back(e.Title);
    return titles;
  }
  test::TempDir Dir;
  TlvLexiconShelf Result;
};

TEST_F(Shelf, TheInterfaceLanguagesDictionariesComeFirstThenEditionVariantAndTitle) {
  Add("fr.lex", "Aardvark francais", "v1 (FR)");
  Add("en.lex", "Zebra English", "v1 (EN)");
  Add("us.lex", "Yankee", "v1 (EN)/US");
  Add("en2.lex", "apple english", "v2 (EN)");
  Add("gr.lex", "Beta", "v1 (GR)");
  // The variant follows the edition letter directly: "AUSYankee" before "AZebra English".
  EXPECT_EQ(Titles(1), (std::vector<std::string>{"apple english", "Yankee", "Zebra English", "Aardvark francais", "Beta"}));
  // With interface 2 the French title moves first; titles compare without regard to case, since
  // "apple english" comes before "Yankee", and the Greek entry ends both lists.
  EXPECT_EQ(Titles(2), (std::vector<std::string>{"Aardvark francais", "apple english", "Yankee", "Zebra English", "Beta"}));
  // Index 2 of this French-first order is "Yankee", read from "v1 (EN)/US".
  EXPECT_EQ(Result.Entries[2].Variant, "US");
  EXPECT_EQ(Result.Entries[2].WordCount, 2);
  EXPECT_TRUE(Result.Problems.empty());
}

TEST_F(Shelf, FilesThatAreNoDictionaryAreLeftOutAndNamedAndTheGoodOnesStay) {
  Add("good.lex", "Good", "v1 (EN)");
  test::WriteFile(Dir.File("text.lex"), "just some words\nin a file\n");
  test::WriteFile(Dir.File("empty.lex"), "");
  std::string cut = BuildLexiconImage("Cut", "v1 (EN)", {"ab", "cd"});
  cut.resize(20);  // the header line itself is cut
  test::WriteFile(Dir.File("cut.lex"), cut);
  std::filesystem::create_directory(Dir.File("folder.lex"));
  // A named pipe is neither a regular file nor a folder, and it must still be named as a problem.
  ASSERT_EQ(::mkfifo(Dir.File("pipe.lex").c_str(), 0600), 0);
  EXPECT_EQ(Titles(1), std::vector<std::string>{"Good"});
  // There are five problems, one for each of the five bad files, beside the one good entry.
  ASSERT_EQ(Result.Problems.size(), 5u);
  for (const char* name : {"text.lex", "empty.lex", "cut.lex", "folder.lex", "pipe.lex"}) {
    bool named = false;
    for (const std::string& p : Result.Problems) named |= p.find(name) != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
}

TEST_F(Shelf, PastFiftyTwoTheFirstInTheBooksOrderAreKeptAndTheRestCounted) {
  // The 55 files alternate English (even i) and French (odd i), with titles counting down from T54
  // at i = 0 to T00 at i = 54.
  for (int i = 0; i < 55; ++i) {
    char title[16];
    std::snprintf(title, sizeof title, "T%02d", 54 - i);
    Add("d" + std::to_string(i) + ".lex", title, i % 2 ? "v (FR)" : "v (EN)");
  }
  const std::vector<std::string> titles = Titles(2);
  // French comes first: 27 French titles, T01 to T53, fill indexes 0 to 26, then English starts
  // with T00 at 27; the 52 entries keep English T00 to T48 and leave out T50, T52 and T54.
  ASSERT_EQ(titles.size(), 52u);
  EXPECT_EQ(Result.LeftOut, 3u);
  EXPECT_EQ(titles.front(), "T01") << "French first with a French interface";
  EXPECT_EQ(titles[27], "T00");
  EXPECT_EQ(titles.back(), "T48") << "the three last English titles are left out";
  ASSERT_EQ(Result.Problems.size(), 1u);
  // The overflow is reported as one problem that names the 3 left out.
  EXPECT_NE(Result.Problems[0].find("3 more"), std::string::npos) << Result.Problems[0];
}

// A person's copy of a dictionary (their own folder is listed first) hides the shipped
// file of the same name; the other shipped ones stay listed.
TEST(LexiconShelfFolders, AnEarlierFoldersFileHidesTheSameNameInALaterOne) {
  test::TempDir own, shipped;
  test::WriteFile(own.File("EN.lex"), BuildLexiconImage("English", "mine (EN)", {"ab", "cd", "ef"}));
  test::WriteFile(shipped.File("EN.lex"), BuildLexiconImage("English", "shipped (EN)", {"ab", "cd"}));
  test::WriteFile(shipped.File("FR.lex"), BuildLexiconImage("Francais", "shipped (FR)", {"ab"}));
  // The folders are given in precedence order, own before shipped.
  const TlvLexiconShelf shelf = ReadLexiconShelf({own.Path, shipped.Path}, 1);
  ASSERT_EQ(shelf.Entries.size(), 2u);
  // The own EN.lex, with three words, stands for the name, and the shipped two-word copy is
  // hidden.
  EXPECT_EQ(shelf.Entries[0].FileName, own.File("EN.lex"));
  EXPECT_EQ(shelf.Entries[0].WordCount, 3);
  // The shipped FR.lex has no copy in the own folder, so it stays.
  EXPECT_EQ(shelf.Entries[1].FileName, shipped.File("FR.lex"));
  EXPECT_TRUE(shelf.Problems.empty());
}

}  // namespace
}  // namespace glyphora
