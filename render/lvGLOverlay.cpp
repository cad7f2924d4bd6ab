/*
 * Shows a bitmap in window pixels. SetPicture copies the bitmap into a 24-bit bitmap with
 * power-of-two sides and uploads it, generating the texture name only once. Draw saves both
 * matrices, sets a pixel projection with y growing downward, draws the optional dark panel and
 * then the textured quad, whose texture coordinates stop at the picture's own part. Draw then
 * restores the matrices and attributes. Draw does nothing until SetPicture has been called.
 */
#include "render/lvGLOverlay.h"

#include <algorithm>

#include "render/lvGLTextures.h"

namespace glyphora {

TGLOverlay::~TGLOverlay() {
  if (Texture) glDeleteTextures(1, &Texture);
}

void TGLOverlay::SetPicture(const TlvBitmap& picture) {
  W = picture.Width();
  H = picture.Height();
  TexW = 1;
  while (TexW < W) TexW *= 2;
  TexH = 1;
  while (TexH < H) TexH *= 2;
  TlvBitmap padded(TexW, TexH, 24);
  for (int y = 0; y < H; ++y)
    std::copy(picture.Row(y), picture.Row(y) + W * 3, padded.Row(y));
  if (!Texture) glGenTextures(1, &Texture);
  UploadTexture(padded, Texture, true, true);
}

void TGLOverlay::Draw(int x, int y, int windowWidth, int windowHeight) const {
  if (!Texture) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Top is 0 and bottom is windowHeight, so (x, y) are window coordinates measured from the
  // top-left corner.
  glOrtho(0, windowWidth, windowHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (Backdrop) {
    // The pad is at least 8 pixels, or a sixth of the height if that is larger. For H = 60 the pad
    // is 10, and the panel is W + 40 wide and 80 tall.
    const int pad = std::max(8, H / 6);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, 0.6f * Opacity);
    glBegin(GL_QUADS);
    glVertex2i(x - 2 * pad, y - pad);
    glVertex2i(x + W + 2 * pad, y - pad);
    glVertex2i(x + W + 2 * pad, y + H + pad);
    glVertex2i(x - 2 * pad, y + H + pad);
    glEnd();
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, Texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor4f(1, 1, 1, Opacity);
  const float s = static_cast<float>(W) / TexW, t = static_cast<float>(H) / TexH;
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0); glVertex2i(x, y);
  glTexCoord2f(s, 0); glVertex2i(x + W, y);
  glTexCoord2f(s, t); glVertex2i(x + W, y + H);
  glTexCoord2f(0, t); glVertex2i(x, y + H);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

}  // namespace glyphora
