// The book's looks: the spine and the two cover halves from the "3DBookOpen*" models
// with the book's eight textures, the pick box of the closed book, and the drawing of a
// frame (covers turned open, pages, pointer and leaf).
#include "book/lvGLBook.h"
#include "engine/lvLanguageManager.h"
#include "render/lv3DObjectLoader.h"
#include "render/lvGLTextures.h"
#include "render/lvMeshLayouts.h"
#include "scene/lvGameScene.h"

namespace glyphora {

namespace {

// Added to the 0.45 page offset in Draw with opposite signs, pushing the left page further down
// and the right page further up.
constexpr float kPageLift = 0.004f;

// Each enumerator's position is the index handed to textures.Texture.
enum TBookTexture { BookFront, BookBack, BookSpine, BookEdges, BookPages, BookInsideSpine, BookInsidePage, BookGutter };

// One run of a model's faces from First to Last, sent while one texture is bound; Texture is a
// TBookTexture index.
struct TRange {
  int First, Last, Texture;
};

// Loads the named model, then records a display list that binds each range's texture before
// sending that range, so one glCallList draws the model with several textures. The grey colour and
// the bound texture are pushed and popped inside the list, so calling it leaves the caller's
// colour and texture as they were. The loader is cleared afterwards so the next model starts
// empty; the caller keeps the returned list name.
GLuint CompileModel(Tlv3DObjectLoader& loader, const TlvTextures& textures, const char* name,
                    std::initializer_list<TRange> ranges) {
  loader.LoadFromResource(name);
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glPushAttrib(GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glColor3ub(180, 180, 180);
  for (const TRange& r : ranges) {
    glBindTexture(GL_TEXTURE_2D, textures.Texture(r.Texture));
    loader.SendRange(r.First, r.Last);
  }
  glPopAttrib();
  glEndList();
  loader.Clear();
  return list;
}

}  // namespace

// The three models are compiled in turn through the one loader. FrontCoverTexture and
// FrontCoverPicture are set before EditionChanged runs, because it leaves the cover alone until
// both are present.
void TGLBook::BuildLooks(const TlvTextures& textures, Tlv3DObjectLoader& loader) {
  SpineList = CompileModel(loader, textures, "3DBookOpenSpine",
                           {{0, 15, BookEdges},
                            {16, 33, BookPages},
                            {34, 57, BookEdges},
                            {58, 69, BookSpine},
                            {70, 81, BookEdges},
                            {82, 83, BookFront},
                            {84, 99, BookEdges},
                            {100, 101, BookInsideSpine},
                            {102, 107, BookEdges},
                            {108, 111, BookBack}});
  FrontCoverList = CompileModel(loader, textures, "3DBookOpenFront",
                                {{0, 9, BookEdges},
                                 {10, 31, BookPages},
                                 {32, 35, BookEdges},
                                 {36, 41, BookPages},
                                 {42, 43, BookEdges},
                                 {44, 45, BookFront},
                                 {48, 63, BookInsidePage}});
  BackCoverList = CompileModel(loader, textures, "3DBookOpenBack",
                               {{0, 9, BookEdges},
                                {10, 31, BookPages},
                                {32, 33, BookBack},
                                {34, 35, BookEdges},
                                {36, 41, BookPages},
                                {42, 45, BookEdges},
                                {48, 63, BookInsidePage}});
  // The closed book's block, for picking only.
  PickList = MakePickBoxList(2.5f, 0.5f, 3.5f);
  TurnPage.BuildLooks(textures.Texture(BookGutter));
  FrontCoverTexture = textures.Texture(BookFront);
  FrontCoverPicture = Env.Fonts.JpegPicture("BookFront");
  EditionChanged();
}

void TGLBook::Draw(bool picking) {
  Picking = picking;
  // Only shown frames advance the animation, so a picking pass in between does not speed it up.
  if (!picking) Advance();
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  if (picking) {
    // Only the book at rest answers a pick, under kPickName; the pop before returning keeps the
    // matrix stack balanced.
    if (AtRest && PickList) {
      glLoadName(kPickName);
      glCallList(PickList);
    }
    glPopMatrix();
    return;
  }
  // Steps the cover first so that CoverAngle and CoverClosed below hold this frame's values.
  StepCover();
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  if (SpineList) glCallList(SpineList);
  glPushMatrix();
  glTranslatef(-2, 0.45f, 0);
  // The front cover hinges at y = 0.45 and turns by +CoverAngle; the back one hinges at y = -0.45
  // and turns by -CoverAngle, so the two open as mirror images.
  glRotatef(CoverAngle, 0, 0, 1);
  if (FrontCoverList) glCallList(FrontCoverList);
  if (!CoverClosed) {
    // The pages lie a hair in front of the page blocks' faces.
    glTranslatef(-0.45f, -0.45f - kPageLift, 0);
    glColor3ub(235, 235, 235);
    // The left page is drawn in the front cover's rotated frame, so it turns with the cover; the
    // right page does the same with the back cover.
    TurnPage.DrawLeftPage();
  }
  glPopMatrix();
  glPushMatrix();
  glTranslatef(-2, -0.45f, 0);
  glRotatef(-CoverAngle, 0, 0, 1);
  if (BackCoverList) glCallList(BackCoverList);
  if (!CoverClosed) {
    glTranslatef(-0.45f, 0.45f + kPageLift, 0);
    glColor3ub(235, 235, 235);
    TurnPage.DrawRightPage();
  }
  glPopMatrix();
  // Pages step only after both covers are drawn; the pointer and the leaf appear only once
  // PagesOpen holds.
  StepPages();
  if (PagesOpen) {
    Cursor.Draw();
    glColor3ub(235, 235, 235);
    if (LeafShown) TurnPage.DrawLeaf();
  }
  glPopAttrib();
  glPopMatrix();
}

// First lets the host apply the edition when a scene with a board exists. Then it rebuilds the
// front cover from a copy of the plain picture, so an earlier plate never stays on it, and uploads
// the result over the same texture name.
void TGLBook::EditionChanged() {
  if (Host.Scene && Host.Scene->Board && Host.ApplyEdition) Host.ApplyEdition();
  if (!FrontCoverTexture || FrontCoverPicture.Empty() || !Host.Language) return;
  // The edition's plate on the front cover, its top-right corner at (241, 10).
  TlvBitmap cover = FrontCoverPicture;
  const TlvBitmap& plate = Env.Fonts.JpegPicture("Edition" + Host.Language->EditionCodeCurrent());
  // The plate is placed by its right edge: a plate 60 pixels wide starts at x = 181, with its top
  // at y = 10.
  BlitBitmap(cover, plate, 241 - plate.Width(), 10);
  UploadTexture(cover, FrontCoverTexture, false, false);
}

}  // namespace glyphora
