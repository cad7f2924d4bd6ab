// The tile box tray's and the table's display lists.

#include "scene/lvSceneGL.h"
#include "scene/lvSceneGeometry.h"
#include "scene/lvSceneLists.h"

namespace glyphora {

GLuint BuildTrayList(const TlvTextures& textures) {
  const TlvTrayMeshes tray = TrayMeshes();
  const GLuint list = BeginList();
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TEXTURE_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  const GLfloat specular[] = {0.3f, 0.3f, 0.3f, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 40);
  glColor3ub(180, 180, 180);
  const TlvSceneMesh* parts[] = {&tray.OuterBottom, &tray.OuterWalls, &tray.Rim, &tray.InnerFloor, &tray.InnerWalls};
  for (int i = 0; i < 5; ++i) {
    glBindTexture(GL_TEXTURE_2D, textures.Texture(14 + i));
    SendMesh(*parts[i], TlvSend::All);
  }
  glPopAttrib();
  glEndList();
  return list;
}

GLuint BuildTableList(const TlvTextures& textures) {
  const TlvSceneMesh table = TableMesh();
  const GLuint list = BeginList();
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glColor3ub(255, 255, 255);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::ShinyBlack));
  SphereMap(true);
  SendMesh(table, TlvSend::NormalsVertices);
  SphereMap(false);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::TableWood));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_SRC_COLOR);
  glDepthFunc(GL_EQUAL);
  glColor3ub(25, 25, 25);
  SendMesh(table, TlvSend::All);
  glPopAttrib();
  glEndList();
  return list;
}

}  // namespace glyphora
