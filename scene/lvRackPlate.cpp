/*
 * Paints the rack's back plate picture in a bitmap, one area at a time. BlankRackPlate makes the
 * black plate the other functions assert on. DrawNamePlate composes the name and score in scratch
 * bitmaps and copies the result into the name area. DrawClock frames the clock and copies digit
 * glyphs from the clock font, and DrawButtonPlates fills the button rectangles. FillRect and
 * CopyGlyph clip their writes, so out-of-range coordinates draw less instead of writing outside.
 */
#include "scene/lvRackPlate.h"

#include <algorithm>
#include <cassert>

namespace glyphora {

namespace {

// The rectangle is clipped to the bitmap, so a negative origin or an oversize width just draws
// less.
void FillRect(TlvBitmap& b, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t bl) {
  for (int y = std::max(0, y0); y < std::min(b.Height(), y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(b.Width(), x0 + w); ++x) b.SetRGB(x, y, r, g, bl);
}

// Copies the w x 11 glyph at (fontX, 0) of the clock font to (x, y) of the plate,
// keeping inside the clock's frame.
void CopyGlyph(TlvBitmap& plate, const TlvBitmap& font, int fontX, int w, int x, int y) {
  for (int row = 0; row < 11 && row < font.Height(); ++row)
    for (int col = 0; col < w && fontX + col < font.Width(); ++col) {
      const int px = x + col, py = y + row;
      // Pixels on or past the frame's right and bottom lines are skipped, so the frame stays
      // intact: a glyph at x 146 writes only columns 146 and 147.
      if (px >= kClockX + kClockWidth - 1 || py >= kClockY + kClockHeight - 1) continue;
      const uint8_t* p = font.Pixel(fontX + col, row);
      // Font pixels are read in blue, green, red byte order and written as RGB.
      plate.SetRGB(px, py, p[2], p[1], p[0]);
    }
}

}  // namespace

TlvBitmap BlankRackPlate() {
  TlvBitmap plate(kPlateWidth, kPlateHeight, 24);
  plate.Fill(0, 0, 0);
  return plate;
}

void DrawNamePlate(TlvBitmap& plate, TlvFontRenderer& fonts, const std::string& nameUtf8, int score) {
  assert(plate.Width() == kPlateWidth && plate.Height() == kPlateHeight && "use BlankRackPlate() for the plate");
  const TlvFontSpec font{"Arial", -18, false};
  int nameWidth = kNameWidth;
  TlvBitmap scoreArea;
  if (score >= 0) {
    const std::string text = std::to_string(score);
    int w = 0, h = 0;
    fonts.Measure(font, text, w, h);
    // The score gets its own bitmap, exactly as wide as its text and at least 1 pixel, so it can
    // sit flush right.
    scoreArea = TlvBitmap(std::max(1, w), kPlateHeight, plate.BitsPerPixel());
    scoreArea.Fill(0, 0, 0);
    fonts.DrawLine(scoreArea, font, 0, 6, text, 224, 208, 160);
    // Example: a score 20 pixels wide leaves 100 - 20 - 6 = 74 pixels for the name; a score of 94
    // pixels or more leaves none, and the name is left out.
    nameWidth = std::max(0, kNameWidth - w - 6);
  }
  TlvBitmap area(kNameWidth, kPlateHeight, plate.BitsPerPixel());
  area.Fill(0, 0, 0);
  if (nameWidth > 0) {
    // Drawing the name into a bitmap nameWidth wide cuts it off there before the copy.
    TlvBitmap name(nameWidth, kPlateHeight, plate.BitsPerPixel());
    name.Fill(0, 0, 0);
    fonts.DrawLine(name, font, 0, 6, nameUtf8, 192, 192, 192);
    for (int y = 0; y < kPlateHeight; ++y) std::copy_n(name.Row(y), nameWidth * name.BytesPerPixel(), area.Row(y));
  }
  if (!scoreArea.Empty()) {
    // x is negative only when the score is wider than the area; then the copy starts at 0 and
    // takes at most 100 pixels.
    const int x = kNameWidth - scoreArea.Width();
    for (int y = 0; y < kPlateHeight; ++y)
      std::copy_n(scoreArea.Row(y), std::min(scoreArea.Width(), kNameWidth) * scoreArea.BytesPerPixel(),
                  area.Pixel(std::max(0, x), y));
  }
  const int n = plate.BytesPerPixel();
  // Only columns 4 to 103 of each row are overwritten, so the clock and button areas keep their
  // pixels.
  for (int y = 0; y < kPlateHeight; ++y) std::copy_n(area.Row(y), kNameWidth * n, plate.Pixel(kNameX, y));
}

void DrawClock(TlvBitmap& plate, const TlvBitmap& clockFont, const std::string& text) {
  assert(plate.Width() == kPlateWidth && plate.Height() == kPlateHeight && "use BlankRackPlate() for the plate");
  // The area is cleared even for empty text, which blanks the clock.
  FillRect(plate, kClockX, kClockY, kClockWidth, kClockHeight, 0, 0, 0);
  if (text.empty()) return;
  FillRect(plate, kClockX, kClockY, kClockWidth, 1, 64, 64, 64);
  FillRect(plate, kClockX, kClockY + kClockHeight - 1, kClockWidth, 1, 64, 64, 64);
  FillRect(plate, kClockX, kClockY, 1, kClockHeight, 64, 64, 64);
  FillRect(plate, kClockX + kClockWidth - 1, kClockY, 1, kClockHeight, 64, 64, 64);
  // Glyphs start 2 pixels right of and 4 pixels below the frame's top-left corner.
  int x = kClockX + 2;
  const int y = kClockY + 4;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':') {
      CopyGlyph(plate, clockFont, 55, 1, x, y);
      x += 2;
    } else if (c >= '0' && c <= '9') {
      // For "09:05:30" the first '0' is the dark zero from x 0, '9' comes from x 50, and the later
      // zeros from x 5.
      CopyGlyph(plate, clockFont, i == 0 && c == '0' ? 0 : 5 * (c - '0' + 1), 5, x, y);
      x += 6;
    } else {
      assert(false && "the clock shows digits and colons only, e.g. \"00:04:59\"");
    }
  }
}

void DrawButtonPlates(TlvBitmap& plate, bool active) {
  static constexpr uint8_t kActive[3][3] = {{128, 64, 64}, {64, 64, 128}, {64, 96, 64}};
  static constexpr uint8_t kInactive[3] = {64, 64, 64};
  for (int i = 0; i < 3; ++i) {
    const uint8_t* c = active ? kActive[i] : kInactive;
    // Plates stand 35 pixels apart, so each 33-pixel plate leaves a 2-pixel gap, and the gaps are
    // not touched.
    FillRect(plate, kButtonPlateX + i * kButtonPlateStep, 0, kButtonPlateWidth, kPlateHeight, c[0], c[1], c[2]);
  }
}

}  // namespace glyphora
