#pragma once
// The pencil on the table: a sphere-mapped lacquer pass with the painted end in black,
// then its own picture blended over it. Drawn even when not Visible. Pick name 3002.

#include <GL/gl.h>

#include "render/lv3DObjectLoader.h"
#include "render/lvGLBase.h"
#include "render/lvGLTextures.h"

namespace glyphora {

class TGLPencil : public TGLItemBase {
 public:
  static constexpr TVector3 RestPosition{-9, 0.21665f, -12};
  static constexpr TVector3 RestRotation{0, -60, 0};
  static constexpr int PickName = 3002;

  // rolled: lies rolled 60 degrees about X (chosen at random by the caller).
  TGLPencil(const TlvTextures& textures, Tlv3DObjectLoader& loader, bool rolled);
  ~TGLPencil() override;
  void Draw(bool picking);

  bool Rolled = false;
  GLuint FullList = 0;
  GLuint PickList = 0;
};

}  // namespace glyphora
