#pragma once
// A picture drawn flat over the frame in window pixels (the "Loading" caption): the
// bitmap goes into its own texture, padded to power-of-two sides, white where the
// picture is bright, transparent where it is black.

#include <GL/gl.h>

#include "platform/lvBitmap.h"

namespace glyphora {

class TGLOverlay {
 public:
  TGLOverlay() = default;
  ~TGLOverlay();
  TGLOverlay(const TGLOverlay&) = delete;
  TGLOverlay& operator=(const TGLOverlay&) = delete;

  void SetPicture(const TlvBitmap& picture);
  // Draws the picture with its top-left corner at (x, y) of a window of that size.
  void Draw(int x, int y, int windowWidth, int windowHeight) const;
  int Width() const { return W; }
  float Opacity = 1.0f;   // the whole picture's, 0..1
  bool Backdrop = false;  // a dark translucent panel behind the picture, for reading over the scene
  int Height() const { return H; }

 private:
  GLuint Texture = 0;
  int W = 0, H = 0, TexW = 0, TexH = 0;
};

}  // namespace glyphora
