#pragma once
// Binds an OpenGL rendering context to the main window: a compatibility context with
// double buffering and a 16-bit or deeper depth buffer. Never raises: when no context
// can be had, Ready stays false and the program closes without a message.
// (The GL 1.1 entry points are linked directly here; nothing is loaded by name.)

#include "platform/lvSdlWindow.h"

namespace glyphora {

class TOpenGLInstance {
 public:
  explicit TOpenGLInstance(TlvWindow& window);
  ~TOpenGLInstance();
  TOpenGLInstance(const TOpenGLInstance&) = delete;
  TOpenGLInstance& operator=(const TOpenGLInstance&) = delete;

  // The context is current on this thread again; false when it cannot be (GL work must
  // then be skipped).
  bool MakeCurrent();

  TlvWindow& Window;
  bool Ready = false;
};

}  // namespace glyphora
