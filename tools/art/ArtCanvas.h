#pragma once
// A picture being painted: linear RGB values 0..1 per pixel, row 0 at the top.
// Shapes are drawn with soft (anti-aliased) edges by coverage; nothing here depends
// on a clock or a random source, so the same calls give the same pixels.
//
// Example: TArtCanvas c(64, 32); c.Fill({0.9, 0.85, 0.7}); c.Disc(32, 16, 10, kInk);
// gives a cream picture with a dark round spot in its middle.

#include <vector>

#include "platform/lvBitmap.h"

namespace glyphora::art {

struct TRgb {
  double R = 0, G = 0, B = 0;
};

inline TRgb Mix(TRgb a, TRgb b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}
inline TRgb Scale(TRgb a, double k) { return {a.R * k, a.G * k, a.B * k}; }
// A colour from 0..255 components, as the palette in the README writes them.
constexpr TRgb Rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

class TArtCanvas {
 public:
  TArtCanvas(int width, int height);

  int Width() const { return W; }
  int Height() const { return H; }
  TRgb Get(int x, int y) const { return Pixels[Index(x, y)]; }
  void Set(int x, int y, TRgb c) { Pixels[Index(x, y)] = c; }
  // Mixes c over the pixel by coverage 0..1; points outside the picture are ignored.
  void Blend(int x, int y, TRgb c, double coverage);

  void Fill(TRgb c);
  // Top colour to bottom colour.
  void VerticalGradient(TRgb top, TRgb bottom);
  // A filled circle (centre and radius in pixels, pixel centres at +0.5).
  void Disc(double cx, double cy, double r, TRgb c, double opacity = 1.0);
  // A circle outline of the given width.
  void Ring(double cx, double cy, double r, double width, TRgb c, double opacity = 1.0);
  // A line segment with round ends.
  void Line(double x0, double y0, double x1, double y1, double width, TRgb c, double opacity = 1.0);
  // A filled rectangle with rounded corners of radius `corner` (0 = square).
  void RoundRect(double x0, double y0, double x1, double y1, double corner, TRgb c, double opacity = 1.0);
  // A filled polygon (even-odd), points as x0, y0, x1, y1, ...
  void Polygon(const std::vector<double>& xy, TRgb c, double opacity = 1.0);
  // Multiplies every pixel by `k` where the mask function is 1 (used for shading).
  template <typename F>
  void Shade(F factor) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) Pixels[Index(x, y)] = Scale(Pixels[Index(x, y)], factor(x, y));
  }
  template <typename F>
  void Paint(F colour) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) Pixels[Index(x, y)] = colour(x, y);
  }
  // Copies another canvas in with its top-left corner at (x, y).
  void Paste(const TArtCanvas& other, int x, int y);

  // 24-bit bitmap, each channel rounded and clamped to 0..255.
  TlvBitmap ToBitmap() const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * W + x; }
  // Coverage of a shape given by its signed distance (negative inside), in pixels.
  template <typename D>
  void Cover(double x0, double y0, double x1, double y1, D distance, TRgb c, double opacity);

  int W, H;
  std::vector<TRgb> Pixels;
};

}  // namespace glyphora::art
