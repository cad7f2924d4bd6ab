// The book as an item of the table: its flight to the reader and back, the covers, the
// pointer over the two pages, and turning from spread to spread.
#include <gtest/gtest.h>

#include <cmath>

#include "book/lvGLBookContents.h"
#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookDictionaryStatistics.h"
#include "book/lvGLBookHelpLeft.h"
#include "book/lvGLBookHelpRight.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "platform/lvEvents.h"
#include "render/lvGLCamera.h"
#include "tests/book/book_fixture.h"

namespace glyphora::test {
namespace {

// Each test gets a camera above the table looking down and away, and a book made over a 400-word
// English dictionary.
class BookItem : public ::testing::Test {
 protected:
  BookItem() {
    Camera.SetPosition({0, 23.5f, 0});
    Camera.SetTarget({0, 0.6f, -20});
    Rig.Host.Camera = &Camera;
    Rig.AddDictionary("en.lex", "English", "v1 (EN)", ManyWords(400));
    Rig.MakeBook();
  }
  TGLBook& Book() { return *Rig.Book; }
  void OpenAndSettle(int spread) {
    Book().OpenBook(spread);
    Rig.Settle();
    ASSERT_TRUE(Book().PagesOpen);
    // Settle stops after 600 frames at most, so these asserts catch a book that never finished
    // opening.
    ASSERT_TRUE(Book().Cursor.Visible);
  }
  // The book's axis in the scene: its turns about X, then Y, then Z (glRotatef in that
  // order, so the vector is turned about Z first).
  TVector3 Axis(int which) const {
    TVector3 v{which == 0 ? 1.0f : 0.0f, which == 1 ? 1.0f : 0.0f, which == 2 ? 1.0f : 0.0f};
    const TVector3 r = Rig.Book->Rotation;
    // Degrees to radians: 57.29578 is 180 / π.
    const float z = r.Z / 57.29578f, y = r.Y / 57.29578f, x = r.X / 57.29578f;
    // The vector is turned about Z, then Y, then X, mirroring glRotatef applied in the order X, Y,
    // Z.
    v = {v.X * std::cos(z) - v.Y * std::sin(z), v.X * std::sin(z) + v.Y * std::cos(z), v.Z};
    v = {v.X * std::cos(y) + v.Z * std::sin(y), v.Y, -v.X * std::sin(y) + v.Z * std::cos(y)};
    return {v.X, v.Y * std::cos(x) - v.Z * std::sin(x), v.Y * std::sin(x) + v.Z * std::cos(x)};
  }
  TGLCamera Camera;
  BookRig Rig;
};

TEST_F(BookItem, OpensAtTheReaderOnTheAskedSpreadAtOnceAndGoesBackToRest) {
  ASSERT_TRUE(Book().AtRest);
  Book().Picked(3000);
  EXPECT_FALSE(Book().AtRest);
  // Picking opens the book on the banner and contents spread at once, without a leaf turn.
  EXPECT_EQ(Book().Cursor.LeftPage, reinterpret_cast<TlvGLBookPage*>(Book().Banner.get()));
  EXPECT_EQ(Book().Cursor.RightPage, Book().Contents.get());
  EXPECT_FALSE(Book().TurnPage.Turning) << "no turn on opening";
  EXPECT_FALSE(Book().OutOfTheWay());
  EXPECT_TRUE(Book().Cursor.Input->Enabled);
  Rig.Settle();
  EXPECT_TRUE(Book().PagesOpen);
  EXPECT_EQ(Book().CoverAngle, 90);
  EXPECT_TRUE(Book().Cursor.Visible);
  Rig.Key(vk::Escape);
  EXPECT_FALSE(Book().Cursor.Visible);
  EXPECT_TRUE(Book().CoverClosing);
  // While the cover closes the book is already out of the way, and the pointer is hidden.
  EXPECT_TRUE(Book().OutOfTheWay()) << "the table goes on while the book closes";
  Rig.Settle();
  EXPECT_TRUE(Book().AtRest);
  EXPECT_TRUE(Book().CoverClosed);
  EXPECT_FALSE(Book().Cursor.Input->Enabled);
}

// The open spread faces the camera, upright: the pages' normal (+x) points at the eye, the
// left page (+y) lies to the camera's left and the pages' tops (-z) are up.
TEST_F(BookItem, TheOpenSpreadFacesTheCameraUpright) {
  OpenAndSettle(-1);
  // The vector from the book's position to the camera.
  const TVector3 toEye = {Camera.Position.X - Book().Position.X, Camera.Position.Y - Book().Position.Y,
                          Camera.Position.Z - Book().Position.Z};
  const float length = std::sqrt(toEye.X * toEye.X + toEye.Y * toEye.Y + toEye.Z * toEye.Z);
  const TVector3 normal = Axis(0), left = Axis(1), down = Axis(2);
  // The normal's dot product with the unit vector to the eye is the cosine of the angle between
  // them, so 1 means facing the eye exactly.
  EXPECT_NEAR((normal.X * toEye.X + normal.Y * toEye.Y + normal.Z * toEye.Z) / length, 1.0f, 1e-3f);
  EXPECT_LT(left.X, -0.99f) << "the left page on the camera's left";
  EXPECT_LT(down.Y, -0.1f) << "the pages' bottoms lower than their tops";
  // The open book stays 12 units from the camera, within 0.01.
  EXPECT_NEAR(length, 12.0f, 1e-2f);
}

TEST_F(BookItem, TheCoverOpensInFlightOrAfterArrivalInAboutEqualShares) {
  int inFlight = 0;
  // Forty openings in a row; opening in flight is counted only when the cover angle rises while
  // the book is still moving.
  for (int i = 0; i < 40; ++i) {
    Book().OpenBook(-1);
    bool openedWhileMoving = false;
    // At most 600 frames per opening, so a book that never opens ends the loop.
    for (int f = 0; f < 600 && !Book().PagesOpen; ++f) {
      Rig.Frame();
      if (Book().Moving && Book().CoverAngle > 0) openedWhileMoving = true;
    }
    inFlight += openedWhileMoving;
    EXPECT_EQ(Book().OpenCoverInFlight, openedWhileMoving);
    Book().CloseBook();
    Rig.Settle();
  }
  EXPECT_GT(inFlight, 10);
  EXPECT_LT(inFlight, 30);
}

TEST_F(BookItem, PageKeysAndTheWheelTurnBetweenSpreadsAndALeafTakes36Frames) {
  OpenAndSettle(-1);
  Rig.Key(vk::PageUp);
  EXPECT_FALSE(Book().TurnPage.Turning) << "nothing before the first spread";
  EXPECT_TRUE(Book().Cursor.Visible);
  Rig.Key(vk::PageDown);
  EXPECT_TRUE(Book().TurnPage.Turning);
  // Direction 2 is a forward turn, and 1, seen below, is backward. The cursor's left page switches
  // to the target spread as soon as the turn begins.
  EXPECT_EQ(Book().TurnPage.Direction, 2);
  EXPECT_EQ(Book().Cursor.LeftPage, reinterpret_cast<TlvGLBookPage*>(Book().DictionarySelect.get()));
  int frames = 0;
  while (Book().TurnPage.Turning && frames < 100) {
    Rig.Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 36);
  EXPECT_TRUE(Book().Cursor.Visible);
  // The wheel towards the reader turns forwards, away from the reader backwards.
  bool handled = false;
  // A negative wheel delta turns forwards and a positive one backwards.
  Book().Cursor.Input->OnMouseWheel(0, -120, handled);
  EXPECT_EQ(Book().TurnPage.Direction, 2);
  EXPECT_EQ(Book().CurrentSpread, 2);
  Rig.Settle();
  Book().Cursor.Input->OnMouseWheel(0, 120, handled);
  EXPECT_EQ(Book().TurnPage.Direction, 1);
  Rig.Settle();
  EXPECT_EQ(Book().CurrentSpread, 0);
  // Home goes back to spread -1, the banner and contents.
  Rig.Key(vk::Home);
  Rig.Settle();
  EXPECT_EQ(Book().CurrentSpread, -1);
}

TEST_F(BookItem, TheNextButtonsLeadThroughEverySpreadToTheHelpAndThePreviousOnesBack) {
  OpenAndSettle(-1);
  std::vector<int> spreads;
  // Clicks the right page's Next button up to 40 times, until spread 5 (the help). Spreads that
  // span several pages are passed once per two pages.
  for (int i = 0; i < 40 && Book().CurrentSpread != 5; ++i) {
    Rig.Click(*Book().Cursor.RightPage->NextButton);
    Rig.Settle();
    spreads.push_back(Book().CurrentSpread);
  }
  ASSERT_EQ(spreads.back(), 5);
  EXPECT_EQ(spreads.front(), 0);
  EXPECT_EQ(std::count(spreads.begin(), spreads.end(), 2), Book().WordsByLetter->PageCount / 2);
  EXPECT_EQ(std::count(spreads.begin(), spreads.end(), 3), Book().WordsByLength->PageCount / 2);
  EXPECT_EQ(std::count(spreads.begin(), spreads.end(), 4), 1) << "the solver's spread before the help";
  // The help's first page number counts the spreads' pages before it: 5, plus the pages of both
  // word lists, plus 2.
  EXPECT_EQ(Book().HelpLeft->PageNumber, 5 + Book().WordsByLetter->PageCount + Book().WordsByLength->PageCount + 2);
  Rig.Key(vk::PageDown);
  EXPECT_FALSE(Book().TurnPage.Turning) << "nothing after the help";
  int back = 0;
  while (Book().CurrentSpread != -1 && back < 60) {
    TlvGLBookPage& left = *Book().Cursor.LeftPage;
    // A left page without a Previous button goes back by its Contents button instead.
    Rig.Click(left.PrevButton ? *left.PrevButton : *left.ContentsButton);
    Rig.Settle();
    ++back;
  }
  // Going back takes exactly as many clicks as going forward did.
  EXPECT_EQ(back, static_cast<int>(spreads.size()));
}

TEST_F(BookItem, ThePointerHitsNothingOverTheGutterAndLetsGoOfThePageItLeaves) {
  OpenAndSettle(-1);
  TGLBookCursor& cursor = Book().Cursor;
  TlvGLBookButton& entry = *Book().Contents->Entries[2];
  // After the turn and Home the book is back on the first spread, where the entry sits on the
  // right page.
  Rig.Click(entry);  // a turn to the words by letter
  Rig.Settle();
  Rig.Key(vk::Home);
  Rig.Settle();
  const float x = TGLBookCursor::PosXOf(1, entry.Left + 4), z = TGLBookCursor::PosZOf(entry.Top + 5);
  // Moves onto the entry, 4 pixels in and 5 down. These casts truncate rather than round.
  cursor.Input->OnMouseMove(0, static_cast<int>((x - cursor.PosX) * 50), static_cast<int>((z - cursor.PosZ) * 50));
  EXPECT_TRUE(entry.Hot);
  // x = 0.2 lies in the gutter between the pages.
  cursor.Input->OnMouseMove(0, static_cast<int>((0.2f - cursor.PosX) * 50), 0);
  EXPECT_FALSE(cursor.OverPage);
  EXPECT_EQ(cursor.PixelX, -1);
  EXPECT_EQ(cursor.Side, 1) << "the side is kept over the gutter";
  EXPECT_FALSE(entry.Hot) << "nothing is hot under the gutter";
  // Huge moves are clamped: to 4.8 and 3.45 at the far corner, and the opposite way at the other.
  cursor.Input->OnMouseMove(0, 1000, 1000);
  EXPECT_FLOAT_EQ(cursor.PosX, 4.8f);
  EXPECT_FLOAT_EQ(cursor.PosZ, 3.45f);
  cursor.Input->OnMouseMove(0, -10000, -10000);
  EXPECT_EQ(cursor.Side, 0);
  // (4.8 - 0.45) × 256 / 4.35 = 256, so the left page's outer edge maps to PixelX 256 - 256 = 0.
  EXPECT_EQ(cursor.PixelX, 256 - static_cast<int>(std::nearbyint((4.8f - 0.45f) * 256 / 4.35f)));
  EXPECT_EQ(cursor.PixelY, 0);
}

TEST_F(BookItem, EscapeAndF5StillWorkWhileALeafTurnsAndOtherKeysDoNot) {
  OpenAndSettle(-1);
  int opened = 0;
  Rig.Host.OpenNotebook = [&] { ++opened; };
  Rig.Key('3');
  // Digit keys pick contents entries; 3 starts a turn to spread 2.
  ASSERT_TRUE(Book().TurnPage.Turning) << "3 on the contents page opens the words by letter";
  EXPECT_EQ(Book().CurrentSpread, 2);
  Rig.Key(vk::PageDown);
  EXPECT_EQ(Book().CurrentSpread, 2) << "ignored while the pointer is hidden";
  // F5 closes the book and calls the host's OpenNotebook even though a leaf is turning.
  Rig.Key(vk::F(5));
  EXPECT_TRUE(Book().CoverClosing);
  EXPECT_EQ(opened, 1);
  Rig.Settle();
  EXPECT_TRUE(Book().AtRest);
}

TEST_F(BookItem, ARightClickAnywhereOnAnOpenPageClosesTheBookAndDigitsOnTheBannerDoNothing) {
  OpenAndSettle(-1);
  TGLBookCursor& cursor = Book().Cursor;
  // x = -2 is over the left page, the banner.
  cursor.Input->OnMouseMove(0, static_cast<int>((-2.0f - cursor.PosX) * 50), 0);
  ASSERT_EQ(cursor.Side, 0);
  Rig.Key('3');
  EXPECT_FALSE(Book().TurnPage.Turning) << "keys go to the page under the pointer: the banner";
  // Button 1 is the right button. Pressing and releasing it over an open page starts the close.
  cursor.Input->OnMouseDown(1, 0, 0, 0);
  cursor.Input->OnMouseUp(1, 0, 0, 0);
  EXPECT_TRUE(Book().CoverClosing);
}

}  // namespace
}  // namespace glyphora::test
