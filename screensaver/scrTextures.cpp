/*
 * Owns the screen saver's four GL texture names, made and filled in the constructor and deleted in
 * the destructor; both need the context current.
 */
#include "screensaver/scrTextures.h"

#include <stdexcept>
#include <string>

#include "render/lvGLTextures.h"

namespace glyphora {

TscrTextures::TscrTextures(const TlvResources& resources) {
  glGenTextures(kCount, Names.data());
  // If any picture fails to load, all four names are deleted and the exception passes on, so no
  // partly built set is left.
  try {
    LoadJPEGTexture(resources, "Background", Names[Background], false, false);
    LoadJPEGTexture(resources, "LogoMetal", Names[LogoMetal], true, true);
    LoadBitmapTexture(resources, "LogoWorld", Names[LogoWorld], true, true);
    LoadBitmapTexture(resources, "LogoQuillmere", Names[LogoQuillmere], true, true);
  } catch (...) {
    glDeleteTextures(kCount, Names.data());
    throw;
  }
}

TscrTextures::~TscrTextures() { glDeleteTextures(kCount, Names.data()); }

GLuint TscrTextures::Texture(int slot) const {
  if (slot < 0 || slot >= kCount)
    throw std::out_of_range("TscrTextures: slot " + std::to_string(slot) + " is outside 0..3");
  return Names[static_cast<size_t>(slot)];
}

}  // namespace glyphora
