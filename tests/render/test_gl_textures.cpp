// Texture set and mesh lists under a real OpenGL context (Xvfb in ./test.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <GL/glu.h>

#include "platform/lvSdlWindow.h"
#include "render/lv3DObjectLoader.h"
#include "render/lvGLCulling.h"
#include "render/lvGLPencil.h"
#include "render/lvGLTextures.h"
#include "resources/GameResources.h"

namespace glyphora {
namespace {

// Each test gets a fresh SDL session and a 64 x 64 window with a GL context, and is skipped when
// DISPLAY is unset. Resources are built from GameResources when the fixture is constructed.
class GLContext : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./test.sh runs these under Xvfb)";
    Session = std::make_unique<TlvSdlSession>();
    ASSERT_TRUE(Session->Ok()) << Session->Error();
    Window = std::make_unique<TlvWindow>("test", 64, 64);
    ASSERT_TRUE(Window->CreateGLContext());
  }
  void TearDown() override {
    // The window goes before the session it was created in, which is the reverse of the order in
    // SetUp.
    Window.reset();
    Session.reset();
  }
  std::unique_ptr<TlvSdlSession> Session;
  std::unique_ptr<TlvWindow> Window;
  TlvResources Resources{GameResources()};
};

TEST_F(GLContext, TextureSetFillsAll33SlotsWithTheirPictures) {
  TlvTextures textures(Resources, "EN");
  std::set<GLuint> names;
  for (int i = 0; i < TlvTextures::kCount; ++i) names.insert(textures.Texture(i));
  // 33 distinct names mean every slot got its own texture. Indices outside 0..32 throw
  // out_of_range.
  EXPECT_EQ(names.size(), 33u);
  EXPECT_THROW(textures.Texture(33), std::out_of_range);
  EXPECT_THROW(textures.Texture(-1), std::out_of_range);
  // Reads a size parameter of mip level 0 of the texture, after binding it.
  auto size = [](GLuint t, GLenum what) {
    glBindTexture(GL_TEXTURE_2D, t);
    GLint v = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, what, &v);
    return v;
  };
  EXPECT_EQ(size(textures.Texture(TlvTextures::NotebookCover), GL_TEXTURE_WIDTH), 256);
  EXPECT_EQ(size(textures.Texture(TlvTextures::NotebookCover), GL_TEXTURE_HEIGHT), 512);
  // The six rack button slots each hold one 64 x 32 cell cut from the edition's sheet.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(size(textures.Texture(TlvTextures::RackButtons + i), GL_TEXTURE_WIDTH), 64);
    EXPECT_EQ(size(textures.Texture(TlvTextures::RackButtons + i), GL_TEXTURE_HEIGHT), 32);
  }
  EXPECT_EQ(size(textures.Texture(TlvTextures::NotebookPage), GL_TEXTURE_WIDTH), 0);  // filled at run time
  // The environment texture carries alpha; the carpet has none.
  EXPECT_GT(size(textures.Texture(TlvTextures::Environment), GL_TEXTURE_ALPHA_SIZE), 0);
  EXPECT_EQ(size(textures.Texture(TlvTextures::Carpet), GL_TEXTURE_ALPHA_SIZE), 0);
  // Every upload and query above must leave no GL error behind.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLContext, MissingEditionSheetRaisesNamingIt) {
  try {
    TlvTextures textures(Resources, "XX");
    // FAIL is reached only if the constructor does not throw for the unknown edition XX.
    FAIL();
  } catch (const ElvResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("RackButtonsXX"), std::string::npos);
  }
}

TEST_F(GLContext, UpdateTextureReplacesARectangle) {
  GLuint t;
  glGenTextures(1, &t);
  TlvBitmap base(4, 4, 24);
  base.Fill(0, 0, 0);
  UploadTexture(base, t, false, false);
  TlvBitmap patch(2, 1, 24);
  patch.Fill(10, 20, 30);
  // The 2 x 1 patch at x 1, y 2 covers pixels (1, 2) and (2, 2) of the 4 x 4 texture.
  UpdateTexture(t, patch, 1, 2);
  std::vector<uint8_t> px(4 * 4 * 3);
  // Readback rows are packed without padding, to match the 4 x 4 x 3 buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  // Byte index is (y x 4 + x) x 3 + channel. (1, 2) has red 10, (2, 2) has blue 30, and (3, 2),
  // outside the patch, stays 0.
  EXPECT_EQ(px[(2 * 4 + 1) * 3 + 0], 10);
  EXPECT_EQ(px[(2 * 4 + 2) * 3 + 2], 30);
  EXPECT_EQ(px[(2 * 4 + 3) * 3 + 0], 0);
  glDeleteTextures(1, &t);
}

// The first vertex a draw sends, in window coordinates (feedback mode).
std::array<float, 3> FirstVertex(TGLPencil& pencil, bool picking) {
  // Room for 65536 feedback values, well beyond one pencil's polygons.
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A fixed projection and an identity model view make both pencils map to window coordinates the
  // same way.
  glOrtho(-20, 20, -20, 20, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The name stack starts with one entry for the picking draw.
  glInitNames();
  glPushName(0);
  pencil.Draw(picking);
  // Going back to render mode returns how many values feedback wrote.
  GLint n = glRenderMode(GL_RENDER);
  for (GLint i = 0; i + 4 < n; ++i)  // GL_POLYGON_TOKEN, vertex count, then x, y, z
    if (buffer[static_cast<size_t>(i)] == GL_POLYGON_TOKEN) return {buffer[i + 2], buffer[i + 3], buffer[i + 4]};
  // No polygon in the feedback gives zeros.
  return {0, 0, 0};
}

TEST_F(GLContext, RolledPencilIsTurnedInBothPasses) {
  TlvTextures textures(Resources, "EN");
  Tlv3DObjectLoader loader(Resources);
  // Culling is off so every polygon reaches feedback, whichever way it faces.
  glDisable(GL_CULL_FACE);
  TGLPencil flat(textures, loader, false), rolled(textures, loader, true);
  auto a = FirstVertex(flat, false), b = FirstVertex(rolled, false);
  auto pa = FirstVertex(flat, true), pb = FirstVertex(rolled, true);
  // The rolled pencil's first vertex lies elsewhere than the flat one's.
  EXPECT_NE(a, b);
  EXPECT_EQ(a, pa);  // the picking pass draws the same place as the normal pass
  EXPECT_EQ(b, pb);
}

TEST_F(GLContext, TheEyeIsFoundFromTheCurrentModelView) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(3, 23.5, 4, 0, 0.6, -20, 0, 1, 0);
  // The eye is recovered from the model view matrix alone and must match gluLookAt's (3, 23.5, 4).
  const TVector3 eye = EyeInCurrentFrame();
  EXPECT_NEAR(eye.X, 3, 1e-4);
  EXPECT_NEAR(eye.Y, 23.5, 1e-4);
  EXPECT_NEAR(eye.Z, 4, 1e-4);
  // Inside an item's frame the eye is where that frame sees it.
  glTranslatef(1, -1, -20);
  const TVector3 local = EyeInCurrentFrame();
  // After translating by (1, -1, -20), the eye in the local frame is (3 - 1, 23.5 + 1, 4 + 20) =
  // (2, 24.5, 24).
  EXPECT_NEAR(local.Y, 24.5, 1e-4);
  EXPECT_NEAR(local.Z, 24, 1e-4);
}

}  // namespace
}  // namespace glyphora
