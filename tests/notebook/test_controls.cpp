// The notebook's controls on a bare page: painting, the pointer's rules and the keys.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "notebook/lvGLNBGUIControls.h"
#include "platform/lvEvents.h"
#include "tests/notebook/notebook_fixture.h"

namespace glyphora::test {
namespace {

class Controls : public ::testing::Test {
 protected:
  NotebookRig Rig;
  TlvGLNBPage Page{*Rig.Env};

  // The page pixel's colour as R, G, B.
  std::array<int, 3> At(int x, int y) const {
    const uint8_t* p = Rig.PageImage.Pixel(x, y);
    // The bitmap stores blue, green, red, so the bytes are reversed to give R, G, B.
    return {p[2], p[1], p[0]};
  }
  // Pixels in the rectangle that are neither paper nor a ruled line (ink).
  int Ink(const TlvRect& r) const {
    // The comparison is against a fresh paper, so ruled lines count as paper rather than ink. Only
    // the first three bytes of each pixel are compared.
    const TlvBitmap paper = Rig.Fonts->MakePaperBitmap();
    int n = 0;
    for (int y = r.Top; y < r.Top + r.Height; ++y)
      for (int x = r.Left; x < r.Left + r.Width; ++x)
        n += std::memcmp(Rig.PageImage.Pixel(x, y), paper.Pixel(x, y), 3) != 0;
    return n;
  }
};

TEST_F(Controls, PaperHasItsRuledLinesAndTheHeaderLine) {
  const TlvBitmap paper = Rig.Fonts->MakePaperBitmap();
  // The paper is 512 by 1024 pixels. The rows checked are plain paper, the header line at 55, the
  // first and last ruled lines at 86 and 986, and plain paper again below them.
  ASSERT_EQ(paper.Width(), 512);
  ASSERT_EQ(paper.Height(), 1024);
  auto rgb = [&](int x, int y) {
    const uint8_t* p = paper.Pixel(x, y);
    return std::array<int, 3>{p[2], p[1], p[0]};
  };
  EXPECT_EQ(rgb(10, 54), (std::array<int, 3>{241, 255, 255}));
  EXPECT_EQ(rgb(10, 55), (std::array<int, 3>{255, 192, 192}));
  EXPECT_EQ(rgb(10, 86), (std::array<int, 3>{192, 255, 255}));
  EXPECT_EQ(rgb(10, 986), (std::array<int, 3>{192, 255, 255}));
  EXPECT_EQ(rgb(10, 987), (std::array<int, 3>{241, 255, 255}));
}

TEST_F(Controls, AnAutoSizeLabelTooWideForThePageIsCutToFit) {
  auto& label = Page.Controls.Add<TlvGLNBLabel>(*Rig.Fonts);
  label.Left = 300;
  label.SetLine(5);
  label.AutoSize = true;
  label.SetCaption("A caption much too long to fit on what is left of the line");
  // Starting at 300 on a 512-pixel page leaves 512 - 300 = 212 pixels, so the auto-sized width is
  // held to that.
  EXPECT_EQ(label.Width, 212);
  Rig.Show(Page);
  EXPECT_LE(Rig.Fonts->TextWidth(label, label.Caption), 212);
  EXPECT_LT(label.Caption.size(), 40u) << "the caption is cut for good";
  EXPECT_GT(Ink(label.Rect()), 50);
}

TEST_F(Controls, HidingRepaintsPaperUnderALabelAndAPlainPatchUnderACheckBox) {
  auto& label = Page.Controls.Add<TlvGLNBLabel>(*Rig.Fonts, "Hello");
  label.SetLine(3);
  label.Width = 200;
  auto& box = Page.Controls.Add<TlvGLNBCheckBox>(*Rig.Fonts);
  box.Left = 300;
  box.SetLine(3);
  Rig.Show(Page);
  ASSERT_GT(Ink(label.Rect()), 50);
  label.SetVisible(false);
  EXPECT_EQ(Ink(label.Rect()), 0) << "the paper with its ruled line is back";
  // A hidden check box leaves a plain paper-coloured patch with no ruled line. So instead of using
  // Ink, every pixel of its 22 by 26 area is checked for the paper colour.
  box.SetVisible(false);
  for (int y = box.Top; y < box.Top + 26; ++y)
    for (int x = box.Left; x < box.Left + 22; ++x)
      ASSERT_EQ(At(x, y), (std::array<int, 3>{241, 255, 255})) << x << "," << y;
}

TEST_F(Controls, AButtonClicksOnlyWhenPressedAndReleasedInsideIt) {
  auto& button = Page.Controls.Add<TlvGLNBButton>(*Rig.Fonts);
  button.SetLine(5);
  button.SetAutoCaption("PRESS");
  int clicks = 0;
  button.OnClick = [&](TlvGLGUI&) { ++clicks; };
  Rig.Show(Page);
  const int x = button.Left + 5, y = button.Top + 10;
  // Press and release go straight to the controls, with no move first. Only a press and release
  // both inside the button, at x, give a click. Either end at x 500 gives none.
  struct Case {
    int downX, upX;
    int expect;
  } cases[] = {{x, x, 1}, {x, 500, 0}, {500, x, 0}};
  for (const auto& c : cases) {
    clicks = 0;
    for (TlvGLGUI* ctl : Page.Controls.Items) ctl->MouseDown(c.downX, y, mbLeft);
    for (TlvGLGUI* ctl : Page.Controls.Items) ctl->MouseUp(c.upX, y, mbLeft);
    EXPECT_EQ(clicks, c.expect) << c.downX << " -> " << c.upX;
  }
  Rig.Move(Page, x, y);
  EXPECT_EQ(button.State, 1) << "hot under the pointer";
  // A held modifier such as ssCtrl turns the hot state off again.
  Rig.Move(Page, x, y, ssCtrl);
  EXPECT_EQ(button.State, 0) << "not hot while a modifier is held";
}

TEST_F(Controls, ACheckBoxTogglesAndEnablesItsLinkedLabel) {
  auto& label = Page.Controls.Add<TlvGLNBLabel>(*Rig.Fonts, "Option");
  auto& box = Page.Controls.Add<TlvGLNBCheckBox>(*Rig.Fonts);
  box.Left = 300;
  // The linked label's Enabled follows the box's Checked state.
  box.LinkedControl = &label;
  int changes = 0;
  box.OnChange = [&](TlvGLGUI&) { ++changes; };
  Rig.Show(Page);
  // The box starts checked, so the first click clears it and disables the label. Each left click
  // raises OnChange once.
  Rig.Click(Page, box);
  EXPECT_FALSE(box.Checked);
  EXPECT_FALSE(label.Enabled);
  Rig.Click(Page, box);
  EXPECT_TRUE(box.Checked);
  EXPECT_TRUE(label.Enabled);
  EXPECT_EQ(changes, 2);
  Rig.Click(Page, box, mbRight);
  EXPECT_TRUE(box.Checked) << "only the left button ticks";
}

class Edits : public Controls {
 protected:
  void SetUp() override {
    Edit.Left = 100;
    Edit.Width = 300;
    Edit.SetLine(4);
    Edit.OnChange = [this](TlvGLGUI&) { ++Changes; };
    // The edit is placed before Show, so the first painting already uses its position and line.
    Rig.Show(Page);
  }
  void Start(const std::string& text) {
    Edit.Text = text;
    // A click inside the field starts editing with the caret at the end.
    Rig.Click(Page, Edit);
    ASSERT_TRUE(Edit.Editing());
  }
  // This initializer uses Page, which the base class constructs first.
  TlvGLNBEdit& Edit = Page.Controls.Add<TlvGLNBEdit>(*Rig.Fonts);
  int Changes = 0;
};

TEST_F(Edits, TheEditingKeysMoveTheCaretAndDeleteCharacters) {
  Start("abc");
  EXPECT_EQ(Edit.CursorPos, 3) << "a click starts at the end";
  Rig.Key(Page, vk::Delete);
  EXPECT_EQ(Edit.Text, "abc") << "Delete at the end does nothing";
  Rig.Key(Page, vk::Home);
  Rig.Key(Page, vk::Right);
  // Home puts the caret at 0 and Right moves it to 1, so Back removes "a" and leaves the caret at
  // 0.
  Rig.Key(Page, vk::Back);
  EXPECT_EQ(Edit.Text, "bc");
  EXPECT_EQ(Edit.CursorPos, 0);
  Rig.Key(Page, vk::Delete);
  EXPECT_EQ(Edit.Text, "c");
  Rig.Key(Page, vk::End);
  Rig.Type(Page, "ö!");
  EXPECT_EQ(Edit.Text, "cö!");
  // The caret stands at 3 after the three characters c, ö and !, so it counts characters, not
  // bytes.
  EXPECT_EQ(Edit.CursorPos, 3);
  EXPECT_EQ(Changes, 3);
}

TEST_F(Edits, ReturnStoresTheTrimmedTextAndEscapeRestoresTheSavedOne) {
  Start("  Ann  ");
  int exits = 0;
  Edit.OnExit = [&](TlvGLGUI&) { ++exits; };
  Rig.Key(Page, vk::Return);
  EXPECT_EQ(Edit.Text, "Ann");
  EXPECT_TRUE(Edit.Modified);
  // Leaving the edit sets CursorPos to -1. Modified tells whether the stored text differs from the
  // text before editing.
  EXPECT_EQ(Edit.CursorPos, -1);
  EXPECT_EQ(exits, 1);
  Start("Ann");
  Rig.Key(Page, vk::Return);
  EXPECT_FALSE(Edit.Modified) << "unchanged";
  Start("Ann");
  Rig.Type(Page, "ette");
  int key = vk::Escape;
  // Escape is delivered as a key-up, last control first, just as Rig.Key does. The edit takes it
  // by setting the key to 0, then restores the text it held when editing began.
  for (auto it = Page.Controls.Items.rbegin(); it != Page.Controls.Items.rend() && key; ++it) (*it)->KeyUp(key, 0);
  EXPECT_EQ(key, 0) << "the edit takes the Escape, so the page stays open";
  EXPECT_EQ(Edit.Text, "Ann");
  EXPECT_FALSE(Edit.Editing());
}

TEST_F(Edits, AClickElsewhereFinishesAndARightClickCancels) {
  Start("Bo");
  Rig.Type(Page, "b");
  // Clicking far from the field, at (20, 900), ends editing and keeps the typed text. A right
  // click on the field cancels and restores the earlier text.
  Rig.Click(Page, 20, 900);
  EXPECT_EQ(Edit.Text, "Bob");
  EXPECT_FALSE(Edit.Editing());
  Start("Bob");
  Rig.Type(Page, "by");
  Rig.Click(Page, Edit, mbRight);
  EXPECT_EQ(Edit.Text, "Bob");
}

TEST_F(Edits, OnlyAllowedCharactersThatFitAreTaken) {
  Edit.AllowedChars = U"ABC";
  Edit.UpperCase = true;
  Start("");
  // Lower-case letters are raised to capitals before the AllowedChars check, so a, b and c pass
  // while x and 1 are refused.
  Rig.Type(Page, "abxc1");
  EXPECT_EQ(Edit.Text, "ABC");
  Edit.AllowedChars.clear();
  Edit.ClipboardText = [] { return std::string(200, 'W'); };
  // Ctrl+V takes its text from ClipboardText. Of the 200 W's, only as many as fit the field's
  // width are inserted.
  Rig.Key(Page, 'V', ssCtrl);
  EXPECT_LT(Rig.Fonts->TextWidth(Edit, Edit.Text), Edit.Width) << "a paste stops where the field is full";
  const std::string full = Edit.Text;
  Rig.Type(Page, "W");
  EXPECT_EQ(Edit.Text, full) << "a typed character that does not fit is refused";
}

TEST_F(Edits, TypingAwayFromAnIdleEditDoesNothingAndFunctionKeysPassAnActiveOne) {
  // Without a click the edit stays idle and ignores typed text.
  Rig.Type(Page, "x");
  EXPECT_EQ(Edit.Text, "");
  Start("");
  for (int key : {vk::F(5), vk::F(6)}) {
    int k = key;
    // While editing, KeyDown leaves F5 and F6 unchanged, but any other key is set to 0.
    for (TlvGLGUI* c : Page.Controls.Items) c->KeyDown(k, 0);
    EXPECT_EQ(k, key) << "F5 and F6 reach the program";
  }
  int other = 'Q';
  for (TlvGLGUI* c : Page.Controls.Items) c->KeyDown(other, 0);
  EXPECT_EQ(other, 0) << "other keys stay with the edit";
}

class Sliders : public Controls {
 protected:
  void SetUp() override {
    Bar.Left = 150;
    Bar.SetWidth(200);
    Bar.SetLine(10);
    // The position is set to 2 before Show, so the first painting draws the thumb there.
    Bar.SetPosition(2);
    Bar.OnChange = [this](TlvGLGUI&) { ++Changes; };
    Rig.Show(Page);
  }
  TlvGLNBTrackBar& Bar = Page.Controls.Add<TlvGLNBTrackBar>(*Rig.Fonts);
  int Changes = 0;
};

TEST_F(Sliders, APressSetsThePositionAndTheWheelAndButtonsStepWithinRange) {
  // A press halfway along the 200-pixel bar gives 5, and eight wheel steps from 5 stop at 10. So
  // the range ends at 10 and the wheel is held to it.
  Rig.Click(Page, Bar.Left + 100, Bar.Top + 10);
  EXPECT_EQ(Bar.Position, 5);
  for (int i = 0; i < 8; ++i)
    for (TlvGLGUI* c : Page.Controls.Items) c->MouseWheel(Bar.Left + 20, Bar.Top + 10, 120);
  EXPECT_EQ(Bar.Position, 10);
  // Three clicks on MinusButton step 10 down to 7. The buttons sit 2 pixels outside each end of
  // the bar, with the plus button at Left + 200 + 2.
  for (int i = 0; i < 3; ++i) Rig.Click(Page, Bar.MinusButton);
  EXPECT_EQ(Bar.Position, 7);
  EXPECT_EQ(Bar.MinusButton.Left + Bar.MinusButton.Width + 2, Bar.Left);
  EXPECT_EQ(Bar.PlusButton.Left, Bar.Left + 202);
  Rig.Move(Page, Bar.Left + 20, Bar.Top + 10);
  Rig.Key(Page, vk::Right);
  EXPECT_EQ(Bar.Position, 8) << "the keys act while the bar is hot";
  const int before = Changes;
  // SetMax pulls the position down from 8 to the new maximum, 5.
  Bar.SetMax(5);
  EXPECT_EQ(Bar.Position, 5);
  EXPECT_EQ(Changes, before) << "no event from SetMax";
}

TEST_F(Sliders, ASingleValueBarHasNoThumbAndAPressSetsItsMinimum) {
  Bar.SetMin(3);
  Bar.SetMax(3);
  // Paint draws through the hook that Show installed, so the page picture shows the bar with equal
  // minimum and maximum.
  Bar.Paint();
  const TlvBitmap paper = Rig.Fonts->MakePaperBitmap();
  int thumb = 0;
  for (int y = Bar.Top; y < Bar.Top + 30; ++y)
    for (int x = Bar.Left; x < Bar.Left + 200; ++x) {
      const uint8_t* p = Rig.PageImage.Pixel(x, y);
      // Rows 14 and 15 of the bar are its line and are left out, so any other pixel that differs
      // from paper would belong to a thumb.
      const bool line = y - Bar.Top == 14 || y - Bar.Top == 15;
      thumb += !line && std::memcmp(p, paper.Pixel(x, y), 3) != 0;
    }
  EXPECT_EQ(thumb, 0);
  // With a single value, a press anywhere sets the minimum, 3.
  Rig.Click(Page, Bar.Left + 150, Bar.Top + 10);
  EXPECT_EQ(Bar.Position, 3);
}

TEST(NotebookFace, DrawsEveryScriptOfTheInterfaceLanguages) {
  NotebookRig rig;
  // Each character must have a glyph in the notebook's face. The list mixes accented Latin letters
  // with Greek and Cyrillic.
  TlvFontSpec spec{TlvGLNBFontUtils::FaceName, -23, false, false};
  for (char32_t c : std::u32string(U"AzőűłřčŽåøæßΩωλЖжЯяё"))
    EXPECT_TRUE(rig.Renderer.HasGlyph(spec, c)) << static_cast<uint32_t>(c);
}

}  // namespace
}  // namespace glyphora::test
