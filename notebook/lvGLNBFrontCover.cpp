/*
 * Builds and animates the notebook's front cover. BuildList must run once with a current OpenGL
 * context before Draw shows anything, and the destructor frees that list. SetClosed only starts a
 * swing; each Draw call advances it by one 8-degree step through Advance. So a full open or close
 * takes 45 drawn frames, and the cover is skipped altogether once it lies fully open.
 */
#include "notebook/lvGLNBFrontCover.h"

#include "render/lvGLTextures.h"

namespace glyphora {

TlvGLNBFrontCover::~TlvGLNBFrontCover() {
  if (List) glDeleteLists(List, 1);
}

void TlvGLNBFrontCover::BuildList(const TlvTextures& textures) {
  constexpr float kWidth = 5.0f, kDepth = 7.918f;
  // Draw does nothing while List is 0, so drawing before this call is harmless.
  List = glGenLists(1);
  glNewList(List, GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::NotebookCover));
  glNormal3f(0, 1, 0);
  glBegin(GL_QUADS);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 8; ++j) {
      const float s0 = i / 5.0f, s1 = (i + 1) / 5.0f, t0 = j / 8.0f, t1 = (j + 1) / 8.0f;
      // The cover spans x = -2.5 to 2.5 and z = 0 to 7.918, so the edge at z = 0 is the one the
      // rotation in Draw turns about.
      const float x0 = -kWidth / 2 + s0 * kWidth, x1 = -kWidth / 2 + s1 * kWidth;
      const float z0 = t0 * kDepth, z1 = t1 * kDepth;
      glTexCoord2f(s0, t0);
      glVertex3f(x0, 0, z0);
      glTexCoord2f(s0, t1);
      glVertex3f(x0, 0, z1);
      glTexCoord2f(s1, t1);
      glVertex3f(x1, 0, z1);
      glTexCoord2f(s1, t0);
      glVertex3f(x1, 0, z0);
    }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, textures.Texture(10));  // "NotebookBack"
  glNormal3f(0, -1, 0);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(-kWidth / 2, 0, 0);
  glTexCoord2f(1, 0);
  glVertex3f(kWidth / 2, 0, 0);
  glTexCoord2f(1, 1);
  glVertex3f(kWidth / 2, 0, kDepth);
  glTexCoord2f(0, 1);
  glVertex3f(-kWidth / 2, 0, kDepth);
  glEnd();
  glEndList();
}

void TlvGLNBFrontCover::SetClosed(bool value) {
  // Asking for the state the cover already has (or is moving to) starts no new swing.
  if (value == Closed) return;
  Closed = value;
  Animating = true;
}

void TlvGLNBFrontCover::Advance() {
  if (!Animating) return;
  if (Closed) {
    Angle += 8;
    // Closing climbs from -360 toward 0 and clamps exactly at the end, so the angle never
    // overshoots.
    if (Angle >= 0) {
      Angle = 0;
      Animating = false;
    }
  } else {
    Angle -= 8;
    if (Angle <= -360) {
      Angle = -360;
      Animating = false;
    }
  }
}

void TlvGLNBFrontCover::Draw() {
  Advance();
  if (!Animating && !Closed) return;
  if (!List) return;
  glPushMatrix();
  // The lift shrinks as the cover opens: 0.13 when closed (Angle 0), 0.0675 halfway (-180), and
  // 0.005 when open (-360).
  glTranslatef(0, (Angle / 360 + 1) * 0.125f + 0.005f, -3.918f);
  glRotatef(Angle, 1, 0, 0);
  // The outside faces up and the inside down: back faces stay culled, so the two never
  // fight over the same pixels.
  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0, -1);
  glCallList(List);
  glPopAttrib();
  glPopMatrix();
}

}  // namespace glyphora
