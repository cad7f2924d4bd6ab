/*
 * Pixel helpers that prepare platform bitmaps for textures: channel swaps, brightness scaling,
 * bilinear stretching, packing into tight RGB or RGBA arrays, and cutting button cells from a
 * sheet. They work on the bitmap's bytes directly through BytesPerPixel, Row and Pixel.
 * AdjustBrightness and StretchBitmap convert to 24 bits first, while the packers step by whatever
 * pixel size the bitmap has.
 */
#include "render/lvGLBitmapOps.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace glyphora {

int MulDiv(int a, int b, int c) {
  assert(c != 0 && "MulDiv: divisor must not be 0");
  long long p = static_cast<long long>(a) * b;
  long long q = c;
  // A negative divisor moves its sign onto the product, so the rounding below only sees q > 0. For
  // example, MulDiv(7, 1, -2) becomes -7 / 2 and rounds to -4.
  if (q < 0) {
    p = -p;
    q = -q;
  }
  // Adding half the divisor before truncating rounds halves away from zero, so 5 x 1 / 2 gives 3.
  long long r = p >= 0 ? (p + q / 2) / q : -((-p + q / 2) / q);
  return static_cast<int>(r);
}

void SwapRedBlue(TlvBitmap& bitmap) {
  const int n = bitmap.BytesPerPixel();
  auto& px = bitmap.Bytes();
  for (size_t i = 0; i + 2 < px.size(); i += static_cast<size_t>(n)) std::swap(px[i], px[i + 2]);
}

void AdjustBrightness(TlvBitmap& bitmap, int percent) {
  bitmap.SetBitsPerPixel(24);
  // The sum stays an int until it is clamped: +50 turns 200 into 300, which is then clamped to
  // 255.
  for (uint8_t& c : bitmap.Bytes()) c = static_cast<uint8_t>(std::clamp(c + MulDiv(c, percent, 100), 0, 255));
}

void StretchBitmap(const TlvBitmap& source, TlvBitmap& target) {
  if (source.Empty() || target.Empty()) return;
  TlvBitmap src = source;
  src.SetBitsPerPixel(24);
  target.SetBitsPerPixel(24);
  const int sw = src.Width(), sh = src.Height(), tw = target.Width(), th = target.Height();
  if (sw == tw && sh == th) {
    target = src;
    return;
  }
  // For a 10 px source stretched to 20 px, stepX is 9 x 65536 / 20 = 29491. Target x 19 then
  // samples source column 8 plus 0.55 of the way to 9.
  const int64_t stepX = static_cast<int64_t>(sw - 1) * 65536 / tw;
  const int64_t stepY = static_cast<int64_t>(sh - 1) * 65536 / th;
  for (int y = 0; y < th; ++y) {
    const int64_t fy = y * stepY;
    const int y0 = static_cast<int>(fy >> 16), y1 = std::min(y0 + 1, sh - 1);
    const int64_t wy = fy & 0xFFFF;
    uint8_t* out = target.Row(y);
    for (int x = 0; x < tw; ++x) {
      const int64_t fx = x * stepX;
      const int x0 = static_cast<int>(fx >> 16), x1 = std::min(x0 + 1, sw - 1);
      const int64_t wx = fx & 0xFFFF;
      const uint8_t *a = src.Pixel(x0, y0), *b = src.Pixel(x1, y0), *c = src.Pixel(x0, y1), *d = src.Pixel(x1, y1);
      for (int k = 0; k < 3; ++k) {
        // Each channel is blended across x in rows y0 and y1 and then across y, with every weight
        // out of 65536.
        int64_t top = a[k] * (65536 - wx) + b[k] * wx;
        int64_t bottom = c[k] * (65536 - wx) + d[k] * wx;
        out[x * 3 + k] = static_cast<uint8_t>(((top >> 16) * (65536 - wy) + (bottom >> 16) * wy) >> 16);
      }
    }
  }
}

// Written through a pointer into storage sized once: a notebook page is a million pixels,
// packed while a frame waits.
std::vector<uint8_t> PackRGB(const TlvBitmap& bitmap) {
  const int n = bitmap.BytesPerPixel();
  std::vector<uint8_t> out(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 3);
  uint8_t* to = out.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* from = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, from += n, to += 3) {
      // Source bytes come as B, G, R, so they are written in reverse order. A fourth byte is
      // passed over by the n-byte stride.
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  return out;
}

std::vector<uint8_t> PackRGBA(const TlvBitmap& bitmap, bool alphaFromBrightness) {
  const int n = bitmap.BytesPerPixel();
  std::vector<uint8_t> out(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 4);
  uint8_t* to = out.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* from = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, from += n, to += 4) {
      const uint8_t r = from[2], g = from[1], b = from[0];
      to[0] = r;
      to[1] = g;
      to[2] = b;
      // With alphaFromBrightness, a pixel (200, 40, 10) gets alpha 200. Otherwise only pure black
      // becomes transparent.
      to[3] = alphaFromBrightness ? std::max({r, g, b}) : ((r | g | b) ? 255 : 0);
    }
  }
  return out;
}

TlvBitmap RackButtonCell(const TlvBitmap& sheet, int cell) {
  assert(cell >= 0 && cell < 6 && "RackButtonCell: cells are 0..5");
  // Cells 0..2 form the top row and 3..5 the bottom row, so cell 4 is cut from (64, 32).
  return sheet.Crop((cell % 3) * 64, (cell / 3) * 32, 64, 32);
}

}  // namespace glyphora
