#pragma once
// A line of text over the picture (the introduction's title and maker lines): the text
// drawn into a power-of-two bitmap, uploaded with alpha where it is not black, shown
// as a quad of Scale units per pixel, and faded in or out over FadeLength frames.
// Example: "Glyphora 3D v0.1.0.0" at -24 px measures about 230 x 28 px, so the bitmap
// is 256 x 32 and, with Scale 0.0004, HalfWidth 0.1024 and HalfHeight 0.0128.

#include <string>

#include <GL/gl.h>

#include "platform/lvFontRenderer.h"
#include "render/lvGLBase.h"

namespace glyphora {

// A line of text on a black bitmap of power-of-two sides, placed across it by alignment
// (0 left, 1 right, 2 centre) and either centred in height or at the top.
TlvBitmap LabelPicture(TlvFontRenderer& fonts, const TlvFontSpec& font, const std::string& text, uint8_t red,
                       uint8_t green, uint8_t blue, int alignment, bool centreInHeight);

class TlvGL2DLabel : public TGLItemBase {
 public:
  explicit TlvGL2DLabel(TlvFontRenderer& fonts);
  ~TlvGL2DLabel() override;

  // The bitmap, texture and list again (nothing when the text is unchanged).
  void SetText(const std::string& utf8);
  void SetFadeState(bool fadeIn);  // at once: shown (true) or hidden
  void StartFade(bool fadeIn);
  void DrawLabel();
  float Alpha() const;

  GLuint List = 0;
  GLuint Texture = 0;
  TlvFontSpec Font{"Arial", -24, false, false};
  uint8_t Red = 255, Green = 255, Blue = 255;
  std::string Text;
  float HalfWidth = 0, HalfHeight = 0;
  bool FadeActive = false;
  bool FadeIn = true;
  int FadeLength = 60;
  int FadeLeft = 0;
  int Alignment = 2;  // 0 left, 1 right, 2 centre
  float Scale = 0.125f;

 private:
  TlvFontRenderer& Fonts;
};

}  // namespace glyphora
