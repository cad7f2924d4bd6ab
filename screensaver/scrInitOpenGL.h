#pragma once
// The screen saver's OpenGL context on its window: double-buffered RGBA with a depth
// buffer of 16 bits or more; dithering only below 24 colour bits. X11 visuals are true
// colour, so no palette is ever built.

#include <stdexcept>

#include "platform/lvSdlWindow.h"

namespace glyphora {

// No context could be made; the message says what failed and the window system's reason.
class EscrOpenGLError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the window's context current; raises EscrOpenGLError on failure.
void InitOpenGL(TlvWindow& window);
// No context current, the context deleted.
void DoneOpenGL(TlvWindow& window);

}  // namespace glyphora
