// SCORES: the sheet's geometry, what a column writes, turning sheets and following
// the seats.
#include <gtest/gtest.h>

#include <cstring>

#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBScoreSheet.h"
#include "tests/notebook/seats_fixture.h"

namespace glyphora::test {
namespace {

// Sheet one holds entries 0..15 and every later sheet holds 15 more, because a later sheet's first
// line carries the total brought forward. So 17 entries need two sheets, 32 need three, and zero
// entries still need one sheet.
TEST(ScoreSheet, SheetsNeededAndTheEntriesEachSheetShows) {
  const struct {
    int entries, sheets;
  } needs[] = {{0, 1}, {1, 1}, {16, 1}, {17, 2}, {31, 2}, {32, 3}, {46, 3}, {47, 4}};
  for (const auto& n : needs) EXPECT_EQ(TlvScoreSheet::SheetsNeeded(n.entries), n.sheets) << n.entries;
  const struct {
    int sheet, first, last;
  } ranges[] = {{1, 0, 15}, {2, 16, 30}, {3, 31, 45}};
  // Worked example: sheet 2 starts at entry 16 and ends at 16 + 14 = 30, and sheet 3 follows at
  // 31..45.
  for (const auto& r : ranges) {
    EXPECT_EQ(TlvScoreSheet::FirstEntry(r.sheet), r.first) << r.sheet;
    EXPECT_EQ(TlvScoreSheet::LastEntry(r.sheet), r.last) << r.sheet;
  }
}

// A line's texts: score cell, underline, star cell ("" when the line is blank paper).
struct Written {
  int line;
  std::string text, underline, star;
  bool operator==(const Written&) const = default;
};

// Flattens each sheet line to its first cell's text and underline plus the second cell's text.
// Lines without cells are dropped unless withBlanks keeps them as empty entries, so a full
// drawing's line count can still be checked.
std::vector<Written> Texts(const std::vector<TlvSheetLine>& lines, bool withBlanks = false) {
  std::vector<Written> out;
  for (const TlvSheetLine& l : lines) {
    if (l.Cells.empty()) {
      if (withBlanks) out.push_back({l.Line, "", "", ""});
      continue;
    }
    out.push_back({l.Line, l.Cells[0].Text, l.Cells[0].UnderlineText, l.Cells.size() > 1 ? l.Cells[1].Text : ""});
  }
  return out;
}

// gtest finds this PrintTo by argument lookup, so a failed comparison prints every line as line
// number, text, underline and star.
void PrintTo(const Written& w, std::ostream* os) {
  *os << "{" << w.line << " '" << w.text << "' _" << w.underline << "_ '" << w.star << "'}";
}

TEST(ScoreSheet, APassIsADashAndASevenTileMoveCarriesAStar) {
  const TlvScanResult bingo = MakeMove("QUIXOTE", 50, true, 7, 7, 0, {});
  const TlvScanResult twelve = MakeMove("CAT", 12, false, 7, 7, 0, {});
  const std::vector<const TlvScanResult*> history = {nullptr, &bingo, &twelve};
  const std::vector<TlvSheetLine> lines = TlvScoreSheet::Lines(history, 1, true, 128);
  EXPECT_EQ(Texts(lines), (std::vector<Written>{{1, "-", "", ""},
                                                {2, "50", "50", "*"},
                                                {3, "50", "", ""},
                                                {4, "12", "62", ""},
                                                {5, "62", "", ""}}));
  // In full, blank lines come back too, and 31 lines cover the sheet. The score cell's 108 and the
  // star cell's 20 together make up the 128 passed in.
  ASSERT_EQ(lines.size(), 31u) << "a full drawing covers the sheet";
  EXPECT_EQ(lines.back().Line, 31);
  EXPECT_EQ(lines[1].Cells[0].Width, 108);
  EXPECT_EQ(lines[1].Cells[0].Alignment, 2) << "right-aligned";
  EXPECT_EQ(lines[1].Cells[1].Left, 108);
  EXPECT_EQ(lines[1].Cells[1].Width, 20);
}

TEST(ScoreSheet, OnlyTheNewestEntryIsWrittenWhenNotInFull) {
  const TlvScanResult a = MakeMove("CAT", 8, false, 7, 7, 0, {});
  const TlvScanResult b = MakeMove("CATS", -7, false, 7, 7, 0, {});
  std::vector<const TlvScanResult*> history = {&a};
  EXPECT_EQ(Texts(TlvScoreSheet::Lines(history, 1, false, 128)), (std::vector<Written>{{1, "8", "", ""}}));
  history.push_back(nullptr);
  history.push_back(&b);
  EXPECT_EQ(Texts(TlvScoreSheet::Lines(history, 1, false, 128)),
            (std::vector<Written>{{4, "-7", "1", ""}, {5, "1", "", ""}}));
  EXPECT_EQ(TlvScoreSheet::Lines(history, 1, false, 128).size(), 2u) << "nothing else is touched";
}

TEST(ScoreSheet, ALaterSheetBringsTheTotalForward) {
  std::vector<TlvScanResult> moves;
  for (int i = 0; i < 18; ++i) moves.push_back(MakeMove("CAT", i + 1, false, 7, 7, 0, {}));
  std::vector<const TlvScanResult*> history;
  for (const TlvScanResult& m : moves) history.push_back(&m);
  // Entries 0..15 score 1..16: 136 brought forward; entries 16, 17 score 17, 18.
  EXPECT_EQ(Texts(TlvScoreSheet::Lines(history, 2, true, 128)), (std::vector<Written>{{1, "136", "", ""},
                                                                                      {2, "17", "153", ""},
                                                                                      {3, "153", "", ""},
                                                                                      {4, "18", "171", ""},
                                                                                      {5, "171", "", ""}}));
  // A column with fewer entries than the sheet starts with shows its total alone.
  history.resize(5);
  // Scores 1..5 sum to 15, the only text on sheet 2, because all five entries come before entry
  // 16.
  EXPECT_EQ(Texts(TlvScoreSheet::Lines(history, 2, true, 128)), (std::vector<Written>{{1, "15", "", ""}}));
  // An empty history is a blank column.
  EXPECT_EQ(Texts(TlvScoreSheet::Lines({}, 1, false, 128), true).size(), 31u);
}

// The fixture builds a four-seat rig with the score page shown and records heading clicks and menu
// clicks for the checks.
class Scores : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both seat callbacks route to SeatChanged, so a move and a score adjustment each repaint the
    // seat's column.
    for (int seat = 1; seat <= 4; ++seat)
      Seats.Seat(seat).OnMoveMade = Seats.Seat(seat).OnScoreAdjusted = [this](TGLPlayer& p) { Page.SeatChanged(p); };
    Page.OnPlayerClick = [this](int seat) { Clicked.push_back(seat); };
    Page.OnMenu = [this](TlvGLGUI&) { ++Menus; };
    // The page is shown only after the hooks are wired, so every later change reaches the drawn
    // page.
    Seats.Rig.Show(Page);
  }
  // Pixels of ink (not paper) in a page rectangle.
  int Ink(const TlvRect& r) const {
    // Compares the first three bytes of each page pixel with the paper bitmap at the same spot.
    // Any drawn mark counts, and untouched paper gives zero.
    const TlvBitmap paper = Seats.Rig.Fonts->MakePaperBitmap();
    int n = 0;
    for (int y = r.Top; y < r.Top + r.Height; ++y)
      for (int x = r.Left; x < r.Left + r.Width; ++x)
        n += std::memcmp(Seats.Rig.PageImage.Pixel(x, y), paper.Pixel(x, y), 3) != 0;
    return n;
  }
  TlvRect LineOf(int seat, int line) const { return {(seat - 1) * 128, SheetLineTop(line), 128, 30}; }

