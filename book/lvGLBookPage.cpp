/*
 * Gives every book page its shared behaviour: the empty page picture, passing a rendered page and
 * its controls into the turn-page pictures, the navigation buttons, and turning keys, mouse and
 * wheel input into close and navigate callbacks. Controls paint through a handler that
 * WireControls installs and the destructor removes. That handler writes only while the page is
 * Active and has a TurnPage. RenderPicture clears Rendered while the controls repaint, so during a
 * whole render their paints go to the back picture and not the front.
 */
#include "book/lvGLBookPage.h"

#include <algorithm>

#include "book/lvGLBookTurnPage.h"
#include "engine/lvLanguageManager.h"
#include "platform/lvEvents.h"

namespace glyphora {

std::string TlvGLBookEnvironment::Text(int n) const { return Language.LoadTextUtf8(n); }

TlvGLBookPage::TlvGLBookPage(TlvGLBookEnvironment& env, bool isRightPage)
    : IsRightPage(isRightPage), Env(env), Fonts(env.Fonts) {}

TlvGLBookPage::~TlvGLBookPage() {
  // Each handler captures this, so it is removed before the page goes.
  for (TlvGLGUI* c : Controls.Items) c->OnPaint = nullptr;
}

void TlvGLBookPage::WireControls() {
  for (TlvGLGUI* c : Controls.Items)
    c->OnPaint = [this](TlvGLGUI&, const TlvBitmap& bitmap, const TlvRect& rect) {
      // Rendered is false only inside RenderPicture; control paints then join the page in the
      // side's back picture.
      if (!Active || !TurnPage) return;
      TurnPage->Copy(IsRightPage ? TlvGLBookTurnPage::Right : TlvGLBookTurnPage::Left, !Rendered, bitmap, rect.Left,
                     rect.Top);
    };
}

void TlvGLBookPage::SetActive(bool value) {
  // Pressed controls are let go first. On deactivation the handlers stay installed but do nothing,
  // because they test Active.
  ReleaseControls();
  Active = value;
  if (value) WireControls();
}

void TlvGLBookPage::ReleaseControls() {
  // The loop runs over a copy, so a MouseUp handler that changes Controls.Items cannot disturb it.
  const std::vector<TlvGLGUI*> controls = Controls.Items;
  // The release comes at (-1, -1), off the page's pixels.
  for (TlvGLGUI* c : controls) c->MouseUp(-1, -1, mbLeft);
}

void TlvGLBookPage::DrawBackground(TlvBitmap& bitmap) {
  bitmap.Fill(kParchment.R, kParchment.G, kParchment.B);
  // The rules span the 236-pixel text area: x 20 to 255 on a left page, 1 to 236 on a right page.
  const int left = Left(), right = left + kTextWidth - 1;
  for (int y : {19, 492})
    for (int x = left; x <= right; ++x) bitmap.SetRGB(x, y, 0, 0, 0);
  const TlvColor black{0, 0, 0};
  // The header is cut with an ellipsis to 236 pixels and drawn in the band above the rule at y 19.
  if (!Header.empty())
    Fonts.DrawInBox(bitmap, {"Arial", -11, fsBold}, {left, 5, kTextWidth, 14},
                    Fonts.FitWithEllipsis({"Arial", -11, fsBold}, Header, kTextWidth), 1, black);
  if (ShowTitle && !Title.empty()) {
    const TlvBookFont font{"Arial", -16, fsBold | fsItalic};
    Fonts.DrawInBox(bitmap, font, {left, 37, kTextWidth, Fonts.TextHeight(font)}, Title, 1, black);
  }
  // A page number of 0 or less draws no number.
  if (PageNumber > 0)
    Fonts.DrawInBox(bitmap, {"Arial", -9, 0}, {left, 496, kTextWidth, 14}, std::to_string(PageNumber), 1, black);
}

void TlvGLBookPage::RenderPicture(const TlvBitmap& page) {
  if (!OnRender) return;
  // The page is wired again here, which covers controls added since it was activated.
  WireControls();
  // Holding defers texture uploads, so the page and all control paints go up together on Release.
  if (TurnPage) TurnPage->Hold();
  Rendered = false;
  OnRender(*this, page, IsRightPage);
  // With Rendered false, each control's Refresh paints into the back picture over the page.
  for (TlvGLGUI* c : Controls.Items) c->Refresh();
  Rendered = true;
  if (TurnPage) TurnPage->Release();
}

void TlvGLBookPage::Render() {
  if (!OnRender) return;
  TlvBitmap page(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  DrawBackground(page);
  RenderPicture(page);
}

void TlvGLBookPage::Navigate(int direction, int target) {
  if (OnNavigate) OnNavigate(*this, direction, target);
}

void TlvGLBookPage::AddNavButtons(int flags) {
  auto make = [&](TlvGLBookBitmapButton*& slot, const std::string& picture, int x, int y, const char* hint) {
    // A filled slot returns false, so repeating a flag neither duplicates the button nor rewires
    // its click.
    if (slot) return false;
    slot = &Controls.Add<TlvGLBookBitmapButton>(Fonts);
    slot->Left = x;
    slot->Top = y;
    slot->Hint = hint;
    slot->ResourceName = picture;
    return true;
  };
  if ((flags & nbClose) && make(CloseButton, "BookClose", 241, 2, "close"))
    CloseButton->OnClick = [this](TlvGLGUI&) {
      if (OnClose) OnClose(*this);
    };
  if ((flags & nbContents) &&
      make(ContentsButton, "BookContents" + Env.Language.InstalledLanguageCode(), 0, 20, "contents")) {
    ContentsButton->Frames = 2;
    ContentsButton->ShowDown = true;
    ContentsButton->HotTrack = false;
    ContentsButton->OnClick = [this](TlvGLGUI&) { Navigate(1, btContents); };
  }
  // The page-turning buttons lose their hot frame while the page turns away.
  auto turning = [this](TlvGLBookBitmapButton* b, int direction, int target) {
    // HotTrack is off only for the length of the Navigate call.
    b->OnClick = [this, b, direction, target](TlvGLGUI&) {
      b->HotTrack = false;
      Navigate(direction, target);
      b->HotTrack = true;
    };
  };
  if ((flags & nbPrevious) && make(PrevButton, "BookNavPrevPage", 20, 494, "previous page"))
    turning(PrevButton, 1, btPrevious);
  if ((flags & nbNext) && make(NextButton, "BookNavNextPage", 222, 494, "next page")) turning(NextButton, 2, btNext);
  // Buttons made by earlier calls are sized again too.
  for (TlvGLBookBitmapButton* b : {CloseButton, ContentsButton, PrevButton, NextButton})
    if (b) b->SizeToPicture();
}

void TlvGLBookPage::HandleKeyUp(int& key, unsigned shift) {
  // The hook runs first and may change key; the built-in handling below uses whatever key it
  // leaves.
  if (OnPageKeyUp) OnPageKeyUp(*this, key, shift);
  const bool ctrl = (shift & ssCtrl) != 0;
  switch (key) {
    case vk::Escape:
      if (OnClose) OnClose(*this);
      break;
    case vk::PageUp:
      // With Ctrl the request has direction 0 and a jump target; without it, the leaf turns
      // backwards to the previous spread.
      ctrl ? Navigate(0, btJumpBack) : Navigate(1, btPrevious);
      break;
    case vk::PageDown:
      ctrl ? Navigate(0, btJumpForward) : Navigate(2, btNext);
      break;
    case vk::Home:
      Navigate(1, btContents);
      break;
    default:
      // Keys other than these and F5 return unchanged; every handled key ends up 0.
      if (key != vk::F(5)) return;
      if (OnClose) OnClose(*this);
      if (OnOpenNotebook) OnOpenNotebook(*this);
      break;
  }
  key = 0;
}

void TlvGLBookPage::HandleKeyDown(int& key, unsigned shift) {
  if (OnPageKeyDown) OnPageKeyDown(*this, key, shift);
  // After the hook has seen it, every key but F1 to F8 is consumed.
  if (!(key >= vk::F(1) && key <= vk::F(8))) key = 0;
}

void TlvGLBookPage::HandleMouseUp(int button, unsigned shift, int x, int y) {
  if (OnPageMouseUp) OnPageMouseUp(*this, button, shift, x, y);
  if (button == mbLeft) {
    const std::vector<TlvGLGUI*> controls = Controls.Items;
    for (TlvGLGUI* c : controls) c->MouseUp(x, y, button);
  } else if (button == mbRight) {
    if (OnClose) OnClose(*this);
  }
}

void TlvGLBookPage::HandleMouseDown(int button, unsigned shift, int x, int y) {
  if (OnPageMouseDown) OnPageMouseDown(*this, button, shift, x, y);
  if (button != mbLeft) return;
  const std::vector<TlvGLGUI*> controls = Controls.Items;
  for (TlvGLGUI* c : controls) c->MouseDown(x, y, button);
}

void TlvGLBookPage::HandleMouseMove(unsigned shift, int x, int y) {
  if (OnPageMouseMove) OnPageMouseMove(*this, shift, x, y);
  const std::vector<TlvGLGUI*> controls = Controls.Items;
  for (TlvGLGUI* c : controls) c->MouseMove(x, y, shift);
}

void TlvGLBookPage::HandleMouseWheel(int delta) {
  // A delta of 0 or below turns forwards; a positive delta turns backwards.
  if (delta < 1) Navigate(2, btNext);
  else Navigate(1, btPrevious);
}

TlvGLGUI* TlvGLBookPage::FindCaption(const std::string& caption, int nth) const {
  for (TlvGLGUI* c : Controls.Items) {
    if (!c->Visible) continue;
    const auto* control = dynamic_cast<const TlvGLBookGUI*>(c);
    if (!control) continue;
    std::string shown;
    if (const auto* label = dynamic_cast<const TlvGLBookLabel*>(c)) shown = label->Caption;
    else if (const auto* box = dynamic_cast<const TlvGLBookCheckBox*>(c)) shown = box->Caption;
    else if (const auto* edit = dynamic_cast<const TlvGLBookEdit*>(c)) shown = edit->Text;
    // Empty captions and hints never match, so searching for "" finds nothing.
    const bool match = (!shown.empty() && shown == caption) || (!control->Hint.empty() && control->Hint == caption);
    // nth counts down over matches in Controls order; an nth below 1 never reaches 0, so the
    // search returns nullptr.
    if (match && --nth == 0) return c;
  }
  return nullptr;
}

}  // namespace glyphora
