// The screen saver's resource set. It holds its own copies of the logo's meshes
// under the names the saver loads ("LogoBW", "World", "Ring"), the logo pictures (the
// name round the rings flipped top to bottom for the saver's view),
// "Background" (the picture streaming outward over the disc behind the logo: x runs
// from the disc's centre outward, y round it, so it tiles both ways) and the
// configuration dialog's pictures: "ConfigureLogo" (340 x 120, across the top) and
// the check box glyphs "CheckBoxOff" and "CheckBoxOn" (13 x 13).

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

TArtCanvas Background() {
  const int size = 256;
  TArtCanvas c(size, size);
  TArtNoise cloud(211), streak(212);
  c.Paint([&](int x, int y) {
    // Slow clouds, and streaks that run outward (long in x, narrow in y).
    double n = cloud.Fractal(x / 32.0, y / 32.0, 8, 4);
    double s = streak.Value(x / 64.0, y / 6.0, 4, 43);
    double glow = std::clamp(0.15 + 0.9 * (n - 0.35) + 0.35 * s * s, 0.0, 1.0);
    TRgb base = Mix(palette::kSaverNight, palette::kSaverGlow, glow);
    return Mix(base, Rgb255(150, 110, 210), std::clamp((n - 0.62) * 3, 0.0, 0.5));
  });
  // A few small stars, kept away from the edges so the tiling shows no cut one.
  TArtNoise stars(213);
  for (int gy = 0; gy < 16; ++gy)
    for (int gx = 0; gx < 16; ++gx) {
      if (stars.Lattice(gx, gy) < 0.72) continue;
      double x = gx * 16 + 3 + stars.Lattice(gx + 31, gy) * 10, y = gy * 16 + 3 + stars.Lattice(gx, gy + 31) * 10;
      double r = 0.6 + stars.Lattice(gx + 7, gy + 7) * 0.9;
      c.Disc(x, y, r * 2.2, Rgb255(120, 140, 255), 0.25);
      c.Disc(x, y, r, Rgb255(235, 240, 255), 0.9);
    }
  return c;
}

// The emblem seen from the front, as the saver first shows it: a silver rounded frame
// with the quill nib, a coloured globe in a ring at each corner.
void Emblem(TArtCanvas& c, double cx, double cy, double half) {
  const double r = half * 0.28;
  c.RoundRect(cx - half + 3, cy - half + 4, cx + half + 3, cy + half + 4, r, Rgb255(0, 0, 0), 0.4);
  c.RoundRect(cx - half, cy - half, cx + half, cy + half, r, Rgb255(120, 128, 150));
  c.RoundRect(cx - half + 2, cy - half + 1.5, cx + half - 2, cy + half - 3, r * 0.9, palette::kSaverSilver);
  const double in = half * 0.78;
  c.RoundRect(cx - in, cy - in, cx + in, cy + in, half * 0.1, palette::kSaverNight);
  // The nib (the mesh's outline, y flipped to picture rows).
  const double nib[] = {0.46, 0.46, 0.16, 0.42, -0.2, 0.1, -0.42, -0.42, 0.1, -0.2, 0.42, 0.16};
  std::vector<double> xy;
  for (int i = 0; i < 12; i += 2) {
    xy.push_back(cx + nib[i] * half);
    xy.push_back(cy - nib[i + 1] * half);
  }
  c.Polygon(xy, palette::kSaverSilver);
  c.Line(cx + 0.3 * half, cy - 0.3 * half, cx - 0.05 * half, cy + 0.05 * half, 1.4, palette::kSaverNight);
  // Globes: red upper left, green upper right, blue lower left, yellow lower right.
  const double gx[4] = {-1, 1, -1, 1}, gy[4] = {-1, -1, 1, 1};
  for (int k = 0; k < 4; ++k) {
    double x = cx + gx[k] * 0.75 * half, y = cy + gy[k] * 0.75 * half, g = half * 0.3;
    c.Disc(x, y, g * 1.42, palette::kSaverNight);
    c.Ring(x, y, g * 1.42, 2.0, Rgb255(210, 214, 226));
    c.Disc(x, y, g, Scale(palette::kGlobeColours[k], 0.7));
    c.Disc(x - g * 0.25, y - g * 0.25, g * 0.6, palette::kGlobeColours[k], 0.8);
    c.Disc(x - g * 0.35, y - g * 0.4, g * 0.22, Rgb255(255, 255, 255), 0.6);
  }
}

TArtCanvas ConfigureLogo(TArtText& text) {
  const int w = 340, h = 120;
  TArtCanvas c(w, h);
  c.Paint([&](int x, int y) {
    double d = std::hypot((x - 70.0) / w, (y - 60.0) / h);
    return Mix(palette::kSaverGlow, palette::kSaverNight, std::clamp(0.35 + 1.6 * d, 0.0, 1.0));
  });
  Emblem(c, 68, 60, 40);
  TlvFontSpec name{"Liberation Serif", -27, true};
  text.Draw(c, name, 132, 28, "Quillmere", palette::kSaverSilver);
  text.Draw(c, name, 132, 58, "Software", palette::kSaverSilver);
  TlvFontSpec line{"Liberation Sans", -12, false};
  text.Draw(c, line, 134, 96, "Glyphora 3D screen saver", Rgb255(170, 180, 230));
  return c;
}

TArtCanvas CheckBox(bool ticked) {
  TArtCanvas c(13, 13);
  c.Fill(palette::kSaverPanel);
  c.RoundRect(0.5, 0.5, 12.5, 12.5, 2, Rgb255(96, 96, 104));
  c.RoundRect(1.5, 1.5, 11.5, 11.5, 1.5, Rgb255(250, 250, 246));
  if (ticked) {
    c.Line(3.2, 6.6, 5.4, 9.0, 1.8, palette::kInk);
    c.Line(5.4, 9.0, 9.8, 3.6, 1.8, palette::kInk);
  }
  return c;
}

// The saver turns the whole logo half round before the viewer, so its rings carry the
// name upside down to read it the right way up.
TArtCanvas UpsideDown(const TArtCanvas& c) {
  TArtCanvas out(c.Width(), c.Height());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) out.Set(x, c.Height() - 1 - y, c.Get(x, y));
  return out;
}

}  // namespace

void WriteSaverResources(TArtOutput& out) {
  out.Mesh("LogoBW", MakeLogo());
  out.Mesh("World", MakeWorld());
  out.Mesh("Ring", MakeRing());
  out.Bitmap("LogoWorld", LogoWorldPicture());
  out.Bitmap("LogoQuillmere", UpsideDown(LogoNamePicture(out.Text())));
  out.Jpeg("LogoMetal", LogoMetalPicture());
  out.Jpeg("Background", Background());
  out.Bitmap("ConfigureLogo", ConfigureLogo(out.Text()));
  out.Bitmap("CheckBoxOff", CheckBox(false));
  out.Bitmap("CheckBoxOn", CheckBox(true));
}

}  // namespace glyphora::art
