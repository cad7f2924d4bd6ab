/*
 * Text on top of the font renderer. Measure passes straight through, Draw blends a rendered line
 * mask onto the canvas, and FitHeight searches font sizes from large to small.
 */
#include "tools/art/ArtText.h"

#include <algorithm>
#include <cmath>

namespace glyphora::art {

void TArtText::Measure(const TlvFontSpec& font, const std::string& utf8, int& width, int& height) {
  Fonts.Measure(font, utf8, width, height);
}

void TArtText::Draw(TArtCanvas& canvas, const TlvFontSpec& font, double x, int y, const std::string& utf8,
                    TRgb colour, TAlign align, double opacity) {
  if (utf8.empty()) return;
  TlvBitmap mask = Fonts.RenderLine(font, utf8);
  double left = x;
  // The mask width shifts the left edge. Rounding uses lround, so a centre of 100 with a width of
  // 37 gives 81.5, which becomes 82.
  if (align == TAlign::Centre) left = x - mask.Width() / 2.0;
  if (align == TAlign::Right) left = x - mask.Width();
  int ix = static_cast<int>(std::lround(left));
  for (int j = 0; j < mask.Height(); ++j)
    for (int i = 0; i < mask.Width(); ++i) {
      const uint8_t* p = mask.Pixel(i, j);
      // The brightest channel becomes the coverage, then opacity scales it.
      double cov = std::max({p[0], p[1], p[2]}) / 255.0;
      canvas.Blend(ix + i, y + j, colour, cov * opacity);
    }
}

int TArtText::FitHeight(TlvFontSpec font, const std::vector<std::string>& lines, int maxWidth, int maxHeight) {
  // Tries each height from maxHeight down to 7, measuring every line. Only width is checked, and
  // -6 is returned when no size fits.
  for (int h = maxHeight; h > 6; --h) {
    font.Height = -h;
    bool fits = true;
    for (const std::string& line : lines) {
      int w = 0, lh = 0;
      Fonts.Measure(font, line, w, lh);
      if (w > maxWidth) fits = false;
    }
    if (fits) return -h;
  }
  return -6;
}

}  // namespace glyphora::art
