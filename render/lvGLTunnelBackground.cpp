/*
 * Draws the introduction's tunnel as one triangle strip from the centre point out to a rim circle.
 * Each call shifts the texture's s coordinate by the growing Scroll. The texture name lives as
 * long as the object does.
 */
#include "render/lvGLTunnelBackground.h"

#include <cmath>

#include "render/lvGLTextures.h"

namespace glyphora {

TGLTunnel::TGLTunnel(const TlvResources& resources) {
  glGenTextures(1, &Texture);
  LoadJPEGTexture(resources, "Tunnel", Texture, false, false);
}

TGLTunnel::~TGLTunnel() { glDeleteTextures(1, &Texture); }

void TGLTunnel::RingPoint(int ring, int j, float& x, float& y) {
  const double a = j * 2 * 3.14159265358979323846 / 256;
  const double radius = ring * ring / 1.414;
  x = static_cast<float>(std::cos(a) * radius + 0.5);
  y = static_cast<float>(std::sin(a) * radius + 0.5);
}

void TGLTunnel::Draw() {
  Scroll += 3.5f;
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, Texture);
  glColor3f(0.85f, 0.85f, 0.85f);
  glBegin(GL_TRIANGLE_STRIP);
  // At j = 256 the position of j = 0 is repeated with t = 1, which closes the seam. Ring 0
  // collapses to (0.5, 0.5). Ring 1 has radius 1/1.414, about 0.707, which reaches the corners of
  // the 0..1 square.
  for (int j = 0; j <= 256; ++j) {
    for (int r = 0; r <= 1; ++r) {
      float x, y;
      RingPoint(r, j, x, y);
      glTexCoord2f(static_cast<float>(r) - Scroll / 720, static_cast<float>(j) / 256);
      glVertex2f(x, y);
    }
  }
  glEnd();
  glPopAttrib();
}

}  // namespace glyphora
