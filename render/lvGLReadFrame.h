#pragma once
// The picture being drawn (the back buffer), upright, as a 24-bit bitmap: what a
// screenshot of the next swap shows.

#include "platform/lvBitmap.h"

namespace glyphora {

TlvBitmap ReadBackBuffer(int width, int height);

}  // namespace glyphora
