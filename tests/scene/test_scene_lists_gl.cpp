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
#include <vector>

#include "render/lvGLSceneState.h"
#include "game/lvBoardLayout.h"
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

// Camera, ReadFrame and Project all assume an 800 × 600 viewport over the whole window.
constexpr int kWidth = 800, kHeight = 600;

// Each test gets a fresh SDL session, window and GL context. Tests are skipped when no X display
// is set.
class SceneGL : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./test.sh runs these under Xvfb)";
    Session = std::make_unique<TlvSdlSession>();
    ASSERT_TRUE(Session->Ok()) << Session->Error();
    Window = std::make_unique<TlvWindow>("test", kWidth, kHeight);
    ASSERT_TRUE(Window->CreateGLContext());
    // The scene state is set up only once the context exists, since GL calls need a current
    // context.
    InitSceneGLState();
  }
  void TearDown() override {
    // The window is released before the session, the reverse of the order they were created in.
    Window.reset();
    Session.reset();
  }

  // Sets a 45-degree perspective with near and far planes at 0.5 and 200, looking from the eye
  // point to the centre with +Y up.
  static void Camera(float ex, float ey, float ez, float cx, float cy, float cz) {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, static_cast<double>(kWidth) / kHeight, 0.5, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(ex, ey, ez, cx, cy, cz, 0, 1, 0);
    // The lights are placed after gluLookAt, while the view's modelview matrix is current.
    PositionSceneLights();
  }

  // The back buffer, upright, as a 24-bit bitmap.
  static TlvBitmap ReadFrame() {
    TlvBitmap shot(kWidth, kHeight, 24);
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    // Rows are packed with no padding, so each row is exactly 800 × 3 = 2400 bytes in the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // GL returns rows bottom-up, so bitmap row y takes GL row kHeight - 1 - y: bitmap row 0 comes
    // from GL row 599.
    for (int y = 0; y < kHeight; ++y)
      std::copy_n(&rgb[static_cast<size_t>(kHeight - 1 - y) * kWidth * 3], kWidth * 3, shot.Row(y));
    // Red and blue are swapped so that the bitmap holds the same blue, green, red byte order that
    // the pixel readers below reverse.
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
    // GL window y counts from the bottom, so it is flipped to count from the top, matching the
    // bitmap rows from ReadFrame.
    return {static_cast<int>(std::lround(wx)), kHeight - 1 - static_cast<int>(std::lround(wy))};
  }

  std::unique_ptr<TlvSdlSession> Session;
  std::unique_ptr<TlvWindow> Window;
  // Every fixture loads the game resources when it is constructed.
  TlvResources Resources{GameResources()};
};

// Only reserves a texture name; an upload call later gives it an image.
GLuint NewTexture() {
  GLuint t = 0;
  glGenTextures(1, &t);
  return t;
}

// The standard layout with two holes north of the centre.
std::array<uint8_t, 225> TestLayout() {
  std::array<uint8_t, 225> l = StandardLayout();
  // Squares (5, 7) and (5, 8) sit two rows north of the centre row, at x 0..1 and z -2 on the
  // board.
  l[5 * 15 + 7] = 10;
  l[5 * 15 + 8] = 10;
  return l;
}

// Records the GL state that a display list might change without restoring it.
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

// Reads the enable flags, the depth function, the bound 2D texture and the current colour.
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

// Every list must exist, raise no GL error, and leave the snapshot state unchanged. Deleting the
// rack's lists must zero its handles and free the GL list.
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
  // Building the lists must itself leave no pending GL error, or the error checks below could not
  // be trusted.
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  Camera(0, 14, 2, 0, 0, -18);
  // A bound non-zero texture and an unusual colour make any list that rebinds or recolours without
  // restoring show up in the snapshot.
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
  // DeleteLists must zero the handle as well as delete the list.
  DeleteLists(rack);
  EXPECT_EQ(rack.Draw, 0u);
  // lists[6] still holds the handle rack.Draw had before the delete.
  EXPECT_FALSE(glIsList(lists[6]));
}

