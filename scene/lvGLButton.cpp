/*
 * Works a rack button. SetPressed arms it on a press; releasing an armed press plays the rack's
 * button sound, then calls OnClick. Draw sinks the button while it is pressed or latched.
 */
#include "scene/lvGLButton.h"

#include "scene/lvGLRack.h"
#include "scene/lvGameScene.h"

namespace glyphora {

TGLButton::TGLButton(TGLRack& rack, int index) : Rack(rack), ButtonIndex(index) {
  SetPosition({1.265f + 1.12f * index, 0.2f, 1.15f});
  SetRotation({-60, 0, 0});
}

void TGLButton::SetPressed(bool value) {
  if (value == Pressed) return;
  Pressed = value;
  if (Pressed) {
    Armed = true;
    return;
  }
  if (!Armed) return;
  // Disarmed before the callbacks run, so one press clicks once.
  Armed = false;
  if (Rack.OnButtonSound) Rack.OnButtonSound(*this);
  if (OnClick) OnClick(*this);
}

void TGLButton::Draw(bool picking) {
  Picking = picking;
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  glTranslatef(0, 0, Pressed || Latched ? -0.05f : 0.05f);
  if (picking) {
    // The index goes on the name stack, so a hit tells the three buttons apart.
    glPushName(static_cast<GLuint>(ButtonIndex));
    if (PickList) glCallList(PickList);
    glPopName();
  } else if (DrawList) {
    glBindTexture(GL_TEXTURE_2D, Hot || Latched ? HotTexture : PlainTexture);
    glCallList(DrawList);
  }
  glPopMatrix();
}

}  // namespace glyphora
