#pragma once
// The book's look shared by its controls and pages: parchment (242, 201, 155), text in
// the plain face ("Arial", which fontconfig resolves to a metric-compatible free face)
// and the book's pictures, each loaded once. One for the book.
//
// Pages are 256 x 512 pixels; a page pixel is shown 23/29 as high as it is wide
// (PixelAspect 0.7931034), so controls that must look square shorten their heights.

#include <map>
#include <string>

#include "notebook/lvGLNBGUIControls.h"
#include "platform/lvBitmap.h"
#include "platform/lvFontRenderer.h"

namespace glyphora {

class TlvResources;

inline constexpr TlvColor kParchment{242, 201, 155};
inline constexpr float kBookPixelAspect = 0.7931034f;

// A face, size and style: Height as the platform's convention (negative: em pixels).
struct TlvBookFont {
  std::string Name = "Arial";
  int Height = -11;
  unsigned Style = fsBold;  // TlvFontStyle bits
};

class TlvGLBookFontUtils {
 public:
  static constexpr int PageWidth = 256, PageHeight = 512;

  TlvGLBookFontUtils(TlvFontRenderer& renderer, const TlvResources& resources);

  TlvBitmap MakeParchment(int width, int height) const;
  int TextWidth(const TlvBookFont& font, const std::string& utf8);
  int TextHeight(const TlvBookFont& font);  // the height of "Ay"
  // One line with its top-left at (x, y); italic text leans right; underline and strike
  // through as the style says. Returns the advance.
  int DrawText(TlvBitmap& target, const TlvBookFont& font, int x, int y, const std::string& utf8, TlvColor colour);
  // One line in a box: alignment 0 left, 1 centred, 2 right; vertically centred.
  void DrawInBox(TlvBitmap& target, const TlvBookFont& font, const TlvRect& box, const std::string& utf8, int alignment,
                 TlvColor colour);
  // The longest start of the text that fits the width, with "…" when it was cut.
  std::string FitWithEllipsis(const TlvBookFont& font, const std::string& utf8, int width);

  // A bitmap resource (24 bits), loaded on first use; a JPEG resource likewise.
  const TlvBitmap& Picture(const std::string& name);
  const TlvBitmap& JpegPicture(const std::string& name);
  bool HasPicture(const std::string& name) const;

  TlvFontRenderer& Renderer;

 private:
  TlvFontSpec SpecOf(const TlvBookFont& font) const;
  const TlvResources& Resources;
  std::map<std::string, TlvBitmap> Pictures;
  std::map<std::string, int> Heights;
};

// Copies `source` into `target` with its top-left at (x, y), clipped to the target.
void BlitBitmap(TlvBitmap& target, const TlvBitmap& source, int x, int y);
// A one-pixel frame along the edges of the rectangle; dotted leaves every other pixel.
void FrameRect(TlvBitmap& target, const TlvRect& rect, TlvColor colour, bool dotted = false);
void FillRect(TlvBitmap& target, const TlvRect& rect, TlvColor colour);

}  // namespace glyphora