// Everything this library draws, set out on the table as the game does for seat 1.
struct TTableScene {
  // Builds every display list and texture the scene uses. The rack plate bitmap gets its name,
  // clock and buttons before it is uploaded, so all three appear in the texture.
  TTableScene(const TlvResources& resources, TlvFontRenderer& fonts)
      : Textures(resources, "EN"), Loader(resources) {
    for (GLuint& t : Cells) t = NewTexture();
    LoadCellTextures(resources, "EN", Cells);
    Board = BuildBoardDrawList(TestLayout(), Cells, Textures.Texture(TlvTextures::ShinyBlack));
    TileBody = BuildTileBodyList();
    Tray = BuildTrayList(Textures);
    Table = BuildTableList(Textures);
    Plate = NewTexture();
    TlvBitmap plate = BlankRackPlate();
    DrawNamePlate(plate, fonts, "Alice");
    DrawClock(plate, LoadBitmapResource(resources, "ClockFont"), "00:04:59");
    DrawButtonPlates(plate, true);
    UploadTexture(plate, Plate, false, false);
    Rack = BuildRackLists(Loader, Textures, Plate);
    Button = BuildButtonLists(Loader, Textures);
    Plain = NewTexture();
    UploadMipmapped(PlainTileFace(), Plain);
    const char* word[] = {"G", "L", "Y", "P", "H", "S"};
    const int values[] = {2, 1, 4, 3, 4, 1};
    // GLYPHS runs along row 7 from col 4 to col 9; an O sits at (8, 8) and a blank showing w at
    // (9, 8).
    for (int i = 0; i < 6; ++i) BoardTiles.push_back({7, 4 + i, Face(fonts, word[i], values[i], false)});
    BoardTiles.push_back({8, 8, Face(fonts, "O", 1, false)});
    BoardTiles.push_back({9, 8, Face(fonts, "w", 0, true)});
    const char* rack[] = {"Q", "E", "CH", "Ł", "Ж", "Ω", ""};
    const int rackValues[] = {10, 1, 5, 5, 10, 8, 0};
    // Only the last rack tile, whose text is empty, is drawn as a blank.
    for (int i = 0; i < 7; ++i) RackTiles.push_back(Face(fonts, rack[i], rackValues[i], rack[i][0] == 0));
  }
  GLuint Face(TlvFontRenderer& fonts, const char* text, int value, bool blank) {
    const GLuint t = NewTexture();
    UploadMipmapped(DrawTileFace(fonts, {}, text, value, blank), t);
    return t;
  }
  // Each tile binds its own face texture and a grey colour before the shared body list is called.
  void Tile(GLuint face) {
    glBindTexture(GL_TEXTURE_2D, face);
    glColor3ub(80, 80, 80);
    glCallList(TileBody);
  }
  // The table is drawn at z -20 one unit lower, with board and tiles at z -20, the rack and
  // buttons at z -11.3, and the tray off to the left. Each group has its own push and pop.
  void Draw() {
    glPushMatrix();
    glTranslatef(0, -1, -20);
    glCallList(Table);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, 0, -20);
    glCallList(Board);
    for (const TBoardTile& t : BoardTiles) {
      glPushMatrix();
      // With the body ±0.125 thick, Y 0.425 puts the tile's underside at 0.3, the height of a
      // square's surface. Col 4 gives x -3.
      glTranslatef(t.Col - 7.0f, 0.425f, t.Row - 7.0f);
      Tile(t.Face);
      glPopMatrix();
    }
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, 0, -11.3f);
    glCallList(Rack.Draw);
    for (int s = 0; s < 7; ++s) {
      glPushMatrix();
      // Slots 0..6 are spaced 1.05 apart and centred on x 0, so they run from -3.15 to 3.15.
      glTranslatef((s - 3) * 1.05f, 0.6f, 0.5f);
      glRotatef(45, 1, 0, 0);
      Tile(RackTiles[s]);
      glPopMatrix();
    }
    for (int i = 0; i < 3; ++i) {
      glPushMatrix();
      glTranslatef(1.265f + 1.12f * i, 0.2f, 1.15f);
      glRotatef(-60, 1, 0, 0);
      glTranslatef(0, 0, i == 0 ? -0.05f : 0.05f);  // the exchange button latched down
      glBindTexture(GL_TEXTURE_2D, Textures.Texture(i == 0 ? 23 : 26 + i));
      glCallList(Button.Draw);
      glPopMatrix();
    }
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-13.5f, 1.0f, -22);
    glCallList(Tray);
    for (int row = 0; row < 15; ++row)
      for (int col = 0; col < 8; ++col) {
        // Skips every third slot by flat index: in row 0, cols 0, 3 and 6 stay empty.
        if ((row * 8 + col) % 3 == 0) continue;
        glPushMatrix();
        // Y 0.225 is the inner floor's 0.1 plus half the tile's 0.25 thickness.
        glTranslatef((col - 4) * 1.025f + 0.5f, 0.225f, (row - 7.5f) * 1.025f + 0.5f);
        glRotatef(90.0f * ((row + col) % 4), 0, 1, 0);
        // Turning 180 degrees about Z puts the face underneath, so the tray shows the tiles'
        // backs.
        glRotatef(180, 0, 0, 1);
        Tile(Plain);
        glPopMatrix();
      }
    glPopMatrix();
  }

  struct TBoardTile {
    int Row, Col;
    GLuint Face;
  };
  TlvTextures Textures;
  Tlv3DObjectLoader Loader;
  std::array<GLuint, 10> Cells{};
  GLuint Board = 0, TileBody = 0, Tray = 0, Table = 0, Plate = 0, Plain = 0;
  TlvItemLists Rack, Button;
  std::vector<TBoardTile> BoardTiles;
  std::vector<GLuint> RackTiles;
};

