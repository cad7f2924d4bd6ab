#include "render/lvGLTwoLayers.h"

#include "render/lvGLTextures.h"

namespace glyphora {

namespace {

void UseUnit(GLenum unit, GLuint texture) {
  glActiveTexture(unit);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// The unit's colour: scale x (arg0 x arg2 + arg1 x (1 - arg2)).
void Interpolate(GLenum arg0, GLenum arg1, GLenum arg2, float scale) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_INTERPOLATE);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, arg0);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, arg1);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, arg2);
  for (GLenum operand : {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB})
    glTexEnvi(GL_TEXTURE_ENV, operand, GL_SRC_COLOR);
  glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, scale);
}

void Constant(float value) {
  const GLfloat c[4] = {value, value, value, 1};
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, c);
}

}  // namespace

void BeginLacquer(GLuint reflection, GLuint picture, float darkness) {
  // Unit 0: 2k x r + k x (1 - r) = k (1 + r), with k the primary colour.
  UseUnit(GL_TEXTURE0, reflection);
  SphereMap(true);
  Constant(2 * darkness);
  glColor3f(darkness, darkness, darkness);
  Interpolate(GL_CONSTANT, GL_PRIMARY_COLOR, GL_TEXTURE, 1);
  // Unit 1: the picture times that.
  UseUnit(GL_TEXTURE1, picture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTexture(GL_TEXTURE0);
}

void BeginTwoReflections(GLuint first, GLuint second, float weight) {
  // Unit 0 gives q x first; unit 1 gives 2 (t x second + (1 - t) q x first), which is
  // weight x (second + first) with t = weight / 2 and q = weight / (2 - weight).
  UseUnit(GL_TEXTURE0, first);
  SphereMap(true);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  const float q = weight / (2 - weight);
  glColor3f(q, q, q);
  UseUnit(GL_TEXTURE1, second);
  SphereMap(true);
  Constant(weight / 2);
  Interpolate(GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT, 2);
  glActiveTexture(GL_TEXTURE0);
}

void EndTwoLayers() {
  glActiveTexture(GL_TEXTURE1);
  SphereMap(false);
  glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  SphereMap(false);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

}  // namespace glyphora
