/*
 * Checks the pixel routines on tiny TlvBitmaps whose expected bytes can be worked out by hand:
 * brightness scaling, the red/blue swap, packing to RGB or RGBA, bilinear stretching, and cutting
 * one button cell from a sheet.
 */
#include <gtest/gtest.h>

#include "render/lvGLBitmapOps.h"

namespace glyphora {
namespace {

TEST(BitmapOps, AdjustBrightnessRoundsLikeMulDivAndClamps) {
  // The outputs fit in + MulDiv(in, percent, 100), clamped to 0..255, with halves rounded away
  // from zero. For example, 201 at -50 gives 201 - 101 = 100, 3 at +50 gives 3 + 2 = 5, and 200 at
  // +50 gives 300, which clamps to 255.
  struct Case {
    uint8_t in;
    int percent;
    uint8_t out;
  } cases[] = {{200, -50, 100}, {201, -50, 100}, {203, -50, 101}, {1, -50, 0},
               {200, 50, 255}, {100, 50, 150}, {3, 50, 5}, {0, 100, 0}};
  for (const auto& c : cases) {
    TlvBitmap b(1, 1, 32);
    b.SetRGB(0, 0, c.in, c.in, c.in);
    AdjustBrightness(b, c.percent);
    // A 32-bit bitmap comes back at 24 bits per pixel after the adjustment.
    EXPECT_EQ(b.BitsPerPixel(), 24);
    EXPECT_EQ(b.Pixel(0, 0)[0], c.out) << int(c.in) << " " << c.percent;
  }
  // The half in -100.5 goes away from zero, giving -101.
  EXPECT_EQ(MulDiv(-201, 50, 100), -101);
}

TEST(BitmapOps, SwapRedBlueExchangesFirstAndThirdBytes) {
  TlvBitmap b(2, 1, 24);
  b.SetRGB(0, 0, 10, 20, 30);
  b.SetRGB(1, 0, 40, 50, 60);
  SwapRedBlue(b);
  // SetRGB stores blue first (the RackButtonCell test reads red from byte 2), so after the swap
  // the bytes read in R, G, B order.
  EXPECT_EQ(b.Bytes(), (std::vector<uint8_t>{10, 20, 30, 40, 50, 60}));
}

TEST(BitmapOps, AlphaFromBlacknessOrBrightness) {
  TlvBitmap b(3, 1, 24);
  b.SetRGB(0, 0, 0, 0, 1);
  b.SetRGB(1, 0, 0, 0, 0);
  b.SetRGB(2, 0, 90, 30, 10);
  // With false, alpha is 0 only for a pure black pixel and 255 otherwise. With true, alpha is the
  // brightest channel: 1 for (0, 0, 1) and 90 for (90, 30, 10).
  EXPECT_EQ(PackRGBA(b, false), (std::vector<uint8_t>{0, 0, 1, 255, 0, 0, 0, 0, 90, 30, 10, 255}));
  EXPECT_EQ(PackRGBA(b, true), (std::vector<uint8_t>{0, 0, 1, 1, 0, 0, 0, 0, 90, 30, 10, 90}));
  EXPECT_EQ(PackRGB(b), (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 90, 30, 10}));
}

TEST(BitmapOps, StretchIsBilinearInFixedPoint) {
  TlvBitmap src(2, 1, 24);
  src.SetRGB(0, 0, 0, 0, 0);
  src.SetRGB(1, 0, 200, 200, 200);
  TlvBitmap dst(4, 1, 24);
  StretchBitmap(src, dst);
  // step = (2 - 1) x 65536 / 4 = 16384: weights 0, 1/4, 1/2, 3/4 of the right pixel.
  std::vector<int> got;
  for (int x = 0; x < 4; ++x) got.push_back(dst.Pixel(x, 0)[0]);
  EXPECT_EQ(got, (std::vector<int>{0, 50, 100, 150}));

  // When the sizes are equal, the bytes are copied unchanged.
  TlvBitmap same(2, 1, 24);
  StretchBitmap(src, same);
  EXPECT_EQ(same.Bytes(), src.Bytes());
  TlvBitmap empty;
  TlvBitmap untouched(2, 2, 24);
  untouched.Fill(9, 9, 9);
  // An empty source leaves the destination as it was.
  StretchBitmap(empty, untouched);
  EXPECT_EQ(untouched.Pixel(1, 1)[0], 9);
}

TEST(BitmapOps, RackButtonCellFourIsCutFrom64And32) {
  TlvBitmap sheet(192, 64, 24);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 192; ++x) sheet.SetRGB(x, y, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0);
  // The 192 x 64 sheet holds 64 x 32 cells, three across and two down. Cell 4 therefore starts at
  // x 64, y 32, so its first pixel has red 64 and green 32.
  TlvBitmap cell = RackButtonCell(sheet, 4);
  EXPECT_EQ(cell.Width(), 64);
  EXPECT_EQ(cell.Height(), 32);
  EXPECT_EQ(cell.Pixel(0, 0)[2], 64);
  EXPECT_EQ(cell.Pixel(0, 0)[1], 32);
}

}  // namespace
}  // namespace glyphora
