/*
 * Draws the error dialog in software and keeps its interaction state. The constructor centres the
 * window and decodes the splash. SetError darkens the splash and fills Details. DrawButton paints
 * the OK button into the splash itself, so the splash holds the button's current state. Picture
 * composes border, labels, caption and close button afresh on each call. The mouse methods update
 * Left, Top, OKPressed and Result, and ShowModal reads them to move, repaint or close the window.
 */
#include "shell/lvMessageDlg.h"

#include <cmath>
#include <cstdio>

#include "platform/lvImageFiles.h"
#include "render/lvGLBitmapOps.h"
#include "shell/lvShellTexts.h"

namespace glyphora {

namespace {

// Copies source into target at (x0, y0), skipping pixels that fall outside the target. The source
// pixel's bytes 2, 1 and 0 are passed as red, green and blue.
void Blit(TlvBitmap& target, const TlvBitmap& source, int x0, int y0) {
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) {
      int tx = x0 + x, ty = y0 + y;
      if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) continue;
      const uint8_t* s = source.Pixel(x, y);
      target.SetRGB(tx, ty, s[2], s[1], s[0]);
    }
}

// Draws width nested one-pixel green rectangles of level g, each inset by one more pixel. Right
// and bottom are exclusive, so l = 0 with r = 500 covers x from 0 to 499.
void FrameRect(TlvBitmap& b, int l, int t, int r, int bottom, int width, uint8_t g) {
  for (int k = 0; k < width; ++k) {
    for (int x = l + k; x < r - k; ++x) {
      if (t + k < b.Height()) b.SetRGB(x, t + k, 0, g, 0);
      if (bottom - 1 - k >= 0) b.SetRGB(x, bottom - 1 - k, 0, g, 0);
    }
    for (int y = t + k; y < bottom - k; ++y) {
      b.SetRGB(l + k, y, 0, g, 0);
      b.SetRGB(r - 1 - k, y, 0, g, 0);
    }
  }
}

}  // namespace

TfrmMessageDialog::TfrmMessageDialog(const TlvResources& resources, TlvFontRenderer& fonts, int screenWidth,
                                     int screenHeight, std::string infoText)
    : Info(std::move(infoText)), Resources(resources), Fonts(fonts), ScreenWidth(screenWidth), ScreenHeight(screenHeight) {
  // On a 1920 x 1080 screen this gives Left = (1920 - 500) / 2 = 710 and Top = (1080 - 369) / 2 =
  // 355.
  Left = (screenWidth - Width) / 2;
  Top = (screenHeight - Height) / 2;
  Splash = DecodeJpeg(Resources.Get("JPEG", "Splash"), "Splash");
  TlvBitmap close = DecodeBmp(Resources.Get("BITMAP", "ButtonClose"), "ButtonClose");
  // Picture places the caption bitmap with the same formula. A close bitmap 17 pixels high gets
  // top = 10 / 2 + 2 = 7.
  int top = (27 - close.Height()) / 2 + 2;
  CloseRect = {Width - close.Width() - 8, top, Width - 8, top + close.Height()};
}

void TfrmMessageDialog::SetError(int stage, const std::string& message) {
  Stage = stage;
  HasError = true;
  // The darkening is applied to the stored splash, so it repeats with every SetError call.
  AdjustBrightness(Splash, -50);
  if (stage == 14) {
    Details = texts::NoAcceleration;
  } else {
    char head[64];
    // The stage is the format's only argument, and the message is appended after the formatted
    // head.
    std::snprintf(head, sizeof head, texts::ExceptionFormat, stage);
    Details = head + message;
  }
}

void TfrmMessageDialog::DrawButton(const char* name) {
  TlvBitmap button = DecodeBmp(Resources.Get("BITMAP", name), name);
  // The button sits 5 pixels in from the splash's right edge, with its top one and a half button
  // heights above the bottom. A 20-pixel button gets y = splash height - 30.
  int x = Splash.Width() - button.Width() - 5;
  int y = Splash.Height() - button.Height() * 3 / 2;
  OKRect = {x, y, x + button.Width(), y + button.Height()};
  Blit(Splash, button, x, y);
  // The pressed state follows the bitmap name: "OKDown" sets it and "OKUp" clears it.
  OKPressed = std::string(name).find("Down") != std::string::npos;
}

void TfrmMessageDialog::FormShow() { DrawButton("OKUp"); }

