/*
 * Builds the main menu page from seven entry buttons in one column, each wired to MenuClick, plus
 * a hidden question label with YES and NO buttons. MenuClick either passes an entry straight to
 * OnMenuSelect or, for the two asking captions, moves the question onto the entry's line and calls
 * ShowConfirm(true). Question.Tag holds the tag of the entry being asked about until ConfirmClick
 * or Escape ends the question. SetInGame swaps the captions of entries 3 and 5.
 */
#include "notebook/lvGLNBMainMenu.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvEvents.h"

namespace glyphora {

namespace {
// Tag 6 is skipped; each entry's text number is 40 plus its tag (tag 7 uses text 47).
constexpr int kTags[7] = {1, 2, 3, 4, 5, 7, 8};
constexpr int kTexts[7] = {41, 42, 43, 44, 45, 47, 48};
}  // namespace

TlvGLNBMainMenu::TlvGLNBMainMenu(TlvGLNBEnvironment& env)
    : TlvGLNBPage(env),
      MenuButtons(MakeEntries()),
      Question(Controls.Add<TlvGLNBLabel>(env.Fonts)),
      YesButton(Controls.Add<TlvGLNBButton>(env.Fonts)),
      NoButton(Controls.Add<TlvGLNBButton>(env.Fonts)) {
  SetTitle(env.Text(40));
  Question.AutoSize = true;
  Question.State = 1;
  Question.Visible = false;
  // Both answers go to ConfirmClick, which tells them apart by Tag: 1 for YES, 2 for NO.
  for (TlvGLNBButton* b : {&YesButton, &NoButton}) {
    b->Underline = true;
    b->Visible = false;
    b->OnClick = [this](TlvGLGUI& sender) { ConfirmClick(sender); };
  }
  YesButton.Tag = 1;
  NoButton.Tag = 2;
  YesButton.SetAutoCaption(env.Text(51));
  NoButton.SetAutoCaption(env.Text(52));
  LayoutEntries();
}

// Entries 3 and 5 are sized to the wider of their two captions, so the column keeps its place when
// SetInGame swaps them. All entries share one Left: with a widest entry of 200 pixels, Left is
// (512 - 200) / 2 = 156.
std::array<TlvGLNBButton*, 7> TlvGLNBMainMenu::MakeEntries() {
  std::array<TlvGLNBButton*, 7> entries{};
  int widest = 0;
  for (int k = 0; k < 7; ++k) {
    auto& b = Controls.Add<TlvGLNBButton>(Fonts);
    b.Alignment = 0;
    b.Tag = kTags[k];
    const std::string caption = Env.Text(kTexts[k]);
    if (b.Tag == 3 || b.Tag == 5) {
      // As wide as the wider of its two captions.
      const std::string other = Env.Text(b.Tag == 3 ? 49 : 50);
      b.Caption = caption;
      b.Width = std::max(Fonts.TextWidth(b, caption), Fonts.TextWidth(b, other));
    } else {
      b.SetAutoCaption(caption);
    }
    b.OnClick = [this](TlvGLGUI& sender) { MenuClick(static_cast<TlvGLNBButton&>(sender)); };
    widest = std::max(widest, b.Width);
    entries[static_cast<size_t>(k)] = &b;
  }
  for (TlvGLNBButton* b : entries) b->Left = (512 - widest) / 2;
  return entries;
}

// An unknown tag, including a Question.Tag of 0, falls back to the first entry (tag 1).
TlvGLNBButton& TlvGLNBMainMenu::Entry(int tag) {
  for (TlvGLNBButton* b : MenuButtons)
    if (b->Tag == tag) return *b;
  return *MenuButtons[0];
}

void TlvGLNBMainMenu::LayoutEntries() {
  for (int k = 1; k <= 7; ++k) MenuButtons[static_cast<size_t>(k - 1)]->SetLine(3 * k + 2);
}

void TlvGLNBMainMenu::SetInGame(bool value) {
  Entry(3).SetCaption(Env.Text(value ? 49 : 43));
  Entry(5).SetCaption(Env.Text(value ? 50 : 45));
}

// The question is chosen by caption rather than tag. Entry 3 asks only while it shows text 49 (its
// in-game caption), and entry 8 always asks (text 48).
void TlvGLNBMainMenu::MenuClick(TlvGLNBButton& entry) {
  if (entry.Caption == Env.Text(49) || entry.Caption == Env.Text(48)) {
    Question.Tag = entry.Tag;
    Question.Left = entry.Left;
    Question.SetLine(entry.Line);
    Question.Caption.clear();
    Question.SetCaption(entry.Caption + " ?");
    YesButton.SetLine(entry.Line);
    NoButton.SetLine(entry.Line);
    // YES sits 10 pixels right of the auto-sized question, and NO 10 pixels right of YES.
    YesButton.Left = Question.Left + Question.Width + 10;
    NoButton.Left = YesButton.Left + YesButton.Width + 10;
    ShowConfirm(true);
    return;
  }
  if (OnMenuSelect) OnMenuSelect(entry);
}

// While asking, the "X" and every entry are disabled. The asked entry is hidden so the question
// stands in its place.
void TlvGLNBMainMenu::ShowConfirm(bool value) {
  CloseButton.SetEnabled(!value);
  for (TlvGLNBButton* b : MenuButtons) b->SetEnabled(!value);
  TlvGLNBButton& asked = Entry(Question.Tag);
  if (value) {
    asked.SetVisible(false);
    Question.SetVisible(true);
    YesButton.SetVisible(true);
    NoButton.SetVisible(true);
  } else {
    YesButton.SetVisible(false);
    NoButton.SetVisible(false);
    Question.SetVisible(false);
    // Question.Tag stays 0 until the first question, so an early hide does not re-show the
    // fallback entry.
    if (Question.Tag) asked.SetVisible(true);
  }
}

void TlvGLNBMainMenu::ConfirmClick(TlvGLGUI& sender) {
  ShowConfirm(false);
  // YES hands on the remembered entry; NO only closes the question.
  if (sender.Tag == 1 && OnMenuSelect) OnMenuSelect(Entry(Question.Tag));
}

// While the question shows, only Escape is handled, and it answers NO. All other keys, F6
// included, are ignored.
void TlvGLNBMainMenu::PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) {
  if (!NoButton.Visible) {
    TlvGLNBPage::PageKeyUp(sender, key, shift);
  } else if (key == vk::Escape) {
    ShowConfirm(false);
  }
}

}  // namespace glyphora
