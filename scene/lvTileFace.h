#pragma once
// The face pictures of the tiles and their upload as mipmapped textures.

#include <cstdint>
#include <string>

#include <GL/gl.h>

#include "platform/lvBitmap.h"
#include "platform/lvFontRenderer.h"

namespace glyphora {

inline constexpr uint8_t kTileColour[3] = {0xEC, 0xE7, 0xC6};
inline constexpr uint8_t kTileMaroon[3] = {128, 0, 0};

struct TlvTileFaceStyle {
  std::string TileFont = "Arial";  // option "Tile font"
  bool Uppercase = true;           // option "Uppercase": the letter at 65 % of the face, else 70 %
};

// The face picture of one letter record, 128 x 128, 24-bit. displayUtf8 is the
// letter's display text already in UTF-8 (the caller picks upper or lower case);
// empty means a blank with no letter: a plain face, no value, no frame.
// The letter is bold and centred, black (maroon on a blank); a non-zero value sits
// in the lower right corner in bold maroon at 35 % height; a one-pixel rim in the
// tile colour frames the picture. A text of more than one character is drawn 192
// wide, then squeezed to 128 x 128. Example: ("CH", 5, false) is a Spanish digraph.
TlvBitmap DrawTileFace(TlvFontRenderer& fonts, const TlvTileFaceStyle& style, const std::string& displayUtf8, int value,
                       bool blank);

// 128 x 128 in the tile colour (face of a concealed tile).
TlvBitmap PlainTileFace();

// RGB upload with full mipmaps, linear magnification, linear-mipmap-linear
// minification. The bound texture and the unpack alignment are left as they were.
void UploadMipmapped(const TlvBitmap& bitmap, GLuint texture);

// Characters (code points) in a UTF-8 text.
int Utf8Length(const std::string& utf8);

}  // namespace glyphora
