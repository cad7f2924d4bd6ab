// The rack's back plate: clock glyphs, button plates and the name area.
#include <gtest/gtest.h>

#include <array>

#include "scene/lvRackPlate.h"

namespace glyphora {
namespace {

// Pixels are stored as blue, green, red bytes; they are returned in red, green, blue order so they
// can be compared with the literals below.
std::array<int, 3> Rgb(const TlvBitmap& b, int x, int y) {
  const uint8_t* p = b.Pixel(x, y);
  return {p[2], p[1], p[0]};
}

// A 64 x 16 font whose every pixel tells where it came from: red = x * 4, green = y * 20 + 10.
TlvBitmap SyntheticClockFont() {
  // Blue is 77 everywhere, so a copied font pixel can never be mistaken for the black of a cleared
  // area.
  TlvBitmap font(64, 16, 24);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) font.SetRGB(x, y, static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 20 + 10), 77);
  return font;
}

// The glyph at fontX (w columns) must sit at plate x, rows 11..21.
void ExpectGlyph(const TlvBitmap& plate, int x, int fontX, int w) {
  // Font rows 0..10 must land on plate rows 11..21. For example, fontX 10, col 2, row 3 expects
  // (48, 70, 77).
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < w; ++col)
      ASSERT_EQ(Rgb(plate, x + col, 11 + row), (std::array<int, 3>{(fontX + col) * 4, row * 20 + 10, 77}))
          << "plate x " << x + col << " row " << row;
}

// Each digit d is taken from font column 5 + 5d and is 5 wide; the dark leading zero is at column
// 0, and the colon is at column 55 and 1 wide. Digits advance 6 plate columns and the colon
// advances 2.
TEST(RackClock, GlyphsAreCopiedFromTheirColumns) {
  TlvBitmap plate = BlankRackPlate();
  DrawClock(plate, SyntheticClockFont(), "01:23:45");
  ExpectGlyph(plate, 108, 0, 5);   // leading "0": the dark zero
  ExpectGlyph(plate, 114, 10, 5);  // "1"
  ExpectGlyph(plate, 120, 55, 1);  // ":"
  ExpectGlyph(plate, 122, 15, 5);  // "2"
  ExpectGlyph(plate, 128, 20, 5);  // "3"
  ExpectGlyph(plate, 134, 55, 1);
  ExpectGlyph(plate, 136, 25, 5);  // "4"
  ExpectGlyph(plate, 142, 30, 5);  // "5"
  // Column 121 is the blank column after the 1-wide colon drawn at 120.
  EXPECT_EQ(Rgb(plate, 121, 15), (std::array<int, 3>{0, 0, 0}));  // gap after the colon
  // With text present, grey (64) is drawn on the corners of the area's edge, here at x 106, y 7
  // and at x 148, y 25; the pixel just inside, at 107, 8, stays black.
  EXPECT_EQ(Rgb(plate, 106, 7), (std::array<int, 3>{64, 64, 64}));
  EXPECT_EQ(Rgb(plate, 148, 25), (std::array<int, 3>{64, 64, 64}));
  EXPECT_EQ(Rgb(plate, 107, 8), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Rgb(plate, 149, 7), (std::array<int, 3>{0, 0, 0}));   // outside the area
  // Glyphs fill rows 11..21, so row 23 is in the cleared area but has no ink.
  EXPECT_EQ(Rgb(plate, 120, 12 + 11), (std::array<int, 3>{0, 0, 0}));  // rows below the glyphs
}

// In "10:00:09", "1" comes from column 10, the "0" after it from column 5 (5 + 5 × 0) and the
// final "9" from column 50 (5 + 5 × 9).
TEST(RackClock, OnlyALeadingZeroIsDark) {
  TlvBitmap plate = BlankRackPlate();
  DrawClock(plate, SyntheticClockFont(), "10:00:09");
  ExpectGlyph(plate, 108, 10, 5);
  ExpectGlyph(plate, 114, 5, 5);  // a later "0" is the lit digit
  ExpectGlyph(plate, 142, 50, 5);
}

