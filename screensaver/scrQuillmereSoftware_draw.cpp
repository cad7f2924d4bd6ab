// The parts of one picture: the overlay (background disc and the corner's labels), the
// emblem's two passes, and the four globes in their rings.
#include <cmath>

#include <GL/gl.h>

#include "render/lvGLLogo.h"
#include "render/lvGLSceneState.h"
#include "render/lvGLTextures.h"
#include "screensaver/scrQuillmereSoftware.h"

namespace glyphora {

void TscrLogoAnimation::DrawOverlay() {
  BeginFlatView();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  if (Settings.ShowBackground) {
    // Texture s runs outward, t round the disc; s moving with Angle streams the
    // picture out from the centre.
    const float b = Motion.BackgroundBrightness();
    glColor3f(b, b, b);
    glBindTexture(GL_TEXTURE_2D, Textures->Texture(TscrTextures::Background));
    const float scroll = Motion.Angle / 720;
    glBegin(GL_TRIANGLE_STRIP);
    for (int j = 0; j < kDiscPoints; ++j)
      for (int r = 0; r < 2; ++r) {
        glTexCoord2f(static_cast<float>(r) - scroll, static_cast<float>(j) / 256);
        glVertex2fv(Disc[r][j]);
      }
    glEnd();
  }
  if (Settings.ShowDateTime) DrawLabels();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  EndFlatView();
}

void TscrLogoAnimation::DrawLabels() {
  // Time, date and day stacked upwards from the bottom at the left edge.
  const std::tm now = Setup.Clock.Now();
  const std::string texts[3] = {Texts.Day(now), Texts.Date(now), Texts.Time(now)};
  const float lift[3] = {5, 3, 1};
  for (int i = 0; i < 3; ++i) {
    TscrGL2DLabel& label = *Labels[i];
    label.SetText(texts[i]);
    glPushMatrix();
    glTranslatef(label.HalfWidth() * 0.015f, label.HalfHeight() * 0.015f * lift[i], 0);
    glScalef(0.015f, 0.015f, 0.015f);
    label.Draw();
    glPopMatrix();
  }
}

void TscrLogoAnimation::DrawEmblem() {
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.6f, 0.6f, 0.7f);
  glCallList(LogoList);
  glEnable(GL_TEXTURE_2D);
  // The reflection: the metal picture added where the emblem is nearest.
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  SphereMap(true);
  glColor4f(1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, Textures->Texture(TscrTextures::LogoMetal));
  glDepthFunc(GL_EQUAL);
  glCallList(LogoList);
  glDepthFunc(GL_LESS);
  SphereMap(false);
  glDisable(GL_BLEND);
  glEnable(GL_LIGHTING);
}

void TscrLogoAnimation::DrawQuadrant(int k) {
  const TLogoQuadrant& q = kLogoQuadrants[k];  // the game's logo has the same four globes
  const float angle = Motion.Angle;
  const bool orbit = Motion.OrbitMode;
  glPushMatrix();
  float factor = 1;
  if (orbit) {
    // The globes swing in and out of the emblem's plane, spinning four times as fast.
    float z = std::sin(2 * angle * 3.14159265f / 180);
    if (k == 1 || k == 2) z = -z;
    glRotatef(-angle, 0, 0, 1);
    glTranslatef(q.X, q.Y, z);
    factor = 4;
  } else {
    glTranslatef(q.X, q.Y, 0);
  }
  if (orbit) glRotatef(-angle, 0, 0, -1);
  else glRotatef(-angle, -1, -1, -1);
  glRotatef(90, -1, 0, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const float ringTurn = factor * angle + 90.0f * k, globeTurn = -factor * angle + 90.0f * k;

  // The ring's far side first, seen from inside.
  glPushMatrix();
  glRotatef(ringTurn, 0, 0, 1);
  glColor4f(0.5f, 0.5f, 0.5f, 1);
  glBindTexture(GL_TEXTURE_2D, Textures->Texture(TscrTextures::LogoQuillmere));
  glCullFace(GL_FRONT);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glCallList(RingList);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  glCullFace(GL_BACK);
  glPopMatrix();

  // The globe: its inside through the clear sea, then its outside, glowing.
  glPushMatrix();
  glRotatef(globeTurn, 0, 0, 1);
  glBindTexture(GL_TEXTURE_2D, Textures->Texture(TscrTextures::LogoWorld));
  glCullFace(GL_FRONT);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glColor4f(0.5f, 0.5f, 0.5f, 1);
  glCallList(WorldList);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  glCullFace(GL_BACK);
  glMaterialfv(GL_FRONT, GL_EMISSION, q.Emission);
  glColor4fv(q.Colour);
  glCallList(WorldList);
  const GLfloat none[] = {0, 0, 0, 1};
  glMaterialfv(GL_FRONT, GL_EMISSION, none);
  glPopMatrix();

  // The ring's near side.
  glPushMatrix();
  glRotatef(ringTurn, 0, 0, 1);
  glColor4f(1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, Textures->Texture(TscrTextures::LogoQuillmere));
  glCallList(RingList);
  glPopMatrix();

  glDisable(GL_BLEND);
  glPopMatrix();
}

}  // namespace glyphora
