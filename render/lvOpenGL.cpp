#include "render/lvOpenGL.h"

namespace glyphora {

TOpenGLInstance::TOpenGLInstance(TlvWindow& window) : Window(window) {
  Ready = Window.CreateGLContext();
  if (Ready) Window.SetSwapInterval(0);  // the render thread paces the frames
}

bool TOpenGLInstance::MakeCurrent() { return Ready && Window.MakeGLCurrent(); }

TOpenGLInstance::~TOpenGLInstance() {
  Ready = false;
  Window.DestroyGLContext();
}

}  // namespace glyphora
