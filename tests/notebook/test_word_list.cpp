// A seat's word list: positions, words and cross words as text, the sheets, and the
// page following its seat.
#include <gtest/gtest.h>

#include <cstring>

#include "notebook/lvGLNBPlayerWordList.h"
#include "notebook/lvGLNBWordListSheet.h"
#include "tests/notebook/seats_fixture.h"

namespace glyphora::test {
namespace {

// Across (direction 0) gives row then column, down gives column then row. Column x gives the
// letter 'A' + x, and row y gives the number y + 1. So (7,7) gives "8H" across and "H8" down, and
// (14,0) down gives "O1".
TEST(WordListSheet, PositionsReadRowThenColumnAcrossAndColumnThenRowDown) {
  const struct {
    int x, y, direction;
    const char* position;
  } cases[] = {{7, 7, 0, "8H"}, {7, 7, 1, "H8"}, {0, 14, 0, "15A"}, {14, 0, 1, "O1"}};
  for (const auto& c : cases)
    EXPECT_EQ(TlvWordListSheet::Position(MakeMove("AT", 2, false, c.x, c.y, c.direction, {})), c.position);
}

// A seven-tile move has " *" added to its word. Its first line holds position, word and score
// cells at left 40, 110 and 400, with the score right-aligned. Each cross word follows on its own
// line in lower case at left 150. The sheet always has 31 lines, and the rest stay empty.
TEST(WordListSheet, ASevenTileMoveIsListedWithItsStarScoreAndCrossWords) {
  TlvLanguageManager language;
  language.SetEdition(1);
  const TlvScanResult move = MakeMove("QUIXOTE", 74, true, 7, 7, 0, {"QI", "AX"});
  const std::vector<const TlvScanResult*> history = {&move};
  const std::vector<TlvSheetLine> lines = TlvWordListSheet::Lines(history, 1, language);
  ASSERT_EQ(lines.size(), 31u);
  ASSERT_EQ(lines[0].Cells.size(), 3u);
  const TlvSheetCell& position = lines[0].Cells[0];
  const TlvSheetCell& word = lines[0].Cells[1];
  const TlvSheetCell& score = lines[0].Cells[2];
  EXPECT_EQ(position.Text, "8H");
  EXPECT_EQ(position.Left, 40);
  EXPECT_EQ(position.Colour, (TlvColor{128, 128, 128}));
  EXPECT_EQ(word.Text, "QUIXOTE *");
  EXPECT_EQ(word.Left, 110);
  EXPECT_EQ(word.Colour, (TlvColor{96, 96, 96}));
  EXPECT_EQ(score.Text, "74");
  EXPECT_EQ(score.Left, 400);
  EXPECT_EQ(score.Alignment, 2) << "right-aligned";
  EXPECT_EQ(lines[1].Cells.at(0).Text, "qi");
  EXPECT_EQ(lines[1].Cells.at(0).Left, 150);
  EXPECT_EQ(lines[2].Cells.at(0).Text, "ax");
  for (size_t i = 3; i < lines.size(); ++i) EXPECT_TRUE(lines[i].Cells.empty()) << i;
}

// Edition 4's letter codes are used. The laid word carries bit 7 on each code and the cross word
// does not, and both are expected to come out as readable UTF-8. The move at (3,4) going down
// gives "D5".
TEST(WordListSheet, WordsAreWrittenInTheEditionsLettersAsUtf8) {
  TlvLanguageManager spanish;
  spanish.SetEdition(4);
  auto encoded = [&](const std::string& utf8) { return UpperWord(spanish.EncodeWord(spanish.Utf8ToDisplay(utf8))); };
  auto laid = [&](const std::string& text) {
    std::string codes = encoded(text);
    // Sets bit 7 on each letter code of the laid word.
    for (char& c : codes) c = static_cast<char>(static_cast<uint8_t>(c) | 0x80);
    return codes;
  };
  TlvScanResult move = MakeMove("", 20, false, 3, 4, 1, {});
  move.Word = laid("chorro");
  move.CrossWords.push_back({encoded("año"), 3, 4, 0});
  const std::vector<const TlvScanResult*> history = {&move};
  const std::vector<TlvSheetLine> lines = TlvWordListSheet::Lines(history, 1, spanish);
  EXPECT_EQ(lines[0].Cells.at(0).Text, "D5");
  EXPECT_EQ(lines[0].Cells.at(1).Text, "CHORRO") << "CH and RR are single tiles";
  EXPECT_EQ(lines[1].Cells.at(0).Text, "a\xC3\xB1o") << "año, in lower case";
}

TEST(WordListSheet, PassesAndAdjustmentsAreNotListed) {
  const TlvScanResult move = MakeMove("CAT", 5, false, 7, 7, 0, {});
  TlvScanResult adjustment;
  adjustment.Score = -6;
  const std::vector<const TlvScanResult*> history = {nullptr, &move, nullptr, &adjustment};
  const auto places = TlvWordListSheet::Layout(history);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].Entry, 1);
  EXPECT_EQ(places[0].Line, 1);
}

