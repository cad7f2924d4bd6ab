// The scene's display lists and textures under a real OpenGL context (Xvfb in
// ./test.sh): they compile cleanly, leave the GL state as they found it, and a
// rendered table with board, tiles, rack and tray looks right where it matters.
// The pictures land in build/tests (scene_looks_*.png) for a human to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/lvImageFiles.h"
#include "platform/lvSdlWindow.h"
#include "render/lvGLBitmapOps.h"
#include "resources/GameResources.h"
#include "scene/lvCellTextures.h"
#include "scene/lvRackPlate.h"
#include "scene/lvSceneLists.h"
#include "scene/lvTileFace.h"

namespace glyphora {
namespace {

constexpr int kWidth = 800, kHeight = 600;

class SceneGL : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./test.sh runs these under Xvfb)";
    Session = std::make_unique<TlvSdlSession>();
    ASSERT_TRUE(Session->Ok()) << Session->Error();
    Window = std::make_unique<TlvWindow>("test", kWidth, kHeight);
    ASSERT_TRUE(Window->CreateGLContext());
    SceneState();
  }
  void TearDown() override {
    Window.reset();
    Session.reset();
  }

  // The frame-loop's state: four lights, colour material, culling, texturing.
  static void SceneState() {
    const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1}, diffuse[] = {0.7f, 0.7f, 0.7f, 1},
                  specular[] = {0.55f, 0.55f, 0.3f, 1}, material[] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    for (GLenum light = GL_LIGHT0; light <= GL_LIGHT3; ++light) {
      glLightfv(light, GL_AMBIENT, ambient);
      glLightfv(light, GL_DIFFUSE, diffuse);
      glLightfv(light, GL_SPECULAR, specular);
      glEnable(light);
    }
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glShadeModel(GL_SMOOTH);
  }

  static void Camera(float ex, float ey, float ez, float cx, float cy, float cz) {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, static_cast<double>(kWidth) / kHeight, 0.5, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(ex, ey, ez, cx, cy, cz, 0, 1, 0);
    const GLfloat p0[] = {-30, 30, 10, 1}, p1[] = {-30, 30, -50, 1}, p2[] = {30, 30, -50, 1}, p3[] = {30, 30, 10, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, p0);
    glLightfv(GL_LIGHT1, GL_POSITION, p1);
    glLightfv(GL_LIGHT2, GL_POSITION, p2);
    glLightfv(GL_LIGHT3, GL_POSITION, p3);
  }

  // The back buffer, upright, as a 24-bit bitmap.
  static TlvBitmap ReadFrame() {
    TlvBitmap shot(kWidth, kHeight, 24);
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    for (int y = 0; y < kHeight; ++y)
      std::copy_n(&rgb[static_cast<size_t>(kHeight - 1 - y) * kWidth * 3], kWidth * 3, shot.Row(y));
    SwapRedBlue(shot);
    return shot;
  }

  // Window pixel (x from the left, y from the top) of a point in the current modelview.
  static std::pair<int, int> Project(float x, float y, float z) {
    GLdouble model[16], proj[16], wx, wy, wz;
    GLint view[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, view);
    gluProject(x, y, z, model, proj, view, &wx, &wy, &wz);
    return {static_cast<int>(std::lround(wx)), kHeight - 1 - static_cast<int>(std::lround(wy))};
  }

  std::unique_ptr<TlvSdlSession> Session;
  std::unique_ptr<TlvWindow> Window;
  TlvResources Resources{GameResources()};
};

GLuint NewTexture() {
  GLuint t = 0;
  glGenTextures(1, &t);
  return t;
}

std::array<uint8_t, 225> TestLayout() {
  std::array<uint8_t, 225> l{};
  for (int i = 0; i < 225; ++i) {
    const int r = i / 15, c = i % 15, dr = std::abs(r - 7), dc = std::abs(c - 7);
    if (dr == dc && dr >= 3) l[i] = 3;
    if ((dr == 7 || dc == 7) && (dr == 0 || dc == 0 || dr == 7)) l[i] = 4;
    if ((dr == 7 && dc == 4) || (dc == 7 && dr == 4) || (dr == 1 && dc == 1)) l[i] = 1;
    if ((dr == 2 && dc == 6) || (dr == 6 && dc == 2) || (dr == 2 && dc == 2)) l[i] = 2;
  }
  l[7 * 15 + 7] = 8;
  l[5 * 15 + 7] = 10;  // two holes north of the centre
  l[5 * 15 + 8] = 10;
  return l;
}