// The plate is pre-filled with (9, 9, 9) so that any pixel the empty draw touches turns black and
// shows.
TEST(RackClock, EmptyTextClearsTheAreaOnly) {
  TlvBitmap plate = BlankRackPlate();
  plate.Fill(9, 9, 9);
  DrawClock(plate, SyntheticClockFont(), "");
  for (int y = 7; y < 26; ++y)
    for (int x = 106; x < 149; ++x) ASSERT_EQ(Rgb(plate, x, y), (std::array<int, 3>{0, 0, 0}));
  // These four points lie one pixel outside the cleared rectangle x 106..148, y 7..25, on each
  // side.
  EXPECT_EQ(Rgb(plate, 105, 7), (std::array<int, 3>{9, 9, 9}));
  EXPECT_EQ(Rgb(plate, 149, 7), (std::array<int, 3>{9, 9, 9}));
  EXPECT_EQ(Rgb(plate, 120, 6), (std::array<int, 3>{9, 9, 9}));
  EXPECT_EQ(Rgb(plate, 120, 26), (std::array<int, 3>{9, 9, 9}));
}

// Three 33-wide plates are checked on the plate. When active they are red, blue and green; when
// inactive all three are grey 64.
TEST(RackButtonPlates, ColoursFollowTheActiveState) {
  struct TCase {
    bool Active;
    std::array<std::array<int, 3>, 3> Colours;
  };
  for (TCase c : {TCase{true, {{{128, 64, 64}, {64, 64, 128}, {64, 96, 64}}}},
                  TCase{false, {{{64, 64, 64}, {64, 64, 64}, {64, 64, 64}}}}}) {
    TlvBitmap plate = BlankRackPlate();
    DrawButtonPlates(plate, c.Active);
    for (int i = 0; i < 3; ++i) {
      // The plates start at x 151, 186 and 221; each covers x..x+32 over rows 0..31 and leaves a
      // black column at x+33.
      const int x = 151 + 35 * i;
      EXPECT_EQ(Rgb(plate, x, 0), c.Colours[i]);
      EXPECT_EQ(Rgb(plate, x + 32, 31), c.Colours[i]);
      EXPECT_EQ(Rgb(plate, x + 33, 16), (std::array<int, 3>{0, 0, 0})) << "gap after plate " << i;
    }
    EXPECT_EQ(Rgb(plate, 150, 16), (std::array<int, 3>{0, 0, 0}));
  }
}

// The name may draw only in columns 4..103, and only in grey no brighter than 192. Every other
// pixel, including the clock drawn first, must stay as it was.
TEST(RackNamePlate, SilverNameStaysInsideItsArea) {
  TlvFontRenderer fonts;
  TlvBitmap plate = BlankRackPlate();
  DrawClock(plate, SyntheticClockFont(), "00:00:00");
  // Taken after the clock is drawn and before the name, so the columns outside 4..103 can be
  // compared pixel by pixel.
  TlvBitmap before = plate;
  DrawNamePlate(plate, fonts, "Bartholomew Featherstonehaugh");
  int ink = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 256; ++x) {
      auto p = Rgb(plate, x, y);
      // Columns 0..3 and 104..255 lie outside the name area.
      if (x < 4 || x >= 104) {
        ASSERT_EQ(p, Rgb(before, x, y)) << "x " << x << " y " << y;
      } else if (p[0] > 0) {
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << "silver is grey";
        EXPECT_LE(p[0], 192);
        ++ink;
      }
    }
  // The long name has to leave more than 200 inked pixels, so a name that draws nothing at all
  // fails the test.
  EXPECT_GT(ink, 200);
  // Drawing the empty name must still clear the whole name area to black.
  DrawNamePlate(plate, fonts, "");  // a new name clears the old one
  for (int y = 0; y < 32; ++y)
    for (int x = 4; x < 104; ++x) ASSERT_EQ(Rgb(plate, x, y), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace glyphora
