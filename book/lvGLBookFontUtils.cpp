/*
 * Draws the book's text and pictures into 24-bit bitmaps through the shared font renderer and
 * resource store. SpecOf passes face, height, bold and underline to the renderer; italic and
 * strike-through are drawn here instead, by shearing a rendered line and by drawing a line. Text
 * heights and decoded pictures are kept in the object's maps, so each key is measured or decoded
 * only once. BlitBitmap, FrameRect and FillRect clip every pixel to the target, so shapes may lie
 * partly outside it.
 */
#include "book/lvGLBookFontUtils.h"

#include <algorithm>
#include <cmath>

#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvImageFiles.h"
#include "platform/lvResources.h"

namespace glyphora {

TlvGLBookFontUtils::TlvGLBookFontUtils(TlvFontRenderer& renderer, const TlvResources& resources)
    : Renderer(renderer), Resources(resources) {}

TlvBitmap TlvGLBookFontUtils::MakeParchment(int width, int height) const {
  // Sizes below 1 are raised to 1, so a control of zero width or height still gets a 1-pixel
  // bitmap.
  TlvBitmap b(std::max(1, width), std::max(1, height), 24);
  b.Fill(kParchment.R, kParchment.G, kParchment.B);
  return b;
}

TlvFontSpec TlvGLBookFontUtils::SpecOf(const TlvBookFont& font) const {
  TlvFontSpec spec;
  spec.Family = font.Name;
  spec.Height = font.Height;
  spec.Bold = (font.Style & fsBold) != 0;
  spec.Underline = (font.Style & fsUnderline) != 0;
  return spec;
}

int TlvGLBookFontUtils::TextWidth(const TlvBookFont& font, const std::string& utf8) {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  Renderer.Measure(SpecOf(font), utf8, w, h);
  return w;
}

int TlvGLBookFontUtils::TextHeight(const TlvBookFont& font) {
  // The key holds only the face, the height and the bold bit, so fonts that differ only in italic,
  // underline or strike-out share one measured height.
  const std::string key = font.Name + "/" + std::to_string(font.Height) + "/" + std::to_string(font.Style & fsBold);
  if (auto it = Heights.find(key); it != Heights.end()) return it->second;
  int w = 0, h = 0;
  Renderer.Measure(SpecOf(font), "Ay", w, h);
  Heights[key] = h;
  return h;
}

int TlvGLBookFontUtils::DrawText(TlvBitmap& target, const TlvBookFont& font, int x, int y, const std::string& utf8,
                                 TlvColor colour) {
  if (utf8.empty()) return 0;
  const TlvFontSpec spec = SpecOf(font);
  int advance = 0;
  if (font.Style & fsItalic) {
    // Drawn white on black, then leant over the target by its coverage: a fifth of a
    // pixel to the right for every row above the baseline area.
    const TlvBitmap line = Renderer.RenderLine(spec, utf8);
    const int h = line.Height();
    for (int row = 0; row < h; ++row) {
      const int ty = y + row;
      if (ty < 0 || ty >= target.Height()) continue;
      // The lean grows from the bottom up: in a 12-row line, row 0 leans 2.4 pixels (shift 2, frac
      // 0.4) and the last row leans 0.2, so no row is left unshifted.
      const double lean = (h - row) * 0.2;
      const int shift = static_cast<int>(std::floor(lean));
      const double frac = lean - shift;
      for (int col = -1; col < line.Width(); ++col) {
        const int a0 = col >= 0 ? line.Pixel(col, row)[0] : 0;
        const int a1 = col + 1 < line.Width() ? line.Pixel(col + 1, row)[0] : 0;
        // Each target pixel mixes two neighbouring source columns by the fractional lean, a1 × (1
        // − frac) + a0 × frac. col starts at −1 so the left-most column's spill is drawn, and the
        // blend below writes bytes in blue, green, red order.
        const int a = static_cast<int>(std::lround(a1 * (1 - frac) + a0 * frac));
        const int tx = x + col + 1 + shift;
        if (a == 0 || tx < 0 || tx >= target.Width()) continue;
        uint8_t* p = target.Pixel(tx, ty);
        p[0] = static_cast<uint8_t>((colour.B * a + p[0] * (255 - a)) / 255);
        p[1] = static_cast<uint8_t>((colour.G * a + p[1] * (255 - a)) / 255);
        p[2] = static_cast<uint8_t>((colour.R * a + p[2] * (255 - a)) / 255);
      }
    }
    // The advance is the unleant width, so the leant top rows reach a few pixels past it.
    advance = line.Width();
  } else {
    advance = Renderer.DrawLine(target, spec, x, y, utf8, colour.R, colour.G, colour.B);
  }
  if (font.Style & fsStrikeOut) {
    const int sy = y + TextHeight(font) / 2;
    for (int sx = std::max(0, x); sx < std::min(target.Width(), x + advance); ++sx)
      if (sy >= 0 && sy < target.Height()) target.SetRGB(sx, sy, colour.R, colour.G, colour.B);
  }
  return advance;
}

void TlvGLBookFontUtils::DrawInBox(TlvBitmap& target, const TlvBookFont& font, const TlvRect& box,
                                   const std::string& utf8, int alignment, TlvColor colour) {
  const int w = TextWidth(font, utf8), h = TextHeight(font);
  // Example: a box at Left 10 that is 100 wide, with text 40 wide, gives x 40 centred and 70
  // right-aligned; a box height of 20 with text 13 high puts the text's top 3 below box.Top.
  const int x = alignment == 1 ? box.Left + (box.Width - w) / 2 : alignment == 2 ? box.Left + box.Width - w : box.Left;
  DrawText(target, font, x, box.Top + (box.Height - h) / 2, utf8, colour);
}

std::string TlvGLBookFontUtils::FitWithEllipsis(const TlvBookFont& font, const std::string& utf8, int width) {
  // Characters are dropped one at a time from the end and each trial is measured again. If not
  // even one character plus the dots fits, the dots alone are returned, even when they are wider
  // than width.
  if (TextWidth(font, utf8) <= width) return utf8;
  std::u32string chars = Utf8ToU32(utf8);
  const std::string dots = "\xE2\x80\xA6";
  while (!chars.empty()) {
    chars.pop_back();
    const std::string trial = U32ToUtf8(chars) + dots;
    if (TextWidth(font, trial) <= width) return trial;
  }
  return dots;
}

const TlvBitmap& TlvGLBookFontUtils::Picture(const std::string& name) {
  // Keys carry a prefix for their kind, so a bitmap and a JPEG with the same name get separate
  // entries. The returned reference stays valid because std::map does not move its elements when
  // others are inserted.
  const std::string key = "B:" + name;
  if (auto it = Pictures.find(key); it != Pictures.end()) return it->second;
  TlvBitmap b = DecodeBmp(Resources.Get("BITMAP", name), name);
  b.SetBitsPerPixel(24);
  return Pictures[key] = std::move(b);
}

const TlvBitmap& TlvGLBookFontUtils::JpegPicture(const std::string& name) {
  const std::string key = "J:" + name;
  if (auto it = Pictures.find(key); it != Pictures.end()) return it->second;
  TlvBitmap b = DecodeJpeg(Resources.Get("JPEG", name), name);
  b.SetBitsPerPixel(24);
  return Pictures[key] = std::move(b);
}

bool TlvGLBookFontUtils::HasPicture(const std::string& name) const { return Resources.Has("BITMAP", name); }

void BlitBitmap(TlvBitmap& target, const TlvBitmap& source, int x, int y) {
  const int bpp = source.BytesPerPixel();
  for (int row = 0; row < source.Height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target.Height()) continue;
    for (int col = 0; col < source.Width(); ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= target.Width()) continue;
      const uint8_t* p = source.Pixel(col, row);
      // A source of three or more bytes per pixel is read as blue, green, red; a one-byte source
      // is spread as grey over all three channels.
      target.SetRGB(tx, ty, bpp >= 3 ? p[2] : p[0], bpp >= 3 ? p[1] : p[0], p[0]);
    }
  }
}

