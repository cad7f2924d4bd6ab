#pragma once
// The maker's turning logo: the emblem ("3DLogo", dark with a chrome reflection) and,
// at its four corners, a globe ("3DWorld", "LogoWorld") inside a ring that carries the
// maker's name ("3DRing", "LogoQuillmere"), each corner in its own colour. Spin grows
// 2 degrees a frame; the whole logo tilts with it until it has made two half turns,
// then it stays upright and Finished. The screen saver draws the same logo.

#include <GL/gl.h>

#include "render/lv3DObjectLoader.h"
#include "render/lvGLBase.h"
#include "platform/lvResources.h"

namespace glyphora {

// The four globes round the emblem (the screen saver has the same): offset, colour, emission.
struct TLogoQuadrant {
  float X, Y;
  GLfloat Colour[4];
  GLfloat Emission[4];
};
inline constexpr TLogoQuadrant kLogoQuadrants[4] = {
    {0.75f, -0.75f, {1, 0, 0, 1}, {0.25f, 0, 0, 1}},
    {-0.75f, -0.75f, {0, 1, 0, 1}, {0, 0.25f, 0, 1}},
    {0.75f, 0.75f, {0, 0, 1, 1}, {0, 0, 0.25f, 1}},
    {-0.75f, 0.75f, {1, 1, 0, 1}, {0.25f, 0.25f, 0, 1}},
};

class TGLLogo : public TGLItemBase {
 public:
  TGLLogo(const TlvResources& resources, Tlv3DObjectLoader& loader);
  ~TGLLogo() override;
  TGLLogo(const TGLLogo&) = delete;
  TGLLogo& operator=(const TGLLogo&) = delete;

  // The spin and tilt of one frame (no OpenGL); true once finished.
  bool Step();
  // Step() and the drawing; true once finished.
  bool Draw();
  void Restart(bool keepFinished);

  GLuint EmblemList = 0, GlobeList = 0, RingList = 0;
  GLuint WorldTexture = 0, NameTexture = 0, MetalTexture = 0;
  int Spin = 0;
  int Tilt = 0;
  int HalfTurns = 0;
  bool Finished = false;
};

}  // namespace glyphora
