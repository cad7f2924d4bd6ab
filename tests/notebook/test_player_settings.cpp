// PLAYER SETTINGS: the rows and their boxes, "Apply" and the ways out that drop
// changes, the settings file, and stored values the page cannot show.
#include <gtest/gtest.h>

#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBPlayerSettings.h"
#include "platform/lvEvents.h"
#include "platform/lvSettingsNames.h"
#include "tests/notebook/seats_fixture.h"

namespace glyphora::test {
namespace {

class PlayerSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Returned and Closed are counted apart, so each way out can be told by which counter grew.
    Page.OnReturn = [this](TlvGLGUI&) { ++Returned; };
    Page.OnClose = [this](TlvGLGUI&) { ++Closed; };
    Rig.Show(Page);
  }
  // Seats are numbered from 1; Rows is indexed from 0.
  TlvGLNBPlayerSetting& Row(int seat) { return *Page.Rows[static_cast<size_t>(seat - 1)]; }
  // Starts editing the seat's name, deletes it and types the text (none: leaves it empty).
  void TypeName(int seat, const std::string& text) {
    Rig.Click(Page, Row(seat).NameEdit);
    // Thirty backspaces clear any name of up to thirty characters.
    for (int i = 0; i < 30; ++i) Rig.Key(Page, vk::Back);
    if (!text.empty()) Rig.Type(Page, text);
  }
  // A click on bare paper near the bottom of the page ends the name edit.
  void ClickPaper() { Rig.Click(Page, 256, 940); }

  NotebookRig Rig;
  TlvNotebookHost Host;
  TlvGLNBPlayerSettings Page{*Rig.Env, Host};
  int Returned = 0, Closed = 0;
};

TEST_F(PlayerSettings, FirstStartShowsTheDefaultsWithApplyDisabled) {
  for (int seat = 1; seat <= 4; ++seat) {
    const TlvGLNBPlayerSetting& row = Row(seat);
    EXPECT_EQ(row.NameEdit.Text, "Player " + std::to_string(seat));
    // Seat 1 starts as a human; seats 2 to 4 start as the computer.
    EXPECT_EQ(row.ComputerBox.Checked, seat != 1);
    EXPECT_TRUE(row.PlayingBox.Checked);
    EXPECT_EQ(row.SkillBar.Position, 6);
    EXPECT_EQ(row.LengthBar.Position, 0);
    EXPECT_EQ(row.OpenBar.Position, 0);
    EXPECT_EQ(row.PlayingBox.Top, 30 * (7 * seat - 4 - 1) + 58) << "rows stand on lines 3, 10, 17, 24";
  }
  EXPECT_EQ(Page.Title(), "PLAYER SETTINGS");
  EXPECT_FALSE(Page.ApplyButton->Enabled);
}

TEST_F(PlayerSettings, ControlsStandWhereTheRowPutsThem) {
  const TlvGLNBPlayerSetting& row = Row(2);
  EXPECT_EQ(row.NameEdit.Left, 42);
  EXPECT_EQ(row.NameEdit.Width, 124);
  EXPECT_EQ(row.NameEdit.Tag, 2);
  EXPECT_EQ(row.ComputerBox.Left, 480);
  EXPECT_EQ(row.ComputerLabel.Caption, "Computer");
  // The label ends 10 pixels before the box at 480.
  EXPECT_EQ(row.ComputerLabel.Left + row.ComputerLabel.Width, 470);
  const TlvGLNBTrackBar* bars[] = {&row.SkillBar, &row.LengthBar, &row.OpenBar};
  const char* ends[3][2] = {{"Easy", "Hard"}, {"Long", "Short"}, {"Open", "Closed"}};
  // Skill runs from 2 to 10; length and open run from -5 to 5.
  const int ranges[3][2] = {{2, 10}, {-5, 5}, {-5, 5}};
  for (int k = 0; k < 3; ++k) {
    const TlvGLNBTrackBar& bar = *bars[k];
    EXPECT_EQ(bar.Left, 160);
    EXPECT_EQ(bar.Width, 200);
    EXPECT_EQ(bar.Line, 10 + k + 1);
    EXPECT_EQ(bar.Min, ranges[k][0]);
    EXPECT_EQ(bar.Max, ranges[k][1]);
    const TlvGLNBLabel& left = *row.EndLabels[k][0];
    const TlvGLNBLabel& right = *row.EndLabels[k][1];
    EXPECT_EQ(left.Caption, ends[k][0]);
    EXPECT_EQ(right.Caption, ends[k][1]);
    EXPECT_EQ(left.FontHeight, -22);
    // The end labels stand 5 pixels outside the bar's minus and plus buttons, on the bar's own
    // top.
    EXPECT_EQ(left.Left + left.Width, bar.MinusButton.Left - 5);
    EXPECT_EQ(right.Left, bar.PlusButton.Left + bar.PlusButton.Width + 5);
    EXPECT_EQ(left.Top, bar.Top);
  }
}

