/*
 * Loads the pencil mesh once and compiles it into two lists: FullList holds the complete look, and
 * PickList holds only the vertices, for selection. The loader is cleared once both lists are
 * compiled. Draw sets the item's pose, adds the optional roll, and replays one of the two lists
 * depending on picking.
 */
#include "render/lvGLPencil.h"

#include "render/lvMeshLayouts.h"

namespace glyphora {

TGLPencil::TGLPencil(const TlvTextures& textures, Tlv3DObjectLoader& loader, bool rolled) : Rolled(rolled) {
  SetSpeed(0.5f);
  SetPosition(RestPosition);
  SetRotation(RestRotation);
  PathPoints[0] = PathPoints[3] = RestPosition;
  loader.LoadFromResource("3DPencil");
  const int last = loader.FaceCount() - 1;

  FullList = glGenLists(1);
  glNewList(FullList, GL_COMPILE);
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::PencilEnvironment));
  SphereMap(true);
  glColor3ub(255, 255, 255);
  // The faces are sent in three consecutive ranges so that only the kPencilDark range gets the
  // black colour. The ranges together cover faces 0 to last with no gaps.
  loader.SendRange(0, art::kPencilDark.First - 1);
  glColor3ub(0, 0, 0);
  loader.SendRange(art::kPencilDark.First, art::kPencilDark.Last);
  glColor3ub(255, 255, 255);
  loader.SendRange(art::kPencilDark.Last + 1, last);
  SphereMap(false);
  glEnable(GL_LIGHTING);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::Pencil));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
  // The second pass redraws the same faces with GL_EQUAL and blending, so the pencil's picture is
  // added only on pixels drawn by the first pass.
  glDepthFunc(GL_EQUAL);
  loader.SendAll();
  glPopAttrib();
  glEndList();

  PickList = glGenLists(1);
  glNewList(PickList, GL_COMPILE);
  loader.SendRangeVertices(0, last);
  glEndList();
  loader.Clear();
}

TGLPencil::~TGLPencil() {
  glDeleteLists(FullList, 1);
  glDeleteLists(PickList, 1);
}

void TGLPencil::Draw(bool picking) {
  Picking = picking;
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  // The roll is applied after the rest rotation, so it turns the pencil about its own X axis.
  if (Rolled) glRotatef(60, 1, 0, 0);
  if (picking) {
    // The pick name is loaded before the pick list so that hits in selection mode report PickName.
    glLoadName(PickName);
    glCallList(PickList);
  } else {
    glCallList(FullList);
  }
  glPopMatrix();
}

}  // namespace glyphora
