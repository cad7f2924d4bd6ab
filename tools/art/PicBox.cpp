// The tile box's five surfaces: walnut outside ("BoxOutsideLid" the bottom with the
// game's name in gold, "BoxOutsideLidWalls" the four walls), a lighter end-grain
// "BoxLidEdge" for the top rim, and a green baize lining inside ("BoxInsideLid"
// the floor the face-down tiles lie on, "BoxInsideLidWalls").

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

TArtCanvas Walnut(int w, int h, uint32_t seed) {
  TArtCanvas c(w, h);
  TArtNoise warp(seed), streak(seed + 1);
  c.Paint([&](int x, int y) {
    double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
    double wv = warp.Fractal(u * 4, v * 2, 4, 3);
    // The sine gives one ring every 10 pixels down the picture, shifted by 1.2 ring widths per
    // unit of warp noise, which bends the rings.
    double rings = 0.5 + 0.5 * std::sin(2 * kPi * (v * h / 10.0 + wv * 1.2));
    double s = streak.Value(u * 8, v * h / 2.0, 8, h / 2);
    // Raising rings to the fifth power keeps the term near zero except close to each crest, so the
    // dark grain lines come out thin: rings = 0.5 adds only 0.014 to t, while rings = 1 adds 0.45.
    double t = std::clamp(0.2 + 0.45 * std::pow(rings, 5) + 0.35 * s, 0.0, 1.0);
    return Mix(palette::kWalnut, palette::kWalnutDark, t);
  });
  return c;
}

TArtCanvas Felt(int w, int h, uint32_t seed) {
  TArtCanvas c(w, h);
  TArtNoise mottle(seed), fibre(seed + 1);
  c.Paint([&](int x, int y) {
    double m = mottle.Fractal(x / 32.0, y / 32.0, 0, 3), f = fibre.Value(x, y, 0);
    return Scale(palette::kFelt, 0.82 + 0.22 * m + 0.1 * f);
  });
  return c;
}

void Vignette(TArtCanvas& c, double strength) {
  const int w = c.Width(), h = c.Height();
  c.Shade([&](int x, int y) {
    // d is the distance to the nearest side as a fraction of the shorter side, and shading starts
    // only within 12% of it; on a 256 square the edge pixels are scaled to about 1 - 0.98 ×
    // strength.
    double d = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5}) / std::min(w, h);
    return 1 - strength * std::max(0.0, 0.12 - d) / 0.12;
  });
}

}  // namespace

void WriteBoxPictures(TArtOutput& out) {
  // Seeds step by two because Walnut and Felt also use seed + 1 for their second noise.
  TArtCanvas bottom = Walnut(256, 256, 61);
  Vignette(bottom, 0.35);
  TlvFontSpec title{"Liberation Serif", -30, true};
  // A half-strength black copy one pixel right and down sits under the gold title as its shadow.
  out.Text().Draw(bottom, title, 129, 106, "GLYPHORA", Rgb255(0, 0, 0), TAlign::Centre, 0.5);
  out.Text().Draw(bottom, title, 128, 105, "GLYPHORA", palette::kGold, TAlign::Centre);
  bottom.Line(60, 146, 196, 146, 1.5, palette::kGold);
  TlvFontSpec small{"Liberation Sans", -12, false};
  out.Text().Draw(bottom, small, 128, 152, "QUILLMERE SOFTWARE", palette::kGold, TAlign::Centre);
  out.Jpeg("BoxOutsideLid", bottom);
  TArtCanvas walls = Walnut(256, 64, 63);
  Vignette(walls, 0.3);
  out.Jpeg("BoxOutsideLidWalls", walls);
  TArtCanvas edge(64, 64);
  TArtNoise pores(65);
  edge.Paint([&](int x, int y) {
    double n = pores.Fractal(x / 8.0, y / 8.0, 8, 3);
    return Mix(Rgb255(168, 118, 70), Rgb255(120, 78, 44), n);
  });
  out.Jpeg("BoxLidEdge", edge);
  TArtCanvas floor = Felt(256, 256, 67);
  Vignette(floor, 0.45);
  out.Jpeg("BoxInsideLid", floor);
  TArtCanvas inner = Felt(256, 64, 69);
  Vignette(inner, 0.4);
  out.Jpeg("BoxInsideLidWalls", inner);
}

}  // namespace glyphora::art
