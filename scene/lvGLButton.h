#pragma once
// One of a rack's three buttons: 0 exchange (or pass), 1 hint, 2 done. Pressing arms
// it; releasing an armed button clicks.

#include <functional>

#include <GL/gl.h>

#include "render/lvGLBase.h"

namespace glyphora {

class TGLRack;

class TGLButton : public TGLItemBase {
 public:
  TGLButton(TGLRack& rack, int index);

  void SetPressed(bool value);
  // Inside the rack's frame.
  void Draw(bool picking);

  TGLRack& Rack;
  int ButtonIndex;
  bool Hot = false;
  bool Pressed = false;
  bool Latched = false;
  bool Armed = false;
  std::function<void(TGLButton& sender)> OnClick;
  // Shared by the three buttons of every rack; built by the scene (0: nothing drawn).
  GLuint DrawList = 0;
  GLuint PickList = 0;
  GLuint HotTexture = 0;    // button picture while hot or latched
  GLuint PlainTexture = 0;  // otherwise
};

}  // namespace glyphora
