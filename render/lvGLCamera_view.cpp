// The camera's OpenGL side: the view matrix and the developer drawings.
#include <cmath>

#include <GL/glu.h>

#include "render/lvGLCamera.h"

namespace glyphora {

// Replaces the whole model-view matrix: rotating by the orientation after moving the world by
// minus the position means world points are first made relative to the eye and then turned into
// view axes. The angle is converted from radians because glRotatef takes degrees.
void TGLCamera::LoadView() const {
  glLoadIdentity();
  float angle;
  TVector3 axis;
  Orientation.ToAxisAngle(angle, axis);
  glRotatef(angle * 180.0f / 3.14159265f, axis.X, axis.Y, axis.Z);
  glTranslatef(-Position.X, -Position.Y, -Position.Z);
}

// Each list is compiled only when its name is still 0, so repeated calls from SetFreeCamera and
// SetShowAxes reuse the lists already built. The pushed attributes keep lighting, texturing and
// the current colour as they were once a list has been replayed.
void TGLCamera::BuildDeveloperLists() {
  if (!AxesList) {
    AxesList = glGenLists(1);
    glNewList(AxesList, GL_COMPILE);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0.7f, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0.7f, 0);
    glColor3f(0, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, 0.7f);
    glEnd();
    glPopAttrib();
    glEndList();
  }
  // The body is an 8-sided wire cone with its apex at the origin, widening to radius 0.4 at length
  // 0.8. Turning it 180 degrees about Y points its opening along -Z, which is the direction a view
  // looks.
  if (!BodyList) {
    BodyList = glGenLists(1);
    glNewList(BodyList, GL_COMPILE);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor3f(0.6f, 0.2f, 0.8f);
    GLUquadric* q = gluNewQuadric();
    gluQuadricDrawStyle(q, GLU_LINE);
    glPushMatrix();
    glRotatef(180, 0, 1, 0);
    gluCylinder(q, 0, 0.4, 0.8, 8, 1);
    glPopMatrix();
    glPopAttrib();
    // The quadric is needed only while the cylinder's lines are being recorded into the list.
    gluDeleteQuadric(q);
    glEndList();
  }
}

// Turning the free camera off keeps ViewCamera, so turning it on again reuses that object and
// overwrites its position, target and KeepLevel with this camera's values.
void TGLCamera::SetFreeCamera(bool value) {
  if (value == FreeCamera) return;
  FreeCamera = value;
  if (!value) return;
  if (!ViewCamera) ViewCamera = std::make_unique<TGLCamera>();
  ViewCamera->Position = Position;
  ViewCamera->Target = Target;
  ViewCamera->KeepLevel = KeepLevel;
  ViewCamera->SetLookAtTarget(true);
  ViewCamera->SetLookAtTarget(false);
  BuildDeveloperLists();
}

// Turning the axes off keeps the compiled lists.
void TGLCamera::SetShowAxes(bool value) {
  ShowAxes = value;
  if (value) BuildDeveloperLists();
}

// Advance runs first so that this frame's view uses the updated position. In free mode the picture
// is seen through ViewCamera, and this camera's body is placed at its position with the conjugate
// orientation: Orientation maps world to view, so its conjugate maps the cone's view-space shape
// into the world.
void TGLCamera::Apply() {
  Advance();
  if (FreeCamera && ViewCamera) {
    ViewCamera->LoadView();
    // BodyList exists only after BuildDeveloperLists has run.
    if (ShowBody && BodyList) {
      glPushMatrix();
      glTranslatef(Position.X, Position.Y, Position.Z);
      TQuaternion inverse = Orientation;
      inverse.Conjugate();
      float angle;
      TVector3 axis;
      inverse.ToAxisAngle(angle, axis);
      glRotatef(angle * 180.0f / 3.14159265f, axis.X, axis.Y, axis.Z);
      glCallList(BodyList);
      glPopMatrix();
    }
  } else {
    LoadView();
  }
  // The axes are drawn at Target in either mode, using this camera's Euler angles applied about X,
  // then Y, then Z.
  if (ShowAxes && AxesList) {
    glPushMatrix();
    glTranslatef(Target.X, Target.Y, Target.Z);
    TVector3 e = EulerAngles();
    const float toDeg = 180.0f / 3.14159265f;
    glRotatef(e.X * toDeg, 1, 0, 0);
    glRotatef(e.Y * toDeg, 0, 1, 0);
    glRotatef(e.Z * toDeg, 0, 0, 1);
    glCallList(AxesList);
    glPopMatrix();
  }
}

}  // namespace glyphora