TEST_F(PlayerSettings, UntickingEveryPlayingBoxDisablesApplyAndTickingOneEnablesIt) {
  for (int seat = 1; seat <= 4; ++seat) {
    Rig.Click(Page, Row(seat).PlayingBox);
    EXPECT_FALSE(Row(seat).PlayingBox.Checked);
    // Apply stays enabled while at least one seat is still playing, so it turns off only after
    // seat 4.
    EXPECT_EQ(Page.ApplyButton->Enabled, seat < 4) << "after unticking seat " << seat;
  }
  Rig.Click(Page, Row(3).PlayingBox);
  // Ticking any one box again enables Apply.
  EXPECT_TRUE(Page.ApplyButton->Enabled);
}

TEST_F(PlayerSettings, SlidersFollowTheComputerBoxAndTheWholeRowFollowsThePlayingBox) {
  TlvGLNBPlayerSetting& human = Row(1);
  // Three bars with three enable states each, plus six end labels, make fifteen states.
  auto slidersEnabled = [](const TlvGLNBPlayerSetting& row) {
    std::vector<bool> states;
    for (const TlvGLNBTrackBar* bar : {&row.SkillBar, &row.LengthBar, &row.OpenBar}) {
      states.push_back(bar->Enabled);
      states.push_back(bar->MinusButton.Enabled);
      states.push_back(bar->PlusButton.Enabled);
    }
    for (const auto& pair : row.EndLabels)
      for (const TlvGLNBLabel* label : pair) states.push_back(label->Enabled);
    return states;
  };
  const std::vector<bool> none(15, false), all(15, true);
  EXPECT_EQ(slidersEnabled(human), none) << "seat 1 is no computer";
  EXPECT_FALSE(human.ComputerLabel.Enabled);
  Rig.Click(Page, human.ComputerBox);
  EXPECT_EQ(slidersEnabled(human), all);
  EXPECT_TRUE(human.ComputerLabel.Enabled);
  EXPECT_TRUE(Page.ApplyButton->Enabled);

  // Unticking the playing box disables the whole row, whatever the computer box says.
  Rig.Click(Page, human.PlayingBox);
  EXPECT_EQ(slidersEnabled(human), none);
  EXPECT_FALSE(human.NameEdit.Enabled);
  EXPECT_FALSE(human.ComputerBox.Enabled);
  EXPECT_FALSE(human.ComputerLabel.Enabled);
  Rig.Click(Page, human.PlayingBox);
  // Ticking it again brings the sliders back, because they follow the still-ticked computer box.
  EXPECT_EQ(slidersEnabled(human), all) << "the computer box is still ticked";
  EXPECT_TRUE(human.NameEdit.Enabled);
}

TEST_F(PlayerSettings, AClearedNameBecomesPlayerAndTheSeatNumberWhenTheEditIsLeft) {
  TypeName(3, "");
  EXPECT_TRUE(Row(3).NameEdit.Text.empty());
  // Only leaving the edit fills in the default name, and that counts as a change for Apply.
  ClickPaper();
  EXPECT_EQ(Row(3).NameEdit.Text, "Player 3");
  EXPECT_TRUE(Page.ApplyButton->Enabled);
}

