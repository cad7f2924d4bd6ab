// The pictures of the scene around the game: the carpet under its spotlight, the
// table wood, and the mirror-ball pictures of the metals, the black lacquer and the
// environment reflections, all seeing one room (StudioLight).

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"
#include "tools/art/ArtSphereMap.h"

namespace glyphora::art {

namespace {

double Smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The room the metals reflect: a dim warm ceiling with a tall window to the upper
// left and a lamp to the upper right, a pale wall band at the horizon, a dark floor.
TRgb StudioLight(TVec3 d) {
  d = Normalize(d);
  TRgb ceiling = Rgb255(104, 98, 90), wall = Rgb255(196, 186, 170), floor = Rgb255(62, 50, 40);
  TRgb c = d.Y >= 0 ? Mix(wall, ceiling, Smooth(0.0, 0.45, d.Y)) : Mix(wall, floor, Smooth(0.0, 0.18, -d.Y));
  TVec3 window = Normalize({-0.55f, 0.55f, 0.62f});
  double w = Dot(d, window);
  c = Mix(c, Rgb255(235, 240, 250), Smooth(0.86, 0.93, w));
  // Window bars, so the reflection reads as a window.
  if (w > 0.86 && (std::abs(d.X - window.X) < 0.012 || std::abs(d.Y - window.Y) < 0.012))
    c = Mix(c, Rgb255(70, 66, 60), 0.8);
  TVec3 lamp = Normalize({0.6f, 0.7f, 0.3f});
  c = Mix(c, Rgb255(255, 226, 170), Smooth(0.955, 0.985, Dot(d, lamp)));
  return c;
}

TArtCanvas Carpet() {
  // A close wool weave: fine fibres over two scales of mottling, tiling seamlessly.
  TArtCanvas c(128, 128);
  TArtNoise mottle(11), fibre(12);
  c.Paint([&](int x, int y) {
    double m = mottle.Fractal(x / 32.0, y / 32.0, 4, 3);
    double f = fibre.Value(x, y, 128);
    double weave = ((x / 2 + y / 2) % 2) ? 0.96 : 1.04;
    TRgb base = Mix(palette::kCarpetDark, palette::kCarpet, 0.35 + 0.65 * m);
    return Scale(base, weave * (0.85 + 0.3 * f));
  });
  return c;
}

TArtCanvas SpotLight() {
  // The floor is 200 units across; the pool of light is bright over the table and
  // falls off softly over the next fifty units, and the room's darkness around it is
  // not quite black, so the carpet still reads at the edges of the view.
  TArtCanvas c(256, 256);
  c.Paint([&](int x, int y) {
    double d = std::hypot(x + 0.5 - 128, y + 0.5 - 128) / 128.0 * 100.0;  // units from the centre
    double light = 0.16 + 0.84 * std::exp(-std::pow(d / 52.0, 2.0));
    return Mix(palette::kShadow, palette::kSpotWarm, light);
  });
  return c;
}

TArtCanvas TableWood() {
  // Honey-coloured quarter-sawn planks: fine straight grain lines along x, gently
  // drifting, over long pale and dark streaks; tiles both ways.
  TArtCanvas c(256, 256);
  TArtNoise warp(21), fine(22), figure(23);
  c.Paint([&](int x, int y) {
    double u = x / 256.0, v = y / 256.0;
    double w = warp.Fractal(u * 2, v * 4, 2, 3) * 0.9 + warp.Value(u * 8, v * 16, 8, 16) * 0.08;
    double rings = 0.5 + 0.5 * std::sin(2 * kPi * (v * 26 + w * 2.0));
    double streak = fine.Value(u * 6, v * 96, 6, 96);
    double fig = figure.Fractal(u * 2, v * 8, 2, 3);
    double pores = fine.Value(u * 64, v * 256, 64, 256);
    double t = std::clamp(0.18 + 0.42 * std::pow(rings, 6) + 0.25 * streak + 0.35 * (fig - 0.5) + 0.1 * pores, 0.0, 1.0);
    return Mix(palette::kHoneyWood, palette::kHoneyWoodDark, t);
  });
  return c;
}

}  // namespace

void WriteTablePictures(TArtOutput& out) {
  out.Jpeg("Carpet", Carpet());
  out.Jpeg("SpotLight", SpotLight());
  out.Jpeg("TableWood", TableWood());
  out.Bitmap("Chrome", SphereMap(128, [](TVec3 d) {
    TRgb c = StudioLight(d);
    return Mix(c, Rgb255(200, 208, 222), d.Y > 0 ? 0.25 : 0.0);
  }));
  out.Jpeg("GoldMetal", SphereMap(128, [](TVec3 d) {
    TRgb c = StudioLight(d);
    double l = (c.R + c.G + c.B) / 3;
    return Mix(palette::kGoldDark, palette::kGoldLight, std::pow(std::min(1.0, l * 1.15), 0.8));
  }));
  out.Jpeg("ShinyBlack", SphereMap(128, [](TVec3 d) {
    TRgb c = StudioLight(d);
    double l = (c.R + c.G + c.B) / 3;
    return Mix(palette::kLacquer, c, std::pow(l, 3.0) * 0.9);
  }));
  // Added over gold and glass, so only the bright parts of the room remain.
  out.Jpeg("Environment", SphereMap(128, [](TVec3 d) {
    TRgb c = StudioLight(d);
    double l = (c.R + c.G + c.B) / 3;
    return Scale(c, Smooth(0.35, 0.9, l) * 0.9);
  }));
}

}  // namespace glyphora::art
