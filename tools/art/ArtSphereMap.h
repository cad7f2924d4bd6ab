#pragma once
// Sphere-map pictures: the game draws metal, lacquer and glass with OpenGL's sphere
// texture generation, so such a picture is the world as a mirror ball shows it.
// Pixel rows grow with the reflected direction's height: the picture is uploaded top
// row first, so t = 0 is the top row, and the sphere map puts "up" at t > 0.5: the
// sky therefore lies in the lower half of the picture.

#include <functional>

#include "tools/art/ArtCanvas.h"
#include "tools/art/ArtVector.h"

namespace glyphora::art {

// Fills a size x size picture: `world` gives the colour seen in a direction (x right,
// y up, z towards the viewer). Pixels outside the ball take the colour straight behind.
TArtCanvas SphereMap(int size, const std::function<TRgb(TVec3)>& world);

}  // namespace glyphora::art
