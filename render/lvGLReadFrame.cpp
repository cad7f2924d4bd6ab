/*
 * Reads the back buffer as tightly packed RGB. Pack alignment 1 gives rows without padding, which
 * matches row = width * 3, and this setting stays in effect after the call. The rows are copied in
 * reverse order because GL starts at the bottom, and red and blue are then swapped into the
 * bitmap's byte order.
 */
#include "render/lvGLReadFrame.h"

#include <algorithm>
#include <vector>

#include <GL/gl.h>

#include "render/lvGLBitmapOps.h"

namespace glyphora {

TlvBitmap ReadBackBuffer(int width, int height) {
  TlvBitmap shot(width, height, 24);
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  const size_t row = static_cast<size_t>(width) * 3;
  for (int y = 0; y < height; ++y)  // GL's bottom row comes first
    std::copy(&rgb[(height - 1 - y) * row], &rgb[(height - y) * row], shot.Row(y));
  SwapRedBlue(shot);
  return shot;
}

}  // namespace glyphora
