// The tile box tray's and the table's display lists.

#include "render/lvGLTwoLayers.h"
#include "scene/lvSceneGL.h"
#include "scene/lvSceneGeometry.h"
#include "scene/lvSceneLists.h"

namespace glyphora {

// Each tray part is drawn with its own texture under one shared material and colour.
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
  // The order of this array picks the texture slot 14 + i: outer bottom 14, outer walls 15, rim
  // 16, inner floor 17, inner walls 18.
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
  // Black lacquer over the wood: the wood, darkened, brightened where the room shines in.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  // Lighting is off, so the colours the two layers produce are not shaded by the scene lights.
  glDisable(GL_LIGHTING);
  // 25.0f / 255 expresses the colour byte 25 as a fraction, about 0.098, the darkening applied to
  // the wood.
  BeginLacquer(textures.Texture(TlvTextures::ShinyBlack), textures.Texture(TlvTextures::TableWood), 25.0f / 255);
  // The table's wood coordinates go to texture unit 1, the unit the wood layer samples.
  SendMesh(table, TlvSend::All, GL_TEXTURE1);
  // The two layers are ended inside the attribute push, so the pop that follows restores what they
  // changed.
  EndTwoLayers();
  glPopAttrib();
  glEndList();
  return list;
}

}  // namespace glyphora
