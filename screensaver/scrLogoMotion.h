#pragma once
// The logo's motion, timed by the clock (not by frames), and the fixed shapes it uses.
// No OpenGL here.
//
// Angle runs 0..720 degrees at 25 degrees a second. The tumble phase (the emblem turns
// about (1, 1, 1) before a still eye) and the orbit phase (the eye circles the emblem)
// alternate each time Angle passes 720, 28.8 s each; every orbit phase turns the other
// way than the one before. The background fades in over the first 9 s or so.

#include <cstdint>

#include "render/lvGLVector.h"

namespace glyphora {

struct TscrLogoMotion {
  float Angle = 0;
  bool OrbitMode = false;
  bool Clockwise = false;
  bool BackgroundFadeIn = true;
  uint32_t LastTick = 0;  // 0: no timer tick seen yet

  // After a picture: Angle += elapsedMs / 40; at 720 or more, 720 less and the phase
  // changes; an orbit phase that begins turns the other way.
  void Advance(uint32_t elapsedMs);
  // The eye: (0, 0, 35) while tumbling; in orbit (-20 sin h, 20 sin h D, 35 cos h) with
  // h = Angle / 2 degrees and D = 1 clockwise, else -1.
  TVector3 Eye() const;
  // The background's brightness this picture: 0.85, or sin(Angle / 4 degrees) while it
  // fades in; passing 0.849 ends the fade-in.
  float BackgroundBrightness();
};

// The background disc: ring 0 or 1, point j = 0..256 at the angle j x 2 pi / 256 and the
// radius ring x ring / 1.414, centred on (0.5, 0.5) of the 0..1 square, so ring 1
// passes through the square's corners.
inline constexpr int kDiscPoints = 257;
void DiscPoint(int ring, int j, float& x, float& y);

}  // namespace glyphora