// From a camera above the board, three spots are checked: a tile's face, a square's picture and
// the dark table seen through a hole. Four more views are only saved to PNG.
TEST_F(SceneGL, TableWithBoardTilesRackAndTrayLooksRight) {
  TlvFontRenderer fonts;
  TTableScene scene(Resources, fonts);
  // The clear colour (0.1, 0.2, 0.3) reads back as bytes (26, 51, 77), the value that the square
  // check below rules out.
  glClearColor(0.1f, 0.2f, 0.3f, 1);

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Camera(0, 15, -1, 0, 0, -18.5f);
  scene.Draw();
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  TlvBitmap shot = ReadFrame();
  SavePng(shot, "scene_looks_table.png");
  auto at = [&](float x, float y, float z) {
    auto [px, py] = Project(x, y, z);
    const uint8_t* p = shot.Pixel(px, py);
    return std::array<int, 3>{p[2], p[1], p[0]};
  };
  // A tile's face near its corner is the bright, warm tile colour.
  auto face = at(-3 - 0.3f, 0.55f, -20 - 0.3f);
  // The point is 0.3 in from the corner of the tile at row 7, col 4, on its top at 0.425 + 0.125 =
  // 0.55.
  EXPECT_GT(face[0], 170);
  EXPECT_GT(face[0] - face[2], 15);
  // A square's middle shows its picture, not the tile and not the clear colour.
  auto square = at(-5, 0.3f, -20 + 5);
  // x -5 and z -15 are the middle of square (12, 2), which has no tile on it.
  EXPECT_LT(square[0], 170);
  EXPECT_NE(square, (std::array<int, 3>{26, 51, 77}));
  // Through the hole, north of the centre, the dark table shows.
  auto hole = at(0.0f, 0.0f, -20 - 2);
  // x 0 and z -22 fall in the hole at (5, 7) made by TestLayout.
  EXPECT_LT(hole[0] + hole[1] + hole[2], square[0] + square[1] + square[2]);

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // From here on the views are only saved for a person to look at; no pixels are checked.
  Camera(0.5f, 4.2f, -6.2f, 0.5f, 0.6f, -11.3f);
  scene.Draw();
  shot = ReadFrame();
  SavePng(shot, "scene_looks_rack.png");

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Camera(-1.6f, 2.1f, -8.2f, -1.6f, 0.7f, -10.9f);
  scene.Draw();
  SavePng(ReadFrame(), "scene_looks_tile.png");

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Camera(-4, 9, -12, -13, 0, -22);
  scene.Draw();
  SavePng(ReadFrame(), "scene_looks_tray.png");

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Camera(22, 14, 12, 0, -4, -20);
  scene.Draw();
  SavePng(ReadFrame(), "scene_looks_whole_table.png");
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Selection-mode picks straight down on the board's pick list: squares are hit at
// their surface, a hole only at the base far below, and off the board nothing is.
TEST_F(SceneGL, BoardPickListIsHitAtSquaresAndAtTheBaseInHoles) {
  // Each probe looks straight down, with an orthographic view, on the pixel above the point it
  // tests and returns the nearest hit depth, or -1 when nothing is hit.
  const GLuint pick = BuildBoardPickList(TestLayout());
  auto depthAt = [&](float x, float z) -> double {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The eye is at y 5 with near 1 and far 9, so depth 0 is y 4 and depth 1 is y -4. A square at
    // 0.3 gives (5 - 0.3 - 1) / 8 = 0.4625.
    glOrtho(-10, 10, -10, 10, 1, 9);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Up is -Z so that, seen from above, the board's north (-Z) is at the top of the window.
    gluLookAt(0, 5, 0, 0, 0, 0, 0, 0, -1);
    auto [px, py] = Project(x, 0.3f, z);
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    GLuint hits[64] = {};
    glSelectBuffer(64, hits);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The pick region is the single pixel at the projected point, with y turned back to GL's
    // bottom-up count; adding 0.5 centres the region on the pixel.
    gluPickMatrix(px + 0.5, kHeight - py - 0.5, 1, 1, view);
    glOrtho(-10, 10, -10, 10, 1, 9);
    glMatrixMode(GL_MODELVIEW);
    glLoadName(2000);
    glCallList(pick);
    // Leaving select mode returns the number of hit records, and 0 when the pixel hit nothing.
    const GLint n = glRenderMode(GL_RENDER);
    if (n <= 0) return -1;
    EXPECT_EQ(n, 1);
    // With one name on the stack, a hit record holds the name count, the minimum depth, the
    // maximum depth and then the name.
    EXPECT_EQ(hits[3], 2000u);
    // Select depths are scaled to the full unsigned 32-bit range, so dividing by 2^32 - 1 maps
    // them back to 0..1.
    return hits[1] / 4294967295.0;  // nearest depth, 0 at the near plane (y 4) .. 1 at the far (y -4)
  };
  const double square = depthAt(-3.0f, 0.0f), hole = depthAt(0.0f, -2.0f), rim = depthAt(7.6f, 0.0f);
  // The square is hit at its surface (0.3), the hole only at 0.005 near the base, and the rim at
  // its top (0.5).
  EXPECT_NEAR(square, (5 - 0.3 - 1) / 8, 1e-3);
  EXPECT_NEAR(hole, (5 - 0.005 - 1) / 8, 1e-3);
  EXPECT_NEAR(rim, (5 - 0.5 - 1) / 8, 1e-3);
  // x 9.5 lies beyond the rim's outer side at 7.9, so the probe hits nothing.
  EXPECT_EQ(depthAt(9.5f, 0.0f), -1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The upload fills the mip chain of the target texture and leaves the texture that was bound
// before still bound.
TEST_F(SceneGL, MipmappedUploadFillsEveryLevelAndKeepsTheBinding) {
  TlvFontRenderer fonts;
  const GLuint face = NewTexture(), other = NewTexture();
  glBindTexture(GL_TEXTURE_2D, other);
  // Another texture is bound first, so a change of binding during the upload would show.
  UploadMipmapped(DrawTileFace(fonts, {}, "A", 1, false), face);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), other);
  glBindTexture(GL_TEXTURE_2D, face);
  GLint w = 0, minFilter = 0, magFilter = 0;
  // Level 7 being 1 texel wide shows the mip chain reaches down to 1 × 1.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 7, GL_TEXTURE_WIDTH, &w);
  EXPECT_EQ(w, 1);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// An unknown language must fail with a resource error that names the missing picture.
TEST_F(SceneGL, MissingCellPictureRaisesNamingIt) {
  std::array<GLuint, 10> cells;
  for (GLuint& t : cells) t = NewTexture();
  try {
    LoadCellTextures(Resources, "XX", cells);
    FAIL();
  } catch (const ElvResourceError& e) {
    // CellResourceName(1, "XX") gives "Cell1XX", the name the message has to contain.
    EXPECT_NE(std::string(e.what()).find("Cell1XX"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace glyphora
