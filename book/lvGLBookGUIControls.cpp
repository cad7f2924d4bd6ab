/*
 * Paints each book control into a fresh bitmap of its own size and hands it to OnPaint through
 * Emit, which adds the control's rectangle. The constructors install mouse handlers that set the
 * hot or pressed look as the pointer moves, and they call OnClick on a left-button release inside
 * the control. A setter returns early when its value is unchanged and otherwise repaints. Paint
 * does nothing without an OnPaint handler. A hidden control paints plain parchment only while
 * Hiding is set, which erases the spot where it stood.
 */
#include "book/lvGLBookGUIControls.h"

#include <algorithm>
#include <cmath>

#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

namespace {
constexpr TlvColor kHotGreen{0, 128, 0};
constexpr TlvColor kGrey{128, 128, 128};
}  // namespace

TlvGLBookGUI::TlvGLBookGUI(TlvGLGUIList* list, TlvGLBookFontUtils& fonts) : TlvGLGUI(list), Fonts(fonts) {
  // BoxRect and the button's focus frame use this aspect to make vertical distances look equal to
  // horizontal ones.
  PixelAspect = kBookPixelAspect;
}

void TlvGLBookGUI::Emit(const TlvBitmap& bitmap) {
  if (OnPaint) OnPaint(*this, bitmap, Rect());
}

// ---- label

TlvGLBookLabel::TlvGLBookLabel(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& caption)
    : TlvGLBookGUI(list, fonts) {
  Caption = caption;
  OnMouseDown = [this](TlvGLGUI&, int, int, bool inside, int) { SetHot(inside); };
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) { SetHot(HotBy(inside, shift)); };
  // The label drops its hot look before OnClick runs; the button does the reverse, so it stays
  // framed during its OnClick.
  OnMouseUp = [this](TlvGLGUI&, int, int, bool inside, int button) {
    SetHot(false);
    if (button == mbLeft && inside && OnClick) OnClick(*this);
  };
}

void TlvGLBookLabel::SetCaption(const std::string& text) {
  std::u32string chars = Utf8ToU32(text);
  // The limit counts code points, not bytes. The comparison comes after cutting, so setting an
  // over-long text that cuts down to the current caption does not repaint.
  const std::string kept = chars.size() > kMaxCaption ? U32ToUtf8(chars.substr(0, kMaxCaption)) : text;
  if (kept == Caption) return;
  Caption = kept;
  Paint();
}

void TlvGLBookLabel::SetHot(bool value) {
  if (!HotTrack || value == Hot) return;
  Hot = value;
  Paint();
}

void TlvGLBookLabel::SetHotTrack(bool value) {
  if (value == HotTrack) return;
  // Hot is cleared before HotTrack goes off, because SetHot ignores every call once HotTrack is
  // false and the label would stay green.
  if (!value && Hot) SetHot(false);
  HotTrack = value;
}

// A disabled text is greyed (the solver's entry while there is no solver).
TlvColor TlvGLBookLabel::TextColour() const { return !Enabled ? kGrey : Hot ? kHotGreen : FontColor; }

void TlvGLBookLabel::GrowToText() {
  // Height only grows to fit the text. Width follows the caption only with AutoSize; otherwise
  // Paint cuts a long caption with FitWithEllipsis.
  Height = std::max(Height, Fonts.TextHeight(Font()));
  if (AutoSize) Width = Fonts.TextWidth(Font(), Caption);
}

void TlvGLBookLabel::Paint() {
  if (!OnPaint) return;
  if (!Visible) {
    // Hidden, the label leaves parchment where it was.
    if (Hiding) Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  GrowToText();
  TlvBitmap b = Fonts.MakeParchment(Width, Height);
  // A caption wider than a fixed-size label ends in an ellipsis.
  Fonts.DrawInBox(b, Font(), {0, 0, Width, Height}, Fonts.FitWithEllipsis(Font(), Caption, Width), Alignment,
                  TextColour());
  Emit(b);
}

// ---- button

TlvGLBookButton::TlvGLBookButton(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& caption)
    : TlvGLBookLabel(list, fonts, caption) {
  HotTrack = true;
  Alignment = 1;
  OnMouseDown = [this](TlvGLGUI&, int, int, bool inside, int) { SetHot(inside); };
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) { SetHot(HotBy(inside, shift)); };
  OnMouseUp = [this](TlvGLGUI&, int, int, bool inside, int button) {
    if (button == mbLeft && inside && OnClick) OnClick(*this);
    SetHot(false);
  };
}

void TlvGLBookButton::SetHot(bool value) {
  if (value == Hot) return;
  Hot = value;
  Paint();
}

