// The dictionary book's pictures: a burgundy leather binding with gold tooling
// ("BookFront", "BookBack", "BookSpine"), the page block's edges ("BookEdges",
// "BookPages"), and the inside ("BookInsideSpine", "BookInsidePage" parchment,
// "BookPageGutter" the shadow where the pages meet the spine).

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

// kLeather is the base colour that Leather scales, and also the fill that hollows out the gold
// disc on the front.
const TRgb kLeather = Rgb255(104, 28, 34), kParchment = Rgb255(240, 228, 200);

// Grain and pores use seeds seed and seed + 1 so their patterns differ; brightness is 0.8 + 0.3 g,
// less 0.12 where the pore value passes 0.85, so g = 0.5 on a pore gives 0.83 of kLeather.
TArtCanvas Leather(int w, int h, uint32_t seed) {
  TArtCanvas c(w, h);
  TArtNoise grain(seed), pores(seed + 1);
  c.Paint([&](int x, int y) {
    double g = grain.Fractal(x / 24.0, y / 24.0, 0, 4), p = pores.Value(x / 1.5, y / 1.5, 0);
    return Scale(kLeather, 0.8 + 0.3 * g - (p > 0.85 ? 0.12 : 0));
  });
  return c;
}

// Draws four lines at the same inset from each edge; the two calls with insets 14 and 20 make the
// front's double rule.
void GoldFrame(TArtCanvas& c, double inset, double width) {
  const double w = c.Width(), h = c.Height();
  c.Line(inset, inset, w - inset, inset, width, palette::kGold);
  c.Line(w - inset, inset, w - inset, h - inset, width, palette::kGold);
  c.Line(w - inset, h - inset, inset, h - inset, width, palette::kGold);
  c.Line(inset, h - inset, inset, inset, width, palette::kGold);
}

// Brightness is 0.94 + 0.08 n, so n = 0.5 gives 0.98 of kParchment.
TArtCanvas Parchment(int w, int h, uint32_t seed) {
  TArtCanvas c(w, h);
  TArtNoise n(seed);
  c.Paint([&](int x, int y) { return Scale(kParchment, 0.94 + 0.08 * n.Fractal(x / 32.0, y / 32.0, 0, 4)); });
  return c;
}

}  // namespace

void WriteBookPictures(TArtOutput& out) {
  TArtCanvas front = Leather(256, 256, 81);
  GoldFrame(front, 14, 2.2);
  GoldFrame(front, 20, 0.9);
  TlvFontSpec title{"Liberation Serif", -34, true};
  // The black copy, one pixel right and down, is drawn first so the gold title lands on top of it
  // as a shadow.
  out.Text().Draw(front, title, 129, 91, "LEXICON", Rgb255(0, 0, 0), TAlign::Centre, 0.5);
  out.Text().Draw(front, title, 128, 90, "LEXICON", palette::kGoldLight, TAlign::Centre);
  // A radius 12 leather disc laid over the radius 16 gold one leaves a 4-pixel gold ring around
  // the letter.
  front.Disc(128, 160, 16, palette::kGold);
  front.Disc(128, 160, 12, kLeather);
  TlvFontSpec mark{"Liberation Serif", -18, true};
  out.Text().Draw(front, mark, 128, 150, "G", palette::kGoldLight, TAlign::Centre);
  out.Jpeg("BookFront", front);
  TArtCanvas back = Leather(256, 256, 83);
  GoldFrame(back, 14, 2.2);
  out.Jpeg("BookBack", back);
  TArtCanvas spine = Leather(64, 256, 85);
  for (double y : {24.0, 30.0, 226.0, 232.0}) spine.Line(4, y, 60, y, 1.6, palette::kGold);
  TlvFontSpec spineFont{"Liberation Serif", -11, true};
  out.Text().Draw(spine, spineFont, 32, 120, "LEXICON", palette::kGoldLight, TAlign::Centre);
  out.Jpeg("BookSpine", spine);
  TArtCanvas edges(64, 64);
  edges.Paint([](int, int y) { return Scale(Rgb255(232, 220, 190), (y % 2) ? 0.9 : 1.0); });
  out.Jpeg("BookEdges", edges);
  TArtCanvas pages(64, 64);
  pages.Paint([](int x, int) { return Scale(Rgb255(236, 224, 196), (x % 2) ? 0.88 : 1.0); });
  out.Jpeg("BookPages", pages);
  TArtCanvas insideSpine = Leather(64, 256, 87);
  // A sine across the width gives about 0.55 at x = 0 and x = 63 and about 1.0 near x = 32, so the
  // spine is lit in the middle and darkens at both sides.
  insideSpine.Shade([](int x, int) { return 0.55 + 0.45 * std::sin(kPi * (x + 0.5) / 64); });
  out.Jpeg("BookInsideSpine", insideSpine);
  out.Jpeg("BookInsidePage", Parchment(256, 256, 89));
  TArtCanvas gutter = Parchment(64, 256, 91);
  // A square-root ramp gives about 0.65 at x = 0 and about 1.0 at x = 63, so the shadow is deepest
  // at the left edge and fades quickly towards the right.
  gutter.Shade([](int x, int) { return 0.62 + 0.38 * std::pow((x + 0.5) / 64, 0.5); });
  out.Jpeg("BookPageGutter", gutter);
}

}  // namespace glyphora::art