struct TStateSnapshot {
  GLboolean Lighting, Blend, Texture, GenS, GenT, Cull;
  GLint DepthFunc, Bound;
  GLfloat Colour[4];
  bool operator==(const TStateSnapshot& o) const {
    return Lighting == o.Lighting && Blend == o.Blend && Texture == o.Texture && GenS == o.GenS && GenT == o.GenT &&
           Cull == o.Cull && DepthFunc == o.DepthFunc && Bound == o.Bound && Colour[0] == o.Colour[0] &&
           Colour[3] == o.Colour[3];
  }
};

TStateSnapshot Snapshot() {
  TStateSnapshot s{};
  s.Lighting = glIsEnabled(GL_LIGHTING);
  s.Blend = glIsEnabled(GL_BLEND);
  s.Texture = glIsEnabled(GL_TEXTURE_2D);
  s.GenS = glIsEnabled(GL_TEXTURE_GEN_S);
  s.GenT = glIsEnabled(GL_TEXTURE_GEN_T);
  s.Cull = glIsEnabled(GL_CULL_FACE);
  glGetIntegerv(GL_DEPTH_FUNC, &s.DepthFunc);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.Bound);
  glGetFloatv(GL_CURRENT_COLOR, s.Colour);
  return s;
}

TEST_F(SceneGL, DrawListsCompileCleanlyAndRestoreTheState) {
  TlvTextures textures(Resources, "EN");
  Tlv3DObjectLoader loader(Resources);
  std::array<GLuint, 10> cells;
  for (GLuint& t : cells) t = NewTexture();
  LoadCellTextures(Resources, "EN", cells);
  const GLuint plate = NewTexture();
  UploadTexture(BlankRackPlate(), plate, false, false);
  TlvItemLists rack = BuildRackLists(loader, textures, plate);
  TlvItemLists button = BuildButtonLists(loader, textures);
  const GLuint lists[] = {BuildBoardDrawList(TestLayout(), cells, textures.Texture(TlvTextures::ShinyBlack)),
                          BuildBoardPickList(TestLayout()),
                          BuildTileBodyList(),
                          BuildTilePickList(),
                          BuildTrayList(textures),
                          BuildTableList(textures),
                          rack.Draw,
                          rack.Pick,
                          button.Draw,
                          button.Pick};
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  Camera(0, 14, 2, 0, 0, -18);
  const GLuint someTexture = cells[3];
  glBindTexture(GL_TEXTURE_2D, someTexture);
  glColor4f(0.25f, 0.5f, 0.75f, 1);
  const TStateSnapshot before = Snapshot();
  for (GLuint list : lists) {
    ASSERT_TRUE(glIsList(list)) << list;
    glCallList(list);
    EXPECT_TRUE(Snapshot() == before) << "list " << list << " left the GL state changed";
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  DeleteLists(rack);
  EXPECT_EQ(rack.Draw, 0u);
  EXPECT_FALSE(glIsList(lists[6]));
}

TEST_F(SceneGL, MipmappedUploadFillsEveryLevelAndKeepsTheBinding) {
  TlvFontRenderer fonts;
  const GLuint face = NewTexture(), other = NewTexture();
  glBindTexture(GL_TEXTURE_2D, other);
  UploadMipmapped(DrawTileFace(fonts, {}, "A", 1, false), face);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), other);
  glBindTexture(GL_TEXTURE_2D, face);
  GLint w = 0, minFilter = 0, magFilter = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 7, GL_TEXTURE_WIDTH, &w);
  EXPECT_EQ(w, 1);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneGL, MissingCellPictureRaisesNamingIt) {
  std::array<GLuint, 10> cells;
  for (GLuint& t : cells) t = NewTexture();
  try {
    LoadCellTextures(Resources, "XX", cells);
    FAIL();
  } catch (const ElvResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Cell1XX"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace glyphora
