#pragma once
// Text painted onto a canvas with the platform's FreeType renderer: the glyphs are
// rendered white on black and their brightness becomes the coverage of the colour.
// Fonts are found through fontconfig by family name ("Liberation Sans" ships with
// the build's packages and holds Latin, Greek and Cyrillic letters).

#include <string>
#include <vector>

#include "platform/lvFontRenderer.h"
#include "tools/art/ArtCanvas.h"

namespace glyphora::art {

enum class TAlign { Left, Centre, Right };

class TArtText {
 public:
  explicit TArtText(TlvFontRenderer& fonts) : Fonts(fonts) {}

  // Width and height of one line of UTF-8 text.
  void Measure(const TlvFontSpec& font, const std::string& utf8, int& width, int& height);
  // One line; x is its left edge, centre or right edge by `align`, y its top.
  void Draw(TArtCanvas& canvas, const TlvFontSpec& font, double x, int y, const std::string& utf8, TRgb colour,
            TAlign align = TAlign::Left, double opacity = 1.0);
  // The largest pixel height (as a negative em height) not above `maxHeight` at which
  // every line fits in `maxWidth`.
  int FitHeight(TlvFontSpec font, const std::vector<std::string>& lines, int maxWidth, int maxHeight);

 private:
  TlvFontRenderer& Fonts;
};

}  // namespace glyphora::art
