// The banner, contents and help pages.
#include <gtest/gtest.h>

#include "book/lvGLBookContents.h"
#include "book/lvGLBookHelpLeft.h"
#include "book/lvGLBookHelpRight.h"
#include "tests/book/book_fixture.h"

namespace glyphora::test {
namespace {

// Each language gets its own rig and page. Language 4 expects the explanations column at x 100 and
// language 1 expects it at x 90.
TEST(HelpPages, TheExplanationsColumnMovesRightForTheSpanishInterface) {
  for (int language : {1, 4}) {
    BookRig rig(language);
    TlvGLBookHelpRight page(*rig.Env);
    EXPECT_EQ(page.ExplanationLeft(), language == 4 ? 100 : 90);
  }
}

TEST(HelpPages, TheHelpSpreadPrintsItsTextsAndPicturesOnThePages) {
  BookRig rig;
  rig.AddDictionary("en.lex", "English", "v (EN)", {"ab"});
  TGLBook& book = rig.MakeBook();
  // Spread 5 is shown and ShowBackPages is called before the turn page's two front bitmaps are
  // read and sampled for ink.
  book.ShowSpread(5);
  book.TurnPage.ShowBackPages();
  const TlvBitmap& left = book.TurnPage.Front(TlvGLBookTurnPage::Left);
  const TlvBitmap& right = book.TurnPage.Front(TlvGLBookTurnPage::Right);
  // Ink in the paragraph's lines on the left; two columns of ink on the right.
  EXPECT_GT(CountColour(left, {20, 84, 235, 200}, {0, 0, 0}), 200);
  // The two rectangles start at x 11 and x 90, one for each column of the right page. Each needs
  // more than 30 black dots.
  EXPECT_GT(CountColour(right, {11, 84, 70, 70}, {0, 0, 0}), 30);
  EXPECT_GT(CountColour(right, {90, 84, 140, 70}, {0, 0, 0}), 30);
  EXPECT_EQ(book.HelpLeft->Header, "English");
  EXPECT_EQ(book.HelpLeft->Title, "Help Page");
  // Entry 4 of the contents must be enabled once a dictionary is present, so the solver's spread
  // can be opened from it.
  EXPECT_TRUE(book.Contents->Entries[4]->Enabled) << "the solver's entry opens its spread";
}

}  // namespace
}  // namespace glyphora::test
