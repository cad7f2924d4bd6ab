/*
 * Base class for notebook pages: a centred, underlined title and an "X" button at the top right,
 * with the page itself placed first in Controls so it hears input first. Key and mouse releases go
 * to the virtual PageKeyUp and PageMouseUp, which subclasses override and then chain to. The "X",
 * Escape, F6 and a right click all close through OnClose, and F6 then also calls OnOpenBook.
 * Helpers place labels and bottom buttons on ruled lines of the 512-pixel-wide page, and
 * FindCaption and CheckBoxOf search the controls.
 */
#include "notebook/lvGLNBPage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/lvLanguageManager.h"
#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvEvents.h"

namespace glyphora {

std::string TlvGLNBEnvironment::Text(int n) const { return Language.LoadTextUtf8(n); }

TlvGLNBPage::TlvGLNBPage(TlvGLNBEnvironment& env)
    : TlvGLNBGUI(nullptr, env.Fonts),
      TitleLabel(Controls.Add<TlvGLNBLabel>(env.Fonts)),
      CloseButton(Controls.Add<TlvGLNBButton>(env.Fonts)),
      Env(env) {
  // The page hears input first; the title and the "X" were made just before.
  Controls.Items.insert(Controls.Items.begin(), this);
  TitleLabel.FontStyle = fsBold;
  TitleLabel.Color = {128, 128, 128};
  TitleLabel.Alignment = 1;
  TitleLabel.Underline = true;
  TitleLabel.AutoSize = true;
  CloseButton.FontStyle = fsBold;
  CloseButton.Color = {128, 128, 128};
  CloseButton.SetAutoCaption("X");
  CloseButton.Top = 0;
  // The "X" is right-aligned at pixel 508.
  CloseButton.Left = 508 - CloseButton.Width;
  CloseButton.OnClick = [this](TlvGLGUI& sender) { CloseClick(sender); };
  OnKeyUp = [this](TlvGLGUI& sender, int& key, unsigned shift) { PageKeyUp(sender, key, shift); };
  OnMouseUp = [this](TlvGLGUI& sender, int x, int y, bool inside, int button) {
    PageMouseUp(sender, x, y, inside, button);
  };
}

void TlvGLNBPage::CloseClick(TlvGLGUI&) {
  if (OnClose) OnClose(*this);
}

void TlvGLNBPage::PageKeyUp(TlvGLGUI&, int& key, unsigned) {
  if (key == vk::Escape) {
    if (OnClose) OnClose(*this);
  } else if (key == vk::F(6)) {
    // F6 closes this page first, then asks for the book.
    if (OnClose) OnClose(*this);
    if (OnOpenBook) OnOpenBook(*this);
  }
}

void TlvGLNBPage::PageMouseUp(TlvGLGUI&, int, int, bool, int button) {
  // A right click closes nothing while the "X" is disabled, for example while the main menu is
  // asking.
  if (button == mbRight && CloseButton.Enabled && OnClose) OnClose(*this);
}

void TlvGLNBPage::SetTitle(const std::string& text) {
  TitleLabel.SetCaption(text);
  TitleLabel.Width = Fonts.TextWidth(TitleLabel, text);
  // The title is measured and centred: a 200-pixel title gets Left 156.
  TitleLabel.Left = (512 - TitleLabel.Width) / 2;
}

// nth counts from 1. Hidden controls, the page itself and the title are skipped. A label matches
// on Caption and an edit on Text. With nth of 0 or less, the counter never reaches 0, so the
// result is nullptr.
TlvGLGUI* TlvGLNBPage::FindCaption(const std::string& caption, int nth) const {
  for (TlvGLGUI* c : Controls.Items) {
    if (!c->Visible || c == this || c == &TitleLabel) continue;
    const auto* label = dynamic_cast<TlvGLNBLabel*>(c);
    const auto* edit = dynamic_cast<TlvGLNBEdit*>(c);
    if (((label && label->Caption == caption) || (edit && edit->Text == caption)) && --nth == 0) return c;
  }
  return nullptr;
}

// A box is found for a control by three rules. The control itself or a linked box wins at once.
// Otherwise the visible box whose vertical centre is within 15 pixels is taken, nearest by
// horizontal gap on either side. For a label from 104 to 304 and a box at 384, the gap is 80.
TlvGLNBCheckBox* TlvGLNBPage::CheckBoxOf(const TlvGLGUI& control) const {
  TlvGLNBCheckBox* nearest = nullptr;
  // This large value means no candidate yet; any real gap is smaller.
  int best = 1 << 30;
  for (TlvGLGUI* c : Controls.Items) {
    auto* box = dynamic_cast<TlvGLNBCheckBox*>(c);
    if (!box || !box->Visible) continue;
    if (box == &control || box->LinkedControl == &control) return box;
    if (std::abs((box->Top + box->Height / 2) - (control.Top + control.Height / 2)) > 15) continue;
    const int distance = std::min(std::abs(box->Left - (control.Left + control.Width)),
                                  std::abs(control.Left - (box->Left + box->Width)));
    if (distance < best) {
      best = distance;
      nearest = box;
    }
  }
  return nearest;
}

TlvGLNBButton& TlvGLNBPage::AddBottomButton(const std::string& caption, TNotify onClick) {
  auto& b = Controls.Add<TlvGLNBButton>(Fonts);
  b.Underline = true;
  b.SetLine(32);
  b.SetAutoCaption(caption);
  b.OnClick = std::move(onClick);
  return b;
}

TlvGLNBButton& TlvGLNBPage::AddReturnButton(int left, TNotify onClick) {
  auto& b = AddBottomButton("< " + Env.Text(55), std::move(onClick));
  b.Left = left;
  return b;
}

TlvGLNBButton& TlvGLNBPage::AddApplyButton(TNotify onClick) {
  auto& b = AddBottomButton(Env.Text(56), std::move(onClick));
  b.Left = (512 - b.Width) / 2;
  // Apply stays off until something on the page changes.
  b.Enabled = false;
  return b;
}

TlvGLNBLabel& TlvGLNBPage::AddLabel(const std::string& caption, int line, int left) {
  auto& l = Controls.Add<TlvGLNBLabel>(Fonts);
  l.Left = left;
  l.SetLine(line);
  l.SetAutoCaption(caption);
  return l;
}

TlvGLNBLabel& TlvGLNBPage::AddCentredLabel(const std::string& caption, int line) {
  auto& l = AddLabel(caption, line, 0);
  l.Left = (512 - l.Width) / 2;
  return l;
}

}  // namespace glyphora
