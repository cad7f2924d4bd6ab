/*
 * Paints a picture held as one vector of linear RGB doubles, stored row by row from the top. Each
 * shape method describes its shape as a signed distance that is negative inside, and hands it with
 * a bounding box to Cover. Cover samples that distance at every pixel centre in the box, turns it
 * into a soft coverage and mixes the colour in through Blend, which skips points outside the
 * picture. Fill, VerticalGradient and Paste overwrite pixels directly instead of blending.
 * ToBitmap is the last step and turns the doubles into 8-bit channels.
 */
#include "tools/art/ArtCanvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace glyphora::art {

// The product is taken in size_t so a large width times height does not overflow int; every pixel
// starts as the default TRgb, all zeros. The assert only runs in builds that keep asserts.
TArtCanvas::TArtCanvas(int width, int height) : W(width), H(height), Pixels(static_cast<size_t>(width) * height) {
  assert(width > 0 && height > 0 && "a canvas needs a positive size");
}

void TArtCanvas::Blend(int x, int y, TRgb c, double coverage) {
  // Pixels outside the picture and zero coverage are dropped here, so callers can draw shapes that
  // lie partly off the canvas; coverage times an opacity above 1 is capped at full.
  if (x < 0 || y < 0 || x >= W || y >= H || coverage <= 0) return;
  coverage = std::min(coverage, 1.0);
  TRgb& p = Pixels[Index(x, y)];
  p = Mix(p, c, coverage);
}

void TArtCanvas::Fill(TRgb c) { std::fill(Pixels.begin(), Pixels.end(), c); }

void TArtCanvas::VerticalGradient(TRgb top, TRgb bottom) {
  for (int y = 0; y < H; ++y) {
    // A one-row canvas would divide by zero, so it takes the top colour; with H = 5, row 2 gets t
    // = 0.5, the midpoint.
    TRgb c = Mix(top, bottom, H > 1 ? static_cast<double>(y) / (H - 1) : 0);
    for (int x = 0; x < W; ++x) Pixels[Index(x, y)] = c;
  }
}

template <typename D>
void TArtCanvas::Cover(double x0, double y0, double x1, double y1, D distance, TRgb c, double opacity) {
  // The box is widened by one pixel on each side so the soft rim just outside the shape is
  // reached, then clipped to the canvas so Blend is never called far outside it.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(W - 1, static_cast<int>(std::ceil(x1)) + 1), iy1 = std::min(H - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      double d = distance(x + 0.5, y + 0.5);
      // A pixel centre on the edge (d = 0) gets half coverage, one 0.5 px inside gets full and one
      // 0.5 px outside gets none, so edges are about one pixel wide.
      double cov = std::clamp(0.5 - d, 0.0, 1.0);
      if (cov > 0) Blend(x, y, c, cov * opacity);
    }
}

void TArtCanvas::Disc(double cx, double cy, double r, TRgb c, double opacity) {
  // Distance to the circle's centre minus r is negative inside the disc.
  Cover(cx - r, cy - r, cx + r, cy + r, [&](double x, double y) { return std::hypot(x - cx, y - cy) - r; }, c, opacity);
}

void TArtCanvas::Ring(double cx, double cy, double r, double width, TRgb c, double opacity) {
  double o = r + width / 2;
  // Distance from the circle of radius r, less half the width, is negative within the band, and o
  // is the band's outer radius for the box.
  Cover(cx - o, cy - o, cx + o, cy + o,
        [&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; }, c, opacity);
}

void TArtCanvas::Line(double x0, double y0, double x1, double y1, double width, TRgb c, double opacity) {
  double hw = width / 2, dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  Cover(std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw, std::max(y0, y1) + hw,
        [&](double x, double y) {
          // t is the clamped projection onto the segment, so points beyond an end measure to that
          // end and give round caps; a zero-length segment draws a dot of radius hw.
          double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
          return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - hw;
        },
        c, opacity);
}

void TArtCanvas::RoundRect(double x0, double y0, double x1, double y1, double corner, TRgb c, double opacity) {
  // hx and hy are the half-sizes of the inner rectangle whose corners are then rounded by
  // `corner`; with corner 0 this is the plain rectangle.
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - corner, hy = (y1 - y0) / 2 - corner;
  Cover(x0, y0, x1, y1,
        [&](double x, double y) {
          double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
          // The outside part measures to the inner rectangle's nearest corner or edge, the inside
          // part is negative, and subtracting corner grows the shape back to its full size with
          // round corners.
          return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - corner;
        },
        c, opacity);
}

void TArtCanvas::Polygon(const std::vector<double>& xy, TRgb c, double opacity) {
  assert(xy.size() >= 6 && xy.size() % 2 == 0 && "a polygon needs three x, y pairs");
  // The box Cover scans is the extent of all the points.
  double x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
  for (size_t i = 0; i < xy.size(); i += 2) {
    x0 = std::min(x0, xy[i]), x1 = std::max(x1, xy[i]);
    y0 = std::min(y0, xy[i + 1]), y1 = std::max(y1, xy[i + 1]);
  }
  const size_t n = xy.size() / 2;
  Cover(x0, y0, x1, y1,
        [&](double x, double y) {
          double best = 1e30;
          bool inside = false;
          // j trails i, so each pass visits one edge from point j to point i, including the
          // closing edge from the last point back to the first.
          for (size_t i = 0, j = n - 1; i < n; j = i++) {
            double ax = xy[2 * j], ay = xy[2 * j + 1], bx = xy[2 * i], by = xy[2 * i + 1];
            double ex = bx - ax, ey = by - ay, l2 = ex * ex + ey * ey;
            double t = l2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / l2, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(x - ax - t * ex, y - ay - t * ey));
            // Even-odd test: each edge crossed to the right of the pixel flips inside; the first
            // condition puts ay and by on opposite sides of y, so ey is never zero in the
            // division.
            if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
          }
          // The nearest edge distance becomes negative inside, as Cover needs.
          return inside ? -best : best;
        },
        c, opacity);
}

void TArtCanvas::Paste(const TArtCanvas& other, int x, int y) {
  // Pixels are copied over, not blended, and parts of other outside this canvas are skipped.
  for (int j = 0; j < other.H; ++j)
    for (int i = 0; i < other.W; ++i)
      if (x + i >= 0 && y + j >= 0 && x + i < W && y + j < H) Pixels[Index(x + i, y + j)] = other.Get(i, j);
}

TlvBitmap TArtCanvas::ToBitmap() const {
  TlvBitmap b(W, H, 24);
  // Each channel is clamped to 0..1 and rounded to nearest, so 0.5 gives 128.
  auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      TRgb c = Pixels[Index(x, y)];
      b.SetRGB(x, y, byte(c.R), byte(c.G), byte(c.B));
    }
  return b;
}

}  // namespace glyphora::art
