#include "tools/art/ArtPreview.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/lvImageFiles.h"

namespace glyphora::art {

void WritePreview(const std::vector<std::filesystem::path>& pictures, int zoom, const std::filesystem::path& png) {
  std::vector<TlvBitmap> images;
  for (const auto& p : pictures) {
    std::ifstream in(p, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    images.push_back(p.extension() == ".jpg" ? DecodeJpeg(bytes, p.string()) : DecodeBmp(bytes, p.string()));
    images.back().SetBitsPerPixel(24);
  }
  const int width = 1600, gap = 6;
  int x = gap, y = gap, rowHeight = 0, height = gap;
  std::vector<std::pair<int, int>> at;
  for (const auto& b : images) {
    int w = b.Width() * zoom, h = b.Height() * zoom;
    if (x + w + gap > width && x > gap) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    at.push_back({x, y});
    x += w + gap;
    rowHeight = std::max(rowHeight, h);
    height = y + rowHeight + gap;
  }
  TlvBitmap sheet(width, height, 24);
  sheet.Fill(96, 96, 96);
  for (size_t i = 0; i < images.size(); ++i)
    for (int j = 0; j < images[i].Height() * zoom; ++j)
      for (int k = 0; k < images[i].Width() * zoom; ++k) {
        const uint8_t* p = images[i].Pixel(k / zoom, j / zoom);
        if (at[i].first + k < width) sheet.SetRGB(at[i].first + k, at[i].second + j, p[2], p[1], p[0]);
      }
  SavePng(sheet, png);
}

}  // namespace glyphora::art
