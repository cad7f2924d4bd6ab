/*
 * Builds OpenGL display lists for the watch's hands, case, dial, glass, a combined body and a
 * low-detail pick mesh, then draws them each frame with the hands turned to the time the clock
 * callback returns. The constructor compiles each list right after the matching LoadFromResource,
 * because every load replaces the loader's mesh. Draw takes one of two paths. Under selection it
 * sends only the pick mesh under PickName. Otherwise it draws the five flat-coloured hands and
 * then the body, and after either path OnTick learns whether the watch was drawn and where.
 */
#include "render/lvGLWatch.h"

#include "render/lvGLTwoLayers.h"
#include "render/lvMeshLayouts.h"

namespace glyphora {

namespace {

// Loads the named mesh, replacing whatever the loader held, and compiles its faces as bare
// vertices into a new list. The colour is compiled in too, so calling the list also sets the
// current colour.
GLuint HandList(Tlv3DObjectLoader& loader, const char* name, GLubyte r, GLubyte g, GLubyte b) {
  loader.LoadFromResource(name);
  GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glColor3ub(r, g, b);
  loader.SendRangeVertices(0, loader.FaceCount() - 1);
  glEndList();
  return list;
}


}  // namespace

TWatchHands WatchHandAngles(const std::tm& t) {
  TWatchHands h;
  // tm_mday runs 1..31, so the 15th gives -15*360/31 = -174.2 degrees, and the 31st gives -360,
  // which lands where 0 would.
  h.Day = -static_cast<float>(t.tm_mday) * 360.0f / 31.0f;
  h.WeekDay = -static_cast<float>(t.tm_wday) * 360.0f / 7.0f;  // tm_wday 0 = Sunday = day 1
  // 30 degrees per hour, plus 0.5 per minute, plus 1/120 per second. tm_hour runs 0..23, so 13:00
  // gives -390, which shows the same as 1:00.
  h.Hour = -(static_cast<float>(t.tm_hour) * 30.0f + static_cast<float>(t.tm_min) / 2.0f +
             static_cast<float>(t.tm_sec) / 120.0f);
  h.Minute = -(static_cast<float>(t.tm_min) * 6.0f + static_cast<float>(t.tm_sec) / 10.0f);
  // Whole seconds only, so the second hand jumps 6 degrees at a time.
  h.Second = -static_cast<float>(t.tm_sec) * 6.0f;
  return h;
}

TGLWatch::TGLWatch(const TlvTextures& textures, Tlv3DObjectLoader& loader, std::function<std::tm()> clock)
    : Clock(std::move(clock)) {
  SetSpeed(0.5f);
  SetPosition(RestPosition);
  SetRotation(RestRotation);
  // The day-of-month and day-of-week hands share this one list and differ only in where Draw
  // places them.
  DayHandList = HandList(loader, "3DWatchDayDateHand", 0, 0, 0);
  HourHandList = HandList(loader, "3DWatchHourHand", 0, 0, 0);
  MinuteHandList = HandList(loader, "3DWatchMinuteHand", 0, 0, 0);
  SecondHandList = HandList(loader, "3DWatchSecondHand", 170, 140, 10);

  // The case list takes every face outside the glass and dial ranges: 0..3003, 3514..3863 and
  // 3894..last. This split relies on the glass range lying before the dial range.
  loader.LoadFromResource("3DWatch");
  const int last = loader.FaceCount() - 1;
  CaseList = glGenLists(1);
  glNewList(CaseList, GL_COMPILE);
  loader.SendRangeNormalsVertices(0, art::kWatchGlass.First - 1);
  loader.SendRangeNormalsVertices(art::kWatchGlass.Last + 1, art::kWatchDial.First - 1);
  loader.SendRangeNormalsVertices(art::kWatchDial.Last + 1, last);
  glEndList();
  DialList = glGenLists(1);
  glNewList(DialList, GL_COMPILE);
  loader.SendRange(art::kWatchDial.First, art::kWatchDial.Last);
  glEndList();
  GlassList = glGenLists(1);
  glNewList(GlassList, GL_COMPILE);
  loader.SendRangeNormalsVertices(art::kWatchGlass.First, art::kWatchGlass.Last);
  glEndList();

  // The body list nests calls to the case, dial and glass lists, which run when BodyList is
  // called. The attribute push and pop keep its state changes from leaking into later drawing.
  BodyList = glGenLists(1);
  glNewList(BodyList, GL_COMPILE);
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  // The gold case with the room mirrored in it.
  BeginTwoReflections(textures.Texture(TlvTextures::GoldMetal), textures.Texture(TlvTextures::Environment),
                      170.0f / 255);
  glCallList(CaseList);
  EndTwoLayers();
  glEnable(GL_TEXTURE_2D);
  glColor3ub(240, 240, 240);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::WatchFace));
  glCallList(DialList);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // First glass pass: adds the tint and keeps 0.55 of what is behind, so the dial shows through
  // darkened.
  glBlendFunc(GL_ONE, GL_SRC_ALPHA);
  glColor4f(0.3f, 0.3f, 0.4f, 0.55f);
  glCallList(GlassList);
  glEnable(GL_TEXTURE_2D);
  SphereMap(true);
  glBindTexture(GL_TEXTURE_2D, textures.Texture(TlvTextures::Environment));
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // GL_EQUAL limits the reflection pass to pixels whose depth the first glass pass wrote, so the
  // environment is added only on the glass, weighted by the alpha of 0.75.
  glDepthFunc(GL_EQUAL);
  glColor4f(1, 1, 1, 0.75f);
  glCallList(GlassList);
  glPopAttrib();
  glEndList();

  // The low-detail mesh serves selection only; Clear then drops the loader's mesh data.
  loader.LoadFromResource("3DWatchFast");
  PickList = glGenLists(1);
  glNewList(PickList, GL_COMPILE);
  loader.SendRangeVertices(0, loader.FaceCount() - 1);
  glEndList();
  loader.Clear();
}

