// Stand-in pictures: flat colours with a simple pattern each, so every surface is
// recognisable in a screenshot. Same sizes as the real pictures.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "Standins.h"
#include "platform/lvImageFiles.h"

namespace standins {

namespace {

using glyphora::TlvBitmap;

// Each pattern picks a brightness factor f per pixel in Make, and f scales all three channels of
// the base colour alike, so the hue stays and only the lightness varies.
enum class Pattern { Plain, Stripes, Checker, Radial, Wood, Gradient, Noise, Sheet };

// Components are plain ints, so a scaled value may leave 0..255; every write goes through Clamp.
struct Rgb {
  int R, G, B;
};

// Rounds to the nearest integer and saturates at both ends, so 300.0 gives 255, -3.0 gives 0 and
// 127.6 gives 128.
uint8_t Clamp(double v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : std::lround(v)); }

// Small deterministic value noise in 0..1.
double Hash(int x, int y) {
  // Multiplies each coordinate by an odd constant and mixes the sum with xor-shifts; the same (x,
  // y) always gives the same value, so repeated runs write identical pictures.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// u and v are pixel centres mapped into 0..1, which makes the patterns independent of size. For
// example, with Gradient the top row has f near 1.0 and the bottom row f near 0.45, so a green of
// 40 ends near 18.
TlvBitmap Make(int w, int h, Rgb c, Pattern p) {
  TlvBitmap bmp(w, h, 24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double f = 1.0;
      double u = (x + 0.5) / w, v = (y + 0.5) / h;
      switch (p) {
        case Pattern::Plain: break;
        // Bands are 4 rows tall: rows 0-3 are full colour and rows 4-7 are at 0.8.
        case Pattern::Stripes: f = ((y / 4) % 2) ? 0.8 : 1.0; break;
        // Always an 8 by 8 grid of cells, whatever the size, because the cell index is x*8/w.
        case Pattern::Checker: f = (((x * 8 / w) + (y * 8 / h)) % 2) ? 0.75 : 1.0; break;
        case Pattern::Radial: {
          // d reaches 1 at the midpoints of the edges, so the corners lie beyond 1 and keep only
          // the 0.08 floor.
          double d = std::hypot(u - 0.5, v - 0.5) * 2.0;
          f = d >= 1.0 ? 0.08 : 0.08 + 0.92 * std::pow(1.0 - d, 0.7);
          break;
        }
        // The sine ring term adds ±0.05 and the hash adds 0..0.05, so f stays between 0.85 and
        // 1.0; the hash is taken on y/4, so the grain holds for 4 rows.
        case Pattern::Wood: f = 0.9 + 0.05 * std::sin(2 * M_PI * (8 * v + 0.3 * std::sin(2 * M_PI * u))) + 0.05 * Hash(x, y / 4); break;  // tiles seamlessly
        case Pattern::Gradient: f = 0.45 + 0.55 * (1.0 - v); break;
        // f spans 0.8..1.2 in 2 by 2 blocks, so bright base colours can saturate at 255.
        case Pattern::Noise: f = 0.8 + 0.4 * Hash(x / 2, y / 2); break;
        // Draws 2-pixel dark lines every 64 columns and every 32 rows; on the 192 by 64 rack
        // sheets this gives 3 by 2 cells.
        case Pattern::Sheet: f = ((x % 64) < 2 || (y % 32) < 2) ? 0.4 : 1.0; break;
      }
      bmp.SetRGB(x, y, Clamp(c.R * f), Clamp(c.G * f), Clamp(c.B * f));
    }
  }
  return bmp;
}

void Line(TlvBitmap& b, double x0, double y0, double x1, double y1, Rgb c) {
  // Takes about two samples per pixel of length, so a 10-pixel line uses n = 21, which is 22
  // points. Truncation to int picks each pixel, and points outside the bitmap are skipped.
  int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
  for (int i = 0; i <= n; ++i) {
    int x = static_cast<int>(x0 + (x1 - x0) * i / n), y = static_cast<int>(y0 + (y1 - y0) * i / n);
    if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height()) b.SetRGB(x, y, Clamp(c.R), Clamp(c.G), Clamp(c.B));
  }
}

void Circle(TlvBitmap& b, double cx, double cy, double r, Rgb c) {
  // Approximates the circle with 360 one-degree chords.
  for (int i = 0; i < 360; ++i) {
    double a0 = i * M_PI / 180, a1 = (i + 1) * M_PI / 180;
    Line(b, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), c);
  }
}

