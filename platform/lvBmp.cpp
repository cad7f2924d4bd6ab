/*
 * Converts between BMP files and TlvBitmap. DecodeBmp reads 8-, 24- and 32-bit pictures, expands
 * 8-bit ones through the palette to 24-bit, and reorders bottom-up rows into top-first rows.
 * EncodeBmp always writes an uncompressed 24-bit, bottom-up file with a 40-byte info header.
 * SaveBmp writes those bytes to disk.
 */
#include <fstream>

#include "platform/lvImageFiles.h"

namespace glyphora {

namespace {

// Little-endian reads; callers check the size before reading the header fields.
uint32_t U32(std::span<const uint8_t> d, size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
uint16_t U16(std::span<const uint8_t> d, size_t at) {
  return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}

}  // namespace

TlvBitmap DecodeBmp(std::span<const uint8_t> d, const std::string& name) {
  auto bad = [&](const std::string& why) { return ElvImageError("bitmap \"" + name + "\": " + why); };
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') throw bad("not a BMP file");
  uint32_t offset = U32(d, 10);
  uint32_t headerSize = U32(d, 14);
  int32_t width = static_cast<int32_t>(U32(d, 18));
  int32_t height = static_cast<int32_t>(U32(d, 22));
  uint16_t bits = U16(d, 28);
  uint32_t compression = U32(d, 30);
  // Compression 3 is accepted only at 32 bits, and the pixel bytes are then taken as stored.
  if (compression != 0 && !(compression == 3 && bits == 32)) throw bad("compressed BMP is not supported");
  if (bits != 24 && bits != 32 && bits != 8) throw bad(std::to_string(bits) + " bits per pixel is not supported");
  // A negative height marks rows stored top first.
  bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) throw bad("bad size");
  // Rows are padded to a multiple of 4 bytes. Example: width 3 at 24 bits is 72 bits, (72 + 31) /
  // 32 = 3 words, so 12 bytes.
  size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  if (offset + stride * height > d.size()) throw bad("truncated pixel data");
  TlvBitmap out(width, height, bits == 32 ? 32 : 24);
  // The palette follows the 14-byte file header and the info header, with 4 bytes per entry.
  size_t palette = 14 + headerSize;
  for (int y = 0; y < height; ++y) {
    // A bottom-up file stores the last image row first, so output row y reads file row height - 1
    // - y.
    const uint8_t* src = d.data() + offset + stride * (topDown ? y : height - 1 - y);
    uint8_t* dst = out.Row(y);
    for (int x = 0; x < width; ++x) {
      if (bits == 8) {
        size_t at = palette + src[x] * 4u;
        if (at + 3 > d.size()) throw bad("palette index out of range");
        dst[x * 3 + 0] = d[at];
        dst[x * 3 + 1] = d[at + 1];
        dst[x * 3 + 2] = d[at + 2];
      } else {
        int n = bits / 8;
        for (int c = 0; c < n; ++c) dst[x * n + c] = src[x * n + c];
      }
    }
  }
  return out;
}

std::vector<uint8_t> EncodeBmp(const TlvBitmap& bitmap) {
  const int w = bitmap.Width(), h = bitmap.Height(), bpp = bitmap.BytesPerPixel();
  // The stride is computed for 24 bits whatever the source depth, because alpha is dropped on
  // output.
  const uint32_t stride = ((static_cast<uint32_t>(w) * 24 + 31) / 32) * 4;
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(h);
  std::vector<uint8_t> v;
  v.reserve(54 + pixelBytes);
  v.push_back('B');
  v.push_back('M');
  // Header fields in order: file size, reserved, pixel offset 54 (14 + 40), info header size,
  // width, positive height for bottom-up rows, one plane, 24 bits, no compression, image size, two
  // resolution fields, and two palette counts of 0.
  Put32(v, 54 + pixelBytes);
  Put32(v, 0);
  Put32(v, 54);
  Put32(v, 40);
  Put32(v, static_cast<uint32_t>(w));
  Put32(v, static_cast<uint32_t>(h));
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);
  Put32(v, pixelBytes);
  Put32(v, 2835);
  Put32(v, 2835);
  Put32(v, 0);
  Put32(v, 0);
  for (int y = h - 1; y >= 0; --y) {
    const uint8_t* row = bitmap.Row(y);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) v.push_back(row[x * bpp + c]);
    // Pads each row with zeros up to the stride.
    for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < stride; ++pad) v.push_back(0);
  }
  return v;
}

void SaveBmp(const TlvBitmap& bitmap, const std::filesystem::path& file) {
  std::vector<uint8_t> bytes = EncodeBmp(bitmap);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Any failure to open or write is seen only here, after the write attempt.
  if (!out) throw ElvImageError("cannot write " + file.string());
}

}  // namespace glyphora
