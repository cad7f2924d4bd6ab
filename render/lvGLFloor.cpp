#include "render/lvGLFloor.h"

namespace glyphora {

TGLFloor::TGLFloor(const TlvTextures& textures) {
  SetPosition({0, 0, -20});
  // One pass with two texture units gives what the spotlight pass followed by the
  // multiplied carpet pass gives, for half the fill (GL 1.3 multitexturing).
  List = glGenLists(1);
  glNewList(List, GL_COMPILE);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glColor3ub(120, 120, 120);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::SpotLight));
  glActiveTexture(GL_TEXTURE1);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::Carpet));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  const float corners[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const auto& c : corners) {
    glMultiTexCoord2f(GL_TEXTURE0, c[0], c[1]);
    glMultiTexCoord2f(GL_TEXTURE1, c[0] * 20, c[1] * 20);
    glVertex3f(c[0] * 200 - 100, -17, 100 - (1 - c[1]) * 200);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  glPopAttrib();
  glEndList();
}

TGLFloor::~TGLFloor() { glDeleteLists(List, 1); }

void TGLFloor::Draw() {
  if (!Visible) return;
  glPushMatrix();
  ApplyPosition();
  glCallList(List);
  glPopMatrix();
}

}  // namespace glyphora