  SeatsRig Seats;
  TlvGLNBPlayerScores Page{*Seats.Rig.Env, Seats.Host};
  std::vector<int> Clicked;
  int Menus = 0;
};

TEST_F(Scores, SixteenEntriesFitOneSheetAndTheSeventeenthOpensSheetTwo) {
  Seats.Play(1, 4);
  int32_t total = 0;
  for (int i = 0; i < 16; ++i) {
    Seats.Play(2, 10 + i);
    total += 10 + i;
  }
  EXPECT_EQ(Page.SheetCount, 1);
  EXPECT_FALSE(Page.NextButton->Visible);
  EXPECT_GT(Ink(LineOf(2, 31)), 0) << "the sixteenth entry's total on the last line";
  Seats.Play(2, 5);
  EXPECT_EQ(Page.SheetCount, 2);
  EXPECT_EQ(Page.Sheet, 2) << "the notebook lies on the table: the sheet turns over";
  EXPECT_TRUE(Page.PreviousButton->Visible);
  EXPECT_FALSE(Page.NextButton->Visible);
  const std::vector<TlvSheetLine> lines = Page.ColumnOf(2).SheetLines(true);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].Cells.at(0).Text, std::to_string(total)) << "entries 0..15 brought forward";
  EXPECT_EQ(lines[1].Cells.at(0).Text, "5");
  EXPECT_EQ(lines[2].Cells.at(0).Text, std::to_string(total + 5));
  EXPECT_GT(Ink(LineOf(2, 1)), 0);
  EXPECT_EQ(Ink(LineOf(2, 4)), 0) << "the rest of sheet 1 is wiped";
  // Seat 1's single entry comes before entry 16, so sheet 2 shows only its 4 brought forward.
  EXPECT_EQ(Texts(Page.ColumnOf(1).SheetLines(true)), (std::vector<Written>{{1, "4", "", ""}}))
      << "seat 1 brings its total forward";
  EXPECT_GT(Ink(LineOf(1, 1)), 0);
  EXPECT_EQ(Ink(LineOf(3, 1)), 0) << "a seat without entries writes nothing";

  // Turning back redraws sheet 1 with its last line inked again and flips which turning button is
  // visible.
  Seats.Rig.Click(Page, *Page.PreviousButton);
  EXPECT_EQ(Page.Sheet, 1);
  EXPECT_FALSE(Page.PreviousButton->Visible);
  EXPECT_TRUE(Page.NextButton->Visible);
  EXPECT_GT(Ink(LineOf(2, 31)), 0);
  Seats.Rig.Click(Page, *Page.NextButton);
  EXPECT_EQ(Page.Sheet, 2);
  EXPECT_FALSE(Page.NextButton->Visible);
}

