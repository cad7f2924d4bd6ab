// Saved games and boards in the running program: a game saved by a script and loaded in
// a new run, a layout designed on the table and played on in a new run, the slot options
// of the command line, and saving killed at random moments.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <regex>
#include <thread>

#include "engine/lvTileDefinitions.h"
#include "game/lvSavedGame.h"
#include "game/lvSlotFile.h"
#include "tests/shell/program_fixture.h"

namespace glyphora {
namespace {

// The table of a report: its layout, board and seats (racks, totals, histories).
std::string TableOf(const std::string& json, size_t from = 0) {
  return JsonValue(json, "layout", from) + JsonValue(json, "board", from) + JsonValue(json, "seats", from);
}

const char* const kSaveMidGame =
    "wait 1500\n"
    "key F5\n"
    "wait-idle\n"
    "click SAVE GAME\n"
    "expect-page SAVE GAME\n"
    "click-slot 3\n"
    "type Mid game\n"
    "key Enter\n"
    "wait 2\n";

TEST_F(Program, AGameSavedMidwayLoadsInANewRunAsItWasAndPlaysToItsEnd) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  ASSERT_EQ(RunScript(kSaveMidGame, "--autoplay --seed 7 --skill 5 --windowed 640x480 --report '" +
                                        (Dir / "r1.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string first = Read(Dir / "r1.json");
  ASSERT_EQ(JsonValue(first, "ending"), "\"running\"") << "saved mid-game";
  ASSERT_GT(std::atoi(JsonValue(first, "turns").c_str()), 3) << first;
  ASSERT_TRUE(fs::exists(root / "Saved Games" / "Game3.sav"));

  ASSERT_EQ(Run("--windowed 640x480 --fps 0 --autoplay --load-game 3 --report '" + (Dir / "r2.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string second = Read(Dir / "r2.json");
  const size_t loaded = second.find("\"loaded\":");
  ASSERT_NE(loaded, std::string::npos) << second;
  EXPECT_EQ(JsonValue(second, "slot", loaded), "3");
  EXPECT_EQ(TableOf(second, loaded), TableOf(first)) << "board, racks, scores and histories as saved";
  EXPECT_EQ(JsonValue(second, "ok"), "true") << second;
  const std::string ending = JsonValue(second, "ending");
  EXPECT_TRUE(ending == "\"out\"" || ending == "\"passes\"") << second;
  EXPECT_GT(std::atoi(JsonValue(second, "turns").c_str()), 0);
}

// A Spanish game loaded by a program that started on its English dictionary: the
// Spanish dictionary, tile set and letters come with it.
TEST_F(Program, AGameOfAnotherEditionLoadsWithItsDictionaryAndTileSet) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  fs::copy_file(fs::path(GLYPHORA_PROGRAM).parent_path() / "Lexicons" / "SP.lex", root / "Lexicons" / "SP.lex");
  std::string script = kSaveMidGame;
  script.replace(script.find("wait 1500"), 9, "wait 900");
  ASSERT_EQ(RunScript(script, "--autoplay --edition SP --seed 2 --skill 3 --windowed 640x480 --report '" +
                                  (Dir / "r1.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string first = Read(Dir / "r1.json");
  ASSERT_EQ(Run("--windowed 640x480 --fps 0 --load-game 3 --frames 20 --report '" + (Dir / "r2.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string second = Read(Dir / "r2.json");
  EXPECT_EQ(JsonValue(second, "edition"), "\"SP\"");
  EXPECT_EQ(JsonValue(second, "dictionary"), JsonValue(first, "dictionary"));
  EXPECT_EQ(TableOf(second, second.find("\"loaded\":")), TableOf(first));
  EXPECT_EQ(JsonValue(second, "ok"), "true") << second;
}

// The designed layout: every square plain but a triple word centre star and triple
// letters mirrored about the middle row and the diagonal, set by keys, clicks and the
// wheel.
const char* const kDesign =
    "wait-idle\n"
    "click SETTINGS\n"
    "click BOARD LAYOUT\n"
    "click CLEAR BOARD\n"
    "click START DESIGN\n"
    "wait-idle\n"
    "glide 7 7\n"
    "key 9\n"
    "key Ctrl+H\n"
    "key Ctrl+D\n"
    "glide 3 5\n"
    "key 2\n"
    "click-square 0 1\n"
    "expect-layout 1 0 1\n"
    "click-square 0 1\n"
    "right-click-square 0 1\n"
    "expect-layout 14 1 1\n"
    "wheel -1\n"
    "expect-layout 13 0 2\n"
    "expect-layout 9 3 2\n"
    "key Escape\n"
    "wait-idle\n"
    "expect-page BOARD LAYOUT\n"
    "click SAVE BOARD\n"
    "click-slot 2\n"
    "type Triple star\n"
    "key Enter\n"
    "wait 2\n";

TEST_F(Program, ALayoutDesignedOnTheTableIsSavedAndANewRunScoresByIt) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  ASSERT_EQ(RunScript(kDesign), 0) << Read(Dir / "out.txt");
  ASSERT_TRUE(fs::exists(root / "Saved Boards" / "Board2.sav"));
  ASSERT_EQ(Run("--windowed 640x480 --fps 0 --autoplay --seed 3 --skill 5 --frames 1200 --load-board 2 --report '" +
                (Dir / "r.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string report = Read(Dir / "r.json");
  const std::string layout = JsonValue(report, "layout");
  EXPECT_EQ(layout,
            "[\"020000000000000\",\"200000000000000\",\"000000000000000\",\"000002000000000\",\"000000000000000\","
            "\"000200000000000\",\"000000000000000\",\"000000090000000\",\"000000000000000\",\"000200000000000\","
            "\"000000000000000\",\"000002000000000\",\"000000000000000\",\"200000000000000\",\"020000000000000\"]");
  // The first word lies over the centre star: three times its letters (no other premium
  // lies within reach of the centre).
  const TlvEditionTiles& tiles = EditionTiles(1);
  auto value = [&](char letter) {
    for (int row = 0; row < tiles.RowCount; ++row)
      if (tiles.Rows[row].Code == static_cast<uint8_t>(letter)) return static_cast<int>(tiles.Rows[row].Value);
    return 0;  // a blank, in lower case
  };
  const std::regex move(
      R"re(\{"text":"[^"]*","score":(\d+),"word":"([A-Za-z]+)","row":(\d+),"column":(\d+),"direction":"(\w+)","crossWords":\[([^\]]*)\])re");
  int centreMoves = 0;
  for (std::sregex_iterator it(report.begin(), report.end(), move), end; it != end; ++it) {
    const std::string word = (*it)[2];
    const int row = std::stoi((*it)[3]), column = std::stoi((*it)[4]);
    const bool across = (*it)[5] == "across";
    const bool overCentre = across ? row == 7 && column <= 7 && column + static_cast<int>(word.size()) > 7
                                   : column == 7 && row <= 7 && row + static_cast<int>(word.size()) > 7;
    if (!overCentre || !(*it)[6].str().empty()) continue;
    int sum = 0;
    for (char c : word) sum += value(c);
    if (std::stoi((*it)[1]) == 3 * sum + (word.size() == 7 ? 50 : 0)) ++centreMoves;
  }
  EXPECT_EQ(centreMoves, 1) << report;
}

TEST_F(Program, SlotsThatCannotBeLoadedAtTheStartAreToldAndEndTheRunWithCodeTwo) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  EXPECT_EQ(Run("--windowed 640x480 --load-game 4"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("--load-game 4: the slot is empty"), std::string::npos) << Read(Dir / "out.txt");
  ASSERT_EQ(WriteSlotFile(SlotPath(root, TlvSlotKind::Game, 4), std::string("\x03odd\x01\x02\x03", 7)), "");
  EXPECT_EQ(Run("--windowed 640x480 --load-game 4"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("Slot 4 cannot be loaded: the file"), std::string::npos) << Read(Dir / "out.txt");
  ASSERT_EQ(WriteSlotFile(SlotPath(root, TlvSlotKind::Board, 1), "\x01x"), "");
  EXPECT_EQ(Run("--windowed 640x480 --load-board 1"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("Board slot 1 cannot be loaded"), std::string::npos) << Read(Dir / "out.txt");
}

// The script of the kill test: a game, then the same slot saved again and again with a
// new description each time ("S000", "S001", ...).
std::string SaveOverAndOver(int saves) {
  std::string script = "wait 30\nkey F5\nwait-idle\nclick SAVE GAME\n";
  for (int i = 0; i < saves; ++i) {
    char description[8];
    std::snprintf(description, sizeof description, "S%03d", i);
    script += "click-slot 3\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype " +
              std::string(description) + "\nkey Enter\n";
  }
  return script;
}

// A save interrupted at any moment never leaves a slot that fails to load, nor one
// holding something other than a whole game. The slot files are written
// in small pieces a few milliseconds apart (--save-pace), so most kills land inside a
// save. GLYPHORA_KILL_ROUNDS sets the rounds (scripts/kill-while-saving.sh runs 200).
TEST_F(Program, KillingTheProgramWhileItSavesNeverLeavesABrokenSlot) {
  const char* env = std::getenv("GLYPHORA_KILL_ROUNDS");
  const int rounds = env ? std::max(1, std::atoi(env)) : 20;
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  const fs::path slot = SlotPath(root, TlvSlotKind::Game, 3), temp = slot.string() + ".tmp";
  std::ofstream(Dir / "script.txt") << SaveOverAndOver(300);
  // Without the tile box the game is dealt at once and the first save comes sooner.
  fs::create_directories(Dir / "config" / "Quillmere Software");
  std::ofstream(Dir / "config" / "Quillmere Software" / "Glyphora3D.conf") << "[Glyphora3D]\nUse tile box 1 = bool:0\n";
  std::mt19937 random(20240611);
  const std::regex written("S\\d{3}");
  int killedInsideASave = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto before = fs::exists(slot) ? fs::last_write_time(slot) : fs::file_time_type::min();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
      ::setenv("XDG_CONFIG_DIRS", (Dir / "machine").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
      const std::string out = (Dir / "out.txt").string();
      std::freopen(out.c_str(), "w", stdout);
      std::freopen(out.c_str(), "a", stderr);
      ::execl(ProgramPath.c_str(), ProgramPath.c_str(), "--windowed", "640x480", "--fps", "0", "--autoplay", "--seed",
              std::to_string(round).c_str(), "--save-pace", "10", "--ui-script", (Dir / "script.txt").c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Once the first save of this run has begun, a random moment within the next saves.
    bool saving = false;
    for (int wait = 0; wait < 6000 && !saving; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      saving = fs::exists(temp) || (fs::exists(slot) && fs::last_write_time(slot) != before);
    }
    if (!saving) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      FAIL() << "the program never saved: " << Read(Dir / "out.txt");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1000)(random)));
    killedInsideASave += fs::exists(temp);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // What a kill inside a save leaves beside the slot is written over by the next save;
    // it goes here only so that the next round can tell when its first save begins.
    std::error_code ec;
    fs::remove(temp, ec);
    if (!fs::exists(slot)) {
      EXPECT_EQ(round, 0) << "a slot that held a game lost it";
      continue;
    }
    const TlvSavedGameRead read = ReadSavedGame(ReadSlotFile(slot).Bytes);
    ASSERT_EQ(read.Problem, "");
    EXPECT_EQ(SavedGameTileProblem(read.Game, EditionTiles(1)), "");
    EXPECT_TRUE(std::regex_match(read.Game.Description, written)) << read.Game.Description;
  }
  EXPECT_GT(killedInsideASave, 0) << "no kill landed inside a save";
  std::printf("%d of %d kills landed inside a save\n", killedInsideASave, rounds);
  // And the program itself loads what the last kill left.
  if (fs::exists(slot)) {
    EXPECT_EQ(Run("--windowed 640x480 --load-game 3 --frames 5"), 0) << Read(Dir / "out.txt");
  }
}

}  // namespace
}  // namespace glyphora
