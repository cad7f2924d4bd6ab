#pragma once
// Text into bitmaps with FreeType; faces found through fontconfig, so "Arial"
// resolves to a metric-compatible free face (Liberation Sans).
//
// Heights follow the original's convention: a negative height is the character (em)
// height in pixels, a positive one the cell height (ascent + descent).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lvBitmap.h"

namespace glyphora {

struct TlvFontSpec {
  std::string Family = "Arial";
  int Height = -24;
  bool Bold = false;
  bool Underline = false;
};

class TlvFontRenderer {
 public:
  TlvFontRenderer();
  ~TlvFontRenderer();
  TlvFontRenderer(const TlvFontRenderer&) = delete;
  TlvFontRenderer& operator=(const TlvFontRenderer&) = delete;

  // The font file fontconfig picks for the family; raises ElvImageError when none.
  static std::string FindFontFile(const std::string& family, bool bold);
  // The file of an installed family of exactly that name (the weight nearest to regular
  // or bold), or "" when no such family is installed (no substitute is taken).
  static std::string FindExactFontFile(const std::string& family, bool bold);
  // The installed family fontconfig draws for that name, e.g. "Liberation Sans" for
  // "Arial" where that is the metric-compatible face; "" when none.
  static std::string MatchFamily(const std::string& family);
  // The sorted names of the installed scalable families that write Latin text.
  static std::vector<std::string> ListFamilies();

  // Makes a family of our own from font files: each character is drawn from the first
  // file that has it, and the first file gives the line's metrics. Bold text uses the
  // bold files when there are any; widthScale draws it narrower (< 1) or wider.
  // Raises ElvImageError when a file cannot be opened.
  void RegisterFamily(const std::string& family, const std::vector<std::string>& regularFiles,
                      const std::vector<std::string>& boldFiles, double widthScale = 1.0);
  bool HasGlyph(const TlvFontSpec& font, char32_t codePoint);

  // Width and height in pixels of one line of UTF-8 text.
  void Measure(const TlvFontSpec& font, const std::string& utf8, int& width, int& height);
  // Draws one line with its top-left corner at (x, y), blending the colour (R, G, B)
  // over the bitmap by glyph coverage. Returns the advance in pixels.
  int DrawLine(TlvBitmap& target, const TlvFontSpec& font, int x, int y, const std::string& utf8,
               uint8_t r, uint8_t g, uint8_t b);
  // Draws text wrapped at word boundaries into the box (x, y, width, height); "\r"
  // and "\n" break lines (a pair "\r\r" gives an empty line). Lines past the box are cut.
  void DrawWrapped(TlvBitmap& target, const TlvFontSpec& font, int x, int y, int width, int height,
                   const std::string& utf8, uint8_t r, uint8_t g, uint8_t b);
  // One line, white on black, in a bitmap just big enough for it.
  TlvBitmap RenderLine(const TlvFontSpec& font, const std::string& utf8);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};

}  // namespace glyphora