TEST_F(Scores, ASheetOpenInFrontOfTheCameraStaysWhileTheGameGoesOn) {
  for (int i = 0; i < 16; ++i) Seats.Play(1, 3);
  // With the notebook away from rest, the seventeenth entry adds sheet 2 but the shown sheet
  // stays, and Next appears so the reader can reach it.
  Page.NotebookAtRest = false;
  Seats.Play(1, 4);
  EXPECT_EQ(Page.Sheet, 1);
  EXPECT_TRUE(Page.NextButton->Visible);
  // ShowLastSheet and ShowFirstSheet jump to either end and update the turning buttons.
  Page.ShowLastSheet();
  EXPECT_EQ(Page.Sheet, 2);
  Page.ShowFirstSheet();
  EXPECT_EQ(Page.Sheet, 1);
  EXPECT_FALSE(Page.PreviousButton->Visible);
}

TEST_F(Scores, ANewEntryWritesItsOwnLinesOnly) {
  Seats.Play(3, 20);
  Seats.Pass(3);
  // Paints counted from here cover only the seven-tile entry.
  const int before = Seats.Rig.Paints;
  Seats.Play(3, 7, true);
  EXPECT_EQ(Seats.Rig.Paints - before, 2) << "the score and the total";
  EXPECT_GT(Ink(LineOf(3, 4)), 0);
  EXPECT_GT(Ink(LineOf(3, 5)), 0);
  EXPECT_EQ(Ink(LineOf(3, 6)), 0);
  EXPECT_EQ(Texts(Page.ColumnOf(3).SheetLines(true)),
            (std::vector<Written>{{1, "20", "", ""}, {2, "-", "20", ""}, {3, "20", "", ""}, {4, "7", "27", "*"},
                                  {5, "27", "", ""}}));
}

TEST_F(Scores, ResetScoresWipeTheColumnsAndLeaveASheetThatNoLongerExists) {
  // Twenty entries make two sheets. Even with the notebook away from rest, the reset drops back to
  // one sheet and sheet 1, and all 31 lines of the column are blank.
  for (int i = 0; i < 20; ++i) Seats.Play(4, 9);
  Page.NotebookAtRest = false;
  Seats.Table.Players->ResetScores();
  EXPECT_EQ(Page.SheetCount, 1);
  EXPECT_EQ(Page.Sheet, 1);
  for (int line = 1; line <= 31; ++line) ASSERT_EQ(Ink(LineOf(4, line)), 0) << line;
}

TEST_F(Scores, HeadingsCarryTheNamesAndLeadToTheWordLists) {
  for (int seat = 1; seat <= 4; ++seat) {
    const TlvGLNBButton& heading = Page.ColumnOf(seat).Heading;
    EXPECT_EQ(heading.Caption, "Player " + std::to_string(seat));
    // Headings sit on the 128-pixel column grid, each 4 pixels narrower than its column.
    EXPECT_EQ(heading.Left, (seat - 1) * 128);
    EXPECT_EQ(heading.Width, 124);
    EXPECT_EQ(heading.Top, 28) << "on the title line";
  }
  EXPECT_EQ(Page.Title(), "SCORES") << "named for scripts, though not written";
  EXPECT_EQ(Page.FindCaption("Player 3"), &Page.ColumnOf(3).Heading);
  // A heading click and a menu click each reach their hook once. After ShowColumn(false) the
  // heading takes no click and leaves no ink.
  Seats.Rig.Click(Page, Page.ColumnOf(3).Heading);
  Seats.Rig.Click(Page, *Page.MenuButton);
  EXPECT_EQ(Clicked, std::vector<int>{3});
  EXPECT_EQ(Menus, 1);
  Page.ColumnOf(3).ShowColumn(false);
  Seats.Rig.Click(Page, Page.ColumnOf(3).Heading);
  EXPECT_EQ(Clicked, std::vector<int>{3}) << "a hidden column's heading is not there";
  EXPECT_EQ(Ink(Page.ColumnOf(3).Heading.Rect()), 0);
}

}  // namespace
}  // namespace glyphora::test
