// The page quads, their gutter strips and the turning leaf.
#include "book/lvGLBookTurnPage.h"

#include "render/lvGLTextures.h"

namespace glyphora {

namespace {

// A page quad facing +y (right) or -y (left); the picture's top row at z = -3.45 and
// its column 0 at the spine (right) or at the outer edge (left).
void PageQuad(bool right, float x0, float x1, bool wholePicture) {
  const float z0 = -TlvGLBookTurnPage::kHalfHeight, z1 = TlvGLBookTurnPage::kHalfHeight;
  const float sNear = right ? 0.0f : 1.0f, sFar = right ? 1.0f : 0.0f;
  const float s0 = wholePicture ? sNear : 0.0f, s1 = wholePicture ? sFar : 1.0f;  // gutter: dark at the spine
  glBegin(GL_QUADS);
  glNormal3f(0, right ? 1.0f : -1.0f, 0);
  if (right) {
    glTexCoord2f(s0, 0); glVertex3f(x0, 0, z0);
    glTexCoord2f(s0, 1); glVertex3f(x0, 0, z1);
    glTexCoord2f(s1, 1); glVertex3f(x1, 0, z1);
    glTexCoord2f(s1, 0); glVertex3f(x1, 0, z0);
  } else {
    glTexCoord2f(s0, 0); glVertex3f(x0, 0, z0);
    glTexCoord2f(s1, 0); glVertex3f(x1, 0, z0);
    glTexCoord2f(s1, 1); glVertex3f(x1, 0, z1);
    glTexCoord2f(s0, 1); glVertex3f(x0, 0, z1);
  }
  glEnd();
}

GLuint Compile(bool right, float x0, float x1, bool wholePicture) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  PageQuad(right, x0, x1, wholePicture);
  glEndList();
  return list;
}

}  // namespace

void TlvGLBookTurnPage::BuildLooks(GLuint gutterTexture) {
  GutterTexture = gutterTexture;
  glGenTextures(4, Names.data());
  for (int i = 0; i < 4; ++i) UploadTexture(Pictures[i], Names[i], false, false);
  LeftList = Compile(false, kPageNear, kPageFar, true);
  RightList = Compile(true, kPageNear, kPageFar, true);
  LeftGutterList = Compile(false, 0, kGutter, false);
  RightGutterList = Compile(true, 0, kGutter, false);
}

void TlvGLBookTurnPage::DrawLeftPage() const {
  if (!LeftList) return;
  glBindTexture(GL_TEXTURE_2D, Names[LeftTex]);
  glCallList(LeftList);
  glBindTexture(GL_TEXTURE_2D, GutterTexture);
  glCallList(LeftGutterList);
}

void TlvGLBookTurnPage::DrawRightPage() const {
  if (!RightList) return;
  glBindTexture(GL_TEXTURE_2D, Names[RightTex]);
  glCallList(RightList);
  glBindTexture(GL_TEXTURE_2D, GutterTexture);
  glCallList(RightGutterList);
}

void TlvGLBookTurnPage::DrawLeaf() {
  if (!Turning || !LeftList) return;
  glPushMatrix();
  glTranslatef(LeafPivotX, 0, 0);
  // Turned as the covers are: at +90 the leaf's left face lies on the left page (the
  // front cover is turned +90), at -90 its right face on the right page.
  glRotatef(static_cast<float>(Angle), 0, 0, 1);
  glBindTexture(GL_TEXTURE_2D, Names[LeafFrontTex]);
  glCallList(LeftList);
  glBindTexture(GL_TEXTURE_2D, GutterTexture);
  glCallList(LeftGutterList);
  glBindTexture(GL_TEXTURE_2D, Names[LeafBackTex]);
  glCallList(RightList);
  glBindTexture(GL_TEXTURE_2D, GutterTexture);
  glCallList(RightGutterList);
  glPopMatrix();
}

}  // namespace glyphora