// Each of the nine lists is deleted, so a GL context must be current here.
TGLWatch::~TGLWatch() {
  for (GLuint l : {DayHandList, HourHandList, MinuteHandList, SecondHandList, CaseList, DialList, GlassList, BodyList,
                   PickList})
    glDeleteLists(l, 1);
}

void TGLWatch::Draw(bool picking) {
  // A hidden watch still reports OnTick(false), so a listener can stop the tick.
  if (!Visible) {
    if (OnTick) OnTick(false, Position);
    return;
  }
  Picking = picking;
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  // The selection path skips the hands and body; the matrix is popped on both paths.
  if (picking) {
    glLoadName(PickName);
    glCallList(PickList);
    glPopMatrix();
    return;
  }
  TWatchHands h = WatchHandAngles(Clock());
  // Lighting and texturing are turned off so the hands show their compiled flat colours. The
  // attributes are restored before BodyList, which saves its own.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  auto hand = [](GLuint list, float x, float z, float angle) {
    glPushMatrix();
    glTranslatef(x, 0, z);
    glRotatef(angle, 0, 1, 0);
    glCallList(list);
    glPopMatrix();
  };
  // The two small hands sit on their sub-dials at the same (x, z) as kWatchDateDial and
  // kWatchWeekDial.
  hand(DayHandList, 0.5f, 0.21f, h.Day);
  hand(DayHandList, -0.52f, 0.21f, h.WeekDay);
  hand(HourHandList, 0, 0, h.Hour);
  hand(MinuteHandList, 0, 0, h.Minute);
  hand(SecondHandList, 0, 0, h.Second);
  glPopAttrib();
  glCallList(BodyList);
  glPopMatrix();
  if (OnTick) OnTick(true, Position);
}

}  // namespace glyphora
