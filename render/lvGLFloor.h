#pragma once
// The floor under the table: a 200 x 200 square at height -17 (relative to its rest
// position (0, 0, -20)) lit by the spotlight picture and multiplied by the carpet,
// repeated 20 times each way.

#include <GL/gl.h>

#include "render/lvGLBase.h"
#include "render/lvGLTextures.h"

namespace glyphora {

class TGLFloor : public TGLItemBase {
 public:
  explicit TGLFloor(const TlvTextures& textures);
  ~TGLFloor() override;
  void Draw();

  GLuint List = 0;
};

}  // namespace glyphora
