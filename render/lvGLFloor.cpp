#include "render/lvGLFloor.h"

namespace glyphora {

namespace {

void Square(float repeat) {
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  glTexCoord2f(0, repeat);
  glVertex3f(-100, -17, 100);
  glTexCoord2f(repeat, repeat);
  glVertex3f(100, -17, 100);
  glTexCoord2f(repeat, 0);
  glVertex3f(100, -17, -100);
  glTexCoord2f(0, 0);
  glVertex3f(-100, -17, -100);
  glEnd();
}

}  // namespace

TGLFloor::TGLFloor(const TlvTextures& textures) {
  SetPosition({0, 0, -20});
  List = glGenLists(1);
  glNewList(List, GL_COMPILE);
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
  glColor3ub(120, 120, 120);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::SpotLight));
  Square(1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glDepthFunc(GL_EQUAL);
  glDisable(GL_LIGHTING);
  glColor3ub(255, 255, 255);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::Carpet));
  Square(20);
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
