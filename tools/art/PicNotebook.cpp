// The notebook's pictures: "NotebookCover" (256 x 512, slate-blue linen board with a
// cream label), "NotebookBack" (256 x 512, grey card) and "NotebookPages" (64 x 64,
// the stacked sheets seen edge-on in its left seven eighths, the coil wire's dark
// metal in the right eighth).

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
}

}  // namespace glyphora::art
