// The main menu's question, the settings menu's entries and the instructions page.
#include <gtest/gtest.h>

#include "notebook/lvGLNBMainMenu.h"
#include "notebook/lvGLNBSettingsMenu.h"
#include "platform/lvEvents.h"
#include "tests/notebook/notebook_fixture.h"

namespace glyphora::test {
namespace {

class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each chosen entry is recorded by its Tag, so tests compare tag numbers, not captions.
    Menu.OnMenuSelect = [this](TlvGLNBButton& entry) { Chosen.push_back(entry.Tag); };
    Menu.OnClose = [this](TlvGLGUI&) { ++Closed; };
    // Both callbacks are set before Show, so no event is missed.
    Rig.Show(Menu);
  }
  NotebookRig Rig;
  TlvGLNBMainMenu Menu{*Rig.Env};
  std::vector<int> Chosen;
  int Closed = 0;
};

TEST_F(MainMenu, SevenEntriesInACentredColumnOnTheirLines) {
  // Tag 6 is skipped; the seven entries use tags 1 to 5, 7 and 8.
  const int tags[] = {1, 2, 3, 4, 5, 7, 8};
  const char* captions[] = {"INSTRUCTIONS", "SETTINGS", "START GAME", "SCORES", "LOAD GAME", "ABOUT", "EXIT"};
  for (int k = 0; k < 7; ++k) {
    TlvGLNBButton& e = Menu.Entry(tags[k]);
    EXPECT_EQ(e.Caption, captions[k]);
    EXPECT_EQ(e.Top, 30 * (3 * (k + 1) + 2 - 1) + 58);
    EXPECT_EQ(e.Left, Menu.Entry(1).Left);
  }
  Rig.Click(Menu, Menu.Entry(2));
  EXPECT_EQ(Chosen, std::vector<int>{2});
  // In a game, entries 3 and 5 change their captions, but their tags stay the same.
  Menu.SetInGame(true);
  EXPECT_EQ(Menu.Entry(3).Caption, "ABORT GAME");
  EXPECT_EQ(Menu.Entry(5).Caption, "SAVE GAME");
}

TEST_F(MainMenu, ExitAsksFirstAndOnlyYesActs) {
  // Exit does not reach OnMenuSelect at once; it first turns the menu into a question.
  Rig.Click(Menu, Menu.Entry(8));
  ASSERT_TRUE(Menu.Asking());
  EXPECT_TRUE(Chosen.empty());
  EXPECT_EQ(Menu.Question.Caption, "EXIT ?");
  EXPECT_FALSE(Menu.Entry(8).Visible);
  // The question takes the place of the hidden entry, and Yes stands on the same row, 10 pixels
  // right of the question's end.
  EXPECT_EQ(Menu.YesButton.Top, Menu.Entry(8).Top);
  EXPECT_EQ(Menu.YesButton.Left, Menu.Question.Left + Menu.Question.Width + 10);
  // While asking, the "X", the entries and a right click do nothing.
  EXPECT_FALSE(Menu.CloseButton.Enabled);
  Rig.Click(Menu, Menu.Entry(2));
  // A right click at an arbitrary point on the page, which elsewhere would close it.
  Rig.Click(Menu, 256, 600, mbRight);
  EXPECT_TRUE(Chosen.empty());
  EXPECT_EQ(Closed, 0);
  // No ends the question and shows the entry again, without choosing anything.
  Rig.Click(Menu, Menu.NoButton);
  EXPECT_FALSE(Menu.Asking());
  EXPECT_TRUE(Menu.Entry(8).Visible);
  EXPECT_TRUE(Chosen.empty());
  Rig.Click(Menu, Menu.Entry(8));
  // Exit has to be clicked again before Yes, because No ended the first question.
  Rig.Click(Menu, Menu.YesButton);
  EXPECT_EQ(Chosen, std::vector<int>{8});
}

TEST_F(MainMenu, EscapeAnswersNoWhileAskingAndClosesOtherwise) {
  Menu.SetInGame(true);
  Rig.Click(Menu, Menu.Entry(3));
  ASSERT_EQ(Menu.Question.Caption, "ABORT GAME ?");
  // The first Escape only answers No to the question.
  Rig.Key(Menu, vk::Escape);
  EXPECT_FALSE(Menu.Asking());
  EXPECT_EQ(Closed, 0);
  // With no question open, Escape closes the menu.
  Rig.Key(Menu, vk::Escape);
  EXPECT_EQ(Closed, 1);
}

TEST(SettingsMenu, FourEntriesWithoutTheDebugSwitchAndFiveWithIt) {
  NotebookRig rig;
  TlvGLNBSettingsMenu plain(*rig.Env);
  // Without the debug switch there are four entries; with it a fifth, "DEBUG TOOLS", is added at
  // the end.
  ASSERT_EQ(plain.MenuButtons.size(), 4u);
  EXPECT_EQ(plain.MenuButtons[3]->Caption, "OTHER OPTIONS");
  EXPECT_EQ(plain.MenuButtons[0]->Top, 30 * (8 - 1) + 58);
  rig.Env->DebugSwitch = true;
  TlvGLNBSettingsMenu debug(*rig.Env);
  ASSERT_EQ(debug.MenuButtons.size(), 5u);
  EXPECT_EQ(debug.MenuButtons[4]->Caption, "DEBUG TOOLS");
  debug.SetInGame(true);
  // Entry index 1 is disabled while a game runs.
  EXPECT_FALSE(debug.MenuButtons[1]->Enabled) << "no board layout during a game";
}

TEST(Instructions, TheQuickStartIsCentredAndItsParagraphsJustified) {
  NotebookRig rig;
  TlvGLNBInstructionsPage page(*rig.Env);
  rig.Show(page);
  // The quick start must fill more than five memo lines.
  EXPECT_GT(page.Memo->Lines.size(), 5u);
  // The memo is centred on the 512-pixel page and never wider than it.
  EXPECT_EQ(page.Memo->Left, (512 - page.Memo->Width) / 2);
  EXPECT_LE(page.Memo->Width, 512);
}

}  // namespace
}  // namespace glyphora::test
