// The word list spreads: groups of 144 words a spread, their page numbers, the tabs and
// jumps between groups, and the printed order of the digraph editions.
#include <gtest/gtest.h>

#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "engine/lvLanguageManager.h"
#include "platform/lvEvents.h"
#include "render/lvGLCamera.h"
#include "tests/book/book_fixture.h"

namespace glyphora::test {
namespace {

// Puts the camera high on the y axis, aims it at a point lower down and farther along negative z,
// and hands it to the rig's host so the book renders through it.
class WordLists : public ::testing::Test {
 protected:
  WordLists() {
    Camera.SetPosition({0, 23.5f, 0});
    Camera.SetTarget({0, 0.6f, -20});
    Rig.Host.Camera = &Camera;
  }
  // Opens the book at the given spread, then lets the rig settle so any page turn has finished
  // before the test reads the lists.
  void Open(int spread) {
    Rig.Book->OpenBook(spread);
    Rig.Settle();
  }
  // These shorthands dereference the book's list objects, so they only work once MakeBook has
  // built the book.
  TlvGLBookWordsByLetter& ByLetter() { return *Rig.Book->WordsByLetter; }
  TlvGLBookWordsByLength& ByLength() { return *Rig.Book->WordsByLength; }
  TGLCamera Camera;
  BookRig Rig;
};

// 144 words of "a" (exactly one spread), 150 of "b", 3 of "c": all of three letters.
std::vector<std::string> Groups() {
  // Worked example: for 'a' with i = 30, i / 26 = 1 and i % 26 = 4 give "abe". The 144 A words run
  // from "aaa" to "afn" and the 150 B words from "baa" to "bft", all distinct.
  std::vector<std::string> words;
  for (char first : {'a', 'b'})
    for (int i = 0; i < (first == 'a' ? 144 : 150); ++i)
      words.push_back(std::string(1, first) + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26));
  // Each of these adds one word, of two, three and four letters, so C gets three words but only
  // "cab" has three letters.
  for (const char* w : {"ca", "cab", "cabs"}) words.push_back(w);
  return words;
}

TEST_F(WordLists, AGroupOf144WordsFillsOneSpreadAndSteppingBackIntoItShowsThatSpread) {
  Rig.AddDictionary("en.lex", "English", "v (EN)", Groups());
  Rig.MakeBook();
  // Spread 2 holds the words by letter, and its left page is numbered 5 here.
  Open(2);
  EXPECT_EQ(ByLetter().Title, "( A )");
  EXPECT_EQ(ByLetter().PageNumber, 5);
  EXPECT_EQ(ByLetter().SecondPage->PageNumber, 6);
  EXPECT_TRUE(ByLetter().AtLastPage) << "144 words: one spread";
  EXPECT_TRUE(ByLetter().AtFirstGroup);
  EXPECT_FALSE(ByLetter().PrevTab->Visible) << "no letter before A";
  EXPECT_EQ(ByLetter().NextTab->Caption, "B");
  // GroupPages gives each letter's first page: A takes one spread (pages 5 and 6), B takes two
  // spreads (7 to 10), so C starts at 11.
  EXPECT_EQ(ByLetter().GroupPages, (std::vector<int>{5, 7, 11}));
  Rig.Key(vk::PageDown);
  Rig.Settle();
  EXPECT_EQ(ByLetter().Title, "( B )");
  EXPECT_EQ(ByLetter().PageIndex, 0);
  Rig.Key(vk::PageDown);
  Rig.Settle();
  // PageIndex counts pages, two to a spread. B's 150 words pass 144, so its second spread starts
  // at index 2, page 7 + 2 = 9.
  EXPECT_EQ(ByLetter().PageIndex, 2) << "150 words: two spreads";
  EXPECT_EQ(ByLetter().PageNumber, 9);
  // Reading group 1 from word 144 returns only the 150 - 144 = 6 words beyond the first spread.
  EXPECT_EQ(ByLetter().GroupWords(1, 144, 10).size(), 6u);
  Rig.Key(vk::PageUp);
  Rig.Settle();
  Rig.Key(vk::PageUp);
  Rig.Settle();
  EXPECT_EQ(ByLetter().Title, "( A )");
  EXPECT_EQ(ByLetter().PageIndex, 0) << "the spread that holds A's words, not an empty one after it";
  // Ctrl+Page Down jumps to the next group, Page Up from the first spread of the first
  // letter goes back to the dictionary spread; a jump back there only shows the pointer.
  Rig.Key(vk::PageUp, ssCtrl);
  // No page turn starts here; the only change is that the cursor becomes visible.
  EXPECT_FALSE(Rig.Book->TurnPage.Turning);
  EXPECT_TRUE(Rig.Book->Cursor.Visible);
  Rig.Key(vk::PageDown, ssCtrl);
  // The Ctrl+Page Down turn is still running, yet the title already reads B, so the list switches
  // before the animation ends.
  EXPECT_TRUE(Rig.Book->TurnPage.Turning);
  EXPECT_EQ(ByLetter().Title, "( B )");
  Rig.Settle();
  // Clicking the next tab moves to C, and because C is the last letter its own next tab is hidden.
  Rig.Click(*ByLetter().NextTab);
  Rig.Settle();
  EXPECT_EQ(ByLetter().Title, "( C )");
  EXPECT_FALSE(ByLetter().NextTab->Visible);
  EXPECT_TRUE(ByLetter().AtLastGroup);
  Rig.Key(vk::PageDown);
  Rig.Settle();
  EXPECT_EQ(Rig.Book->CurrentSpread, 3) << "after the last letter: the words by length";
  EXPECT_EQ(ByLength().Title, "( 2 )");
  // The by-length spread begins at page 13, right after C's single spread on pages 11 and 12.
  EXPECT_EQ(ByLength().PageNumber, 13);
}

TEST_F(WordLists, EveryLengthFromTwoToFifteenHasItsSpreadEvenWhenItHasNoWords) {
  Rig.AddDictionary("en.lex", "English", "v (EN)", Groups());
  Rig.MakeBook();
  Open(3);
  // Lengths 2 to 15 make 14 groups, and a group's index is its length minus 2.
  EXPECT_EQ(ByLength().GroupCount(), 14);
  EXPECT_EQ(ByLength().GroupSize(0), 1);    // ca
  // 144 + 150 generated words plus "cab" give 295.
  EXPECT_EQ(ByLength().GroupSize(1), 295);  // three letters
  // ShowLength takes a length, not a group index. Length 9 has no words, yet it still gets one
  // spread with neighbouring tabs 8 and 10.
  ByLength().ShowLength(9);
  EXPECT_EQ(ByLength().Title, "( 9 )");
  EXPECT_EQ(ByLength().PrevTab->Caption, "8");
  EXPECT_EQ(ByLength().NextTab->Caption, "10");
  EXPECT_TRUE(ByLength().AtLastPage);
  // A length past 15 is clamped to the last group.
  ByLength().ShowLength(16);
  EXPECT_EQ(ByLength().Title, "( 15 )") << "16: the last spread of length 15";
  EXPECT_TRUE(ByLength().AtLastGroup);
  // Pages of the by-length list: one spread for length 2; three spreads for length 3, since 295 >
  // 2 × 144; one spread for each of lengths 4 to 15. That makes 2 + 6 + 24 = 32.
  EXPECT_EQ(ByLength().PageCount, 2 + 6 + 12 * 2) << "295 words of three letters take three spreads";
  Rig.Key(vk::PageDown);
  Rig.Settle();
  EXPECT_EQ(Rig.Book->CurrentSpread, 4) << "then the puzzle solver";
  Rig.Key(vk::PageUp);
  Rig.Settle();
  EXPECT_EQ(ByLength().Title, "( 15 )");
  // Page Up from length 2 leaves the by-length list and returns to the previous spread.
  ByLength().ShowLength(2);
  Rig.Key(vk::PageUp);
  Rig.Settle();
  EXPECT_EQ(Rig.Book->CurrentSpread, 2);
  EXPECT_EQ(ByLetter().Title, "( C )") << "back from length 2: the last spread of the last letter";
}

TEST_F(WordLists, SpanishCListsChWordsInTheirPrintedPlaceAndTheLengthPagesUnderlineCh) {
  // Edition 4 is the Spanish one, where CH, LL and RR are single codes.
  Rig.AddTyped("sp.lex", "Español", 4, {"cosa", "chorro", "cima", "cazar", "dedo", "llama"});
  Rig.MakeBook();
  Open(2);
  TlvLanguageManager& language = Rig.Language;
  std::vector<std::string> shown;
  // Group words are stored as codes; DecodeWord with false spells them back as plain letters,
  // without brackets.
  for (const std::string& w : ByLetter().GroupWords(0, 0, 10)) shown.push_back(language.DecodeWord(w, false));
  // chorro falls between cazar and cima, sorted as C then H.
  EXPECT_EQ(shown, (std::vector<std::string>{"cazar", "chorro", "cima", "cosa"}));
  // The groups here are C, D and L: cazar, chorro, cima and cosa; then dedo; then llama.
  EXPECT_EQ(ByLetter().GroupName(0), "C");
  EXPECT_EQ(ByLetter().NextTab->Caption, "D");
  EXPECT_EQ(ByLetter().GroupName(2), "L") << "LL's words stand under L, though no word begins with L alone";
  ByLetter().ShowWord(language.EncodeWord("chorro"));
  EXPECT_EQ(ByLetter().Title, "( C )") << "CH words stand under C";
  EXPECT_TRUE(ByLength().Bracketed());
  EXPECT_EQ(language.DecodeWord(language.EncodeWord("chorro"), true), "(ch)o(rr)o");
}

TEST_F(WordLists, TheMarkedWordIsDrawnGreenAndTheNearestWordRedOnce) {
  Rig.AddDictionary("en.lex", "English", "v (EN)", Groups());
  Rig.MakeBook();
  Open(2);
  // The left page's word area, searched below for exact colours.
  const TlvRect words{20, 21, 236, 470};
  const TlvColor green{0, 128, 0}, red{192, 0, 0};
  // ShowWord jumps to the word's spread and marks it. ShowBackPages renders the pages so their
  // pixels can be counted.
  ByLetter().ShowWord("bbc");
  Rig.Book->TurnPage.ShowBackPages();
  EXPECT_EQ(ByLetter().Title, "( B )");
  EXPECT_GT(CountColour(Rig.Book->TurnPage.Front(TlvGLBookTurnPage::Left), words, green), 0);
  EXPECT_EQ(ByLetter().MarkedWord, "bbc") << "kept while its spread shows";
  // ShowWordOnce marks in red and leaves MarkedWord empty, and the earlier green mark is gone from
  // the page.
  ByLetter().ShowWordOnce("bbd");
  Rig.Book->TurnPage.ShowBackPages();
  EXPECT_GT(CountColour(Rig.Book->TurnPage.Front(TlvGLBookTurnPage::Left), words, red), 0);
  EXPECT_EQ(CountColour(Rig.Book->TurnPage.Front(TlvGLBookTurnPage::Left), words, green), 0);
  EXPECT_EQ(ByLetter().MarkedWord, "");
}

// Greek has one sigma tile; a printed word ending in it shows the final form.
TEST_F(WordLists, AGreekWordEndingInSigmaIsPrintedWithTheFinalForm) {
  // Edition 13; both words end in the single sigma code, as the tiles spell them.
  Rig.AddTyped("gr.lex", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC", 13,
               {"\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x83", "\xCF\x83\xCE\xB1\xCF\x83"});  // λογοσ, σασ as the tiles spell them
  Rig.MakeBook();
  Open(2);
  TlvLanguageManager& language = Rig.Language;
  // Utf8ToDisplay followed by EncodeWord turns UTF-8 text into tile codes. DrawnMark is then
  // compared with UTF-8 text.
  ByLetter().ShowWord(language.EncodeWord(language.Utf8ToDisplay("\xCF\x83\xCE\xB1\xCF\x83")));
  EXPECT_EQ(ByLetter().DrawnMark, "\xCF\x83\xCE\xB1\xCF\x82") << "σας: the first sigma small, the last final";
  ByLetter().ShowWord(language.EncodeWord(language.Utf8ToDisplay("\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x83")));
  EXPECT_EQ(ByLetter().DrawnMark, "\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x82") << "λογος";
}

}  // namespace
}  // namespace glyphora::test
