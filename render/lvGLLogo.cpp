/*
 * Draws the logo. The constructor creates three textures and compiles three mesh lists, and the
 * destructor frees all of them. Step turns Spin by 2 degrees a frame, wrapping at 360, and counts
 * each time Spin reaches 180. Tilt follows Spin until two such passes have happened. Draw runs
 * Step, then draws the emblem in two passes and a globe with its ring at each of the four
 * quadrants. Restart returns the animation to its start unless keepFinished is set.
 */
#include "render/lvGLLogo.h"

#include "render/lvGLTextures.h"

namespace glyphora {

TGLLogo::TGLLogo(const TlvResources& resources, Tlv3DObjectLoader& loader) {
  GLuint names[3];
  glGenTextures(3, names);
  WorldTexture = names[0];
  NameTexture = names[1];
  MetalTexture = names[2];
  LoadBitmapTexture(resources, "LogoWorld", WorldTexture, true, true);
  LoadBitmapTexture(resources, "LogoQuillmere", NameTexture, true, true);
  LoadJPEGTexture(resources, "LogoMetal", MetalTexture, false, false);
  EmblemList = loader.CompileList("3DLogo");
  GlobeList = loader.CompileList("3DWorld");
  RingList = loader.CompileList("3DRing");
}

TGLLogo::~TGLLogo() {
  for (GLuint l : {EmblemList, GlobeList, RingList}) glDeleteLists(l, 1);
  const GLuint names[3] = {WorldTexture, NameTexture, MetalTexture};
  glDeleteTextures(3, names);
}

// Spin stays even because it starts at 0 and moves in steps of 2, so the == 180 test is always
// hit. Spin first reaches 180 after 90 frames (HalfTurns becomes 1) and again 180 frames later. On
// that frame Tilt is set to 180 before HalfTurns becomes 2, so Tilt freezes at 180 and the logo is
// Finished after 270 frames.
bool TGLLogo::Step() {
  Spin += 2;
  if (Spin > 359) Spin -= 360;
  if (HalfTurns < 2) Tilt = Spin;
  if (Spin == 180) ++HalfTurns;
  Finished = HalfTurns > 1;
  return Finished;
}

bool TGLLogo::Draw() {
  Step();
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  glRotatef(static_cast<float>(Tilt), 0, 0, 1);
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT |
               GL_TEXTURE_BIT | GL_POLYGON_BIT);
  // Only light 0 lights the logo. The pushed lighting and enable bits bring the other lights back
  // afterwards.
  for (GLenum light : {GL_LIGHT1, GL_LIGHT2, GL_LIGHT3}) glDisable(light);
  const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1}, white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  glEnable(GL_LIGHT0);

  // The emblem, dark, and its chrome reflection added over it.
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.1f, 0.1f, 0.2f);
  glCallList(EmblemList);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, MetalTexture);
  SphereMap(true);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // GL_EQUAL limits the additive chrome pass to pixels where the dark first pass won the depth
  // test, so the reflection lies exactly on the emblem.
  glDepthFunc(GL_EQUAL);
  glColor4f(1, 1, 1, 1);
  glCallList(EmblemList);
  SphereMap(false);
  glDepthFunc(GL_LESS);

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  for (int k = 0; k < 4; ++k) {
    const TLogoQuadrant& q = kLogoQuadrants[k];
    glPushMatrix();
    glTranslatef(q.X, q.Y, 0);
    // This rotation cancels the logo's overall tilt, so each globe and ring keeps the same upright
    // pose wherever its quadrant has been turned to.
    glRotatef(static_cast<float>(Tilt), 0, 0, -1);
    glRotatef(90, -1, 0, 0);
    const auto ring = [&](GLenum cull) {
      glPushMatrix();
      glRotatef(static_cast<float>(-Spin + 90 * k), 0, 0, 1);
      glCullFace(cull);
      glColor4f(1, 1, 1, 1);
      glBindTexture(GL_TEXTURE_2D, NameTexture);
      glCallList(RingList);
      glPopMatrix();
    };
    // The ring is drawn in two culled halves, with the globe between them. Its far side is blended
    // before the globe and its near side after it, which keeps the blending in back-to-front order
    // without sorting.
    ring(GL_FRONT);  // the back half of the ring, behind the globe
    glPushMatrix();
    glRotatef(static_cast<float>(Spin + 90 * k), 0, 0, 1);
    glBindTexture(GL_TEXTURE_2D, WorldTexture);
    // With front faces culled, the globe's inner side is drawn in the quadrant's colour. The outer
    // side follows in white, with the quadrant's emission, which is reset to black afterwards.
    glCullFace(GL_FRONT);
    glColor4fv(q.Colour);
    glCallList(GlobeList);
    glCullFace(GL_BACK);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, q.Emission);
    glColor4f(1, 1, 1, 1);
    glCallList(GlobeList);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glPopMatrix();
    ring(GL_BACK);  // the front half
    glPopMatrix();
  }
  glPopAttrib();
  glPopMatrix();
  return Finished;
}

// With keepFinished, only Finished is set and the pose is left as it is. Otherwise the position,
// rotation and counters go back to zero, so the next 270 frames repeat the animation.
void TGLLogo::Restart(bool keepFinished) {
  Finished = keepFinished;
  if (keepFinished) return;
  SetPosition(ZeroVector);
  SetRotation(ZeroVector);
  Spin = 0;
  Tilt = 0;
  HalfTurns = 0;
}

}  // namespace glyphora
