/*
 * Draws tile face bitmaps and uploads them as textures. Faces are drawn in the tile colour with
 * the letter centred, an optional value figure in the lower right corner, and a one-pixel rim
 * drawn last. Multi-character texts are drawn on a wider bitmap and squeezed back to square.
 * UploadMipmapped builds the mipmap chain while preserving the caller's texture binding and unpack
 * alignment.
 */
#include "scene/lvTileFace.h"

#include <GL/glu.h>

#include <cmath>

#include "render/lvGLBitmapOps.h"

namespace glyphora {

namespace {

// Faces are 128 square; text of two or more characters is first drawn 192 wide.
constexpr int kFaceSize = 128, kWideFace = 192;

// Paints the outermost pixel ring in the tile colour, covering any ink that reached the edge.
void Frame(TlvBitmap& face) {
  const int w = face.Width(), h = face.Height();
  for (int x = 0; x < w; ++x) {
    face.SetRGB(x, 0, kTileColour[0], kTileColour[1], kTileColour[2]);
    face.SetRGB(x, h - 1, kTileColour[0], kTileColour[1], kTileColour[2]);
  }
  for (int y = 0; y < h; ++y) {
    face.SetRGB(0, y, kTileColour[0], kTileColour[1], kTileColour[2]);
    face.SetRGB(w - 1, y, kTileColour[0], kTileColour[1], kTileColour[2]);
  }
}

// A font height as a fraction of the face, as a negative (em) pixel height.
int EmHeight(double fraction) { return -static_cast<int>(std::nearbyint(kFaceSize * fraction)); }

}  // namespace

// Counts every byte that is not a continuation byte (10xxxxxx), so "é" in two bytes counts as 1
// and "CH" counts as 2.
int Utf8Length(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TlvBitmap PlainTileFace() {
  TlvBitmap face(kFaceSize, kFaceSize, 24);
  face.Fill(kTileColour[0], kTileColour[1], kTileColour[2]);
  return face;
}

TlvBitmap DrawTileFace(TlvFontRenderer& fonts, const TlvTileFaceStyle& style, const std::string& displayUtf8, int value,
                       bool blank) {
  if (displayUtf8.empty()) return PlainTileFace();
  const bool wide = Utf8Length(displayUtf8) > 1;
  TlvBitmap face(wide ? kWideFace : kFaceSize, kFaceSize, 24);
  face.Fill(kTileColour[0], kTileColour[1], kTileColour[2]);

  // The em height for 0.65 is -83 (128 x 0.65 = 83.2) and for 0.70 it is -90 (89.6).
  const TlvFontSpec letter{style.TileFont, EmHeight(style.Uppercase ? 0.65 : 0.70), true};
  int w = 0, h = 0;
  fonts.Measure(letter, displayUtf8, w, h);
  // Only the first maroon component is used as red, with green and blue 0, so a blank's letter
  // comes out maroon and others come out black.
  const uint8_t ink = blank ? kTileMaroon[0] : 0;
  // The letter is centred across the face's own width, which is 192 when wide, and within the 128
  // height.
  fonts.DrawLine(face, letter, (face.Width() - w) / 2, (kFaceSize - h) / 2, displayUtf8, ink, 0, 0);
  if (wide) {
    TlvBitmap squeezed(kFaceSize, kFaceSize, 24);
    StretchBitmap(face, squeezed);
    face = std::move(squeezed);
  }

  if (value != 0) {
    // The value font is 35 % of 128, giving 45 pixels.
    const TlvFontSpec valueFont{style.TileFont, EmHeight(0.35), true};
    const std::string text = std::to_string(value);
    int vw = 0, vh = 0;
    fonts.Measure(valueFont, text, vw, vh);
    // The measured box (0, 0, vw, vh) moves right by (width - vw - 1) and down by
    // (height - vh + 9): the figures sit on the bottom rim in the right corner.
    fonts.DrawLine(face, valueFont, kFaceSize - vw - 1, kFaceSize - vh + 9, text, kTileMaroon[0], kTileMaroon[1],
                   kTileMaroon[2]);
  }
  // The frame is drawn last, so it overwrites any letter or figure pixels on the rim.
  Frame(face);
  return face;
}

void UploadMipmapped(const TlvBitmap& bitmap, GLuint texture) {
  GLint bound = 0, alignment = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // An alignment of 1 lets rows be read without padding whatever their byte length.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, texture);
  const std::vector<uint8_t> rgb = PackRGB(bitmap);
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, bitmap.Width(), bitmap.Height(), GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace glyphora
