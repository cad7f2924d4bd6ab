/*
 * Implements the notebook's basic controls: the shared base, label, button, check box and memo.
 * None of them draws to the screen itself. Each Paint builds a bitmap, usually through the shared
 * font helper's RenderText or MakeBlankBitmap, and passes it with its rectangle to OnPaint through
 * Emit. A control without OnPaint therefore paints nothing. Setters compare before storing and
 * repaint only on change, except SetChecked, which always repaints and notifies.
 */
#include "notebook/lvGLNBGUIControls.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

TlvGLNBGUI::TlvGLNBGUI(TlvGLGUIList* list, TlvGLNBFontUtils& fonts) : TlvGLGUI(list), Fonts(fonts) { Top = 28; }

void TlvGLNBGUI::SetLine(int n) {
  if (n == Line) return;
  Line = n;
  Top = 30 * (n - 1) + 58;
}

void TlvGLNBGUI::Emit(const TlvBitmap& bitmap, const TlvRect& rect) {
  if (OnPaint) OnPaint(*this, bitmap, rect);
}

// ---- label and button

TlvGLNBLabel::TlvGLNBLabel(TlvGLGUIList* list, TlvGLNBFontUtils& fonts, const std::string& caption)
    : TlvGLNBGUI(list, fonts), Caption(caption) {
  Height = 30;
}

void TlvGLNBLabel::Paint() {
  if (!OnPaint) return;
  // A hidden label emits nothing unless Hiding is set; then it emits blank paper to wipe what it
  // drew before.
  if (!Visible && !Hiding) return;
  if (!Visible) {
    Emit(Fonts.MakeBlankBitmap(Rect()), Rect());
    return;
  }
  const int colour = Enabled ? State : 2;
  // The caption is passed by reference, so a caption too wide for the label is shortened in place.
  Emit(Fonts.RenderText(*this, Rect(), -1, Underline ? Caption : std::string(), Alignment, colour, Caption), Rect());
}

void TlvGLNBLabel::SetState(uint8_t value) {
  if (value == State) return;
  State = value;
  Paint();
}

void TlvGLNBLabel::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  // Width is capped at the page's right edge: with Left 400, a 150-pixel caption gets width 112.
  // It is set before Paint, so the new width is drawn.
  if (AutoSize) Width = std::min(Fonts.TextWidth(*this, text), 512 - Left);
  Paint();
}

void TlvGLNBLabel::SetAutoCaption(const std::string& text) {
  AutoSize = true;
  // Clearing the caption first keeps SetCaption's equality check from skipping a caption equal to
  // the old one.
  Caption.clear();
  Width = 0;
  // An empty text leaves the label zero wide and unpainted.
  if (text.empty()) return;
  SetCaption(text);
}

TlvGLNBButton::TlvGLNBButton(TlvGLGUIList* list, TlvGLNBFontUtils& fonts, const std::string& caption)
    : TlvGLNBLabel(list, fonts, caption) {
  Alignment = 1;
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) { SetState(HotBy(inside, shift) ? 1 : 0); };
  OnMouseUp = [this](TlvGLGUI&, int, int, bool inside, int button) {
    // The click fires only for a left button released inside. The button goes back to normal on
    // any release.
    if (OnClick && button == mbLeft && inside) OnClick(*this);
    SetState(0);
  };
}

// ---- check box

TlvGLNBCheckBox::TlvGLNBCheckBox(TlvGLGUIList* list, TlvGLNBFontUtils& fonts) : TlvGLNBGUI(list, fonts) {
  Width = 22;
  Height = 26;
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) { SetHot(HotBy(inside, shift) ? 1 : 0); };
  OnMouseUp = [this](TlvGLGUI&, int, int, bool inside, int button) {
    if (button != mbLeft) return;
    // A left release inside toggles the box; outside, it only drops the hot look.
    if (inside) SetChecked(!Checked);
    else SetHot(0);
  };
}

void TlvGLNBCheckBox::Paint() {
  if (!OnPaint) return;
  TlvBitmap box(Width, Height, 24);
  box.Fill(241, 255, 255);
  if (Visible) {
    // Sprite cells: column 1 checked, column 2 unchecked; row 2 disabled, row 1 hot, row 0 normal.
    // A checked hot box reads from x 22–43, y 26–51.
    const int column = Checked ? 1 : 2;
    const int row = !Enabled ? 2 : Hot == 1 ? 1 : 0;
    const TlvBitmap& s = Fonts.Sprites;
    for (int y = 0; y < std::min(26, Height); ++y)
      for (int x = 0; x < std::min(22, Width); ++x) {
        const int sx = column * 22 + x, sy = row * 26 + y;
        if (sx >= s.Width() || sy >= s.Height()) continue;
        const uint8_t* p = s.Pixel(sx, sy);
        // The sheet's bytes are read in the reverse order of SetRGB's red, green, blue arguments.
        box.SetRGB(x, y, p[2], p[1], p[0]);
      }
  }
  Emit(box, Rect());
}

void TlvGLNBCheckBox::SetChecked(bool value) {
  // There is no equality check: setting the same value still repaints, updates the linked control
  // and fires OnChange.
  Checked = value;
  Paint();
  // The linked control follows the box: checked enables it, unchecked disables it.
  if (LinkedControl) LinkedControl->SetEnabled(Checked);
  if (OnChange) OnChange(*this);
}

void TlvGLNBCheckBox::SetHot(uint8_t value) {
  if (value == Hot) return;
  Hot = value;
  Paint();
}

// ---- memo

TlvGLNBMemo::TlvGLNBMemo(TlvGLGUIList* list, TlvGLNBFontUtils& fonts) : TlvGLNBGUI(list, fonts) { Height = 30; }

void TlvGLNBMemo::SetText(const std::string& text) {
  Lines.clear();
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", start);
    Lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    // "\r\n" is one break; "\r\r" or "\n\n" two.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

int TlvGLNBMemo::MaxLineWidth() const {
  int widest = 0;
  for (const auto& line : Lines) widest = std::max(widest, Fonts.TextWidth(*this, line));
  return widest;
}

void TlvGLNBMemo::Paint() {
  if (!OnPaint) return;
  for (size_t i = 0; i < Lines.size(); ++i) {
    // Empty lines are neither drawn nor blanked, so whatever lies under them is left as it was.
    if (Lines[i].empty()) continue;
    // A line is justified when the line after it has text; the last line of a paragraph stays
    // left-aligned.
    const bool paragraphGoesOn = i + 1 < Lines.size() && !Lines[i + 1].empty();
    const TlvRect r{Left, Top + static_cast<int>(i) * Height, Width, Height};
    // RenderText may shorten the string it is given, so a copy is passed and Lines keeps the full
    // text.
    std::string line = Lines[i];
    if (!Visible) Emit(Fonts.MakeBlankBitmap(r), r);
    else Emit(Fonts.RenderText(*this, r, -1, {}, paragraphGoesOn ? 3 : 0, 0, line), r);
  }
}

}  // namespace glyphora
