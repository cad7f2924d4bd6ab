/*
 * Loads the game's pictures from resources and turns them into OpenGL textures, and owns the fixed
 * set of texture names the scene draws with. TlvTextures generates every name first, then walks a
 * table of slot, resource name and format. It uploads each picture through LoadJPEGTexture or
 * LoadBitmapTexture, which decode it and pass the bitmap to UploadTexture. UpdateTexture later
 * overwrites part of an already uploaded level 0. SphereMap switches sphere-map coordinate
 * generation on or off for shiny surfaces.
 */
#include "render/lvGLTextures.h"

#include <stdexcept>

#include "platform/lvImageFiles.h"
#include "render/lvGLBitmapOps.h"

namespace glyphora {

TlvBitmap LoadJPEGResource(const TlvResources& resources, const std::string& name) {
  return DecodeJpeg(resources.Get("JPEG", name), name);
}

TlvBitmap LoadBitmapResource(const TlvResources& resources, const std::string& name) {
  return DecodeBmp(resources.Get("BITMAP", name), name);
}

void UploadTexture(const TlvBitmap& bitmap, GLuint texture, bool useAlpha, bool alphaFromBrightness) {
  // Alignment 1 lets packed RGB rows whose byte length is not a multiple of 4 be read without
  // padding; a width of 5, for example, gives 15-byte rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (useAlpha) {
    std::vector<uint8_t> px = PackRGBA(bitmap, alphaFromBrightness);
    // The internal format is given as a component count: 4 here and 3 in the RGB branch.
    glTexImage2D(GL_TEXTURE_2D, 0, 4, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  } else {
    std::vector<uint8_t> px = PackRGB(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, bitmap.Width(), bitmap.Height(), 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void UpdateTexture(GLuint texture, const TlvBitmap& bitmap, int x, int y) {
  // The bytes are always packed as RGB, whatever format the texture was created with, and the
  // rectangle must lie inside the level-0 image uploaded earlier.
  std::vector<uint8_t> px = PackRGB(bitmap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width(), bitmap.Height(), GL_RGB, GL_UNSIGNED_BYTE, px.data());
}

void LoadJPEGTexture(const TlvResources& resources, const std::string& name, GLuint texture,
                     bool useAlpha, bool alphaFromBrightness) {
  UploadTexture(LoadJPEGResource(resources, name), texture, useAlpha, alphaFromBrightness);
}

void LoadBitmapTexture(const TlvResources& resources, const std::string& name, GLuint texture,
                       bool useAlpha, bool alphaFromBrightness) {
  UploadTexture(LoadBitmapResource(resources, name), texture, useAlpha, alphaFromBrightness);
}

TlvTextures::TlvTextures(const TlvResources& resources, const std::string& editionCode) {
  // Names are made for all 33 slots up front, including slot 9, which the table leaves unloaded.
  glGenTextures(kCount, Names.data());
  struct Entry {
    int Slot;
    const char* Name;
    bool Jpeg;
  };
  static constexpr Entry kTable[] = {
      {0, "BookFront", true}, {1, "BookBack", true}, {2, "BookSpine", true},
      {3, "BookEdges", true}, {4, "BookPages", true}, {5, "BookInsideSpine", true},
      {6, "BookInsidePage", true}, {7, "BookPageGutter", true}, {8, "NotebookCover", true},
      {10, "NotebookBack", true}, {11, "NotebookPages", true}, {12, "Pencil", false},
      {13, "PencilEnvironment", false}, {14, "BoxOutsideLid", true}, {15, "BoxOutsideLidWalls", true},
      {16, "BoxLidEdge", true}, {17, "BoxInsideLid", true}, {18, "BoxInsideLidWalls", true},
      {19, "ShinyBlack", true}, {20, "TableWood", true}, {21, "Carpet", true},
      {22, "SpotLight", true}, {29, "Chrome", false}, {30, "GoldMetal", true},
      {31, "WatchFace", false},
  };
  try {
    for (const Entry& e : kTable) {
      if (e.Jpeg) LoadJPEGTexture(resources, e.Name, Names[e.Slot], false, false);
      else LoadBitmapTexture(resources, e.Name, Names[e.Slot], false, false);
      // The spotlight's entry also loads the edition's rack-button sheet, whose six cells fill
      // slots 23 to 28 in order.
      if (e.Slot == 22) {
        TlvBitmap sheet = LoadJPEGResource(resources, "RackButtons" + editionCode);
        for (int i = 0; i < 6; ++i) UploadTexture(RackButtonCell(sheet, i), Names[RackButtons + i], false, false);
      }
    }
    // The environment is the only slot uploaded with alpha, and that alpha is taken from
    // brightness.
    LoadJPEGTexture(resources, "Environment", Names[Environment], true, true);
  } catch (...) {
    glDeleteTextures(kCount, Names.data());
    throw;
  }
}

TlvTextures::~TlvTextures() { glDeleteTextures(kCount, Names.data()); }

GLuint TlvTextures::Texture(int index) const {
  if (index < 0 || index >= kCount)
    throw std::out_of_range("TlvTextures: slot " + std::to_string(index) + " is outside 0..32");
  return Names[static_cast<size_t>(index)];
}

void SphereMap(bool on) {
  if (on) {
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  } else {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }
}

}  // namespace glyphora
