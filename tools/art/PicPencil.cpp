// The pencil's pictures: "Pencil" (its paint, wood, graphite and foil stamp laid out
// along its length) and "PencilEnvironment" (the dim room its lacquer reflects).
// The paint goes on over the reflection as c + reflection x (1 - c), so the paint
// colours are the pencil's own colours and the reflection is kept dark.

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"
#include "tools/art/ArtSphereMap.h"

namespace glyphora::art {

namespace {

// Pencil x (-3.6 .. 3.6) to picture column.
constexpr double kEnd = -3.6, kLength = 7.2;
double Column(double x, int width) { return (x - kEnd) / kLength * width; }

TArtCanvas PencilPicture(TArtOutput& out) {
  const int w = 512, h = 64;
  TArtCanvas c(w, h);
  TArtNoise grain(31);
  const double dipEnd = Column(-3.3, w), woodStart = Column(2.72, w), leadStart = Column(3.36, w);
  c.Paint([&](int x, int y) {
    double side = y * 6.0 / h;
    double edge = std::abs(side - std::round(side));  // 0 on a corner of the hexagon
    if (x < dipEnd) return Rgb255(14, 14, 16);
    if (x >= leadStart) return Rgb255(46, 46, 50);
    if (x >= woodStart) {
      // Sharpened cedar: pale, with scalloped edge where the paint was cut.
      double g = grain.Value(x / 3.0, y / 12.0, 171, 6);
      return Mix(Rgb255(222, 182, 132), Rgb255(186, 140, 92), g * 0.7);
    }
    TRgb paint = palette::kPencilGreen;
    if (edge < 0.06) paint = Mix(paint, Rgb255(120, 170, 140), 0.5);  // a lighter line on each corner
    return paint;
  });
  // The paint line where the wood starts is scalloped, one arc per side.
  for (int side = 0; side < 6; ++side) {
    double y0 = side * h / 6.0, y1 = (side + 1) * h / 6.0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
      double t = (y + 0.5 - y0) / (y1 - y0);
      int reach = static_cast<int>(woodStart - 10 * std::sin(kPi * t));
      for (int x = reach; x < static_cast<int>(woodStart); ++x) c.Set(x, y, Rgb255(222, 182, 132));
    }
  }
  // A gold band beside the dipped end.
  for (int y = 0; y < h; ++y)
    for (int x = static_cast<int>(dipEnd); x < static_cast<int>(dipEnd) + 6; ++x) c.Set(x, y, palette::kGold);
  // The foil stamp on the top side (the second sixth of the height). Round the pencil
  // t runs from the near edge of that side to the far one, so the words are drawn
  // upside down in the picture to read the right way with the tip to the right.
  const int band = h / 6, top = h / 6 + 1;
  TArtCanvas stamp(w, band);
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < w; ++x) stamp.Set(x, y, c.Get(x, top + band - 1 - y));
  TlvFontSpec font{"Liberation Sans", -8, true};
  out.Text().Draw(stamp, font, Column(-2.4, w) + 6, 0, "GLYPHORA  HB  \xE2\x80\xA2  QUILLMERE", palette::kGoldLight);
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < w; ++x) c.Set(x, top + band - 1 - y, stamp.Get(x, y));
  return c;
}

}  // namespace

void WritePencilPictures(TArtOutput& out) {
  out.Bitmap("Pencil", PencilPicture(out));
  out.Bitmap("PencilEnvironment", SphereMap(128, [](TVec3 d) {
    d = Normalize(d);
    double sky = std::clamp(d.Y * 1.5, 0.0, 1.0);
    TRgb c = Mix(Rgb255(18, 16, 14), Rgb255(44, 40, 36), sky);
    // A narrow window: a sharp highlight streak along one side, not a white face.
    double window = Dot(d, Normalize({-0.5f, 0.6f, 0.62f}));
    if (window > 0.975) c = Mix(c, Rgb255(170, 174, 180), std::min(1.0, (window - 0.975) / 0.01));
    return c;
  }));
}

}  // namespace glyphora::art
