// The dictionaries of the Lexicons folder: which one the game loads, and the next good
// one when a file is damaged.
#include <gtest/gtest.h>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "game/lvLexiconCatalogue.h"
#include "lexicon/lvLexiconFile.h"
#include "tests/game/solver_fixture.h"

namespace glyphora {
namespace {

// A folder of three English dictionaries and one French, each damaged or good as asked:
// "b" a truncated copy, "x" holding a letter its edition has no tile for.
class LexiconFallback : public ::testing::Test {
 protected:
  void Make(const std::string& kinds) {  // e.g. "gbxg": EN1 good, EN2 truncated, EN3 foreign, FR good
    const char* names[] = {"EN1.lex", "EN2.lex", "EN3.lex", "FR.lex"};
    for (int i = 0; i < 4; ++i) {
      const int edition = i < 3 ? 1 : 2;
      std::string image = BuildLexiconImage("Title " + std::string(names[i]),
                                            "v1 (" + TlvLanguageManager::EditionCode(edition) + ")",
                                            kinds[i] == 'x' ? std::vector<std::string>{"ca", "c{"}
                                                            : std::vector<std::string>{"ca", "ce"});
      if (kinds[i] == 'b') image.resize(image.size() - 3);
      test::WriteFile(Dir.File(names[i]), image);
    }
    Entries = ScanLexiconFolder(Dir.Path);
  }
  const TlvLexiconEntry& Entry(const std::string& name) {
    for (const TlvLexiconEntry& e : Entries)
      if (e.FileName == Dir.File(name)) return e;
    throw std::runtime_error("no entry " + name);
  }
  TlvLexiconLoad Load(const std::string& chosen, bool anyEdition) {
    return LoadFirstGoodLexicon(Entries, Entry(chosen), anyEdition, [this](const TlvLexiconEntry& e) {
      Language.SetEdition(e.Edition);
      Engine.LoadLexicon(e.FileName);
    });
  }

  test::TempDir Dir;
  std::vector<TlvLexiconEntry> Entries;
  TlvLanguageManager Language;
  TlvRandom Random{1};
  TlvVexletEngine Engine{Language, Random};
};

TEST_F(LexiconFallback, TheNextGoodDictionaryOfTheEditionThenAnyIsLoaded) {
  struct Case {
    const char* Kinds;
    const char* Chosen;
    bool AnyEdition;
    const char* Loaded;  // "" none
    std::vector<std::string> Failures;  // words of each failure, in the order tried
  };
  const Case cases[] = {
      {"gggg", "EN2.lex", true, "EN2.lex", {}},
      {"gbgg", "EN2.lex", true, "EN1.lex", {"EN2.lex, byte "}},
      {"bbxg", "EN2.lex", true, "FR.lex", {"EN2.lex", "EN1.lex", "EN3.lex, byte 61: letter code 123 is not a letter of edition EN"}},
      {"bbxg", "EN2.lex", false, "", {"EN2.lex", "EN1.lex", "EN3.lex"}},
      {"gggb", "FR.lex", true, "EN1.lex", {"FR.lex"}},
  };
  for (const Case& c : cases) {
    Make(c.Kinds);
    ASSERT_EQ(Entries.size(), 4u) << "the header alone lists every file";
    const TlvLexiconLoad load = Load(c.Chosen, c.AnyEdition);
    if (*c.Loaded == 0) {
      EXPECT_EQ(load.Loaded, nullptr) << c.Kinds;
    } else {
      ASSERT_NE(load.Loaded, nullptr) << c.Kinds;
      EXPECT_EQ(load.Loaded->FileName, Dir.File(c.Loaded)) << c.Kinds;
      EXPECT_EQ(Engine.Lexicon.LexFileName(), Dir.File(c.Loaded)) << c.Kinds;
      EXPECT_EQ(Language.Edition, load.Loaded->Edition) << c.Kinds;
      EXPECT_EQ(Engine.Lexicon.WordCount(), 2) << c.Kinds;
    }
    ASSERT_EQ(load.Failures.size(), c.Failures.size()) << c.Kinds;
    for (size_t i = 0; i < c.Failures.size(); ++i)
      EXPECT_NE(load.Failures[i].find(c.Failures[i]), std::string::npos) << c.Kinds << ": " << load.Failures[i];
  }
}

}  // namespace
}  // namespace glyphora
