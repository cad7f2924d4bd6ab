// Drawing the board: the lift while it turns, the squares (or their pick surfaces), and
// every tile on it, raised over the pointer while a dropped tile flies back.

#include <GL/gl.h>

#include <cmath>

#include "scene/lvGLBoard.h"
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
  } else if (DrawList) {
    glCallList(DrawList);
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
  glPopMatrix();
}

}  // namespace glyphora
