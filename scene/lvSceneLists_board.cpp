// The board's and the tiles' display lists.

#include "scene/lvSceneGL.h"
#include "scene/lvSceneGeometry.h"
#include "scene/lvSceneLists.h"

namespace glyphora {

namespace {

// The material is part of GL_LIGHTING_BIT, so the attribute push around the board's draw list
// restores it afterwards.
void SpecularMaterial() {
  const GLfloat specular[] = {0.45f, 0.45f, 0.45f, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 60);
}

}  // namespace

GLuint BuildTileBodyList() {
  const GLuint list = BeginList();
  // No state is set, so the tile takes the current texture and colour; its tex coords go to unit
  // 0.
  SendMesh(TileBodyMesh(), TlvSend::All);
  glEndList();
  return list;
}

GLuint BuildTilePickList() {
  const GLuint list = BeginList();
  SendMesh(TilePickMesh(), TlvSend::Vertices);
  glEndList();
  return list;
}

GLuint BuildBoardDrawList(const std::array<uint8_t, 225>& layout, const std::array<GLuint, 10>& cellTextures,
                          GLuint shinyBlack) {
  // The meshes are built before BeginList, so a bad layout throws before any list is opened.
  const TlvBoardMeshes board = BoardMeshes(layout);
  const GLuint list = BeginList();
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TEXTURE_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  SpecularMaterial();
  glColor3ub(56, 56, 56);
  for (int code = 0; code < 10; ++code) {
    // A premium code that is absent from the layout costs no texture bind.
    if (board.Cells[code].empty()) continue;
    glBindTexture(GL_TEXTURE_2D, cellTextures[code]);
    SendMesh(board.Cells[code], TlvSend::All);
  }
  glBindTexture(GL_TEXTURE_2D, shinyBlack);
  SphereMap(true);
  // The walls and rim are sent without tex coords; the sphere mapping switched on just above
  // supplies their look.
  SendMesh(board.Walls, TlvSend::NormalsVertices);
  SendMesh(board.Rim, TlvSend::NormalsVertices);
  glPopAttrib();
  glEndList();
  return list;
}

GLuint BuildBoardPickList(const std::array<uint8_t, 225>& layout) {
  // Like the draw list, a bad layout throws here before a list is opened.
  const TlvSceneMesh pick = BoardPickMesh(layout);
  const GLuint list = BeginList();
  SendMesh(pick, TlvSend::Vertices);
  glEndList();
  return list;
}

}  // namespace glyphora
