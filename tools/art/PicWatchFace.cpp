// "WatchFace": the dial. Ivory with applied baton markers, a minute track, the maker's
// name under 12, and two small dials: the day of the month at (0.5, 0.21) and the day
// of the week at (-0.52, 0.21) (dial units; the dial is 0.96 in radius and fills the
// picture's circle). The hands turn clockwise from 12 o'clock, so the small dials'
// numbers go clockwise from the top too.

#include <cmath>
#include <string>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtPalette.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

constexpr int kSize = 256;
constexpr double kCentre = kSize / 2.0, kScale = kSize / 2.0 / kWatchDialRadius;  // pixels per dial unit

// A point at `radius` pixels from (cx, cy), `turn` of a full turn clockwise from 12.
void Polar(double cx, double cy, double radius, double turn, double& x, double& y) {
  x = cx + radius * std::sin(2 * kPi * turn);
  y = cy - radius * std::cos(2 * kPi * turn);
}

void SmallDial(TArtCanvas& c, TArtText& text, double cx, double cy, int count, bool week) {
  const double r = 0.2 * kScale;
  c.Disc(cx, cy, r, Rgb255(226, 220, 204));
  c.Ring(cx, cy, r, 1.2, Rgb255(120, 110, 96));
  for (int i = 0; i < count; ++i) {
    double x0, y0, x1, y1;
    bool major = week || (i + 1) % 5 == 0 || i == 0;
    Polar(cx, cy, r - 1.5, static_cast<double>(i) / count, x0, y0);
    Polar(cx, cy, r - (major ? 5.5 : 3.5), static_cast<double>(i) / count, x1, y1);
    TRgb ink = week && i == 0 ? palette::kSquareTripleWord : palette::kInk;
    c.Line(x0, y0, x1, y1, major ? 1.3 : 0.8, ink);
  }
  TlvFontSpec font{"Liberation Sans", -7, true};
  if (week) {
    for (int i = 0; i < 7; ++i) {
      double x, y;
      Polar(cx, cy, r - 9, i / 7.0, x, y);
      c.Disc(x, y, 1.6, i == 0 ? palette::kSquareTripleWord : palette::kInk);
    }
  } else {
    for (int day : {10, 20, 30}) {
      double x, y;
      Polar(cx, cy, r - 11, (day - 1) / 31.0, x, y);
      text.Draw(c, font, x, static_cast<int>(y - 4), std::to_string(day), palette::kInk, TAlign::Centre);
    }
  }
  c.Disc(cx, cy, 2.5, palette::kInk);
}

}  // namespace

void WriteWatchFace(TArtOutput& out) {
  TArtCanvas c(kSize, kSize);
  // A soft radial sheen on ivory.
  c.Paint([](int x, int y) {
    double d = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre) / kCentre;
    // Warmer than paper: the glass over it adds a cool tint.
    return Mix(Rgb255(255, 234, 168), Rgb255(240, 212, 146), d * d);
  });
  // Minute track.
  c.Ring(kCentre, kCentre, 121, 0.8, palette::kInk);
  c.Ring(kCentre, kCentre, 114, 0.8, palette::kInk);
  for (int m = 0; m < 60; ++m) {
    double x0, y0, x1, y1;
    Polar(kCentre, kCentre, 121, m / 60.0, x0, y0);
    Polar(kCentre, kCentre, 114, m / 60.0, x1, y1);
    c.Line(x0, y0, x1, y1, 0.8, palette::kInk);
  }
  // Applied gold-edged baton markers; a double one at 12.
  for (int h = 0; h < 12; ++h) {
    double x0, y0, x1, y1;
    Polar(kCentre, kCentre, 110, h / 12.0, x0, y0);
    Polar(kCentre, kCentre, h == 3 || h == 9 ? 100 : h % 3 == 0 ? 88 : 94, h / 12.0, x1, y1);
    auto baton = [&](double dx, double dy) {
      c.Line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, 5.0, palette::kGoldDark);
      c.Line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, 3.2, Rgb255(40, 42, 60));
    };
    if (h == 0) {
      baton(-4, 0);
      baton(4, 0);
    } else {
      baton(0, 0);
    }
  }
  TlvFontSpec brand{"Liberation Serif", -11, true};
  out.Text().Draw(c, brand, kCentre, 52, "GLYPHORA", palette::kInk, TAlign::Centre);
  TlvFontSpec small{"Liberation Sans", -7, false};
  out.Text().Draw(c, small, kCentre, 66, "QUILLMERE", Rgb255(110, 100, 86), TAlign::Centre);
  SmallDial(c, out.Text(), kCentre + kWatchDateDialX * kScale, kCentre + kWatchDateDialZ * kScale, 31, false);
  SmallDial(c, out.Text(), kCentre + kWatchWeekDialX * kScale, kCentre + kWatchWeekDialZ * kScale, 7, true);
  out.Bitmap("WatchFace", c);
}

}  // namespace glyphora::art