TlvBitmap TfrmMessageDialog::Picture() const {
  TlvBitmap b(Width, Height, 24);
  b.Fill(0, 64, 0);  // colour 16384: dark green
  Blit(b, Splash, SplashLeft, SplashTop);
  // Without SetError only the splash and the window chrome are drawn.
  if (HasError) {
    TlvFontSpec title{"Arial", -21, true, true};
    int tw = 0, th = 0;
    Fonts.Measure(title, texts::ErrorTitle, tw, th);
    // The title is centred over the splash using its measured width.
    Fonts.DrawLine(b, title, SplashLeft + (Splash.Width() - tw) / 2, SplashTop + 16, texts::ErrorTitle, 255, 66, 66);
    TlvFontSpec label{"Arial", -13, false, false};
    const int infoTop = SplashTop + 16 + 32, labelLeft = SplashLeft + 20, labelWidth = Splash.Width() - 40;
    // Info is written first and Details 40 pixels lower, both inset 20 pixels from each side of
    // the splash.
    Fonts.DrawWrapped(b, label, labelLeft, infoTop, labelWidth, 32, Info, 255, 255, 255);
    Fonts.DrawWrapped(b, label, labelLeft, infoTop + 40, labelWidth, 128, Details, 255, 255, 255);
  }
  // A two-pixel outer border, then a double line at y 29 and 30, then two one-pixel inner frames
  // inset by 8 and 9.
  FrameRect(b, 0, 0, Width, Height, 2, 118);
  for (int x = 1; x < Width - 3; ++x) {
    b.SetRGB(x, 29, 0, 118, 0);
    b.SetRGB(x, 30, 0, 118, 0);
  }
  FrameRect(b, 8, 36, Width - 8, Height - 9, 1, 118);
  FrameRect(b, 9, 37, Width - 9, Height - 10, 1, 118);
  TlvBitmap caption = DecodeBmp(Resources.Get("BITMAP", "Caption"), "Caption");
  Blit(b, caption, 7, (27 - caption.Height()) / 2 + 2);
  TlvBitmap close = DecodeBmp(Resources.Get("BITMAP", "ButtonClose"), "ButtonClose");
  Blit(b, close, CloseRect.Left, CloseRect.Top);
  return b;
}

std::vector<uint8_t> TfrmMessageDialog::ShapeMask() const {
  // Every pixel starts inside the shape. Only pixels in the two top corners that fall outside the
  // corner circle are cleared, and each cut is mirrored to the right edge.
  std::vector<uint8_t> mask(static_cast<size_t>(Width) * Height, 1);
  const double r = 5.5;  // 11 x 11 corner ellipses, top corners only
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // Pixel centres are tested against a circle of radius 5.5 centred at (5.5, 5.5). Pixel (0,0)
      // has dx = dy = 5, and 50 > 30.25, so it is cut. Pixel (3,3) gives 8 and is kept.
      double dx = r - (x + 0.5), dy = r - (y + 0.5);
      if (dx * dx + dy * dy > r * r) {
        mask[static_cast<size_t>(y) * Width + x] = 0;
        mask[static_cast<size_t>(y) * Width + (Width - 1 - x)] = 0;
      }
    }
  return mask;
}

bool TfrmMessageDialog::OverButton(int x, int y) const {
  // OKRect is in splash coordinates, so the window point is shifted by SplashLeft and SplashTop
  // before the test.
  return CloseRect.Contains(x, y) || OKRect.Contains(x - SplashLeft, y - SplashTop);
}

// Right and bottom are clamped before left and top, so a window larger than the screen ends at
// (0,0).
void TfrmMessageDialog::ClampToScreen(int& left, int& top, int w, int h, int sw, int sh) {
  if (left + w > sw) left = sw - w;
  if (top + h > sh) top = sh - h;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
}

void TfrmMessageDialog::MouseDown(int x, int y, int screenX, int screenY) {
  // Any press starts a drag, but MouseMove ignores it while OK is held, so pressing OK does not
  // move the window.
  Dragging = true;
  DragX = screenX;
  DragY = screenY;
  if (OKRect.Contains(x - SplashLeft, y - SplashTop)) DrawButton("OKDown");
}

void TfrmMessageDialog::MouseMove(int x, int y, int screenX, int screenY) {
  if (!Dragging || OKPressed) return;
  // The move uses the cursor's screen delta since the last event. Window coordinates would shift
  // as the window itself moves.
  int left = Left + (screenX - DragX), top = Top + (screenY - DragY);
  ClampToScreen(left, top, Width, Height, ScreenWidth, ScreenHeight);
  DragX = screenX;
  DragY = screenY;
  Left = left;
  Top = top;
}

void TfrmMessageDialog::MouseUp(int x, int y) {
  Dragging = false;
  // OK counts only when released inside the button. Releasing elsewhere restores the up picture
  // and leaves Result unchanged. Close acts on the release alone.
  if (OKPressed) {
    DrawButton("OKUp");
    if (OKRect.Contains(x - SplashLeft, y - SplashTop)) Result = mrOK;
  } else if (CloseRect.Contains(x, y)) {
    Result = mrCancel;
  }
}

}  // namespace glyphora
