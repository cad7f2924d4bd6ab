#pragma once
// One line of text for the screen saver's corner: drawn with its font and colour onto a
// black bitmap of power-of-two sides, uploaded with alpha from brightness (the largest
// of R, G, B), and shown as a quad of half size (bitmap width / 32, bitmap height / 32)
// about the origin. A 190 x 28 text fills a 256 x 32 bitmap: a quad 16 x 2 units.
// The texture is made again only when the text changes.

#include <string>

#include <GL/gl.h>

#include "platform/lvFontRenderer.h"

namespace glyphora {

class TscrGL2DLabel {
 public:
  explicit TscrGL2DLabel(TlvFontRenderer& fonts) : Fonts(fonts) {}
  ~TscrGL2DLabel();
  TscrGL2DLabel(const TscrGL2DLabel&) = delete;
  TscrGL2DLabel& operator=(const TscrGL2DLabel&) = delete;

  TlvFontSpec Font;  // "Arial", -24, regular
  uint8_t Red = 255, Green = 255, Blue = 255;
  int Alignment = 2;  // 0 left, 1 right, 2 centre

  // Nothing when unchanged; otherwise a new picture and texture (needs a GL context).
  void SetText(const std::string& text);
  const std::string& Text() const { return Caption; }
  float HalfWidth() const { return HalfW; }
  float HalfHeight() const { return HalfH; }
  // The quad, with texturing and blending on, culling and lighting off, colour white;
  // the GL state it changes is put back.
  void Draw() const;

 private:
  TlvFontRenderer& Fonts;
  std::string Caption;
  bool HasPicture = false;
  GLuint Texture = 0;
  float HalfW = 0, HalfH = 0;
};

}  // namespace glyphora