void TlvGLBookButton::Paint() {
  if (!OnPaint) return;
  if (!Visible) {
    if (Hiding) Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  Height = std::max(Height, Fonts.TextHeight(Font()));
  // AutoSize leaves 4 pixels on each side of the caption; unlike the label, the button does not
  // cut its caption to fit.
  if (AutoSize) Width = Fonts.TextWidth(Font(), Caption) + 8;
  TlvBitmap b = Fonts.MakeParchment(Width, Height);
  if (Hot) FrameRect(b, {0, 0, Width, Height}, FrameColor);
  if (ShowFocusRect) {
    // With the book's aspect, dy = round(2 / 0.7931034) = 3, so the dotted frame is inset 2 pixels
    // across and 3 pixels down, which looks even on the page.
    const int dy = static_cast<int>(std::nearbyint(2 / PixelAspect));
    FrameRect(b, {2, dy, Width - 4, Height - 2 * dy}, FontColor, true);
  }
  Fonts.DrawInBox(b, Font(), {0, 0, Width, Height}, Caption, 1, Enabled ? FontColor : kGrey);
  Emit(b);
}

// ---- bitmap button

TlvGLBookBitmapButton::TlvGLBookBitmapButton(TlvGLGUIList* list, TlvGLBookFontUtils& fonts,
                                             const std::string& resourceName)
    : TlvGLBookGUI(list, fonts), ResourceName(resourceName) {
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) {
    if (HotTrack) SetHot(HotBy(inside, shift));
    if (ShowDown) SetDown(inside);
  };
  OnMouseUp = [this](TlvGLGUI&, int, int, bool inside, int button) {
    SetHot(false);
    SetDown(false);
    if (button == mbLeft && inside && OnClick) OnClick(*this);
  };
  // This sizing uses Frames as it is at construction, which is 1. Paint sizes again, so setting
  // Frames to 2 later halves the width on the next paint.
  if (!ResourceName.empty()) SizeToPicture();
}

void TlvGLBookBitmapButton::SizeToPicture() {
  const TlvBitmap& picture = Fonts.Picture(ResourceName);
  Width = Frames == 2 ? picture.Width() / 2 : picture.Width();
  Height = picture.Height();
}

void TlvGLBookBitmapButton::SetResourceName(const std::string& name) {
  if (name == ResourceName) return;
  ResourceName = name;
  Paint();
}

void TlvGLBookBitmapButton::SetHot(bool value) {
  if (value == Hot) return;
  Hot = value;
  Paint();
}

void TlvGLBookBitmapButton::SetDown(bool value) {
  if (!ShowDown || value == Down) return;
  Down = value;
  Paint();
}

void TlvGLBookBitmapButton::Paint() {
  if (!OnPaint || ResourceName.empty()) return;
  SizeToPicture();
  if (!Visible && !Hiding) return;
  // A disabled button paints parchment just as a hidden one being erased does, so it vanishes from
  // the page.
  if (!Enabled || !Visible) {
    Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  const TlvBitmap& picture = Fonts.Picture(ResourceName);
  // With two frames, the pressed picture is cropped from x = Width, and only while both ShowDown
  // and Down are set.
  const int x = Frames == 2 && ShowDown && Down ? Width : 0;
  TlvBitmap b = picture.Crop(x, 0, Width, Height);
  if (Hot && HotTrack) FrameRect(b, {0, 0, Width, Height}, FrameColor);
  Emit(b);
}

// ---- check box

TlvGLBookCheckBox::TlvGLBookCheckBox(TlvGLGUIList* list, TlvGLBookFontUtils& fonts) : TlvGLBookGUI(list, fonts) {
  OnMouseDown = [this](TlvGLGUI&, int, int, bool inside, int) { SetHot(inside); };
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) { SetHot(HotBy(inside, shift)); };
  OnMouseUp = [this](TlvGLGUI&, int, int, bool inside, int button) {
    if (button == mbLeft && inside && OnClick) OnClick(*this);
    SetHot(false);
  };
}

void TlvGLBookCheckBox::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  Paint();
}

void TlvGLBookCheckBox::SetHot(bool value) {
  if (value == Hot) return;
  Hot = value;
  Paint();
}

void TlvGLBookCheckBox::SetChecked(bool value) {
  if (value == Checked) return;
  Checked = value;
  Paint();
}

TlvRect TlvGLBookCheckBox::BoxRect() const {
  const int w = Height / 2;
  // Example: Height 16 gives a box 8 wide and round(8 / 0.7931034) = 10 high, at the right end and
  // 3 pixels from the top.
  const int h = static_cast<int>(std::nearbyint(w / PixelAspect));
  return {Width - w, (Height - h) / 2, w, h};
}

void TlvGLBookCheckBox::Paint() {
  if (!OnPaint) return;
  if (!Visible) {
    if (Hiding) Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  TlvBitmap b = Fonts.MakeParchment(Width, Height);
  const TlvRect box = BoxRect();
  // The caption gets the width left of the box minus a 2-pixel gap. It is always drawn in black,
  // whatever FontColor or Enabled say; the frame below is dotted unless hot.
  Fonts.DrawInBox(b, Font(), {0, 0, box.Left - 2, Height},
                  Fonts.FitWithEllipsis(Font(), Caption, box.Left - 2), 0, {0, 0, 0});
  if (Checked) Fonts.DrawInBox(b, Font(), box, "X", 1, Enabled ? FontColor : kGrey);
  FrameRect(b, box, FrameColor, !Hot);
  Emit(b);
}

// ---- image

TlvGLBookImage::TlvGLBookImage(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& resourceName)
    : TlvGLBookGUI(list, fonts), ResourceName(resourceName) {
  if (!ResourceName.empty()) {
    Width = Fonts.Picture(ResourceName).Width();
    Height = Fonts.Picture(ResourceName).Height();
  }
}

void TlvGLBookImage::SetResourceName(const std::string& name) {
  if (name == ResourceName) return;
  ResourceName = name;
  Paint();
}

void TlvGLBookImage::Paint() {
  if (!OnPaint || ResourceName.empty()) return;
  if (!Visible && !Hiding) return;
  if (!Visible) {
    Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  const TlvBitmap& picture = Fonts.Picture(ResourceName);
  // The size is read from the picture on each paint, so a new ResourceName resizes the control; an
  // empty picture paints nothing.
  Width = picture.Width();
  Height = picture.Height();
  if (picture.Empty()) return;
  Emit(picture);
}

}  // namespace glyphora
