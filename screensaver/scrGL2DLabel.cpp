/*
 * Keeps one texture per label: SetText renders the text and uploads it into that texture, and Draw
 * shows it as a quad centred on the origin.
 */
#include "screensaver/scrGL2DLabel.h"

#include "render/lvGL2DLabel.h"
#include "render/lvGLTextures.h"

#ifndef GL_CLAMP_TO_EDGE
// For GL headers older than OpenGL 1.2, which lack this constant.
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace glyphora {

TscrGL2DLabel::~TscrGL2DLabel() {
  if (Texture) glDeleteTextures(1, &Texture);
}

void TscrGL2DLabel::SetText(const std::string& text) {
  // The first call always builds a picture, even for an empty text.
  if (HasPicture && text == Caption) return;
  Caption = text;
  const TlvBitmap picture = LabelPicture(Fonts, Font, text, Red, Green, Blue, Alignment, false);
  if (!Texture) glGenTextures(1, &Texture);
  UploadTexture(picture, Texture, true, true);
  // A 256-pixel-wide picture gives HalfW 8, so a quad 16 units wide.
  HalfW = picture.Width() / 32.0f;
  HalfH = picture.Height() / 32.0f;
  HasPicture = true;
}

void TscrGL2DLabel::Draw() const {
  if (!HasPicture) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glBindTexture(GL_TEXTURE_2D, Texture);
  // Clamping keeps the edges from sampling the opposite side of the picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);  // the picture's top row (t = 0) at the top
  glTexCoord2f(0, 1); glVertex2f(-HalfW, -HalfH);
  glTexCoord2f(1, 1); glVertex2f(HalfW, -HalfH);
  glTexCoord2f(1, 0); glVertex2f(HalfW, HalfH);
  glTexCoord2f(0, 0); glVertex2f(-HalfW, HalfH);
  glEnd();
  glPopAttrib();
}

}  // namespace glyphora
