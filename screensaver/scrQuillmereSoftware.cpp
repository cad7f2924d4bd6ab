/*
 * Brings the logo animation up, draws one picture per clock tick and takes it down again.
 * InitAnimation makes the GL context before it sets Ready, so the other two calls do nothing until
 * creation has succeeded. It then builds the labels, GL state, textures, display lists and Disc
 * that the drawing methods read. Each frame clears, draws the flat overlay, places the eye and
 * light from Motion, draws the emblem and four quadrants, swaps, then advances Motion.
 * DoneAnimation frees all of these before the context they live in.
 */
#include "screensaver/scrQuillmereSoftware.h"

#include <GL/glu.h>

#include "render/lv3DObjectLoader.h"
#include "render/lvGLQuaternion.h"
#include "screensaver/scrInitOpenGL.h"

namespace glyphora {

TscrLogoAnimation::TscrLogoAnimation(TscrAnimationSetup setup)
    : Setup(std::move(setup)), Texts(Setup.LocaleName) {}

TscrLogoAnimation::~TscrLogoAnimation() = default;

void TscrLogoAnimation::InitAnimation(TscrSaverWindow& window) {
  Ready = false;
  InitOpenGL(window.Window);
  Ready = true;
  // Stored settings are read first, and each option present in Setup then replaces its stored
  // value; an empty optional keeps the stored one.
  Settings = LoadSettings(Setup.Settings);
  if (Setup.ShowBackground) Settings.ShowBackground = *Setup.ShowBackground;
  if (Setup.ShowDateTime) Settings.ShowDateTime = *Setup.ShowDateTime;

  const std::tm now = Setup.Clock.Now();
  // The labels get their first text here, in the order day, date, time that matches Labels;
  // DrawLabels sets the text again on every frame.
  const std::string texts[3] = {Texts.Day(now), Texts.Date(now), Texts.Time(now)};
  for (int i = 0; i < 3; ++i) {
    Labels[i] = std::make_unique<TscrGL2DLabel>(Setup.Fonts);
    Labels[i]->Font = TlvFontSpec{"Arial", -24, true, false};
    Labels[i]->Red = 160;  // colour 12624032
    Labels[i]->Green = 160;
    Labels[i]->Blue = 192;
    Labels[i]->Alignment = 0;
    Labels[i]->SetText(texts[i]);
  }

  // The GL state, the textures (whose constructor calls glGenTextures) and the display lists all
  // need the context that InitOpenGL made above.
  InitGLState();
  Textures = std::make_unique<TscrTextures>(Setup.Resources);
  Tlv3DObjectLoader loader(Setup.Resources);
  LogoList = loader.CompileList("LogoBW");
  WorldList = loader.CompileList("World");
  RingList = loader.CompileList("Ring");

  // Resetting Motion also sets LastTick back to 0, so after a second InitAnimation the first frame
  // again only records the time.
  Motion = TscrLogoMotion{};
  SetProjection(window.Width(), window.Height());
  Random.seed(Setup.Seed);
  // An even first draw from the seeded generator means clockwise, so equal seeds give the same
  // first orbit direction.
  Motion.Clockwise = Random() % 2 == 0;
  Motion.BackgroundFadeIn = true;
  // Disc is filled once for both rows r = 0 and 1; DrawOverlay builds its triangle strip between
  // the two rows on every frame.
  for (int r = 0; r < 2; ++r)
    for (int j = 0; j < kDiscPoints; ++j) DiscPoint(r, j, Disc[r][j][0], Disc[r][j][1]);
}

void TscrLogoAnimation::InitGLState() {
  glClearColor(0.1f, 0.1f, 0.2f, 1);
  glShadeModel(GL_SMOOTH);
  glClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  const GLfloat diffuse[] = {0.6f, 0.6f, 0.6f, 1}, specular[] = {0.8f, 0.8f, 0.8f, 1};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  const GLfloat matDiffuse[] = {0.9f, 0.9f, 0.9f, 1}, matSpecular[] = {0.9f, 0.9f, 0.9f, 1}, matAmbient[] = {0, 0, 0, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, matDiffuse);
  glMaterialfv(GL_FRONT, GL_SPECULAR, matSpecular);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, matAmbient);
  glMaterialf(GL_FRONT, GL_SHININESS, 50);
  glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_TEXTURE_2D);
}

void TscrLogoAnimation::SetProjection(int width, int height) {
  // This keeps the aspect ratio below from being divided by zero.
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // For example, 800 by 600 gives an aspect of 1.333, and anything nearer than 5 or farther than
  // 100 units is clipped.
  gluPerspective(10, static_cast<double>(width) / height, 5, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void TscrLogoAnimation::DrawAnimationFrame(TscrSaverWindow& window) {
  if (!Ready) return;
  const uint32_t now = Setup.Clock.Ticks();
  // LastTick == 0 is the marker for no earlier tick, so there is nothing to measure from yet.
  if (Motion.LastTick == 0) {  // the very first tick draws nothing
    Motion.LastTick = now;
    return;
  }
  // The background disc reaches the window's corners, so with it the colour needs no
  // clearing: the picture is the same, one pass over the window fewer.
  glClear(Settings.ShowBackground ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawOverlay();

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const TVector3 eye = Motion.Eye();
  gluLookAt(eye.X, eye.Y, eye.Z, 0, 0, 0, 0, 1, 0);
  // The light sits 12 units along the back vector of the eye's look-at rotation; w = 1 makes it a
  // positional light.
  const TVector3 back = TQuaternion::LookAt(eye, ZeroVector).BackVector();
  const GLfloat light[] = {back.X * 12, back.Y * 12, back.Z * 12, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, light);

  glRotatef(180, 0, 0, 1);
  if (!Motion.OrbitMode) glRotatef(-Motion.Angle, 1, 1, 1);  // the emblem tumbles
  DrawEmblem();
  for (int k = 0; k < 4; ++k) DrawQuadrant(k);

  window.SwapBuffers();
  // Motion moves by elapsed ticks, not by frames: ticks 1000 then 1016 advance it by 16.
  Motion.Advance(now - Motion.LastTick);
  Motion.LastTick = now;
}

void TscrLogoAnimation::DoneAnimation(TscrSaverWindow& window) {
  // The Ready guard makes a repeated call, or a call after a failed InitAnimation, do nothing.
  if (!Ready) return;
  Ready = false;
  for (auto& label : Labels) label.reset();
  Textures.reset();
  // Only non-zero list names are deleted, and each is set back to 0 before DoneOpenGL removes the
  // context.
  for (GLuint* list : {&LogoList, &WorldList, &RingList}) {
    if (*list) glDeleteLists(*list, 1);
    *list = 0;
  }
  DoneOpenGL(window.Window);
}

}  // namespace glyphora
