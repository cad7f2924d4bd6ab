#pragma once
// Tests that let an item skip its draw calls when it cannot put a pixel on the screen:
// a draw call that shows nothing still costs a software rasteriser its set-up. The
// tile box waits under the table's top for most of a game, with a hundred tiles in it.

#include <array>

#include "render/lvGLVector.h"

namespace glyphora {

// The eye's place in the frame of the current model-view matrix (a rigid one, as a
// camera's look-at gives).
TVector3 EyeInCurrentFrame();

// An opaque horizontal slab whose top face is the rectangle [X0, X1] x [Z0, Z1] at
// height Top (the table's top).
struct TlvSlab {
  float X0, X1, Z0, Z1, Top;
};

// True when the slab hides every one of the corners from the eye: each lies below the
// top face and the line from the eye to it crosses that face inside the rectangle.
// The corners' convex hull is then hidden too.
bool HiddenUnderSlab(const TVector3& eye, const std::array<TVector3, 8>& corners, const TlvSlab& slab);

}  // namespace glyphora
