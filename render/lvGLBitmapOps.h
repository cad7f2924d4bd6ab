#pragma once
// Picture helpers used to turn pictures into textures (no OpenGL calls here).
// Bitmaps are platform/lvBitmap.h pictures: B, G, R(, A) bytes, top row first.

#include <cstdint>
#include <vector>

#include "platform/lvBitmap.h"

namespace glyphora {

// Exchanges the first and third byte of every pixel of a 24-bit bitmap.
void SwapRedBlue(TlvBitmap& bitmap);

// Every channel c becomes c + MulDiv(c, percent, 100) (rounded half away from zero),
// clamped to 0..255; the bitmap is first made 24-bit. -50 halves: 200 becomes 100.
void AdjustBrightness(TlvBitmap& bitmap, int percent);

// Bilinear resampling of source into target's size, both made 24-bit, in 16.16 fixed
// point with steps (source width - 1) x 65536 / target width and (source height - 1) x
// 65536 / target height. Equal sizes copy; an empty source or target does nothing.
void StretchBitmap(const TlvBitmap& source, TlvBitmap& target);

// Rows top first as packed R, G, B bytes.
std::vector<uint8_t> PackRGB(const TlvBitmap& bitmap);
// Packed R, G, B, A bytes: A is the largest of R, G, B when alphaFromBrightness,
// otherwise 255 for any pixel that is not pure black and 0 for black ones.
std::vector<uint8_t> PackRGBA(const TlvBitmap& bitmap, bool alphaFromBrightness);

// Cell i (0..5) of a 192 x 64 rack-button sheet: 64 x 32 from ((i mod 3) x 64, (i div 3) x 32).
TlvBitmap RackButtonCell(const TlvBitmap& sheet, int cell);

// The MulDiv rounding: a x b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

}  // namespace glyphora
