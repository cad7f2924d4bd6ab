#pragma once
// The ten board-square textures of an edition.

#include <array>
#include <string>

#include <GL/gl.h>

#include "platform/lvResources.h"

namespace glyphora {

// The bitmap resource of premium code 0..9 in an edition: "Cell0"; "Cell1" + code ..
// "Cell4" + code; "Cell0Centre" .. "Cell4Centre". Example: (1, "EN") is "Cell1EN".
std::string CellResourceName(int premiumCode, const std::string& editionCode);

// Loads the ten cell textures of an edition into the given names (index = premium
// code), with full mipmaps. A missing resource raises (ElvResourceError).
void LoadCellTextures(const TlvResources& resources, const std::string& editionCode, const std::array<GLuint, 10>& names);

}  // namespace glyphora
