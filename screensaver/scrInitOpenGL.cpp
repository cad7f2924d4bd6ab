/*
 * Makes the window's GL context and sets dithering from its colour depth.
 */
#include "screensaver/scrInitOpenGL.h"

#include <GL/gl.h>

namespace glyphora {

void InitOpenGL(TlvWindow& window) {
  if (!window.CreateGLContext())
    throw EscrOpenGLError(std::string("no OpenGL context with a depth buffer could be made: ") + WindowSystemError());
  GLint red = 0, green = 0, blue = 0;
  glGetIntegerv(GL_RED_BITS, &red);
  glGetIntegerv(GL_GREEN_BITS, &green);
  glGetIntegerv(GL_BLUE_BITS, &blue);
  // 8 + 8 + 8 = 24 turns dithering off; 5 + 6 + 5 = 16 keeps it on.
  if (red + green + blue > 23) glDisable(GL_DITHER);
  else glEnable(GL_DITHER);
}

void DoneOpenGL(TlvWindow& window) { window.DestroyGLContext(); }

}  // namespace glyphora
