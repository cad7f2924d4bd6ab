// The dictionary book in the running program, driven by scripts of input as a person
// would drive it: a dictionary chosen in the book is the next game's, with its tiles; a
// word a person plays that the dictionary lacks opens the book on it, is added there,
// found, counted, played and deleted again; and the program killed while it adds or
// deletes words leaves a dictionary that loads.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconTools.h"
#include "tests/shell/program_fixture.h"

namespace glyphora {
namespace {

// "1234567" -> "1,234,567", as the statistics page prints counts.
std::string Thousands(int n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The book's word field clicked, emptied of what it held and the word typed.
std::string TypeWord(const std::string& word) {
  std::string lines = "click word\nkey End\n";
  for (int i = 0; i < 15; ++i) lines += "key Backspace\n";
  return lines + "type " + word + "\n";
}

// F6 from the notebook that comes up on a first start opens the book on its contents;
// Page Down turns to the dictionary spread; the French dictionary chosen there is
// remembered and loaded, and START GAME deals French tiles.
TEST_F(Program, TheFrenchDictionaryChosenInTheBookIsTheNextGamesWithItsTiles) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  fs::copy_file(fs::path(GLYPHORA_PROGRAM).parent_path() / "Lexicons" / "FR.lex", root / "Lexicons" / "FR.lex");
  EXPECT_EQ(RunScript("wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "key F6\n"
                      "wait-idle\n"
                      "expect-page CONTENTS\n"
                      "time turn\n"
                      "key PageDown\n"
                      "wait-idle\n"
                      "time\n"
                      "expect-page Dictionary Selection\n"
                      "expect-checked English yes\n"
                      "expect-edition EN\n"
                      "click Fran\xC3\xA7" "ais\n"
                      "wait-dictionary Fran\xC3\xA7" "ais\n"
                      "expect-checked Fran\xC3\xA7" "ais yes\n"
                      "expect-checked English no\n"
                      "expect-setting Glyphora3D Lexicon Fran\xC3\xA7" "ais\n"
                      "expect-edition FR\n"
                      "key F5\n"
                      "wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "click START GAME\n"
                      "wait 5\n"
                      "expect-game running\n"
                      "expect-edition FR\n"),
            0)
      << Read(Dir / "out.txt");
  // The leaf took its 36 frames (the key's frame and one more before the turn begins).
  const std::string out = Read(Dir / "out.txt");
  const size_t at = out.find("time turn: ");
  ASSERT_NE(at, std::string::npos) << out;
  const int frames = std::atoi(out.c_str() + out.find("ms, ", at) + 4);
  EXPECT_GE(frames, 37) << out.substr(at, out.find('\n', at) - at);
  EXPECT_LE(frames, 40) << out.substr(at, out.find('\n', at) - at);
  // And the next run starts with it.
  EXPECT_EQ(RunScript("wait 5\nexpect-edition FR\n"), 0) << Read(Dir / "out.txt");
}

class BookProgram : public Program {
 protected:
  // The person's first rack under the seed, read from a run that ends at the first turn.
  std::string DealtRack(int seed) {
    const fs::path report = Dir / "deal.json";
    if (RunScript("wait-turn\n", "--windowed 640x480 --seats h--- --seed " + std::to_string(seed) + " --report '" +
                                      report.string() + "'") != 0)
      return {};
    const std::string json = Read(report);
    std::string rack = JsonValue(json, "rack");
    return rack.size() >= 2 ? rack.substr(1, rack.size() - 2) : std::string();
  }
  // Two tiles of the rack, not blanks, whose letters in that order are no word of the
  // dictionary: their slots and the word (lower case).
  bool NonWord(const std::string& rack, const std::string& dictionary, int& first, int& second, std::string& word) {
    TlvLexicon lexicon;
    lexicon.SetLexFileName(dictionary);
    TlvLexiconTools tools(&lexicon);
    for (int i = 0; i < static_cast<int>(rack.size()); ++i)
      for (int j = 0; j < static_cast<int>(rack.size()); ++j) {
        if (i == j || rack[i] == '?' || rack[j] == '?') continue;
        const std::string w{static_cast<char>(rack[i] | 0x20), static_cast<char>(rack[j] | 0x20)};
        if (tools.WordExists(w)) continue;
        first = i;
        second = j;
        word = w;
        return true;
      }
    return false;
  }
};

// A person lays two tiles that spell no word: the book opens on its statistics page
// with the word in the field. Added there, the counts of its letter and length go up,
// Find shows it marked on the page of its letter; back at the table the same tiles are
// played again and accepted; then the word is deleted from the book in the game, and
// the dictionary file is as it was.
TEST_F(BookProgram, AWordTheDictionaryLacksOpensTheBookIsAddedFoundPlayedAndDeleted) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  const fs::path dictionary = root / "Lexicons" / "EN.lex";
  const std::string before = Read(dictionary);
  const int seed = 5;
  const std::string rack = DealtRack(seed);
  ASSERT_EQ(rack.size(), 7u) << Read(Dir / "out.txt");
  int first = 0, second = 0;
  std::string word;
  ASSERT_TRUE(NonWord(rack, dictionary.string(), first, second, word)) << rack;
  TlvLexicon lexicon;
  lexicon.SetLexFileName(dictionary.string());
  lexicon.CalcStatistics();
  const int ofLetter = lexicon.WordsByFirstLetter[static_cast<uint8_t>(word[0])];
  const int ofLength = lexicon.WordsByLength[2];
  const std::string letter(1, static_cast<char>(word[0] & ~0x20));

