// The rack button sheets "RackButtons" + edition code, 192 x 64: six 64 x 32 button
// faces, the top row hot (lit) and the bottom row at rest, columns exchange or pass,
// hint, done. The faces carry icons, not words, so every edition reads them alike:
// two turning arrows (exchange), a question mark in a bubble (hint), a tick (done),
// each in its button's colour on black lacquer. Pixel (0, 0) of each face is the
// lacquer rim colour, since the key's sides take their colour from it.

#include <cmath>
#include <string>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

constexpr int kW = 64, kH = 32;

void Arc(TArtCanvas& c, double cx, double cy, double r, double from, double to, double width, TRgb col) {
  const int steps = 24;
  for (int i = 0; i < steps; ++i) {
    double a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
    c.Line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), width, col);
  }
}

void ArrowHead(TArtCanvas& c, double x, double y, double angle, double size, TRgb col) {
  double dx = std::cos(angle), dy = std::sin(angle);
  c.Polygon({x + dx * size, y + dy * size, x - dy * size * 0.8, y + dx * size * 0.8, x + dy * size * 0.8,
             y - dx * size * 0.8},
            col);
}

TArtCanvas Face(TArtText& text, int button, bool hot) {
  TArtCanvas c(kW, kH);
  TRgb colour = palette::kButtonColours[button];
  TRgb glow = hot ? Mix(colour, Rgb255(255, 255, 255), 0.55) : Mix(colour, Rgb255(255, 255, 255), 0.15);
  c.Paint([&](int x, int y) {
    double v = static_cast<double>(y) / kH;
    TRgb body = Mix(Rgb255(44, 44, 50), palette::kLacquer, v);
    if (hot) body = Mix(body, colour, 0.35 * (1 - std::abs(x - kW / 2.0) / kW));
    return body;
  });
  c.RoundRect(1.5, 1.5, kW - 1.5, kH - 1.5, 4, Mix(colour, palette::kLacquer, hot ? 0.0 : 0.35), 1.0);
  c.RoundRect(3, 3, kW - 3, kH - 3, 3, Mix(Rgb255(30, 30, 34), colour, hot ? 0.25 : 0.1));
  c.Set(0, 0, palette::kLacquer);
  const double cx = kW / 2.0, cy = kH / 2.0;
  if (button == 0) {
    Arc(c, cx, cy, 9, kPi * 1.1, kPi * 1.9, 2.6, glow);
    ArrowHead(c, cx + 9 * std::cos(kPi * 1.9), cy + 9 * std::sin(kPi * 1.9), kPi * 0.4, 4.5, glow);
    Arc(c, cx, cy, 9, kPi * 0.1, kPi * 0.9, 2.6, glow);
    ArrowHead(c, cx + 9 * std::cos(kPi * 0.9), cy + 9 * std::sin(kPi * 0.9), kPi * 1.4, 4.5, glow);
  } else if (button == 1) {
    c.Ring(cx, cy, 10.5, 2.2, glow);
    TlvFontSpec font{"Liberation Sans", -17, true};
    text.Draw(c, font, cx + 0.5, static_cast<int>(cy - 9), "?", glow, TAlign::Centre);
  } else {
    c.Line(cx - 9, cy + 0.5, cx - 3, cy + 6.5, 3.2, glow);
    c.Line(cx - 3, cy + 6.5, cx + 10, cy - 7.5, 3.2, glow);
  }
  return c;
}

}  // namespace

void WriteRackButtonSheets(TArtOutput& out) {
  TArtCanvas sheet(3 * kW, 2 * kH);
  for (int row = 0; row < 2; ++row)
    for (int b = 0; b < 3; ++b) sheet.Paste(Face(out.Text(), b, row == 0), b * kW, row * kH);
  for (const char* code : {"EN", "FR", "GE", "SP", "IT", "NL", "SW", "PL", "HU", "DK", "CZ", "RU", "GR", "NO", "LT"})
    out.Jpeg(std::string("RackButtons") + code, sheet);
}

}  // namespace glyphora::art
