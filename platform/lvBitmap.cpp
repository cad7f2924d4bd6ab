/*
 * Pixel storage for TlvBitmap. Bytes are zero-filled at construction, depth conversion copies the
 * three colour bytes of each pixel, and colour writes take R, G, B but store them as B, G, R.
 */
#include "platform/lvBitmap.h"

#include <cassert>

namespace glyphora {

TlvBitmap::TlvBitmap(int width, int height, int bitsPerPixel)
    : W(width < 0 ? 0 : width), H(height < 0 ? 0 : height), Bpp(bitsPerPixel) {
  assert((bitsPerPixel == 24 || bitsPerPixel == 32) && "TlvBitmap holds 24 or 32 bits per pixel");
  Pixels.assign(static_cast<size_t>(W) * H * BytesPerPixel(), 0);
}

void TlvBitmap::SetBitsPerPixel(int bitsPerPixel) {
  assert((bitsPerPixel == 24 || bitsPerPixel == 32) && "TlvBitmap holds 24 or 32 bits per pixel");
  if (bitsPerPixel == Bpp) return;
  std::vector<uint8_t> out(static_cast<size_t>(W) * H * (bitsPerPixel / 8), 0);
  const int from = BytesPerPixel(), to = bitsPerPixel / 8;
  // Only B, G and R are copied. Going from 32 to 24 bits drops alpha; going from 24 to 32 bits
  // leaves alpha 0 from the zero-filled vector.
  for (size_t i = 0, n = static_cast<size_t>(W) * H; i < n; ++i)
    for (int c = 0; c < 3; ++c) out[i * to + c] = Pixels[i * from + c];
  Pixels.swap(out);
  Bpp = bitsPerPixel;
}

void TlvBitmap::Fill(uint8_t r, uint8_t g, uint8_t b) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) SetRGB(x, y, r, g, b);
}

void TlvBitmap::SetRGB(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  uint8_t* p = Pixel(x, y);
  p[0] = b;
  p[1] = g;
  p[2] = r;
  if (Bpp == 32) p[3] = 255;
}

TlvBitmap TlvBitmap::Crop(int x, int y, int w, int h) const {
  assert(x >= 0 && y >= 0 && x + w <= W && y + h <= H && "Crop: rectangle must lie inside the bitmap");
  TlvBitmap out(w, h, Bpp);
  for (int r = 0; r < h; ++r)
    std::copy(Pixel(x, y + r), Pixel(x, y + r) + w * BytesPerPixel(), out.Row(r));
  return out;
}

}  // namespace glyphora
