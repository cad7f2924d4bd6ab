#pragma once
// A device-independent picture in memory, laid out like the pictures the game's
// resources come from: rows top first, pixels in B, G, R byte order (24 bits per
// pixel) or B, G, R, A (32 bits per pixel), rows packed without padding.
// Example: a 2 x 1 24-bit bitmap of red then blue is the bytes 00 00 FF FF 00 00.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyphora {

// Bad picture data or a missing resource; the message names the picture.
class ElvImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TlvBitmap {
 public:
  TlvBitmap() = default;
  TlvBitmap(int width, int height, int bitsPerPixel = 24);

  int Width() const { return W; }
  int Height() const { return H; }
  int BitsPerPixel() const { return Bpp; }
  int BytesPerPixel() const { return Bpp / 8; }
  bool Empty() const { return W <= 0 || H <= 0; }

  uint8_t* Row(int y) { return Pixels.data() + static_cast<size_t>(y) * W * BytesPerPixel(); }
  const uint8_t* Row(int y) const {
    return Pixels.data() + static_cast<size_t>(y) * W * BytesPerPixel();
  }
  uint8_t* Pixel(int x, int y) { return Row(y) + x * BytesPerPixel(); }
  const uint8_t* Pixel(int x, int y) const { return Row(y) + x * BytesPerPixel(); }
  std::vector<uint8_t>& Bytes() { return Pixels; }
  const std::vector<uint8_t>& Bytes() const { return Pixels; }

  // Converts in place between 24 and 32 bits per pixel; new alpha bytes are 0.
  void SetBitsPerPixel(int bitsPerPixel);
  // Fills with one colour given as R, G, B (alpha 255 in 32-bit pictures).
  void Fill(uint8_t r, uint8_t g, uint8_t b);
  // Sets one pixel from R, G, B (alpha 255 in 32-bit pictures).
  void SetRGB(int x, int y, uint8_t r, uint8_t g, uint8_t b);
  // Copies the rectangle (x, y, w, h) into a new bitmap of the same depth.
  TlvBitmap Crop(int x, int y, int w, int h) const;

 private:
  int W = 0;
  int H = 0;
  int Bpp = 24;
  std::vector<uint8_t> Pixels;
};

}  // namespace glyphora
