/*
 * Draws the settings dialog into a bitmap and turns mouse and key input into its state. HitTest
 * maps a window point to a control. A press either arms that control or starts a drag, and a
 * release activates it only over the same control. Picture reads Hot, Pressed and both flags, so
 * it has to be painted again whenever input changes them.
 */
#include "screensaver/scrConfigure.h"

#include "platform/lvEvents.h"
#include "platform/lvImageFiles.h"
#include "screensaver/scrSettings.h"

namespace glyphora {

namespace {

// Clips to target; the source pixel's bytes are read in reverse order as red, green and blue.
void Blit(TlvBitmap& target, const TlvBitmap& source, int x0, int y0) {
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) {
      const int tx = x0 + x, ty = y0 + y;
      if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) continue;
      const uint8_t* s = source.Pixel(x, y);
      target.SetRGB(tx, ty, s[2], s[1], s[0]);
    }
}

// Unlike Blit, this does not clip to the bitmap.
void FillRect(TlvBitmap& b, const TscrRect& r, uint8_t red, uint8_t green, uint8_t blue) {
  for (int y = r.Top; y < r.Top + r.Height; ++y)
    for (int x = r.Left; x < r.Left + r.Width; ++x) b.SetRGB(x, y, red, green, blue);
}

void FrameRect(TlvBitmap& b, const TscrRect& r, uint8_t grey) {
  for (int x = r.Left; x < r.Left + r.Width; ++x) {
    b.SetRGB(x, r.Top, grey, grey, grey);
    b.SetRGB(x, r.Top + r.Height - 1, grey, grey, grey);
  }
  for (int y = r.Top; y < r.Top + r.Height; ++y) {
    b.SetRGB(r.Left, y, grey, grey, grey);
    b.SetRGB(r.Left + r.Width - 1, y, grey, grey, grey);
  }
}

}  // namespace

TfrmConfigure::TfrmConfigure(const TlvResources& resources, TlvFontRenderer& fonts,
                             const TlvSettingsLocation& settings, int screenWidth, int screenHeight)
    : Resources(resources), Fonts(fonts), Settings(settings), ScreenWidth(screenWidth), ScreenHeight(screenHeight) {
  Logo = DecodeBmp(Resources.Get("BITMAP", "ConfigureLogo"), "ConfigureLogo");
  BoxOff = DecodeBmp(Resources.Get("BITMAP", "CheckBoxOff"), "CheckBoxOff");
  BoxOn = DecodeBmp(Resources.Get("BITMAP", "CheckBoxOn"), "CheckBoxOn");
  // Centred with integer halves: on 1920 x 1080 the dialog starts at (790, 457).
  Left = (screenWidth - Width) / 2;
  Top = (screenHeight - Height) / 2;
  // The boxes start from the stored settings, so OK without a click writes them back unchanged.
  const TscrSettings stored = LoadSettings(Settings);
  ShowBackground = stored.ShowBackground;
  ShowDateTime = stored.ShowDateTime;
}

