// The rack's and the rack buttons' display lists, from their meshes.

#include "render/lvMeshLayouts.h"
#include "scene/lvSceneGL.h"
#include "scene/lvSceneGeometry.h"
#include "scene/lvSceneLists.h"

namespace glyphora {

// The shared loader is filled, used for both lists and then cleared, so it comes back empty.
TlvItemLists BuildRackLists(Tlv3DObjectLoader& loader, const TlvTextures& textures, GLuint plateTexture) {
  loader.LoadFromResource("3DRack");
  const int last = loader.FaceCount() - 1;
  TlvItemLists lists;
  lists.Draw = BeginList();
  // The colour and depth buffer bits are pushed as well, because the plate pass changes the
  // blending and the depth test.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glColor3ub(180, 180, 180);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::ShinyBlack));
  SphereMap(true);
  loader.SendRange(0, last);
  // Sphere mapping is turned off so the plate uses its own texture coordinates.
  SphereMap(false);
  glBindTexture(GL_TEXTURE_2D, plateTexture);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  // With GL_EQUAL the plate is drawn only where the rack's own back-plate faces already set the
  // depth, so the additive pass lands exactly on them.
  glDepthFunc(GL_EQUAL);
  glColor3ub(250, 250, 250);
  loader.SendRange(art::kRackBackPlate.First, art::kRackBackPlate.Last);
  glPopAttrib();
  glEndList();
  // The pick list is compiled only after the draw list is closed, since list compiles cannot nest.
  lists.Pick = BeginList();
  loader.SendRangeVertices(0, last);
  glEndList();
  // The loader is cleared only after both lists have used its faces.
  loader.Clear();
  return lists;
}

// The first pass binds no texture, so the button shows whatever picture the caller has bound when
// the list runs.
TlvItemLists BuildButtonLists(Tlv3DObjectLoader& loader, const TlvTextures& textures) {
  loader.LoadFromResource("3DRackButton");
  const int last = loader.FaceCount() - 1;
  TlvItemLists lists;
  lists.Draw = BeginList();
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glColor3ub(250, 250, 250);
  loader.SendRange(0, last);
  glEnable(GL_LIGHTING);
  glColor3ub(80, 80, 80);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::ShinyBlack));
  SphereMap(true);
  glEnable(GL_BLEND);
  // With GL_ONE and GL_ONE_MINUS_SRC_COLOR the result is src + dst * (1 - src): a reflection of
  // 0.5 over a picture of 0.5 gives 0.75, and it never goes past 1.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
  glDepthFunc(GL_EQUAL);
  loader.SendRange(0, last);
  glPopAttrib();
  glEndList();
  lists.Pick = BeginList();
  // The button is picked through the hand-built open box, not the loaded model.
  SendMesh(ButtonPickMesh(), TlvSend::Vertices);
  glEndList();
  loader.Clear();
  return lists;
}

void DeleteLists(TlvItemLists& lists) {
  // A zero name means that list was never built and is skipped.
  if (lists.Draw) glDeleteLists(lists.Draw, 1);
  if (lists.Pick) glDeleteLists(lists.Pick, 1);
  // Zeroing both names makes a second call do nothing.
  lists = {};
}

}  // namespace glyphora