// 5 x 7 glyphs for the button captions.
void Glyph(TlvBitmap& b, const char* rows[7], int x0, int y0, int scale, Rgb c) {
  // Each '#' becomes a scale by scale block, so at scale 2 a glyph covers 10 by 14 pixels. Nothing
  // is clipped, so callers keep the glyph inside the bitmap.
  for (int r = 0; r < 7; ++r)
    for (int col = 0; col < 5; ++col)
      if (rows[r][col] == '#')
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) b.SetRGB(x0 + col * scale + dx, y0 + r * scale + dy, Clamp(c.R), Clamp(c.G), Clamp(c.B));
}

// The pressed state uses a darker base and moves the caption 1 pixel down and right, so it looks
// pushed in. The edges are overwritten afterwards with a 1-pixel frame.
TlvBitmap Button(bool down) {
  TlvBitmap b = Make(75, 25, down ? Rgb{20, 90, 20} : Rgb{40, 140, 40}, Pattern::Gradient);
  for (int x = 0; x < 75; ++x) {
    b.SetRGB(x, 0, 0, 0x76, 0);
    b.SetRGB(x, 24, 0, 0x76, 0);
  }
  for (int y = 0; y < 25; ++y) {
    b.SetRGB(0, y, 0, 0x76, 0);
    b.SetRGB(74, y, 0, 0x76, 0);
  }
  const char* o[7] = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
  const char* k[7] = {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
  int off = down ? 1 : 0;
  Glyph(b, o, 26 + off, 5 + off, 2, {255, 255, 255});
  Glyph(b, k, 39 + off, 5 + off, 2, {255, 255, 255});
  return b;
}

TlvBitmap WatchFace() {
  TlvBitmap b = Make(256, 256, {245, 242, 230}, Pattern::Plain);
  // Angles run clockwise from the top: sin gives x and minus cos gives y. Every third mark starts
  // at radius 96 instead of 106, so those marks are longer.
  for (int h = 0; h < 12; ++h) {
    double a = h * M_PI / 6;
    double r0 = h % 3 == 0 ? 96 : 106;
    // Seven lines at horizontal offsets -1.5..1.5 make each mark about 3 pixels wide.
    for (double w = -1.5; w <= 1.5; w += 0.5)
      Line(b, 128 + std::sin(a) * r0 + w, 128 - std::cos(a) * r0, 128 + std::sin(a) * 118 + w, 128 - std::cos(a) * 118, {20, 20, 20});
  }
  // The two small dials of the day of month (right) and day of week (left); the hands
  // are placed at (0.5, 0.21) and (-0.52, 0.21) on a dial of radius 0.95.
  Circle(b, 128 + 0.5 / 0.95 * 128, 128 + 0.21 / 0.95 * 128, 26, {60, 60, 90});
  // The factor 128/0.95 turns dial units into pixels, so this centre lands near (57.9, 156.3) and
  // the right dial's near (195.4, 156.3).
  Circle(b, 128 - 0.52 / 0.95 * 128, 128 + 0.21 / 0.95 * 128, 26, {60, 60, 90});
  return b;
}

TlvBitmap Close() {
  TlvBitmap b = Make(21, 21, {40, 140, 40}, Pattern::Plain);
  // Draws both diagonals from 4 to 16, each doubled by its right neighbour, so the cross is 2
  // pixels thick.
  for (int i = 4; i < 17; ++i) {
    b.SetRGB(i, i, 255, 255, 255);
    b.SetRGB(20 - i, i, 255, 255, 255);
    b.SetRGB(i + 1, i, 255, 255, 255);
    b.SetRGB(19 - i, i, 255, 255, 255);
  }
  return b;
}

void Jpeg(const std::filesystem::path& dir, const std::string& name, const TlvBitmap& b) {
  // The stream is opened in binary mode, so the encoded bytes are written unchanged.
  std::vector<uint8_t> bytes = glyphora::EncodeJpeg(b, 90);
  std::ofstream out(dir / (name + ".jpg"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Bmp(const std::filesystem::path& dir, const std::string& name, const TlvBitmap& b) {
  glyphora::SaveBmp(b, dir / (name + ".bmp"));
}

}  // namespace

void WritePictures(const std::filesystem::path& jpeg, const std::filesystem::path& bitmap) {
  struct J {
    const char* Name;
    int W, H;
    Rgb C;
    Pattern P;
  } const jpegs[] = {
      {"BookFront", 256, 256, {110, 30, 30}, Pattern::Noise},
      {"BookBack", 256, 256, {100, 28, 28}, Pattern::Noise},
      {"BookSpine", 64, 256, {90, 25, 25}, Pattern::Stripes},
      {"BookEdges", 64, 64, {230, 225, 200}, Pattern::Stripes},
      {"BookPages", 64, 64, {235, 230, 210}, Pattern::Stripes},
      {"BookInsideSpine", 64, 256, {200, 190, 170}, Pattern::Gradient},
      {"BookInsidePage", 256, 256, {240, 236, 220}, Pattern::Plain},
      {"BookPageGutter", 64, 256, {210, 205, 190}, Pattern::Gradient},
      {"NotebookCover", 256, 512, {30, 60, 120}, Pattern::Noise},
      {"NotebookBack", 256, 512, {28, 55, 110}, Pattern::Noise},
      {"NotebookPages", 64, 64, {240, 240, 240}, Pattern::Stripes},
      {"BoxOutsideLid", 256, 256, {40, 80, 50}, Pattern::Noise},
      {"BoxOutsideLidWalls", 256, 64, {35, 70, 45}, Pattern::Noise},
      {"BoxLidEdge", 64, 64, {200, 180, 120}, Pattern::Plain},
      {"BoxInsideLid", 256, 256, {150, 20, 30}, Pattern::Noise},
      {"BoxInsideLidWalls", 256, 64, {140, 20, 28}, Pattern::Noise},
      {"ShinyBlack", 64, 64, {25, 25, 30}, Pattern::Gradient},
      {"TableWood", 256, 256, {150, 95, 50}, Pattern::Wood},
      {"Carpet", 64, 64, {150, 40, 45}, Pattern::Noise},
      {"SpotLight", 256, 256, {255, 250, 235}, Pattern::Radial},
      {"GoldMetal", 128, 128, {220, 180, 80}, Pattern::Gradient},
      {"Environment", 128, 128, {170, 190, 220}, Pattern::Gradient},
      {"Splash", 480, 320, {30, 70, 40}, Pattern::Checker},
      {"Tunnel", 256, 256, {60, 80, 160}, Pattern::Checker},
      {"LogoMetal", 128, 128, {200, 200, 210}, Pattern::Gradient},
  };
  // Each table row is rendered with Make and written as <Name>.jpg into the jpeg directory.
  for (const auto& j : jpegs) Jpeg(jpeg, j.Name, Make(j.W, j.H, j.C, j.P));
  const char* editions[] = {"EN", "FR", "GE", "SP", "IT", "NL", "SW", "PL", "HU", "DK", "CZ", "RU", "GR", "NO"};
  // The bound 14 matches the editions array. Red rises by 10 and blue falls by 5 per edition, so
  // EN is (60, 60, 160) and NO is (190, 60, 95), and each sheet differs in colour.
  for (int e = 0; e < 14; ++e) {
    TlvBitmap sheet = Make(192, 64, {60 + e * 10, 60, 160 - e * 5}, Pattern::Sheet);
    Jpeg(jpeg, std::string("RackButtons") + editions[e], sheet);
  }
  // These pictures go out as .bmp into the bitmap directory instead of JPEG.
  Bmp(bitmap, "Pencil", Make(128, 16, {230, 190, 30}, Pattern::Stripes));
  Bmp(bitmap, "PencilEnvironment", Make(64, 64, {200, 200, 180}, Pattern::Gradient));
  Bmp(bitmap, "Chrome", Make(64, 64, {200, 205, 215}, Pattern::Gradient));
  Bmp(bitmap, "WatchFace", WatchFace());
  Bmp(bitmap, "LogoWorld", Make(128, 128, {60, 120, 200}, Pattern::Checker));
  Bmp(bitmap, "LogoQuillmere", Make(128, 32, {220, 220, 220}, Pattern::Stripes));
  Bmp(bitmap, "Caption", Make(18, 18, {220, 190, 60}, Pattern::Checker));
  Bmp(bitmap, "ButtonClose", Close());
  Bmp(bitmap, "OKUp", Button(false));
  Bmp(bitmap, "OKDown", Button(true));
}

}  // namespace standins
