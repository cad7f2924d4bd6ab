#pragma once
// The game's texture set (33 slots, loaded once) and the picture-to-texture helpers.
//
// Slots: 0-7 book (front, back, spine, edges, pages, inside spine, inside page, gutter),
// 8 notebook cover, 9 notebook page (filled at run time), 10-11 notebook back and pages,
// 12-13 pencil and its environment, 14-18 tile box, 19 shiny black, 20 table wood,
// 21 carpet, 22 spotlight, 23-28 the six rack buttons of the edition, 29 chrome,
// 30 gold metal, 31 watch face, 32 environment (alpha from brightness).

#include <array>
#include <string>

#include <GL/gl.h>

#include "platform/lvBitmap.h"
#include "platform/lvResources.h"

namespace glyphora {

// Decodes the "JPEG" resource of that name; the "BITMAP" one likewise.
TlvBitmap LoadJPEGResource(const TlvResources& resources, const std::string& name);
TlvBitmap LoadBitmapResource(const TlvResources& resources, const std::string& name);

// Level-0 upload: RGB without alpha, RGBA with (see PackRGBA); unpack alignment 1,
// linear filters, no mipmaps, default (repeat) wrapping.
void UploadTexture(const TlvBitmap& bitmap, GLuint texture, bool useAlpha, bool alphaFromBrightness);
// Replaces the rectangle at (x, y) of level 0 with the bitmap as RGB bytes.
void UpdateTexture(GLuint texture, const TlvBitmap& bitmap, int x, int y);
void LoadJPEGTexture(const TlvResources& resources, const std::string& name, GLuint texture,
                     bool useAlpha, bool alphaFromBrightness);
void LoadBitmapTexture(const TlvResources& resources, const std::string& name, GLuint texture,
                       bool useAlpha, bool alphaFromBrightness);

// Texture coordinates s and t generated as a sphere map (a chrome or lacquer look), on or off.
void SphereMap(bool on);

class TlvTextures {
 public:
  static constexpr int kCount = 33;
  enum Slot {
    BookFront = 0, NotebookCover = 8, NotebookPage = 9, Pencil = 12, PencilEnvironment = 13,
    ShinyBlack = 19, TableWood = 20, Carpet = 21, SpotLight = 22, RackButtons = 23,
    Chrome = 29, GoldMetal = 30, WatchFace = 31, Environment = 32
  };

  // Generates the 33 names and loads every slot; editionCode is the installed
  // language edition's two-letter code ("EN", "FR", ...) choosing the rack buttons.
  // A missing or corrupt picture raises (ElvResourceError, ElvImageError).
  TlvTextures(const TlvResources& resources, const std::string& editionCode);
  ~TlvTextures();
  TlvTextures(const TlvTextures&) = delete;
  TlvTextures& operator=(const TlvTextures&) = delete;

  // Slot 0..32; any other index raises std::out_of_range.
  GLuint Texture(int index) const;

 private:
  std::array<GLuint, kCount> Names{};
};

}  // namespace glyphora
