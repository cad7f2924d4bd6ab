#pragma once
// The listing printed by `Glyphora3D --list-resources`: one embedded resource a line,
// its name, kind and size in bytes; a 3DF mesh adds its face, vertex, normal and
// tex-coord counts from its header. Example lines:
//   3DRack 3DF 2186 faces=52 vertices=28 normals=24 texcoords=5
//   Carpet JPEG 9120

#include <string>

#include "platform/lvResources.h"

namespace glyphora {

std::string ListResources(const TlvResources& resources);

}  // namespace glyphora
