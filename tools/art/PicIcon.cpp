// The program's icon: one cream tile with a dark "G" and its score, lit from the upper
// left, on a transparent ground, drawn at each size of the desktop's icon theme.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

using namespace palette;

// The tile over a plain ground; the ground shows where the tile leaves it uncovered.
TArtCanvas PaintIcon(TArtText& text, int size, TRgb ground) {
  TArtCanvas c(size, size);
  c.Fill(ground);
  const double s = size / 256.0;
  const double inset = 14 * s, corner = 34 * s;
  // Shadow below and right of the tile, then its dark edge and its face.
  c.RoundRect(inset + 6 * s, inset + 10 * s, size - inset + 6 * s, size - inset + 10 * s, corner, kInk, 0.35);
  c.RoundRect(inset, inset, size - inset, size - inset, corner, Scale(kTileCream, 0.62));
  const double bevel = std::max(1.0, 9 * s);
  c.RoundRect(inset, inset, size - inset - bevel, size - inset - bevel, corner, Mix(kTileCream, kIvory, 0.6));
  c.RoundRect(inset + bevel, inset + bevel, size - inset - bevel, size - inset - bevel, corner - bevel, kTileCream);
  TlvFontSpec letter{"Liberation Sans", -static_cast<int>(std::lround(178 * s)), true};
  int w = 0, h = 0;
  text.Measure(letter, "G", w, h);
  text.Draw(c, letter, size / 2.0 - 8 * s, static_cast<int>(std::lround(size / 2.0 - h / 2.0 - 4 * s)), "G", kInk,
            TAlign::Centre);
  if (size >= 32) {
    TlvFontSpec score{"Liberation Sans", -static_cast<int>(std::lround(50 * s)), true};
    text.Draw(c, score, size - inset - 30 * s, static_cast<int>(std::lround(size - inset - 68 * s)), "2", kInk,
              TAlign::Centre);
  }
  return c;
}

void WriteRgbaPng(const std::filesystem::path& file, int size, const std::vector<uint8_t>& rgba) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + file.string());
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) png_write_row(png, rgba.data() + static_cast<size_t>(y) * size * 4);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

}  // namespace

void WriteIcons(const std::filesystem::path& dir, TArtText& text) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // Painted over black and over white: where the two differ the tile lets the ground
    // through, which gives each pixel's opacity and its own colour.
    const TlvBitmap black = PaintIcon(text, size, {0, 0, 0}).ToBitmap();
    const TlvBitmap white = PaintIcon(text, size, {1, 1, 1}).ToBitmap();
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint8_t* b = black.Pixel(x, y);
        const uint8_t* w = white.Pixel(x, y);
        const int through = std::clamp(((w[0] - b[0]) + (w[1] - b[1]) + (w[2] - b[2])) / 3, 0, 255);
        const int alpha = 255 - through;
        uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
        // The bitmap holds its bytes as B, G, R.
        for (int k = 0; k < 3; ++k) p[k] = alpha ? static_cast<uint8_t>(std::min(255, b[2 - k] * 255 / alpha)) : 0;
        p[3] = static_cast<uint8_t>(alpha);
      }
    const std::filesystem::path folder = dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    WriteRgbaPng(folder / "glyphora3d.png", size, rgba);
  }
}

}  // namespace glyphora::art
