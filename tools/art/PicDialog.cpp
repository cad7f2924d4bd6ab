// The error dialog's pictures. "Splash" (480 x 320) is the picture the dialog is
// drawn over (darkened by half when it shows an error): the game's name laid out in
// cream tiles on a dark green board under a pool of light. "Caption" is the title
// bar's tile icon, "ButtonClose" the close box, "OKUp" and "OKDown" the OK button.

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

// One letter tile seen from above at (x, y) with side s: cream, a soft shadow, a
// lighter bevel, the letter and its value.
void Tile(TArtCanvas& c, TArtText& text, double x, double y, double s, const std::string& letter, int value) {
  c.RoundRect(x + s * 0.06, y + s * 0.08, x + s * 1.06, y + s * 1.08, s * 0.12, Rgb255(0, 0, 0), 0.45);
  c.RoundRect(x, y, x + s, y + s, s * 0.12, Rgb255(196, 188, 150));
  c.RoundRect(x + s * 0.05, y + s * 0.04, x + s * 0.95, y + s * 0.92, s * 0.1, palette::kTileCream);
  TlvFontSpec big{"Liberation Sans", -static_cast<int>(s * 0.62), true};
  text.Draw(c, big, x + s * 0.47, static_cast<int>(y + s * 0.12), letter, palette::kInk, TAlign::Centre);
  TlvFontSpec small{"Liberation Sans", -static_cast<int>(s * 0.22), true};
  text.Draw(c, small, x + s * 0.9, static_cast<int>(y + s * 0.66), std::to_string(value), palette::kInk, TAlign::Right);
}

TArtCanvas Splash(TArtOutput& out) {
  const int w = 480, h = 320;
  TArtCanvas c(w, h);
  TArtNoise felt(41);
  c.Paint([&](int x, int y) {
    double d = std::hypot((x - w * 0.5) / w, (y - h * 0.45) / h);
    double light = 1.0 - 1.3 * d * d;
    TRgb base = Mix(Rgb255(8, 40, 18), Rgb255(28, 92, 46), std::max(0.0, light));
    return Scale(base, 0.92 + 0.16 * felt.Fractal(x / 6.0, y / 6.0, 0, 2));
  });
  // A faint board grid.
  for (int i = -1; i <= 16; ++i) {
    double gx = w * 0.5 + (i - 7.5) * 30, gy = h * 0.5 + (i - 7.5) * 30;
    c.Line(gx, 0, gx, h, 1.0, Rgb255(90, 150, 100), 0.18);
    c.Line(0, gy, w, gy, 1.0, Rgb255(90, 150, 100), 0.18);
  }
  const char* letters[] = {"G", "L", "Y", "P", "H", "O", "R", "A"};
  const int values[] = {2, 1, 4, 3, 4, 1, 1, 1};
  // The dialog writes its title and message over the upper half and puts its OK button
  // at the lower right, so the name sits below the middle and the line under it
  // stays left of the button.
  const double s = 44, gap = 5, x0 = (w - (8 * s + 7 * gap)) / 2;
  for (int i = 0; i < 8; ++i) Tile(c, out.Text(), x0 + i * (s + gap), 168 + (i % 2) * 3, s, letters[i], values[i]);
  TlvFontSpec big{"Liberation Serif", -40, true};
  out.Text().Draw(c, big, w * 0.5 + 2, 226, "3D", Rgb255(0, 0, 0), TAlign::Centre, 0.5);
  out.Text().Draw(c, big, w * 0.5, 224, "3D", palette::kGoldLight, TAlign::Centre);
  TlvFontSpec small{"Liberation Sans", -12, false};
  out.Text().Draw(c, small, 24, 292, "a word game for the table, by Quillmere Software", Rgb255(190, 214, 190));
  return c;
}

TArtCanvas Caption(TArtOutput& out) {
  TArtCanvas c(18, 18);
  c.Fill(palette::kDialogGreen);
  c.RoundRect(1, 1, 17, 17, 2.5, Rgb255(196, 188, 150));
  c.RoundRect(1.5, 1.2, 16.5, 16, 2.2, palette::kTileCream);
  TlvFontSpec font{"Liberation Sans", -12, true};
  out.Text().Draw(c, font, 9, 2, "G", palette::kInk, TAlign::Centre);
  return c;
}

TArtCanvas Close() {
  TArtCanvas c(21, 21);
  c.Fill(palette::kDialogGreen);
  c.RoundRect(0.5, 0.5, 20.5, 20.5, 3, palette::kDialogBorder);
  c.RoundRect(2, 2, 19, 19, 2, Rgb255(0, 84, 0));
  c.Line(6.5, 6.5, 14.5, 14.5, 2.2, Rgb255(240, 246, 240));
  c.Line(14.5, 6.5, 6.5, 14.5, 2.2, Rgb255(240, 246, 240));
  return c;
}

TArtCanvas Ok(TArtOutput& out, bool down) {
  TArtCanvas c(75, 25);
  TRgb top = down ? Rgb255(0, 70, 0) : Rgb255(40, 150, 60), bottom = down ? Rgb255(0, 100, 10) : Rgb255(0, 90, 20);
  c.VerticalGradient(top, bottom);
  c.RoundRect(0, 0, 75, 25, 0, palette::kDialogBorder);
  c.RoundRect(1, 1, 74, 24, 3, Rgb255(0, 0, 0));
  // Paint the body over the outline, leaving a one-pixel border.
  TArtCanvas body(73, 23);
  body.VerticalGradient(top, bottom);
  c.Paste(body, 1, 1);
  for (int x = 0; x < 75; ++x) {
    c.Set(x, 0, palette::kDialogBorder);
    c.Set(x, 24, palette::kDialogBorder);
  }
  for (int y = 0; y < 25; ++y) {
    c.Set(0, y, palette::kDialogBorder);
    c.Set(74, y, palette::kDialogBorder);
  }
  TlvFontSpec font{"Liberation Sans", -14, true};
  int shift = down ? 1 : 0;
  out.Text().Draw(c, font, 37.5 + shift, 4 + shift, "OK", Rgb255(255, 255, 255), TAlign::Centre);
  return c;
}

}  // namespace

void WriteDialogPictures(TArtOutput& out) {
  out.Jpeg("Splash", Splash(out));
  out.Bitmap("Caption", Caption(out));
  out.Bitmap("ButtonClose", Close());
  out.Bitmap("OKUp", Ok(out, false));
  out.Bitmap("OKDown", Ok(out, true));
}

}  // namespace glyphora::art
