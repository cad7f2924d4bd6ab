// Drawing the board: the lift while it turns, the squares (or their pick surfaces), and
// every tile on it, raised over the pointer while a dropped tile flies back.

#include <GL/gl.h>

#include <cmath>

#include "scene/lvGLBoard.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLPicking.h"
#include "scene/lvGameScene.h"

namespace glyphora {

void TGLBoard::RebuildLists() {
  if (OnBuildLists) OnBuildLists(*this);
}

void TGLBoard::StepLift() {
  float remaining = 0;
  if (TurnFramesLeft > 0) {
    remaining = std::fmod(std::fabs(TurnTarget.Y - Rotation.Y), 360.0f);
    if (remaining > 180) remaining = 360 - remaining;
  }
  if (remaining >= 45 && Position.Y >= 1) return;
  const float h = 3.0f * std::fabs(std::sin(2.0f * Rotation.Y * static_cast<float>(M_PI) / 180.0f));
  Position.Y = h > 1 ? 1 : h;
}

// A soft golden glow on the square a carried tile would land on, with a brighter rim.
void TGLBoard::DrawDropTarget(int square) const {
  if (square < 0) return;
  const TVector3 at = SquarePosition(square);
  const float y = 0.31f, inner = 0.47f, outer = 0.68f;
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  glColor4ub(255, 214, 90, 110);
  glVertex3f(at.X - inner, y, at.Z - inner);
  glVertex3f(at.X - inner, y, at.Z + inner);
  glVertex3f(at.X + inner, y, at.Z + inner);
  glVertex3f(at.X + inner, y, at.Z - inner);
  glEnd();
  // The rim: four bands from the inner square out to the square's edge, fading outwards.
  const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  glBegin(GL_QUAD_STRIP);
  for (int i = 0; i <= 4; ++i) {
    const float* c = corners[i % 4];
    glColor4ub(255, 200, 60, 230);
    glVertex3f(at.X + c[0] * inner, y, at.Z + c[1] * inner);
    glColor4ub(255, 200, 60, 0);
    glVertex3f(at.X + c[0] * outer, y, at.Z + c[1] * outer);
  }
  glEnd();
  glPopAttrib();
}

void TGLBoard::Draw(bool picking) {
  Picking = picking;
  if (!Visible || (Moving && picking)) return;
  if (!picking) StepLift();
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  if (picking) {
    glLoadName(kPickBoard);
    if (PickList) glCallList(PickList);
  }
  for (int square = 0; square < kBoardSquares; ++square) {
    TTile* tile = Tiles[square];
    if (!tile || tile->Hidden) continue;
    float extra = 0;
    if (tile->Lifted && !picking && !Scene.IntroRunning && Scene.SurfaceHeight) {
      const float s = Scene.SurfaceHeight(tile->ScenePosition(), 1.47f, 1.47f) - 0.3f;
      if (s - tile->Position.Y > 0) extra = s - tile->Position.Y;
    }
    const TVector3 at = SquarePosition(square);
    glPushMatrix();
    glTranslatef(at.X, at.Y + extra, at.Z);
    tile->Draw();
    glPopMatrix();
  }
  // The squares after the tiles on them: the squares' pixels under a tile then fail the
  // depth test before they are textured and lit (seen close, tiles cover half the board).
  if (!picking && DrawList) glCallList(DrawList);
  if (!picking && Scene.Arrow && Scene.Arrow->Carried) DrawDropTarget(DropTarget(*Scene.Arrow->Carried));
  glPopMatrix();
}

}  // namespace glyphora
