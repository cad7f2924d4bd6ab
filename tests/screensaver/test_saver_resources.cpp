// The saver's own resource set: its meshes are the game's byte for byte under the
// saver's names, and its texture pictures are there in the kind the saver loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/lvImageFiles.h"
#include "render/lv3DObjectLoader.h"
#include "resources/GameResources.h"
#include "resources/SaverResources.h"

namespace glyphora {
namespace {

TEST(SaverResources, TheMeshesAreTheGamesUnderTheSaversNames) {
  // Both sets are opened side by side so that each saver name can be checked against its game
  // name.
  const TlvResources saver(SaverResources()), game(GameResources());
  const char* pairs[][2] = {{"LogoBW", "3DLogo"}, {"World", "3DWorld"}, {"Ring", "3DRing"}};
  for (const auto& p : pairs) {
    const auto a = saver.Get("3DF", p[0]), b = game.Get("3DF", p[1]);
    ASSERT_EQ(a.size(), b.size()) << p[0];
    // The sizes are asserted equal first, so std::equal never reads past the end of b.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << p[0] << " differs from " << p[1];
    // The loader is built over the saver's set, so it resolves the saver's name and not the
    // game's.
    Tlv3DObjectLoader loader(saver);
    EXPECT_NO_THROW(loader.LoadFromResource(p[0]));
    EXPECT_GT(loader.FaceCount(), 0);
  }
}

TEST(SaverResources, TheTextureSetAndTheDialogsPictures) {
  const TlvResources saver(SaverResources());
  struct TPicture {
    const char* Kind;
    const char* Name;
    int Width, Height;
  };
  const TPicture pictures[] = {
      {"JPEG", "Background", 256, 256}, {"JPEG", "LogoMetal", 128, 128},      {"BITMAP", "LogoWorld", 256, 128},
      {"BITMAP", "LogoQuillmere", 256, 32}, {"BITMAP", "ConfigureLogo", 340, 120}, {"BITMAP", "CheckBoxOn", 13, 13},
      {"BITMAP", "CheckBoxOff", 13, 13},
  };
  for (const TPicture& p : pictures) {
    const auto bytes = saver.Get(p.Kind, p.Name);
    // The decoder is chosen by kind, and the decoded size shows that the bytes really are a
    // picture of that kind.
    const TlvBitmap b = std::string(p.Kind) == "JPEG" ? DecodeJpeg(bytes, p.Name) : DecodeBmp(bytes, p.Name);
    EXPECT_EQ(b.Width(), p.Width) << p.Name;
    EXPECT_EQ(b.Height(), p.Height) << p.Name;
  }
  EXPECT_FALSE(saver.Has("JPEG", "Carpet")) << "the saver carries none of the game's pictures";
}

}  // namespace
}  // namespace glyphora
