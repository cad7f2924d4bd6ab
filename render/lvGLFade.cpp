/*
 * Runs a fade that counts FramesLeft down from Length to 0, one frame per Step, and turns the
 * count into the alpha of a black full-screen quad. Once the count has reached 0, the next Step
 * fires OnFadeEnd and clears Active. Draw compiles the quad's list the first time the fade is
 * visible, and the destructor frees it.
 */
#include "render/lvGLFade.h"

#include "render/lvGLSceneState.h"

namespace glyphora {

TGLFade::TGLFade() = default;

TGLFade::~TGLFade() {
  if (List) glDeleteLists(List, 1);
}

void TGLFade::SetState(bool fadeIn) {
  Active = false;
  FadingIn = fadeIn;
  FramesLeft = 0;
}

void TGLFade::Start(bool fadeIn) {
  Active = true;
  FadingIn = fadeIn;
  FramesLeft = Length;
}

// For example, after Start(true) the first Step gives 59/60. The 60th Step gives 0, and the 61st
// fires the event. A fade out gives 1 - part and stays at 1.
float TGLFade::Step() {
  if (FramesLeft > 0) {
    --FramesLeft;
  } else if (Active) {
    if (OnFadeEnd) OnFadeEnd(*this);
    Active = false;
  }
  float part = static_cast<float>(FramesLeft) / static_cast<float>(Length);
  return FadingIn ? part : 1 - part;
}

void TGLFade::Draw() {
  float alpha = Step();
  // A fully clear fade makes no GL calls, but Step has still advanced the fade.
  if (alpha <= 0) return;
  if (!List) {
    List = glGenLists(1);
    glNewList(List, GL_COMPILE);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(1, 0);
    glVertex2f(1, 1);
    glVertex2f(0, 1);
    glEnd();
    glEndList();
  }
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  BeginFlatView();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 0, alpha);
  glCallList(List);
  EndFlatView();
  glPopAttrib();
}

}  // namespace glyphora
