/*
 * Builds a contact sheet. Each file is decoded by its extension (PNG, JPEG, otherwise BMP),
 * cropped if asked, and forced to 24 bits. The pictures are then placed by a row-wrapping layout
 * 1600 pixels wide and copied with whole-pixel zoom onto a grey sheet, which is saved as PNG.
 */
#include "tools/art/ArtPreview.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <fstream>
#include <iterator>

#include "platform/lvImageFiles.h"

namespace glyphora::art {

void WritePreview(const std::vector<std::filesystem::path>& pictures, int zoom, const std::filesystem::path& png) {
  std::vector<TlvBitmap> images;
  for (const auto& entry : pictures) {
    // "file@x,y,w,h" takes a part of the picture (for close-ups of screenshots).
    std::string text = entry.string();
    int cx = 0, cy = 0, cw = 0, ch = 0;
    // rfind uses the last '@'. Fields that fail to parse stay 0, and a crop happens only when both
    // width and height are positive.
    if (size_t at = text.rfind('@'); at != std::string::npos) {
      std::sscanf(text.c_str() + at + 1, "%d,%d,%d,%d", &cx, &cy, &cw, &ch);
      text.resize(at);
    }
    std::filesystem::path p = text;
    TlvBitmap b;
    if (p.extension() == ".png") {
      b = LoadPng(p);
    } else {
      std::ifstream in(p, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      b = p.extension() == ".jpg" ? DecodeJpeg(bytes, p.string()) : DecodeBmp(bytes, p.string());
    }
    b.SetBitsPerPixel(24);
    images.push_back(cw > 0 && ch > 0 ? b.Crop(cx, cy, cw, ch) : b);
  }
  const int width = 1600, gap = 6;
  int x = gap, y = gap, rowHeight = 0, height = gap;
  std::vector<std::pair<int, int>> at;
  for (const auto& b : images) {
    int w = b.Width() * zoom, h = b.Height() * zoom;
    // Wraps before a picture that would pass the right edge. The test x > gap keeps a picture
    // wider than the sheet in a row of its own rather than wrapping forever.
    if (x + w + gap > width && x > gap) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    at.push_back({x, y});
    x += w + gap;
    rowHeight = std::max(rowHeight, h);
    // The sheet height follows the bottom of the current row plus one gap.
    height = y + rowHeight + gap;
  }
  TlvBitmap sheet(width, height, 24);
  sheet.Fill(96, 96, 96);
  for (size_t i = 0; i < images.size(); ++i)
    for (int j = 0; j < images[i].Height() * zoom; ++j)
      for (int k = 0; k < images[i].Width() * zoom; ++k) {
        // Integer division repeats each source pixel zoom times in both directions. The bytes are
        // handed to SetRGB in reverse order.
        const uint8_t* p = images[i].Pixel(k / zoom, j / zoom);
        // Columns past the sheet's width are dropped, which clips over-wide pictures.
        if (at[i].first + k < width) sheet.SetRGB(at[i].first + k, at[i].second + j, p[2], p[1], p[0]);
      }
  SavePng(sheet, png);
}

}  // namespace glyphora::art