TEST(WordListSheet, AMoveThatWouldRunPastLine31StartsTheNextSheet) {
  const struct {
    int crossWords, onFirstSheet;
  } cases[] = {{0, 16}, {1, 10}, {7, 3}};
  for (const auto& c : cases) {
    const TlvScanResult move = MakeMove("CAT", 5, false, 7, 7, 0, std::vector<std::string>(c.crossWords, "AT"));
    // Holds onFirstSheet + 1 pointers to the same move, so exactly one move overflows; `fewer`
    // drops that move to show that one sheet is then enough.
    const std::vector<const TlvScanResult*> history(static_cast<size_t>(c.onFirstSheet + 1), &move);
    const auto places = TlvWordListSheet::Layout(history);
    EXPECT_EQ(places[static_cast<size_t>(c.onFirstSheet - 1)].Sheet, 1) << c.crossWords;
    EXPECT_EQ(places.back().Sheet, 2) << c.crossWords;
    EXPECT_EQ(places.back().Line, 1) << c.crossWords;
    EXPECT_EQ(TlvWordListSheet::SheetCount(history), 2) << c.crossWords;
    const std::vector<const TlvScanResult*> fewer(history.begin(), history.end() - 1);
    EXPECT_EQ(TlvWordListSheet::SheetCount(fewer), 1) << c.crossWords;
  }
}

class WordList : public ::testing::Test {
 protected:
  // Every seat's OnMoveMade is routed to SeatChanged, so the page redraws as moves are made at any
  // seat.
  void SetUp() override {
    for (int seat = 1; seat <= 4; ++seat) Seats.Seat(seat).OnMoveMade = [this](TGLPlayer& p) { Page.SeatChanged(p); };
    Page.OnReturn = [this](TlvGLGUI&) { ++Returned; };
    Seats.Rig.Show(Page);
  }
  // Counts the pixels in r whose first three bytes differ from the blank paper bitmap; 0 means
  // nothing was drawn there.
  int Ink(const TlvRect& r) const {
    const TlvBitmap paper = Seats.Rig.Fonts->MakePaperBitmap();
    int n = 0;
    for (int y = r.Top; y < r.Top + r.Height; ++y)
      for (int x = r.Left; x < r.Left + r.Width; ++x)
        n += std::memcmp(Seats.Rig.PageImage.Pixel(x, y), paper.Pixel(x, y), 3) != 0;
    return n;
  }
  // A full-width band 30 pixels high, starting at sheet line n's top.
  static TlvRect Line(int n) { return {0, SheetLineTop(n), 512, 30}; }

  SeatsRig Seats;
  TlvGLNBPlayerWordList Page{*Seats.Rig.Env, Seats.Host};
  int Returned = 0;
};

TEST_F(WordList, FollowsItsSeatAndTurnsItsSheets) {
  Page.SetPlayer(2);
  EXPECT_EQ(Page.Heading->Caption, "Player 2");
  EXPECT_EQ(Page.Heading->Left, 128);
  EXPECT_EQ(Page.Heading->Width, 124);
  EXPECT_EQ(Page.Title(), "Player 2") << "named after its seat for scripts";
  Seats.Play(2, "QUIXOTE", 74, true, 7, 7, 0, {"QI"});
  Seats.Pass(2);
  Seats.Play(1, 9);
  EXPECT_GT(Ink(Line(1)), 0);
  EXPECT_GT(Ink(Line(2)), 0) << "the cross word";
  EXPECT_EQ(Ink(Line(4)), 0) << "the pass and seat 1's move are not seat 2's words";
  EXPECT_EQ(Page.SheetCount, 1);
  for (int i = 0; i < 15; ++i) Seats.Play(2, 3);
  EXPECT_EQ(Page.SheetCount, 2);
  EXPECT_EQ(Page.Sheet, 1);
  EXPECT_TRUE(Page.NextButton->Visible);
  EXPECT_FALSE(Page.PreviousButton->Visible);
  Seats.Rig.Click(Page, *Page.NextButton);
  EXPECT_EQ(Page.Sheet, 2);
  EXPECT_FALSE(Page.NextButton->Visible);
  EXPECT_TRUE(Page.PreviousButton->Visible);
  EXPECT_GT(Ink(Line(1)), 0);
  EXPECT_EQ(Ink(Line(3)), 0) << "sheet 2 holds one move";

  // Changing seats redraws the whole page for seat 4: its single empty sheet, and no trace of seat
  // 2's heading.
  Page.SetPlayer(4);
  EXPECT_EQ(Page.Heading->Left, 384);
  EXPECT_EQ(Page.SheetCount, 1);
  EXPECT_EQ(Page.Sheet, 1) << "seat 4 has one sheet";
  EXPECT_EQ(Ink(Line(1)), 0);
  EXPECT_EQ(Ink({128, 28, 124, 30}), 0) << "seat 2's heading is gone";
}

// Clicking the heading and clicking Scores each call OnReturn once.
TEST_F(WordList, TheHeadingAndScoresLeadBack) {
  Page.SetPlayer(3);
  Seats.Rig.Click(Page, *Page.Heading);
  Seats.Rig.Click(Page, *Page.ScoresButton);
  EXPECT_EQ(Returned, 2);
  EXPECT_EQ(Page.ScoresButton->Caption, "Scores");
  EXPECT_EQ(Page.NextButton->Left + Page.NextButton->Width, 502);
}

}  // namespace
}  // namespace glyphora::test