TEST_F(PlayerSettings, ANameStopsAtTheWidthOfItsField) {
  // Thirty wide letters are typed, more than the 124-pixel field can hold.
  TypeName(2, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
  const TlvGLNBEdit& edit = Row(2).NameEdit;
  EXPECT_LT(Rig.Fonts->TextWidth(edit, edit.Text), 124);
  // Typing stops at the last letter that fits: one more M would reach 124 pixels.
  EXPECT_GE(Rig.Fonts->TextWidth(edit, edit.Text + "M"), 124) << "it is full";
}

TEST_F(PlayerSettings, EveryWayOutButApplyShowsTheStoredValuesAgain) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    int returned, closed;
  };
  // Only Return counts as Returned; the X, a right click and Escape all count as Closed.
  const Way ways[] = {
      {"Return", [&] { Rig.Click(Page, *Page.ReturnButton); }, 1, 0},
      {"the X", [&] { Rig.Click(Page, Page.CloseButton); }, 0, 1},
      {"a right click", [&] { Rig.Click(Page, 256, 940, mbRight); }, 0, 1},
      {"Escape", [&] { Rig.Key(Page, vk::Escape); }, 0, 1},
  };
  for (const Way& way : ways) {
    // The counters are reset, so each way is checked on its own.
    Returned = Closed = 0;
    TypeName(2, "Zed");
    // The edit is left first, so the name change counts before the other clicks.
    ClickPaper();
    Rig.Click(Page, Row(2).ComputerBox);
    Rig.Click(Page, Row(4).PlayingBox);
    Rig.Click(Page, Row(3).SkillBar.PlusButton);
    ASSERT_TRUE(Page.ApplyButton->Enabled) << way.name;
    way.leave();
    EXPECT_EQ(Returned, way.returned) << way.name;
    EXPECT_EQ(Closed, way.closed) << way.name;
    EXPECT_EQ(Row(2).NameEdit.Text, "Player 2") << way.name;
    EXPECT_TRUE(Row(2).ComputerBox.Checked) << way.name;
    EXPECT_TRUE(Row(4).PlayingBox.Checked) << way.name;
    EXPECT_TRUE(Row(4).NameEdit.Enabled) << way.name;
    // One plus click is undone, bringing skill back to its default of 6.
    EXPECT_EQ(Row(3).SkillBar.Position, 6) << way.name;
    EXPECT_FALSE(Page.ApplyButton->Enabled) << way.name;
  }
}

TEST_F(PlayerSettings, EscapeWhileEditingANameOnlyEndsTheEdit) {
  TypeName(1, "Ann");
  // While a name is edited, Escape drops the typed text and keeps the page open.
  Rig.Key(Page, vk::Escape);
  EXPECT_EQ(Closed, 0);
  EXPECT_EQ(Row(1).NameEdit.Text, "Player 1");
}

TEST_F(PlayerSettings, RowsAreDisabledDuringAGameAndFollowTheirBoxesAfterIt) {
  Page.SetInGame(true);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_FALSE(Row(seat).PlayingBox.Enabled);
    EXPECT_FALSE(Row(seat).NameEdit.Enabled);
    EXPECT_FALSE(Row(seat).SkillBar.PlusButton.Enabled);
  }
  // A click on a disabled box neither ticks it nor enables Apply.
  Rig.Click(Page, Row(2).PlayingBox);
  EXPECT_TRUE(Row(2).PlayingBox.Checked) << "a disabled box does not tick";
  EXPECT_FALSE(Page.ApplyButton->Enabled);
  Page.SetInGame(false);
  EXPECT_TRUE(Row(2).PlayingBox.Enabled);
  EXPECT_TRUE(Row(2).SkillBar.Enabled);
  // After the game each row follows its boxes again, so seat 1, no computer, keeps its sliders
  // off.
  EXPECT_FALSE(Row(1).SkillBar.Enabled) << "seat 1 is no computer";
  EXPECT_FALSE(Page.ApplyButton->Enabled);
}

