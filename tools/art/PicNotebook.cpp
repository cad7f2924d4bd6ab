// The notebook's pictures: "NotebookCover" (256 x 512, slate-blue linen board with a
// cream label), "NotebookBack" (256 x 512, grey card), "NotebookPages" (64 x 64,
// the stacked sheets seen edge-on in its left seven eighths, the coil wire's dark
// metal in the right eighth) and the controls' sprites "NotepadBits2" (66 x 78: a
// 3 x 3 grid of 22 x 26 cells; columns: slider thumb, ticked box, empty box; rows:
// normal, hot, disabled; drawn in pencil on the page's paper colour).

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

TArtCanvas Linen(int w, int h, TRgb base, uint32_t seed) {
  TArtCanvas c(w, h);
  TArtNoise n(seed);
  c.Paint([&](int x, int y) {
    double warp = ((x % 3) == 0 ? 0.93 : 1.0) * ((y % 3) == 0 ? 0.95 : 1.0);
    return Scale(base, warp * (0.9 + 0.15 * n.Fractal(x / 16.0, y / 16.0, 0, 3)));
  });
  return c;
}

// One sprite cell at (x0, y0): a hand-drawn box, ticked or not, or the slider thumb.
void SpriteCell(TArtCanvas& c, int x0, int y0, int column, TRgb ink) {
  const double l = x0 + 3.5, t = y0 + 5.5, r = x0 + 18.5, b = y0 + 20.5;
  if (column == 0) {  // the thumb: a pencilled lozenge on the slider's line
    c.Polygon({x0 + 11.0, y0 + 3.0, x0 + 18.0, y0 + 14.5, x0 + 11.0, y0 + 24.0, x0 + 4.0, y0 + 14.5}, ink, 0.25);
    c.Line(x0 + 11.0, y0 + 3.0, x0 + 18.0, y0 + 14.5, 1.4, ink);
    c.Line(x0 + 18.0, y0 + 14.5, x0 + 11.0, y0 + 24.0, 1.4, ink);
    c.Line(x0 + 11.0, y0 + 24.0, x0 + 4.0, y0 + 14.5, 1.4, ink);
    c.Line(x0 + 4.0, y0 + 14.5, x0 + 11.0, y0 + 3.0, 1.4, ink);
    return;
  }
  // A box drawn by hand: each side a little off the straight.
  c.Line(l, t + 0.4, r + 0.3, t - 0.2, 1.3, ink);
  c.Line(r + 0.3, t - 0.2, r - 0.2, b + 0.3, 1.3, ink);
  c.Line(r - 0.2, b + 0.3, l + 0.3, b, 1.3, ink);
  c.Line(l + 0.3, b, l, t + 0.4, 1.3, ink);
  if (column == 1) {  // the tick runs past the box's top right, as a pen would
    c.Line(l + 3.0, t + 8.0, l + 7.0, b - 2.5, 2.2, ink);
    c.Line(l + 7.0, b - 2.5, r + 2.0, t - 3.5, 2.2, ink);
  }
}

}  // namespace

void WriteNotebookPictures(TArtOutput& out) {
  TArtCanvas cover = Linen(256, 512, Rgb255(52, 74, 104), 71);
  cover.RoundRect(40, 150, 216, 250, 8, Rgb255(0, 0, 0), 0.35);
  cover.RoundRect(36, 146, 212, 246, 8, palette::kIvory);
  cover.RoundRect(42, 152, 206, 240, 5, Rgb255(52, 74, 104), 0.0);
  cover.Line(50, 204, 198, 204, 1.2, Rgb255(150, 140, 120));
  TlvFontSpec title{"Liberation Serif", -24, true};
  out.Text().Draw(cover, title, 124, 168, "GLYPHORA", palette::kInk, TAlign::Centre);
  TlvFontSpec sub{"Liberation Sans", -12, false};
  out.Text().Draw(cover, sub, 124, 212, "SCORES  \xE2\x80\xA2  SETTINGS", Rgb255(90, 84, 76), TAlign::Centre);
  out.Jpeg("NotebookCover", cover);
  out.Jpeg("NotebookBack", Linen(256, 512, Rgb255(120, 116, 108), 73));
  TArtCanvas pages(64, 64);
  TArtNoise n(75);
  pages.Paint([&](int x, int y) {
    if (x >= 56) return Rgb255(70, 72, 78);
    double sheet = (y % 2) ? 0.9 : 1.0;
    if (y > 52) return Scale(Rgb255(120, 116, 108), 0.9);  // the card back's edge
    return Scale(Rgb255(236, 232, 220), sheet * (0.95 + 0.05 * n.Value(x / 4.0, y, 0)));
  });
  out.Jpeg("NotebookPages", pages);

  TArtCanvas bits(66, 78);
  bits.Fill(Rgb255(241, 255, 255));
  const TRgb inks[3] = {Rgb255(96, 96, 96), Rgb255(0, 128, 0), Rgb255(208, 208, 208)};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) SpriteCell(bits, column * 22, row * 26, column, inks[row]);
  out.Bitmap("NotepadBits2", bits);
}

}  // namespace glyphora::art
