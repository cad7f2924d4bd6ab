#pragma once
// A small software renderer for reviewing meshes that the game does not draw yet:
// four views (front, top, side and three-quarter) of one mesh, lit by a light from the
// upper left, shaded by its stored normals, faces inside `highlight` tinted gold.

#include "tools/art/ArtCanvas.h"
#include "tools/art/ArtMesh.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

TArtCanvas ViewMesh(const TArtMesh& mesh, int viewSize, TFaceRange highlight = {-1, -1});

}  // namespace glyphora::art