TEST(PlayerSettingsSeats, ApplyStoresSixValuesPerSeatAndGivesThemToTheSeats) {
  SeatsRig seats;
  TlvGLNBPlayerScores scores(*seats.Rig.Env, seats.Host);
  // The scores page is handed in, so Apply can update its columns too.
  TlvGLNBPlayerSettings page(*seats.Rig.Env, seats.Host, &scores);
  NotebookRig& rig = seats.Rig;
  rig.Show(page);
  seats.Play(2, 30);
  // Seat 2 holds one history entry before Apply.
  ASSERT_EQ(seats.Seat(2).HistoryCount(), 1);

  TlvGLNBPlayerSetting& row = *page.Rows[1];
  rig.Click(page, row.NameEdit);
  for (int i = 0; i < 10; ++i) rig.Key(page, vk::Back);
  rig.Type(page, "Zoë");
  rig.Click(page, 256, 940);
  // From 6, five plus clicks end at the bar's maximum of 10.
  for (int i = 0; i < 5; ++i) rig.Click(page, row.SkillBar.PlusButton);
  // Three minus clicks take length from 0 to -3.
  for (int i = 0; i < 3; ++i) rig.Click(page, row.LengthBar.MinusButton);
  rig.Click(page, row.OpenBar.PlusButton);
  // Seat 3 starts as the computer, so this click makes it human, "0".
  rig.Click(page, page.Rows[2]->ComputerBox);
  rig.Click(page, page.Rows[3]->PlayingBox);
  // Changes stay on the page until Apply.
  EXPECT_EQ(seats.Seat(2).Name, "Player 2") << "nothing reaches the seat before Apply";
  rig.Click(page, *page.ApplyButton);
  EXPECT_FALSE(page.ApplyButton->Enabled);

  struct Expect {
    const char* name;
    const char* computer;
    const char* skill;
    const char* length;
    const char* open;
    const char* playing;
  } expected[] = {{"Player 1", "0", "6", "0", "0", "1"},
                  {"Zoë", "1", "10", "-3", "1", "1"},
                  {"Player 3", "0", "6", "0", "0", "1"},
                  {"Player 4", "1", "6", "0", "0", "0"}};
  for (int seat = 1; seat <= 4; ++seat) {
    const Expect& e = expected[seat - 1];
    const std::string section = "Player" + std::to_string(seat);
    EXPECT_EQ(rig.Value(section, "Name"), e.name) << seat;
    EXPECT_EQ(rig.Value(section, "Computer"), e.computer) << seat;
    EXPECT_EQ(rig.Value(section, "Skill"), e.skill) << seat;
    EXPECT_EQ(rig.Value(section, "Long"), e.length) << seat;
    EXPECT_EQ(rig.Value(section, "Open"), e.open) << seat;
    EXPECT_EQ(rig.Value(section, "Playing"), e.playing) << seat;
    const TGLPlayer& p = seats.Seat(seat);
    EXPECT_EQ(p.Name, e.name) << seat;
    EXPECT_EQ(p.IsComputer, std::string(e.computer) == "1") << seat;
    // The seat's skill percent is the stored skill times ten; 10 gives 100.
    EXPECT_EQ(p.SkillPercent, std::stoi(e.skill) * 10) << seat;
    // The length weight is the stored value negated: a stored -3 gives 3.
    EXPECT_EQ(p.LengthWeight, -std::stoi(e.length)) << seat;
    EXPECT_EQ(p.OpenWeight, std::stoi(e.open)) << seat;
    EXPECT_EQ(p.Playing, std::string(e.playing) == "1") << seat;
    // Column and heading are shown only for seats that play, and the heading carries the applied
    // name.
    EXPECT_EQ(scores.ColumnOf(seat).Visible, p.Playing) << seat;
    EXPECT_EQ(scores.ColumnOf(seat).Heading.Visible, p.Playing) << seat;
    EXPECT_EQ(scores.ColumnOf(seat).Heading.Caption, e.name) << seat;
  }
  // Apply also clears the seat's history.
  EXPECT_EQ(seats.Seat(2).HistoryCount(), 0) << "Apply clears the scores";

  // A page made afresh reads what was stored.
  TlvGLNBPlayerSettings again(*rig.Env, seats.Host);
  // A new page reads back the stored name, bars and playing box.
  EXPECT_EQ(again.Rows[1]->NameEdit.Text, "Zoë");
  EXPECT_EQ(again.Rows[1]->SkillBar.Position, 10);
  EXPECT_EQ(again.Rows[1]->LengthBar.Position, -3);
  EXPECT_FALSE(again.Rows[3]->PlayingBox.Checked);
}

