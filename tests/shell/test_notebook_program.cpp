// The notebook in the running program, driven by scripts of input as a person would
// drive it (the pointer's steps, clicks and keys go through the window system's queue).
#include "tests/shell/program_fixture.h"

namespace glyphora {
namespace {

// On a first start the notebook comes up by itself; after an orderly exit it waits on
// the table for a click.
TEST_F(Program, TheNotebookOpensFromTheTableAndExitAsksBeforeItEndsTheProgramInOrder) {
  EXPECT_EQ(RunScript("wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "key Escape\n"
                      "wait-idle\n"
                      "click notebook\n"
                      "wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "click EXIT\n"
                      "click NO\n"
                      "expect-page MAIN MENU\n"
                      "click EXIT\n"
                      "key Escape\n"
                      "expect-page MAIN MENU\n"
                      "click INSTRUCTIONS\n"
                      "expect-page INSTRUCTIONS\n"
                      "click < Return\n"
                      "click EXIT\n"
                      "click YES\n"
                      "wait 600\n"
                      "expect-page never reached\n"),
            0)
      << Read(Dir / "out.txt");
  EXPECT_NE(Settings().find("Intro open notebook = bool:0"), std::string::npos) << Settings();
  EXPECT_EQ(RunScript("wait 20\nexpect-page (the notebook is closed)\n"), 0) << Read(Dir / "out.txt");
}

TEST_F(Program, EscapeAndARightClickSendTheNotebookBackAndF5BringsItAgain) {
  EXPECT_EQ(RunScript("wait-idle\n"
                      "key Escape\n"
                      "wait-idle\n"
                      "key F5\n"
                      "wait-idle\n"
                      "click SETTINGS\n"
                      "expect-page SETTINGS\n"
                      "key Escape\n"
                      "wait-idle\n"
                      "expect-page (the notebook is closed)\n"
                      "key F5\n"
                      "wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "right-click SCORES\n"
                      "wait-idle\n"
                      "expect-page (the notebook is closed)\n"),
            0)
      << Read(Dir / "out.txt");
}

// A name given on PLAYER SETTINGS is stored by Apply and heads the seat's score column
// and its word list once a game runs.
TEST_F(Program, APlayerNamedAndAppliedHeadsItsScoresAndItsWordList) {
  EXPECT_EQ(RunScript("wait-idle\n"
                      "click SETTINGS\n"
                      "click PLAYER SETTINGS\n"
                      "expect-page PLAYER SETTINGS\n"
                      "click Player 2\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "key Backspace\n"
                      "type Zo\xC3\xAB\n"
                      "click Apply\n"
                      "expect-setting Player2 Name Zo\xC3\xAB\n"
                      "expect-setting Player2 Skill 6\n"
                      "click < Return\n"
                      "click < Return\n"
                      "click START GAME\n"
                      "wait-idle\n"
                      "key F5\n"
                      "wait-idle\n"
                      "expect-page SCORES\n"
                      "click Zo\xC3\xAB\n"
                      "expect-page Zo\xC3\xAB\n"
                      "click Scores\n"
                      "expect-page SCORES\n"),
            0)
      << Read(Dir / "out.txt");
}

TEST_F(Program, AFailedExpectationEndsWithCodeThreeAndABadScriptWithCodeTwo) {
  EXPECT_EQ(RunScript("wait-idle\nexpect-page SCORES\n"), 3);
  EXPECT_NE(Read(Dir / "out.txt").find("script.txt:2: expected the page \"SCORES\""), std::string::npos)
      << Read(Dir / "out.txt");
  EXPECT_EQ(RunScript("key F5\nfly away\n"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("script.txt:2: unknown command \"fly\""), std::string::npos)
      << Read(Dir / "out.txt");
  EXPECT_EQ(RunScript("key F5\nwait-idle\nclick NOTHING LIKE THIS\n"), 2);
  EXPECT_NE(Read(Dir / "out.txt").find("no control \"NOTHING LIKE THIS\" on the page \"MAIN MENU\""),
            std::string::npos)
      << Read(Dir / "out.txt");
}

// The whole way through the notebook as a person goes: seats set up and stored, a game
// started with them, aborted after a question, an option changed and left (reverted),
// changed and applied (stored, and still there after a restart), the program left.
TEST_F(Program, PlayerSettingsStartAGameTheQuestionGuardsAbortAndAppliedOptionsLast) {
  ASSERT_EQ(RunScript("wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "click SETTINGS\n"
                      "click PLAYER SETTINGS\n"
                      "expect-page PLAYER SETTINGS\n"
                      "tick Computer#2\n"
                      "tick Player 4\n"
                      "expect-checked Player 4 no\n"
                      "click Apply\n"
                      "expect-setting Player2 Computer 0\n"
                      "expect-setting Player4 Playing 0\n"
                      "click < Return\n"
                      "click < Return\n"
                      "click START GAME\n"
                      "wait-idle\n"
                      "expect-seats hhc-\n"
                      "key F5\n"
                      "wait-idle\n"
                      "expect-page SCORES\n"
                      "click Menu\n"
                      "click ABORT GAME\n"
                      "click NO\n"
                      "expect-game running\n"
                      "click ABORT GAME\n"
                      "click YES\n"
                      "wait 5\n"
                      "expect-game stopped\n"
                      "click SETTINGS\n"
                      "click OTHER OPTIONS\n"
                      "tick Track players\n"
                      "expect-checked Track players yes\n"
                      "click < Return\n"
                      "expect-setting Glyphora3D \"Track players\" (missing)\n"
                      "click OTHER OPTIONS\n"
                      "expect-checked Track players no\n"
                      "tick Track players\n"
                      "click Apply\n"
                      "expect-setting Glyphora3D \"Track players\" 1\n"
                      "click < Return\n"
                      "click < Return\n"
                      "click EXIT\n"
                      "click YES\n"
                      "wait 600\n"),
            0)
      << Read(Dir / "out.txt");
  EXPECT_EQ(RunScript("key F5\n"
                      "wait-idle\n"
                      "click SETTINGS\n"
                      "click OTHER OPTIONS\n"
                      "expect-checked Track players yes\n"
                      "click < Return\n"
                      "click PLAYER SETTINGS\n"
                      "expect-checked Computer#2 no\n"
                      "expect-checked Player 4 no\n"),
            0)
      << Read(Dir / "out.txt");
}

// Settings of the wrong kind or out of range never stop the program: each is told once,
// naming the file, key and value, and what is in force shows on the pages.
TEST_F(Program, BadSettingsValuesFallBackAndAreTold) {
  fs::create_directories(Dir / "config" / "Quillmere Software");
  std::ofstream(Dir / "config" / "Quillmere Software" / "Glyphora3D.conf")
      << "[Glyphora3D]\nShow watch = str:yes\nTile font = str:No Such Font\n"
         "[Player2]\nSkill = int:99\n[Video Audio]\nMusic volume = int:-4\nGamma red = int:40\n";
  fs::create_directories(Dir / "machine" / "Quillmere Software");
  std::ofstream(Dir / "machine" / "Quillmere Software" / "Glyphora3D.conf") << "[Glyphora3D]\nInstall language = int:15\n";
  EXPECT_EQ(RunScript("wait-idle\n"
                      "expect-page MAIN MENU\n"
                      "click SETTINGS\n"
                      "click OTHER OPTIONS\n"
                      "expect-checked Display watch yes\n"),
            0)
      << Read(Dir / "out.txt");
  const std::string out = Read(Dir / "out.txt");
  for (const char* named : {"Show watch", "No Such Font", "Skill", "Music volume", "Gamma red", "Install language"})
    EXPECT_NE(out.find(named), std::string::npos) << named << " not told:\n" << out;
}

// A person's first word away from the centre star is refused with its reason, shown over
// the scene; the tiles stay on their squares.
TEST_F(Program, AFirstMoveAwayFromTheStarIsRefusedWithItsReason) {
  EXPECT_EQ(RunScript("wait-turn\n"
                      "pick 0\n"
                      "glide 2 2\n"
                      "release\n"
                      "wait 10\n"
                      "pick 1\n"
                      "glide 2 3\n"
                      "release\n"
                      "wait 10\n"
                      "press-button 2\n"
                      "wait 5\n"
                      "expect-message The first word must cover the centre star\n",
                      "--seats h--- --seed 3"),
            0)
      << Read(Dir / "out.txt");
}

}  // namespace
}  // namespace glyphora
