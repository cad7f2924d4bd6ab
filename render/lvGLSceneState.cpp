/*
 * Sets the scene's fixed GL state once and places the lights in the world. Positioned lights are
 * transformed by the model-view matrix in effect when they are set, so PositionSceneLights must
 * follow the camera's view matrix for the lights to stay fixed in the world. BeginFlatView and
 * EndFlatView must be called in pairs because each pushes and pops both matrix stacks.
 */
#include "render/lvGLSceneState.h"

#include <GL/gl.h>

namespace glyphora {

void InitSceneGLState() {
  const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1}, diffuse[] = {0.7f, 0.7f, 0.7f, 1},
                specular[] = {0.55f, 0.55f, 0.3f, 1}, material[] = {0.2f, 0.2f, 0.2f, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  // The loop relies on GL_LIGHT0 to GL_LIGHT3 being consecutive values, which GL defines as
  // GL_LIGHT0 + i.
  for (GLenum light = GL_LIGHT0; light <= GL_LIGHT3; ++light) {
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_DIFFUSE, diffuse);
    glLightfv(light, GL_SPECULAR, specular);
    glEnable(light);
  }
  glEnable(GL_LIGHTING);
  glClearColor(0, 0, 0, 1);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material);
  // glColor supplies only the diffuse colour, while the specular colour comes from the fixed
  // material above. Separate specular colour adds highlights after texturing, so textures do not
  // darken them.
  glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_TEXTURE_2D);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glShadeModel(GL_SMOOTH);
}

void PositionSceneLights() {
  // These are positional lights (w = 1), all at height 30, at the corners of a rectangle with x =
  // ±30 and z = 10 or -50.
  const GLfloat p0[] = {-30, 30, 10, 1}, p1[] = {-30, 30, -50, 1}, p2[] = {30, 30, -50, 1}, p3[] = {30, 30, 10, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, p0);
  glLightfv(GL_LIGHT1, GL_POSITION, p1);
  glLightfv(GL_LIGHT2, GL_POSITION, p2);
  glLightfv(GL_LIGHT3, GL_POSITION, p3);
}

void BeginFlatView() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The projection maps 0..1 on both axes with y growing upward, unlike the overlay's pixel
  // projection.
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void EndFlatView() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace glyphora
