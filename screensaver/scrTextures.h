#pragma once
// The screen saver's texture set, four slots loaded once from its own resources; every
// texture with alpha takes it from brightness (the largest of R, G, B):
//   0 "Background"    JPEG    no alpha    the picture streaming over the disc
//   1 "LogoMetal"     JPEG    brightness  the emblem's sphere-mapped reflection
//   2 "LogoWorld"     bitmap  brightness  the globes (the sea clear)
//   3 "LogoQuillmere" bitmap  brightness  the maker's name round the rings

#include <array>

#include <GL/gl.h>

#include "platform/lvResources.h"

namespace glyphora {

class TscrTextures {
 public:
  enum Slot { Background = 0, LogoMetal = 1, LogoWorld = 2, LogoQuillmere = 3 };
  static constexpr int kCount = 4;

  // Needs a current GL context; a missing or bad picture raises (ElvResourceError,
  // ElvImageError) and leaves nothing behind.
  explicit TscrTextures(const TlvResources& resources);
  ~TscrTextures();
  TscrTextures(const TscrTextures&) = delete;
  TscrTextures& operator=(const TscrTextures&) = delete;

  // Slot 0..3; any other raises std::out_of_range.
  GLuint Texture(int slot) const;

 private:
  std::array<GLuint, kCount> Names{};
};

}  // namespace glyphora
