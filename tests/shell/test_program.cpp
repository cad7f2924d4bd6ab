// Runs the game program under the display of the test run (Xvfb in ./test.sh) with a
// temporary settings folder, and looks at what it leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lvImageFiles.h"
#include "tests/shell/program_fixture.h"

namespace glyphora {
namespace {

TEST_F(Program, DrawsTheTableSceneAndRecordsTheOrderlyExit) {
  ASSERT_EQ(Run("--windowed 640x480 --frames 20 --fps 60 --screenshot '" + (Dir / "shot.png").string() + "'"), 0)
      << Read(Dir / "out.txt");
  TlvBitmap shot = LoadPng(Dir / "shot.png");
  ASSERT_EQ(shot.Width(), 640);
  ASSERT_EQ(shot.Height(), 480);
  // The middle of the picture is the board: light squares, red above green above blue.
  const uint8_t* mid = shot.Pixel(320, 300);
  EXPECT_GT(mid[2], 120) << "board not drawn";
  EXPECT_GT(mid[2], mid[0]);
  // The top corners show the carpet beyond the table: reddish, darker than the table.
  const uint8_t* corner = shot.Pixel(4, 4);
  EXPECT_GT(corner[2], corner[1] + 20) << "floor not drawn";
  // Somewhere the watch's white dial shows.
  int bright = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) bright += shot.Pixel(x, y)[0] > 200 && shot.Pixel(x, y)[1] > 200;
  EXPECT_GT(bright, 20) << "no watch dial";
  std::string conf = Read(Dir / "config" / "Quillmere Software" / "Glyphora3D.conf");
  EXPECT_NE(conf.find("Intro open notebook = bool:0"), std::string::npos) << conf;
}

// A rebuild or an upgrade replaces the executable while a copy starts: the program still
// finds its data beside where the file was (it took the working folder and found no
// dictionaries).
TEST_F(Program, AnExecutableReplacedWhileItStartsStillFindsItsData) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int exe = ::open(ProgramPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (exe < 0 || ::unlink(ProgramPath.c_str()) != 0 || ::chdir(Dir.c_str()) != 0) ::_exit(126);
    ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    if (!std::freopen((Dir / "out.txt").c_str(), "w", stdout) || ::dup2(1, 2) < 0) ::_exit(126);
    const char* argv[] = {"Glyphora3D", "--windowed", "320x240", "--frames", "3", "--dialog-timeout", "100", nullptr};
    ::fexecve(exe, const_cast<char* const*>(argv), environ);
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << Read(Dir / "out.txt");
  EXPECT_FALSE(fs::exists(root / "Glyphora3D"));
}

// Reads the "name":value text that follows a key in the report (a rough look, enough here).
std::string Field(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 3;
  return json.substr(from, json.find_first_of(",}]", from) - from);
}

TEST_F(Program, AnAutoplayGameEndsInOrderWithItsReport) {
  const fs::path shots = Dir / "shots";
  ASSERT_EQ(Run("--windowed 640x480 --autoplay --seed 5 --fps 0 --skill 5 --report '" + (Dir / "r.json").string() +
                "' --screenshot-every 400 '" + shots.string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string report = Read(Dir / "r.json");
  EXPECT_TRUE(Field(report, "ending") == "\"out\"" || Field(report, "ending") == "\"passes\"") << report;
  EXPECT_EQ(Field(report, "ok"), "true") << report;
  EXPECT_EQ(Field(report, "edition"), "\"EN\"");
  EXPECT_GT(std::atoi(Field(report, "turns").c_str()), 10);
  EXPECT_EQ(report.find("\"kind\":\"human\""), std::string::npos) << "autoplay makes every seat a computer";
  EXPECT_TRUE(fs::exists(shots / "end.png"));
  EXPECT_TRUE(fs::exists(shots / "frame_000400.png"));
}

// Games one after another in one run leave no textures, display lists or memory behind.
TEST_F(Program, GamesOneAfterAnotherLeaveNothingBehind) {
  ASSERT_EQ(Run("--windowed 640x480 --games 2 --seats c--- --seed 2 --fps 0 --skill 2 --report '" +
                (Dir / "r.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string report = Read(Dir / "r.json");
  const size_t second = report.find("\"ending\"", report.find("\"games\":["));
  ASSERT_NE(second, std::string::npos) << report;
  const std::string games = report.substr(report.find("\"games\":["));
  std::vector<long> rss, textures, lists;
  for (size_t at = games.find("\"residentKb\":"); at != std::string::npos; at = games.find("\"residentKb\":", at + 1)) {
    rss.push_back(std::atol(Field(games.substr(at), "residentKb").c_str()));
    textures.push_back(std::atol(Field(games.substr(at), "textures").c_str()));
    lists.push_back(std::atol(Field(games.substr(at), "displayLists").c_str()));
  }
  ASSERT_EQ(rss.size(), 2u) << report;
  EXPECT_EQ(textures[0], textures[1]) << report;
  EXPECT_EQ(lists[0], lists[1]) << report;
  EXPECT_LT(rss[1], rss[0] + rss[0] / 10) << report;
}

TEST_F(Program, AHumanSeatPlaysThroughThePointer) {
  ASSERT_EQ(Run("--windowed 640x480 --seats hc --robot --seed 7 --fps 0 --skill 3 --frames 1800 --report '" +
                (Dir / "r.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string report = Read(Dir / "r.json");
  const size_t human = report.find("\"kind\":\"human\"");
  ASSERT_NE(human, std::string::npos) << report;
  // The human seat's history holds a scored word, placed tile by tile with the arrow.
  const std::string seat = report.substr(human, report.find("\"seat\":2") - human);
  EXPECT_NE(seat.find("\"word\":"), std::string::npos) << report;
  EXPECT_GT(std::atoi(Field(seat, "total").c_str()), 0) << report;
  EXPECT_EQ(Field(report, "ok"), "true") << report;
}

TEST_F(Program, AnErrorWhileTheTexturesLoadEndsThroughTheDialogWithStageMinusSix) {
  EXPECT_EQ(Run("--windowed 640x480 --fail-at-stage -6 --dialog-timeout 300 --screenshot '" +
                (Dir / "dialog.png").string() + "'"),
            1);
  EXPECT_NE(Read(Dir / "out.txt").find("Glyphora 3D Exception : -6"), std::string::npos) << Read(Dir / "out.txt");
  TlvBitmap dialog = LoadPng(Dir / "dialog.png");
  EXPECT_EQ(dialog.Width(), 500);
  EXPECT_EQ(dialog.Height(), 369);
  // No orderly exit: "Intro open notebook" is not written.
  EXPECT_FALSE(fs::exists(Dir / "config" / "Quillmere Software" / "Glyphora3D.conf"));
}

TEST_F(Program, ADamagedDictionaryIsPassedOverAndOnlyNoneLoadingEndsTheStart) {
  const fs::path root = ProgramOfItsOwn({"A.lex", "EN.lex"});
  const fs::path damaged = root / "Lexicons" / "A.lex";  // first by name: the one chosen
  fs::resize_file(damaged, fs::file_size(damaged) / 2);
  ASSERT_EQ(Run("--windowed 640x480 --frames 20 --fps 60 --dialog-timeout 300"), 0) << Read(Dir / "out.txt");
  const std::string out = Read(Dir / "out.txt");
  EXPECT_NE(out.find("Glyphora3D: passing over a dictionary that does not load: Lexicon file " + damaged.string() +
                     ", byte "),
            std::string::npos)
      << out;

  fs::remove(root / "Lexicons" / "EN.lex");
  EXPECT_EQ(Run("--windowed 640x480 --dialog-timeout 300"), 1);
  EXPECT_NE(Read(Dir / "out.txt").find("Glyphora 3D Exception : -7"), std::string::npos) << Read(Dir / "out.txt");
  EXPECT_NE(Read(Dir / "out.txt").find("A.lex"), std::string::npos) << Read(Dir / "out.txt");
}

TEST_F(Program, ABadDefaultBrdIsNamedAndTheGameStartsWithTheBuiltInLayout) {
  const fs::path root = ProgramOfItsOwn({"EN.lex"});
  std::string layout(225, '\0');
  layout[7 * 15 + 7] = 8;
  layout[17] = static_cast<char>(200);
  std::ofstream(root / "Default.brd", std::ios::binary) << layout;
  ASSERT_EQ(Run("--windowed 640x480 --frames 20 --fps 60"), 0) << Read(Dir / "out.txt");
  EXPECT_NE(Read(Dir / "out.txt").find((root / "Default.brd").string() +
                                       ": byte 17 (row 1, column 2) is 200, not a layout value 0..10; using the "
                                       "built-in layout"),
            std::string::npos)
      << Read(Dir / "out.txt");
}

TEST_F(Program, SecondCopyEndsAtOnceWhileTheFirstRuns) {
  std::string first = "XDG_CONFIG_HOME='" + Dir.string() + "/config' XDG_RUNTIME_DIR='" + Dir.string() + "' '" +
                      GLYPHORA_PROGRAM + "' --windowed 320x240 --frames 60 --fps 30 > /dev/null 2>&1 &";
  ASSERT_EQ(std::system(first.c_str()), 0);
  bool locked = false;
  for (int i = 0; i < 100 && !locked; ++i) {
    for (const auto& e : fs::directory_iterator(Dir)) locked |= e.path().extension() == ".sock";
    if (!locked) ::usleep(50000);
  }
  ASSERT_TRUE(locked);
  // Handed over without work of its own: ends quietly. With work of its own (a report,
  // pictures, frames, a game) it says that another copy runs and fails.
  EXPECT_EQ(Run("--windowed 320x240"), 0) << Read(Dir / "out.txt");
  EXPECT_EQ(Run("--windowed 320x240 --frames 1000"), 1);  // would run 30 s if it started
  EXPECT_NE(Read(Dir / "out.txt").find("another copy is running"), std::string::npos) << Read(Dir / "out.txt");
  for (int i = 0; i < 600; ++i) {  // let the first copy finish (up to 30 s)
    bool sock = false;
    for (const auto& e : fs::directory_iterator(Dir)) sock |= e.path().extension() == ".sock";
    if (!sock) break;
    ::usleep(50000);
  }
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// An error in a frame while a named blank lies on the board (seed 9 plays "OsCITANT"
// early): the shutdown after the error dialog frees the scene without drawing.
TEST_F(Program, AnErrorWithABlankOnTheBoardEndsThroughTheDialogWithoutACrash) {
  EXPECT_EQ(Run("--windowed 640x480 --autoplay --seed 9 --fps 0 --skill 5 --fail-at-frame 2200 --dialog-timeout 300"), 1)
      << Read(Dir / "out.txt");
  EXPECT_NE(Read(Dir / "out.txt").find("Glyphora 3D Exception : 13"), std::string::npos) << Read(Dir / "out.txt");
}

// Settings that cannot be written never stop an orderly exit: the reason is told once.
TEST_F(Program, SettingsThatCannotBeWrittenAreToldOnceAndTheExitStaysOrderly) {
  std::ofstream(Dir / "config") << "a file where the settings folder should be";
  EXPECT_EQ(Run("--windowed 320x240 --frames 5 --fps 0"), 0) << Read(Dir / "out.txt");
  EXPECT_EQ(Count(Read(Dir / "out.txt"), "settings are not saved"), 1u) << Read(Dir / "out.txt");
}

TEST_F(Program, UnknownOptionsAndBadNumbersStopAtOnceNamingThem) {
  EXPECT_EQ(Run("--frame 60"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("\"--frame\""), std::string::npos) << Read(Dir / "out.txt");
  EXPECT_EQ(Run("--screenshot-every 4294967296 x"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("4294967296"), std::string::npos) << Read(Dir / "out.txt");
}

// A picture that cannot be written is one line on stderr; the game goes on and ends in order.
TEST_F(Program, ScreenshotsThatCannotBeWrittenAreToldAndTheProgramGoesOn) {
  std::ofstream(Dir / "blocker") << "a file, not a folder";
  EXPECT_EQ(Run("--windowed 320x240 --frames 6 --fps 0 --screenshot '" + (Dir / "blocker" / "end.png").string() +
                "' --screenshot-every 2 '" + (Dir / "blocker" / "shots").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string out = Read(Dir / "out.txt");
  EXPECT_EQ(Count(out, "the screenshot was not written"), 2u) << out;  // the series once, end.png once
  EXPECT_EQ(out.find("Exception"), std::string::npos) << out;
}

}  // namespace
}  // namespace glyphora
