#pragma once
// The listing printed by `Glyphora3D --list-resources`: one embedded resource a line,
// its name, kind and size in bytes; a 3DF mesh adds its face, vertex, normal and
// tex-coord counts from its header, a sound (music "MPEG", effect "MPEGSFX") its
// length and loudest sample from decoding it. Example lines:
//   3DRack 3DF 2186 faces=52 vertices=28 normals=24 texcoords=5
//   Carpet JPEG 9120
//   TileOnBoard MPEGSFX 6269 seconds=0.25 peak=-1.0dBFS

#include <string>

#include "platform/lvResources.h"

namespace glyphora {

std::string ListResources(const TlvResources& resources);

}  // namespace glyphora
