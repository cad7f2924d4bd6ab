// The book's controls on their own page: sizes, looks and the word field's keys; and
// paragraphs wrapped onto a page.
#include <gtest/gtest.h>

#include "book/lvGLBookGUIControls.h"
#include "book/lvGLBookText.h"
#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvEvents.h"
#include "tests/book/book_fixture.h"

namespace glyphora::test {
namespace {

// A page picture the controls paint into, as a book page's copy handler does.
class Controls : public ::testing::Test {
 protected:
  // Adds a T built on the rig's fonts to List and copies each picture it paints into Page at the
  // reported rectangle's top-left, counting the paints.
  template <class T, class... A>
  T& Make(A&&... args) {
    T& c = List.Add<T>(*Rig.Fonts, std::forward<A>(args)...);
    c.OnPaint = [this](TlvGLGUI&, const TlvBitmap& b, const TlvRect& r) {
      BlitBitmap(Page, b, r.Left, r.Top);
      ++Paints;
    };
    return c;
  }
  // Each key is sent as a down-and-up pair. The copies exist because the handlers take the key by
  // reference.
  void Keys(TlvGLGUI& c, std::initializer_list<int> keys) {
    for (int key : keys) {
      int down = key, up = key;
      c.KeyDown(down, 0);
      c.KeyUp(up, 0);
    }
  }
  BookRig Rig;
  TlvGLGUIList List;
  // A 256 × 512 parchment page. It is initialised after Rig because members are initialised in
  // declaration order and it needs Rig.Fonts.
  TlvBitmap Page = Rig.Fonts->MakeParchment(256, 512);
  int Paints = 0;
};

TEST_F(Controls, ALabelKeepsAtMost255CharactersAndAnAutoSizedButtonIsEightWiderThanItsCaption) {
  auto& label = Make<TlvGLBookLabel>();
  label.SetCaption(std::string(300, 'x'));
  EXPECT_EQ(label.Caption.size(), 255u);
  auto& button = Make<TlvGLBookButton>("Delete");
  button.AutoSize = true;
  button.Refresh();
  // Auto-sizing makes the width the caption's text width plus 8. A caption 40 wide gives a button
  // 48 wide.
  EXPECT_EQ(button.Width, Rig.Fonts->TextWidth(button.Font(), "Delete") + 8);
  EXPECT_GE(button.Height, Rig.Fonts->TextHeight(button.Font())) << "as high as its text at least";
  EXPECT_FALSE(label.Hot);
  label.SetHot(true);
  EXPECT_FALSE(label.Hot) << "a label is hot only when it hot-tracks";
}

TEST_F(Controls, ADisabledBitmapButtonVanishesIntoTheParchmentAndComesBack) {
  auto& b = Make<TlvGLBookBitmapButton>("BookNavNextPage");
  b.Left = 100;
  b.Top = 100;
  b.Refresh();
  const TlvRect r = b.Rect();
  // The area of the button's rectangle, which is the count when every pixel there is parchment.
  const int parchment = r.Width * r.Height;
  EXPECT_LT(CountColour(Page, r, kParchment), parchment) << "the arrow shows";
  b.SetEnabled(false);
  EXPECT_EQ(CountColour(Page, r, kParchment), parchment);
  b.SetEnabled(true);
  EXPECT_LT(CountColour(Page, r, kParchment), parchment);
}

TEST_F(Controls, TheCheckBoxIsDrawnSquareOnThePageAndDoesNotTickItself) {
  auto& box = Make<TlvGLBookCheckBox>();
  box.Width = 215;
  box.Height = 21;
  int clicks = 0;
  box.OnClick = [&](TlvGLGUI&) { ++clicks; };
  // The box is laid out from the control's size; with a 215-wide control it sits at the right end,
  // 205 + 10 = 215.
  const TlvRect r = box.BoxRect();
  EXPECT_EQ(r.Width, 10);
  EXPECT_EQ(r.Height, 13) << "10 / 0.7931 rounded: square as shown";
  EXPECT_EQ(r.Left, 205);
  // A press and release inside the box fire OnClick once. Checked stays false, because ticking is
  // left to the handler.
  box.MouseDown(r.Left + 2, r.Top + 2, mbLeft);
  box.MouseUp(r.Left + 2, r.Top + 2, mbLeft);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(box.Checked);
}

TEST_F(Controls, TheWordFieldTakesFifteenLettersOfTheEditionAndItsEditingKeys) {
  Rig.Language.SetEdition(1);
  Rig.Language.KeyboardSupported = true;
  auto& edit = Make<TlvGLBookEdit>(Rig.Language);
  edit.Width = 160;
  edit.Height = 20;
  int changes = 0;
  std::string order;
  edit.OnChange = [&](TlvGLGUI&) { ++changes; };
  edit.OnReturn = [&](TlvGLGUI&) { order += "return "; };
  edit.OnExit = [&](TlvGLGUI&) { order += "exit"; };
  std::string typed = "ab1";
  // Before a click the field is not editing, so typed text is dropped.
  edit.KeyPress(typed);
  EXPECT_EQ(edit.Text, "") << "not editing yet";
  edit.MouseDown(5, 5, mbLeft);
  ASSERT_TRUE(edit.Editing);
  typed = "Ab1-c";
  // "Ab1-c": the A is lowered and the 1 and - are refused, giving "abc". OnChange fires once per
  // KeyPress call, not once per letter.
  edit.KeyPress(typed);
  EXPECT_EQ(edit.Text, "abc") << "letters go in lower case; others are refused";
  EXPECT_EQ(changes, 1) << "once for the text typed";
  typed = std::string(20, 'z');
  edit.KeyPress(typed);
  EXPECT_EQ(edit.Length(), 15) << "no sixteenth letter";
  Keys(edit, {vk::Home, vk::Back});
  EXPECT_EQ(edit.Length(), 15) << "Backspace at the start does nothing";
  // At the start of "abc" plus twelve z's, Delete removes the a and leaves "bczzz…".
  Keys(edit, {vk::Delete});
  EXPECT_EQ(edit.Text.substr(0, 3), "bcz");
  Keys(edit, {vk::Escape});
  EXPECT_EQ(edit.Text, "") << "Escape gives back the text the edit began with";
  EXPECT_FALSE(edit.Editing);
  edit.MouseDown(5, 5, mbLeft);
  typed = "word";
  edit.KeyPress(typed);
  int key = vk::Return;
  // Return is consumed, so the key is set to 0. OnReturn then OnExit fire, the text stays, and
  // CursorPos becomes -1, meaning no cursor.
  edit.KeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(order, "return exit");
  EXPECT_EQ(edit.Text, "word");
  EXPECT_EQ(edit.CursorPos, -1);
}

TEST_F(Controls, WithoutASuitableKeyboardTheEditionsLettersComeThroughItsKeyMap) {
  Rig.Language.SetEdition(12);  // Russian
  Rig.Language.KeyboardSupported = false;
  auto& edit = Make<TlvGLBookEdit>(Rig.Language);
  // Only these three letters are accepted by this field.
  for (const char* letter : {"Й", "Ц", "У"}) edit.AllowedLetters.insert(Utf8ToU32(letter)[0]);
  edit.MouseDown(1, 1, mbLeft);
  std::string typed = "qwe";
  edit.KeyPress(typed);
  EXPECT_EQ(edit.Text, "") << "typed text is not taken without a suitable keyboard";
  // Key codes go through the edition's key map: Q, W and E give the three allowed letters,
  // lowered. R gives a letter that is not in AllowedLetters and is dropped.
  Keys(edit, {'Q', 'W', 'E', 'R'});
  EXPECT_EQ(edit.Text, "йцу") << "R gives К, which is not allowed here";
  // An F key passed through keeps its code so the program sees it. A letter key the field takes is
  // zeroed.
  int f5 = vk::F(5), x = 'X';
  edit.KeyDown(f5, 0);
  edit.KeyDown(x, 0);
  EXPECT_EQ(f5, vk::F(5)) << "F1..F8 reach the program";
  EXPECT_EQ(x, 0);
}

TEST_F(Controls, ParagraphsWrapWithinTheirWidthAndALongWordKeepsALineOfItsOwn) {
  TlvBookCanvas canvas{*Rig.Fonts, Page, {"Arial", -11, 0}, {0, 0, 0}};
  EXPECT_EQ(SplitWords("a bc  d"), (std::vector<std::string>{"a ", "bc ", " ", "d"}));
  // A rectangle 100 wide from x = 20 ends at 120, so column 121 onwards lies outside it. The
  // height starts at 0.
  TlvRect r{20, 50, 100, 0};
  // WrapText moves r.Top down one line height per line written and leaves r.Height at one line's
  // height. The final, empty paragraph still takes a line.
  const int lines = WrapText(canvas, {std::string(40, 'w'), "one two three four five six seven eight nine ten", ""},
                             r, 3);
  const int height = Rig.Fonts->TextHeight(canvas.Font);
  EXPECT_EQ(r.Height, height);
  EXPECT_GE(lines, 1 + 3 + 1) << "the long word, the paragraph on several lines, the empty one";
  EXPECT_EQ(r.Top, 50 + lines * height);
  // Nothing was drawn right of the rectangle but the word too long for it.
  EXPECT_EQ(CountInk(Page, {121, 50 + height, 130, lines * height - height}), 0);
  // Only the first line, holding the 40-letter word, reaches past the right edge.
  EXPECT_GT(CountInk(Page, {121, 50, 130, height}), 0);
}

}  // namespace
}  // namespace glyphora::test
