// The notebook's looks: the "3DNotebook" model with its back card, page and edges, the
// pick box of its body and the page texture.
#include "notebook/lvGLNotebook.h"
#include "render/lv3DObjectLoader.h"
#include "render/lvGLTextures.h"
#include "render/lvMeshLayouts.h"

namespace glyphora {

void TGLNotebook::BuildLooks(const TlvTextures& textures, Tlv3DObjectLoader& loader) {
  PageTexture = textures.Texture(TlvTextures::NotebookPage);
  UploadTexture(PageImage, PageTexture, false, false);

  loader.LoadFromResource("3DNotebook");
  const int last = loader.FaceCount() - 1;
  ModelList = glGenLists(1);
  glNewList(ModelList, GL_COMPILE);
  glPushAttrib(GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glColor3ub(180, 180, 180);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(11));  // "NotebookPages": the edges and the wire
  loader.SendRange(0, 15);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(10));  // "NotebookBack"
  loader.SendRange(16, 17);
  glBindTexture(GL_TEXTURE_2D, PageTexture);
  loader.SendRange(art::kNotebookPage.First, art::kNotebookPage.Last);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(11));
  loader.SendRange(art::kNotebookPage.Last + 1, last);
  glPopAttrib();
  glEndList();
  loader.Clear();

  // The body's box, for picking only: top, four sides, bottom.
  PickList = MakePickBoxList(2.5f, 0.125f, 4.0f);
  Cover.BuildList(textures);
}

}  // namespace glyphora
