// "ClockFont": the rack clock's digits, 64 x 16, glyphs in rows 0..10. Seven-segment
// digits in warm amber: at x = 0 a "dark zero" (all segments dimly lit, shown for a
// leading zero), then the digits 0..9 at x = 5 (d + 1), each 5 wide, and at x = 55
// the colon's one-pixel column.

#include "tools/art/ArtGenerators.h"

namespace glyphora::art {

namespace {

// Segments a..g (top, upper right, lower right, bottom, lower left, upper left, middle).
constexpr unsigned char kDigits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Glyph(TArtCanvas& c, int x0, unsigned char segments, TRgb on, TRgb off) {
  auto seg = [&](int bit) { return (segments >> bit) & 1 ? on : off; };
  for (int x = 1; x <= 3; ++x) {
    c.Set(x0 + x, 0, seg(0));
    c.Set(x0 + x, 5, seg(6));
    c.Set(x0 + x, 10, seg(3));
  }
  for (int y = 1; y <= 4; ++y) {
    c.Set(x0 + 4, y, seg(1));
    c.Set(x0, y, seg(5));
  }
  for (int y = 6; y <= 9; ++y) {
    c.Set(x0 + 4, y, seg(2));
    c.Set(x0, y, seg(4));
  }
}

}  // namespace

void WriteClockFont(TArtOutput& out) {
  TArtCanvas c(64, 16);
  c.Fill({0, 0, 0});
  const TRgb on = Rgb255(255, 184, 64), dim = Rgb255(58, 40, 16), unlit = Rgb255(22, 16, 8);
  Glyph(c, 0, 0x3F, dim, unlit);
  for (int d = 0; d < 10; ++d) Glyph(c, 5 * (d + 1), kDigits[d], on, unlit);
  c.Set(55, 3, on);
  c.Set(55, 7, on);
  out.Bitmap("ClockFont", c);
}

}  // namespace glyphora::art
