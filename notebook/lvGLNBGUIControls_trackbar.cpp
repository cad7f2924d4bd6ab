// The notebook's slider with its minus and plus buttons.
#include <algorithm>
#include <cmath>

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBGUIControls.h"
#include "platform/lvEvents.h"

namespace glyphora {

// The plus and minus buttons are added to the same list as the slider and held by reference.
TlvGLNBTrackBar::TlvGLNBTrackBar(TlvGLGUIList* list, TlvGLNBFontUtils& fonts)
    : TlvGLNBGUI(list, fonts),
      PlusButton(list->Add<TlvGLNBButton>(fonts, "+")),
      MinusButton(list->Add<TlvGLNBButton>(fonts, "-")) {
  Height = 30;
  for (TlvGLNBButton* b : {&MinusButton, &PlusButton}) {
    b->Color = {128, 0, 0};
    b->AutoSize = true;
    b->Width = Fonts.TextWidth(*b, b->Caption);
    // The sign is read from Tag when the click happens, so setting the tags after this is enough:
    // Tag 1 steps down, any other tag up.
    b->OnClick = [this](TlvGLGUI& sender) { SetPosition(Position + (sender.Tag == 1 ? -1 : 1)); };
  }
  MinusButton.Tag = 1;
  PlusButton.Tag = 2;
  OnMouseDown = [this](TlvGLGUI&, int x, int, bool inside, int button) {
    // A press moves the thumb only when the slider is already hot.
    if (button == mbLeft && inside && Hot == 1) SetPosition(PositionAt(x));
  };
  OnMouseMove = [this](TlvGLGUI&, int x, int, bool inside, unsigned shift) {
    SetHot(HotBy(inside, shift) ? 1 : 0);
    // x is clamped to 0..Width, so dragging past an end gives Min or Max, as long as the pointer
    // is still inside.
    if (Pressed && inside) SetPosition(PositionAt(std::clamp(x, 0, Width)));
  };
  OnMouseUp = [this](TlvGLGUI&, int, int, bool, int button) {
    if (button == mbRight) SetHot(0);
  };
  OnMouseWheel = [this](TlvGLGUI&, int, int, int delta, bool inside) {
    // A zero delta counts as a step down.
    if (inside) SetPosition(Position + (delta <= 0 ? -1 : 1));
  };
  OnKeyDown = [this](TlvGLGUI&, int& key, unsigned) {
    // The arrow keys act only while the slider is hot.
    if (Hot != 1) return;
    if (key == vk::Left) SetPosition(Position - 1);
    else if (key == vk::Right) SetPosition(Position + 1);
  };
}

int TlvGLNBTrackBar::PositionAt(int x) const {
  if (Width <= 0) return Min;
  // Multiply, then divide, rounded (halves to even).
  return static_cast<int>(std::nearbyint(static_cast<double>(x) * (Max - Min) / Width)) + Min;
}

void TlvGLNBTrackBar::Paint() {
  if (!OnPaint) return;
  TlvBitmap bar = Fonts.MakeBlankBitmap(Rect());
  if (Visible) {
    const uint8_t grey = Enabled ? 128 : 208;
    // Rows 14 and 15 hold the track line.
    for (int y : {14, 15})
      if (y < bar.Height())
        for (int x = 0; x < bar.Width(); ++x) bar.SetRGB(x, y, grey, grey, grey);
    if (Max != Min) {  // a slider with one value has no thumb
      const int row = !Enabled ? 2 : Hot == 1 ? 1 : 0;
      // The 22-pixel thumb runs from 0 to Width - 22: with Width 222 and Position 5 of 0..10, it
      // starts at x 100.
      const int tx = static_cast<int>(std::nearbyint(static_cast<double>(Position - Min) * (Width - 22) / (Max - Min)));
      const TlvBitmap& s = Fonts.Sprites;
      for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 22; ++x) {
          const int bx = tx + x, by = 2 + y;
          if (bx < 0 || bx >= bar.Width() || by >= bar.Height() || y + row * 26 >= s.Height()) continue;
          // The thumb always comes from the sheet's first column, in the row for its state.
          const uint8_t* p = s.Pixel(x, row * 26 + y);
          if (p[0] == 255 && p[1] == 255 && p[2] == 241) continue;  // the sprite's paper lets the line through
          bar.SetRGB(bx, by, p[2], p[1], p[0]);
        }
    }
  }
  Emit(bar, Rect());
}

void TlvGLNBTrackBar::SetWidth(int width) {
  Width = width;
  // The buttons sit 2 pixels outside each end. Left and the minus button's width must be set
  // before this.
  MinusButton.Left = Left - MinusButton.Width - 2;
  PlusButton.Left = Left + width + 2;
}

void TlvGLNBTrackBar::SetLine(int n) {
  TlvGLNBGUI::SetLine(n);
  PlusButton.SetLine(n);
  MinusButton.SetLine(n);
  // The buttons are raised 2 pixels above the slider's line.
  PlusButton.Top -= 2;
  MinusButton.Top -= 2;
}

void TlvGLNBTrackBar::SetAllEnabled(bool value) {
  SetEnabled(value);
  PlusButton.SetEnabled(value);
  MinusButton.SetEnabled(value);
}

void TlvGLNBTrackBar::SetPosition(int value) {
  // If Max is below Min, every value becomes Min. Position starts at the largest int, so the first
  // SetPosition in a smaller range always repaints and fires.
  value = std::clamp(value, Min, std::max(Min, Max));
  if (value == Position) return;
  Position = value;
  Paint();
  if (OnChange) OnChange(*this);
}

void TlvGLNBTrackBar::SetPositionQuietly(int value) {
  // Clamps the same way as SetPosition but has no equality check and never fires OnChange.
  Position = std::clamp(value, Min, std::max(Min, Max));
  Paint();
}

void TlvGLNBTrackBar::SetHot(uint8_t value) {
  if (value == Hot) return;
  Hot = value;
  Paint();
}

void TlvGLNBTrackBar::SetMax(int value) {
  if (value == Max) return;
  Max = value;
  // Position is pulled inside the new range without a repaint or OnChange.
  if (Max < Position) Position = Max;
}

void TlvGLNBTrackBar::SetMin(int value) {
  if (value == Min) return;
  Min = value;
  if (Position < Min) Position = Min;
}

}  // namespace glyphora
