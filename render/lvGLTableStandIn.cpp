/*
 * Compiles a table once into a display list: a 32 x 32 top 0.8 thick whose upper face is at height
 * 0, and four 1 x 1 legs reaching down to -17. Height -17 is where the floor item lies, and both
 * items rest at (0, 0, -20). Draw applies the item's position and rotation. It records the picking
 * flag even when the table is hidden, and skips the drawing then.
 */
#include "render/lvGLTableStandIn.h"

namespace glyphora {

namespace {

// An axis-aligned box with outward faces, texture repeated by `repeat` over the top.
void Box(float x0, float y0, float z0, float x1, float y1, float z1, float repeat) {
  // Each face is wound counter-clockwise seen from outside, so back-face culling removes the
  // hidden ones. The texture repeats `repeat` times over the top but once over the bottom. The
  // sides use only a 0.05-high strip of the texture.
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  glTexCoord2f(0, repeat); glVertex3f(x0, y1, z1);
  glTexCoord2f(repeat, repeat); glVertex3f(x1, y1, z1);
  glTexCoord2f(repeat, 0); glVertex3f(x1, y1, z0);
  glTexCoord2f(0, 0); glVertex3f(x0, y1, z0);
  glNormal3f(0, -1, 0);
  glTexCoord2f(0, 0); glVertex3f(x0, y0, z0);
  glTexCoord2f(1, 0); glVertex3f(x1, y0, z0);
  glTexCoord2f(1, 1); glVertex3f(x1, y0, z1);
  glTexCoord2f(0, 1); glVertex3f(x0, y0, z1);
  glNormal3f(0, 0, 1);
  glTexCoord2f(0, 0); glVertex3f(x0, y0, z1);
  glTexCoord2f(1, 0); glVertex3f(x1, y0, z1);
  glTexCoord2f(1, 0.05f); glVertex3f(x1, y1, z1);
  glTexCoord2f(0, 0.05f); glVertex3f(x0, y1, z1);
  glNormal3f(0, 0, -1);
  glTexCoord2f(0, 0); glVertex3f(x1, y0, z0);
  glTexCoord2f(1, 0); glVertex3f(x0, y0, z0);
  glTexCoord2f(1, 0.05f); glVertex3f(x0, y1, z0);
  glTexCoord2f(0, 0.05f); glVertex3f(x1, y1, z0);
  glNormal3f(1, 0, 0);
  glTexCoord2f(0, 0); glVertex3f(x1, y0, z1);
  glTexCoord2f(1, 0); glVertex3f(x1, y0, z0);
  glTexCoord2f(1, 0.05f); glVertex3f(x1, y1, z0);
  glTexCoord2f(0, 0.05f); glVertex3f(x1, y1, z1);
  glNormal3f(-1, 0, 0);
  glTexCoord2f(0, 0); glVertex3f(x0, y0, z0);
  glTexCoord2f(1, 0); glVertex3f(x0, y0, z1);
  glTexCoord2f(1, 0.05f); glVertex3f(x0, y1, z1);
  glTexCoord2f(0, 0.05f); glVertex3f(x0, y1, z0);
  glEnd();
}

}  // namespace

TGLTableStandIn::TGLTableStandIn(const TlvTextures& textures) {
  SetPosition({0, 0, -20});
  List = glGenLists(1);
  glNewList(List, GL_COMPILE);
  // Only the current colour is saved and restored, so the wood texture stays bound after the list
  // is replayed.
  glPushAttrib(GL_CURRENT_BIT);
  glColor3ub(255, 255, 255);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::TableWood));
  Box(-16, -0.8f, -16, 16, 0, 16, 2);
  // Legs starting at -14.5 and at 13.5 span -14.5..-13.5 and 13.5..14.5, which places them
  // symmetrically inside the ±16 top.
  for (float x : {-14.5f, 13.5f})
    for (float z : {-14.5f, 13.5f}) Box(x, -17, z, x + 1, -0.8f, z + 1, 1);
  glPopAttrib();
  glEndList();
}

TGLTableStandIn::~TGLTableStandIn() { glDeleteLists(List, 1); }

void TGLTableStandIn::Draw(bool picking) {
  Picking = picking;
  if (!Visible) return;
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  glCallList(List);
  glPopMatrix();
}

}  // namespace glyphora