TEST(PlayerSettingsStored, ValuesThePageCannotShowFallBackAndAreToldOnce) {
  NotebookRig rig;
  // A name too wide for the 124-pixel field.
  const std::string wide = "Bartholomew Maximilian Alexander";
  // Out-of-range ints, a string where an int belongs, a blank name and a name with spaces and a
  // tab.
  rig.StoreSettings("[Player1]\nSkill = int:99\nLong = int:-40\nName = str:" + wide +
                    "\n[Player2]\nSkill = str:hard\nOpen = int:6\nName = str:   \n"
                    "[Player3]\nSkill = int:1\nName = str: Ann\tB \n");
  const std::vector<std::string>& notices = rig.Told;
  TlvNotebookHost host;
  TlvGLNBPlayerSettings page(*rig.Env, host);
  rig.Show(page);

  struct Case {
    int seat;
    const char* value;
    const char* stored;  // as the notice quotes it
    int shown;
  } cases[] = {{1, "Skill", "int:99,", 10}, {1, "Long", "int:-40,", -5}, {2, "Skill", "str:hard,", 6},
               {2, "Open", "int:6,", 5},    {3, "Skill", "int:1,", 2}};
  for (const Case& c : cases) {
    const TlvGLNBPlayerSetting& row = *page.Rows[static_cast<size_t>(c.seat - 1)];
    const TlvGLNBTrackBar& bar = std::string(c.value) == "Skill"  ? row.SkillBar
                                 : std::string(c.value) == "Long" ? row.LengthBar
                                                                  : row.OpenBar;
    EXPECT_EQ(bar.Position, c.shown) << c.seat << " " << c.value;
    // Each notice quotes the section and value name in the form Player1" value "Skill".
    const std::string key = "Player" + std::to_string(c.seat) + "\" value \"" + std::string(c.value) + "\"";
    int told = 0;
    for (const std::string& n : notices)
      if (n.find(key) != std::string::npos && n.find(c.stored) != std::string::npos &&
          n.find("Glyphora3D.conf") != std::string::npos)
        ++told;
    // Each bad value is told exactly once, quoting the stored value with a trailing comma and
    // naming the file.
    EXPECT_EQ(told, 1) << c.seat << " " << c.value;
  }
  const std::string shortened = page.Rows[0]->NameEdit.Text;
  EXPECT_FALSE(shortened.empty());
  // The wide name is cut to the longest start that still fits the field.
  EXPECT_EQ(wide.substr(0, shortened.size()), shortened) << "the longest start that fits";
  EXPECT_LT(rig.Fonts->TextWidth(page.Rows[0]->NameEdit, shortened), 124);
  EXPECT_EQ(page.Rows[1]->NameEdit.Text, "Player 2");
  // Blanks are removed: " Ann\tB " becomes "AnnB", and an all-blank name falls back to the
  // default.
  EXPECT_EQ(page.Rows[2]->NameEdit.Text, "AnnB");
  for (const char* name : {"Player1\" value \"Name\"", "Player2\" value \"Name\"", "Player3\" value \"Name\""}) {
    int told = 0;
    for (const std::string& n : notices) told += n.find(name) != std::string::npos;
    EXPECT_EQ(told, 1) << name;
  }
  // Eight notices in all: five for values and three for names.
  EXPECT_EQ(notices.size(), 8u);
  // The file keeps the bad 99 until Apply.
  EXPECT_EQ(rig.Value("Player1", "Skill"), "99") << "nothing is written before Apply";

  // Shown again, the page still shows what is in force and tells nothing new.
  page.ShowAll();
  // Showing the page again keeps the clamped value in force and adds no notice.
  EXPECT_EQ(page.Rows[0]->SkillBar.Position, 10);
  EXPECT_EQ(notices.size(), 8u);
}

}  // namespace
}  // namespace glyphora::test
