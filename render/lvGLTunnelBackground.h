#pragma once
// The scrolling tunnel behind the introduction's logo: a disc of two rings of 257
// points in the 0..1 square, textured with "Tunnel" so that the picture streams from
// the centre outwards as Scroll grows (3.5 a frame). Drawn in an orthographic 0..1 view.

#include <GL/gl.h>

#include "platform/lvResources.h"

namespace glyphora {

class TGLTunnel {
 public:
  explicit TGLTunnel(const TlvResources& resources);
  ~TGLTunnel();
  TGLTunnel(const TGLTunnel&) = delete;
  TGLTunnel& operator=(const TGLTunnel&) = delete;

  // Ring r (0 centre, 1 rim), point j (0..256): angle j x 2 pi / 256, radius r x r / 1.414,
  // at (cos a x radius + 0.5, sin a x radius + 0.5).
  static void RingPoint(int ring, int j, float& x, float& y);
  void Draw();

  GLuint Texture = 0;
  float Scroll = 0;
};

}  // namespace glyphora