  const std::string layTiles = "pick " + std::to_string(first) + "\nglide 7 7\nrelease\nwait 5\npick " +
                               std::to_string(second) + "\nglide 7 8\nrelease\nwait 5\n";
  const std::string openStatistics =
      "key F6\nwait-idle\nexpect-page CONTENTS\nclick Dictionary statistics and tools\nwait-idle\n"
      "expect-page Dictionary Statistics\n";
  const std::string script =
      "wait-turn\n" + layTiles +
      "press-button 2\n"
      "wait-idle\n"
      // The book has come up on the word.
      "expect-page Dictionary Statistics\n"
      "expect-caption " + word + "\n"
      "expect-count " + letter + " " + Thousands(ofLetter) + "\n"
      "expect-count 2 " + Thousands(ofLength) + "\n"
      "click Add\n"
      "expect-caption " + word + " - added\n"
      "expect-count " + letter + " " + Thousands(ofLetter + 1) + "\n"
      "expect-count 2 " + Thousands(ofLength + 1) + "\n" +
      TypeWord(word) +
      "click Find\n"
      "wait-idle\n"
      "expect-page ( " + letter + " )\n"
      "expect-marked " + word + "\n"
      "key Escape\n"
      "wait-idle\n"
      // The tiles stayed on the board: the same word, played again, is taken.
      "wait-turn\n"
      "press-button 2\n"
      "wait-idle\n"
      "wait-turn\n" +
      openStatistics + TypeWord(word) +
      "click Delete\n"
      "expect-caption " + word + " - deleted\n"
      "expect-count " + letter + " " + Thousands(ofLetter) + "\n"
      "expect-count 2 " + Thousands(ofLength) + "\n" +
      TypeWord(word) +
      "click Delete\n"
      "expect-caption " + word + " - not found\n";
  ASSERT_EQ(RunScript(script, "--windowed 640x480 --seats h--- --seed " + std::to_string(seed) + " --report '" +
                                  (Dir / "game.json").string() + "'"),
            0)
      << Read(Dir / "out.txt") << "\nrack " << rack << ", word " << word;
  const std::string report = Read(Dir / "game.json");
  std::string played = word;
  for (char& c : played) c = static_cast<char>(c & ~0x20);
  const std::string history = JsonValue(report, "history");
  EXPECT_EQ(JsonValue(history, "word"), Quoted(played)) << report;
  EXPECT_GT(std::atoi(JsonValue(report, "total").c_str()), 0) << report;
  EXPECT_EQ(Read(dictionary), before) << "added, then deleted: the file as it was";
}

// The script of the kill test: the book open on the statistics page, a word added and
// deleted again and again (each edit that is done empties the word field), beginning
// with a delete when the dictionary holds the word.
std::string EditOverAndOver(int edits, bool deleteFirst) {
  std::string script = "wait-idle\nclick Dictionary statistics and tools\nwait-idle\n";
  for (int i = 0; i < edits; ++i)
    script += std::string("click word\ntype qzxj\nclick ") + ((i % 2 == 1) != deleteFirst ? "Delete" : "Add") + "\n";
  return script;
}

// The program killed (SIGKILL) at a random moment while it adds and deletes a word
// through the book never leaves the dictionary missing or unloadable: it holds the
// words it had, with or without the word, and the program starts with it. The edits
// pause a few milliseconds between their steps and the pieces of the new file
// (--edit-pace), so many kills land inside one.
// GLYPHORA_KILL_ROUNDS sets the rounds (scripts/kill-while-editing.sh runs 100).
TEST_F(Program, KillingTheProgramWhileItAddsOrDeletesAWordNeverLeavesABrokenDictionary) {
  const char* env = std::getenv("GLYPHORA_KILL_ROUNDS");
  const int rounds = env ? std::max(1, std::atoi(env)) : 10;
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  const fs::path dictionary = root / "Lexicons" / "EN.lex";
  const fs::path backup = root / "Lexicons" / "EN.bak", temp = root / "Lexicons" / "EN.$$$";
  TlvLexicon original;
  original.SetLexFileName(dictionary.string());
  const int words = original.WordCount();
  ASSERT_GT(words, 1000);
  auto inode = [&] {
    struct stat st {};
    return ::stat(dictionary.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  std::mt19937 random(20240612);
  int killedInsideAnEdit = 0;
  bool hasWord = false;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::ofstream(Dir / "script.txt") << EditOverAndOver(400, hasWord);
    const ino_t old = inode();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
      ::setenv("XDG_CONFIG_DIRS", (Dir / "machine").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
      const std::string out = (Dir / "out.txt").string();
      std::freopen(out.c_str(), "w", stdout);
      std::freopen(out.c_str(), "a", stderr);
      ::execl(ProgramPath.c_str(), ProgramPath.c_str(), "--windowed", "640x480", "--fps", "0", "--open-book", "--edit-pace", "10",
              "--ui-script", (Dir / "script.txt").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Once the first edit of this run has begun, a random moment within the next edits.
    bool editing = false;
    for (int wait = 0; wait < 6000 && !editing; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      editing = fs::exists(backup) || fs::exists(temp) || inode() != old;
    }
    if (!editing) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      FAIL() << "the program never edited the dictionary: " << Read(Dir / "out.txt");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
    killedInsideAnEdit += fs::exists(backup) || fs::exists(temp);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(fs::exists(dictionary)) << "the dictionary went missing";
    TlvLexicon check;
    check.SetLexFileName(dictionary.string());
    ASSERT_NO_THROW(check.LoadWordList());
    TlvLexiconTools tools(&check);
    hasWord = tools.WordExists("qzxj");
    EXPECT_EQ(check.WordCount(), words + (hasWord ? 1 : 0));
  }
  EXPECT_GT(killedInsideAnEdit, 0) << "no kill landed inside an edit";
  std::printf("%d of %d kills landed inside an edit\n", killedInsideAnEdit, rounds);
  // The program starts with what the last kill left, and its next edit clears what
  // the killed one left beside the dictionary.
  EXPECT_EQ(RunScript(EditOverAndOver(2, hasWord) + "wait-idle\n", "--open-book --windowed 640x480"), 0)
      << Read(Dir / "out.txt");
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_FALSE(fs::exists(temp));
}

}  // namespace
}  // namespace glyphora
