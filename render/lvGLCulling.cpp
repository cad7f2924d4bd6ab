#include "render/lvGLCulling.h"

#include <GL/gl.h>

namespace glyphora {

TVector3 EyeInCurrentFrame() {
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // Column-major: the rotation's columns are m[0..2], m[4..6], m[8..10], the move
  // m[12..14]; the eye is -R^T t.
  const float t[3] = {m[12], m[13], m[14]};
  return {-(m[0] * t[0] + m[1] * t[1] + m[2] * t[2]), -(m[4] * t[0] + m[5] * t[1] + m[6] * t[2]),
          -(m[8] * t[0] + m[9] * t[1] + m[10] * t[2])};
}

bool HiddenUnderSlab(const TVector3& eye, const std::array<TVector3, 8>& corners, const TlvSlab& slab) {
  if (eye.Y <= slab.Top) return false;
  for (const TVector3& c : corners) {
    if (c.Y >= slab.Top) return false;
    const float share = (eye.Y - slab.Top) / (eye.Y - c.Y);
    const float x = eye.X + (c.X - eye.X) * share, z = eye.Z + (c.Z - eye.Z) * share;
    if (x < slab.X0 || x > slab.X1 || z < slab.Z0 || z > slab.Z1) return false;
  }
  return true;
}

}  // namespace glyphora
