#pragma once
// A plain wooden table standing in for the scene's table until it lands: a 32 x 32
// top whose upper face is at height 0 around the board centre (0, 0, -20), 0.8 thick,
// on four legs down to the floor at -17.

#include <GL/gl.h>

#include "render/lvGLBase.h"
#include "render/lvGLTextures.h"

namespace glyphora {

class TGLTableStandIn : public TGLItemBase {
 public:
  explicit TGLTableStandIn(const TlvTextures& textures);
  ~TGLTableStandIn() override;
  void Draw(bool picking);

  GLuint List = 0;
};

}  // namespace glyphora