TlvBitmap TfrmConfigure::Picture() const {
  TlvBitmap b(Width, Height, 24);
  b.Fill(215, 215, 200);  // Shape: colour 13162455
  Blit(b, Logo, LogoRect.Left, LogoRect.Top);
  const TlvFontSpec caption{"Arial", -11, false, false};
  // The glyph sits one pixel below the box's top, and the caption 18 pixels to its right.
  auto box = [&](const TscrRect& r, bool ticked, const char* text) {
    Blit(b, ticked ? BoxOn : BoxOff, r.Left, r.Top + 1);
    Fonts.DrawLine(b, caption, r.Left + 18, r.Top + 1, text, 0, 0, 0);
  };
  box(ShowBackgroundRect, ShowBackground, "Show background");
  box(ShowDateTimeRect, ShowDateTime, "Show date & time");
  const TlvFontSpec label{"Arial", -12, false, false};
  auto button = [&](const TscrRect& r, TControl control, const char* text) {
    // Colour 13882323, lighter under the pointer (hot tracking), darker while pressed.
    const bool down = Pressed == control && Hot == control;
    const uint8_t face = down ? 190 : Hot == control ? 232 : 211;
    FillRect(b, r, face, face, face);
    FrameRect(b, r, Hot == control ? 70 : 120);
    int w = 0, h = 0;
    Fonts.Measure(label, text, w, h);
    const int shift = down ? 1 : 0;
    // A 15-pixel text in the 75-wide OK starts 30 pixels in; pressed, it shifts one pixel right
    // and down.
    Fonts.DrawLine(b, label, r.Left + (r.Width - w) / 2 + shift, r.Top + (r.Height - h) / 2 + shift, text, 0, 0, 0);
  };
  button(OKRect, ctOK, "OK");
  button(CancelRect, ctCancel, "Cancel");
  FrameRect(b, {0, 0, Width, Height}, 96);  // the edge, so the panel stands out on a light desktop
  return b;
}

TfrmConfigure::TControl TfrmConfigure::HitTest(int x, int y) const {
  // The rectangles do not overlap, so the order of tests does not matter; the logo and the bare
  // panel give ctNone.
  if (ShowBackgroundRect.Contains(x, y)) return ctShowBackground;
  if (ShowDateTimeRect.Contains(x, y)) return ctShowDateTime;
  if (OKRect.Contains(x, y)) return ctOK;
  if (CancelRect.Contains(x, y)) return ctCancel;
  return ctNone;
}

// Right and bottom are applied last, so a window larger than the screen ends with a negative left
// or top.
void TfrmConfigure::ClampToScreen(int& left, int& top, int w, int h, int sw, int sh) {
  if (left < 0) left = 0;
  if (left + w > sw) left = sw - w;
  if (top < 0) top = 0;
  if (top + h > sh) top = sh - h;
}

void TfrmConfigure::MouseDown(int x, int y, int screenX, int screenY) {
  Pressed = HitTest(x, y);
  Hot = Pressed;
  if (Pressed != ctNone) return;
  Dragging = true;
  DragX = screenX;
  DragY = screenY;
}

void TfrmConfigure::MouseMove(int x, int y, int screenX, int screenY) {
  Hot = HitTest(x, y);
  if (!Dragging) return;
  // Moves by the cursor's travel on the screen, e.g. Left 100 with the cursor going from 500 to
  // 530 gives 130; window coordinates would shift as the window moves.
  int left = Left + (screenX - DragX), top = Top + (screenY - DragY);
  ClampToScreen(left, top, Width, Height, ScreenWidth, ScreenHeight);
  // The drag point follows the cursor even while clamping holds the window still.
  DragX = screenX;
  DragY = screenY;
  Left = left;
  Top = top;
}

void TfrmConfigure::MouseUp(int x, int y) {
  Dragging = false;
  const TControl released = HitTest(x, y);
  // Releasing anywhere but over the pressed control drops the press.
  if (Pressed != ctNone && released == Pressed) Activate(Pressed);
  Pressed = ctNone;
}

void TfrmConfigure::KeyDown(int key) {
  if (key == vk::Escape) btnCancelClick();
  else if (key == vk::Return) btnOKClick();
}

void TfrmConfigure::Activate(TControl control) {
  switch (control) {
    // OK and Cancel set Result, which ends ShowModal's loop.
    case ctShowBackground: ShowBackground = !ShowBackground; break;
    case ctShowDateTime: ShowDateTime = !ShowDateTime; break;
    case ctOK: btnOKClick(); break;
    case ctCancel: btnCancelClick(); break;
    case ctNone: break;
  }
}

void TfrmConfigure::btnOKClick() {
  TscrSettings s;
  s.ShowBackground = ShowBackground;
  s.ShowDateTime = ShowDateTime;
  SaveSettings(Settings, s);  // a failure is told on stderr; the dialog closes all the same
  Result = mrOK;
}

}  // namespace glyphora
