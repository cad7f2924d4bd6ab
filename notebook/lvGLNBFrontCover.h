#pragma once
// The notebook's front cover: it swings 8 degrees a frame through a whole turn round
// the spiral binding, open (-360) or closed (0). Drawn inside the notebook's frame.

#include <GL/gl.h>

namespace glyphora {

class TlvTextures;

class TlvGLNBFrontCover {
 public:
  TlvGLNBFrontCover() = default;
  ~TlvGLNBFrontCover();
  TlvGLNBFrontCover(const TlvGLNBFrontCover&) = delete;
  TlvGLNBFrontCover& operator=(const TlvGLNBFrontCover&) = delete;

  // The outside (the cover picture on a 5 x 8 grid over 5 x 7.918 units) and the
  // inside (the back card), as one list.
  void BuildList(const TlvTextures& textures);
  void SetClosed(bool value);
  void Advance();  // one frame of the swing, no OpenGL
  void Draw();     // Advance, then the cover unless it lies open

  float Angle = 0;
  bool Animating = false;
  bool Closed = true;
  GLuint List = 0;
};

}  // namespace glyphora
