#include "screensaver/scrGL2DLabel.h"

#include <algorithm>

#include "render/lvGLTextures.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace glyphora {

namespace {
int PowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}
}  // namespace

TscrGL2DLabel::~TscrGL2DLabel() {
  if (Texture) glDeleteTextures(1, &Texture);
}

void TscrGL2DLabel::SetText(const std::string& text) {
  if (HasPicture && text == Caption) return;
  Caption = text;
  int w = 0, h = 0;
  Fonts.Measure(Font, text, w, h);
  TlvBitmap picture(PowerOfTwo(std::max(w, 1)), PowerOfTwo(std::max(h, 1)), 24);
  picture.Fill(0, 0, 0);
  const int x = Alignment == 0 ? 0 : Alignment == 1 ? picture.Width() - w : (picture.Width() - w) / 2;
  Fonts.DrawLine(picture, Font, x, 0, text, Red, Green, Blue);
  if (!Texture) glGenTextures(1, &Texture);
  UploadTexture(picture, Texture, true, true);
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
