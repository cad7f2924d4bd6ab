// How a tile draws itself inside its owner's frame: the plain or face texture on the
// bevelled body, the chrome look of a tile placed this turn, the turn-over fade, and
// the pick square under the tile's slot name.

#include <GL/gl.h>

#include "render/lvGLTextures.h"
#include "scene/lvGLTiles.h"

namespace glyphora {


void TTile::Draw() {
  Picking = Common->Picking;
  if (!Visible) return;
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  if (!Picking) {
    if (State == tsPlaced) {
      glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
      glDisable(GL_LIGHTING);
      glColor3ub(150, 150, 150);
      glBindTexture(GL_TEXTURE_2D, Common->HighlightTexture);
      SphereMap(true);
      glCallList(Common->BodyList);
      SphereMap(false);
      glEnable(GL_LIGHTING);
      glColor3ub(80, 80, 80);
      glBindTexture(GL_TEXTURE_2D, Shared->Texture);
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      glDepthFunc(GL_EQUAL);
      glCallList(Common->BodyList);
      glPopAttrib();
    } else if (FadeCounter <= 0) {
      glColor3ub(80, 80, 80);
      glBindTexture(GL_TEXTURE_2D, Concealed ? Common->PlainTexture : Shared->Texture);
      glCallList(Common->BodyList);
    } else {
      glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
      glColor4f(0.3137f, 0.3137f, 0.3137f, 1);
      glBindTexture(GL_TEXTURE_2D, Common->PlainTexture);
      glCallList(Common->BodyList);
      const float share = static_cast<float>(FadeCounter) / 30.0f;
      glColor4f(0.3137f, 0.3137f, 0.3137f, FadeToFaceUp ? 1 - share : share);
      glBindTexture(GL_TEXTURE_2D, Shared->Texture);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthFunc(GL_EQUAL);
      glCallList(Common->BodyList);
      glPopAttrib();
      --FadeCounter;
    }
  } else if (!Moving) {
    Lifted = false;
    SetSpeed(0.5f);
    if (State == tsCommitted) {
      glCallList(Common->PickList);
    } else {
      glPushName(static_cast<GLuint>(Slot));
      glCallList(Common->PickList);
      glPopName();
    }
  }
  glPopMatrix();
  if (Moving) ++Common->MovingCount;
}

}  // namespace glyphora