void FrameRect(TlvBitmap& target, const TlvRect& rect, TlvColor c, bool dotted) {
  // n counts the perimeter pixels clockwise from the top-left corner, so the dots alternate
  // without a break around the corners. In a 4 × 3 rectangle the top row gets n 0 to 3 and the
  // right edge gets 4 and 5.
  auto put = [&](int x, int y, int n) {
    if ((!dotted || n % 2 == 0) && x >= 0 && y >= 0 && x < target.Width() && y < target.Height())
      target.SetRGB(x, y, c.R, c.G, c.B);
  };
  const int right = rect.Left + rect.Width - 1, bottom = rect.Top + rect.Height - 1;
  int n = 0;
  for (int x = rect.Left; x <= right; ++x) put(x, rect.Top, n++);
  for (int y = rect.Top + 1; y <= bottom; ++y) put(right, y, n++);
  for (int x = right - 1; x >= rect.Left; --x) put(x, bottom, n++);
  for (int y = bottom - 1; y > rect.Top; --y) put(rect.Left, y, n++);
}

void FillRect(TlvBitmap& target, const TlvRect& rect, TlvColor c) {
  for (int y = std::max(0, rect.Top); y < std::min(target.Height(), rect.Top + rect.Height); ++y)
    for (int x = std::max(0, rect.Left); x < std::min(target.Width(), rect.Left + rect.Width); ++x)
      target.SetRGB(x, y, c.R, c.G, c.B);
}

}  // namespace glyphora
