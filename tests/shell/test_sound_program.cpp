// The program's sound and introduction, as a person meets them: silent without a sound
// device, a click for every tile that lands (heard through OpenAL Soft's wave-file
// driver), and the introduction ending at the table with the notebook open.

#include <cstdlib>
#include <regex>

#include "tests/shell/program_fixture.h"
#include "tests/sound/wave_capture.h"

namespace glyphora {
namespace {

TEST_F(Program, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
  Env = "ALSOFT_DRIVERS=null";
  EXPECT_EQ(Run("--windowed 640x480 --fps 0 --frames 30"), 0) << Read(Dir / "out.txt");
  const std::string out = Read(Dir / "out.txt");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("no sound device"), std::string::npos) << out;
  EXPECT_NE(out.find("the game runs silent"), std::string::npos) << out;
}

// A minute of a computer game with only the tiles' landings on the board to be heard:
// the recording has a click for each tile the report finds on the board, except where
// tiles of one word land in the same frame and sound as one.
TEST_F(Program, EveryTileLandingOnTheBoardIsHeardAsAClick) {
  const fs::path capture = Dir / "capture.wav";
  Env = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + test::WriteWaveConfig(Dir, capture).string() + "'";
  ASSERT_EQ(Run("--windowed 640x480 --fps 30 --frames 1500 --autoplay --seats cc-- --seed 11 --sound-only TileOnBoard "
                "--report '" + (Dir / "report.json").string() + "'"),
            0)
      << Read(Dir / "out.txt");
  const std::string report = Read(Dir / "report.json");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(report, m, std::regex("\"tilesOnBoard\":\\s*(\\d+)"))) << report;
  const int tiles = std::stoi(m[1]);
  ASSERT_GT(tiles, 10) << "too short a game to count";
  const test::TCapture heard = test::ReadCapture(capture);
  const size_t clicks = heard.Onsets(0.01, 3).size();
  EXPECT_LE(static_cast<double>(clicks), tiles + 1) << "tiles on the board " << tiles;
  EXPECT_GE(static_cast<double>(clicks), 0.75 * tiles) << "tiles on the board " << tiles;
}

// The draw that ends the program (here the sixtieth) is the closing's, with the music's
// two-second fade: --stats leaves it out of the draw times it reports.
TEST_F(Program, TheClosingMusicFadeIsNoDrawInTheFigures) {
  const fs::path capture = Dir / "capture.wav";
  Env = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + test::WriteWaveConfig(Dir, capture).string() + "'";
  ASSERT_EQ(Run("--windowed 320x240 --fps 0 --intro --frames 60 --stats"), 0) << Read(Dir / "out.txt");
  const std::string out = Read(Dir / "out.txt");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("slowest draw ms \\(after the first\\): ([0-9.]+)"))) << out;
  EXPECT_LT(std::stod(m[1]), 1000.0) << out;
}

// "Show intro" off (as at a first start): the logo scene, then the table fades in at
// rest and the notebook comes up. (Small windows: the slow-frame guard is armed while
// the introduction runs, and a loaded test machine draws slowly.)
TEST_F(Program, TheIntroductionShowsTheLogoThenTheTableAndTheNotebook) {
  std::ofstream(Dir / "script.txt") << "wait 300\n"
                                       "screenshot " + (Dir / "logo.png").string() + "\n"
                                       "wait 300\n"
                                       "wait-idle\n"
                                       "expect-page MAIN MENU\n";
  EXPECT_EQ(Run("--windowed 640x480 --fps 0 --intro --ui-script '" + (Dir / "script.txt").string() + "'"), 0)
      << Read(Dir / "out.txt");
  EXPECT_TRUE(fs::exists(Dir / "logo.png"));
}

// "Show intro" on: the table assembles itself from the sky, the camera comes down to
// the first seat's view and the notebook opens.
TEST_F(Program, TheFullIntroductionAssemblesTheTableAndEndsAtTheSeat) {
  fs::create_directories(Dir / "config" / "Quillmere Software");
  std::ofstream(Dir / "config" / "Quillmere Software" / "Glyphora3D.conf") << "[Glyphora3D]\nShow intro = bool:1\n";
  std::ofstream(Dir / "script.txt") << "wait 2400\nwait-idle\nexpect-page MAIN MENU\n";
  EXPECT_EQ(Run("--windowed 640x480 --fps 0 --intro --ui-script '" + (Dir / "script.txt").string() + "'"), 0)
      << Read(Dir / "out.txt");
}

}  // namespace
}  // namespace glyphora
