/*
 * Maps premium codes to bitmap resource names for an edition and uploads each one, with mipmaps,
 * into the texture name at that code's index.
 */
#include "scene/lvCellTextures.h"

#include <cassert>

#include "render/lvGLTextures.h"
#include "scene/lvTileFace.h"

namespace glyphora {

std::string CellResourceName(int premiumCode, const std::string& editionCode) {
  assert(premiumCode >= 0 && premiumCode <= 9 && "premium codes run 0..9; 10 (a hole) has no texture");
  if (premiumCode == 0) return "Cell0";
  if (premiumCode <= 4) return "Cell" + std::to_string(premiumCode) + editionCode;
  // Codes 5..9 become centre variants 0..4; for example, 7 gives "Cell2Centre".
  return "Cell" + std::to_string(premiumCode - 5) + "Centre";
}

void LoadCellTextures(const TlvResources& resources, const std::string& editionCode, const std::array<GLuint, 10>& names) {
  // Only codes 0..9 are loaded, so the hole code 10 gets no texture.
  for (int code = 0; code < 10; ++code)
    UploadMipmapped(LoadBitmapResource(resources, CellResourceName(code, editionCode)), names[code]);
}

}  // namespace glyphora
