/*
 * Moves the arrow from mouse deltas and, during drawing, finds the surface height and the item
 * under the tip with GL selection passes from a fixed top-down orthographic view. Presses and
 * releases go to the racks, the board, the layout designer, the table and OnClick, in that order
 * of preference. The carried tile follows the arrow's X and Z. Every part of Scene is checked for
 * null before use.
 */
#include "scene/lvGLArrow.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "render/lvGLCamera.h"
#include "scene/lvBoardDesigner.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLTable.h"
#include "scene/lvGameScene.h"
#include "scene/lvSceneFrame.h"

namespace glyphora {

namespace {

// The arrow is clamped to a 24 by 24 square around the table centre.
constexpr float kTableX = 0, kTableZ = -20, kReach = 12;

}  // namespace

// Input is owned here, and its callbacks capture this.
TGLArrow::TGLArrow(TlvGameScene& scene, TGLCamera& camera, TlvInputHub& hub)
    : Camera(camera), Input(std::make_unique<TlvInputInterface>(hub)), Scene(scene) {
  SetPosition({0, 0.6f, -20});
  Input->OnMouseMove = [this](unsigned, int dx, int dy) { MouseMove(dx, dy); };
  Input->OnMouseDown = [this](int button, unsigned, int, int) { MouseDown(button); };
  Input->OnMouseUp = [this](int button, unsigned, int, int) { MouseUp(button); };
  Input->OnKeyUp = [this](int& key, unsigned shift) {
    if (KeyUp(key, shift)) key = 0;
  };
  Input->OnMouseWheel = [this](unsigned, int delta, bool& handled) { MouseWheel(delta, handled); };
}

TGLArrow::~TGLArrow() = default;

// A repeated value does not touch Input.
void TGLArrow::SetEnabled(bool value) {
  if (value == Enabled) return;
  Enabled = value;
  Input->SetEnabled(value);
}

void TGLArrow::MouseMove(int dx, int dy) {
  if (!Enabled || !Visible) return;
  // Deltas are turned by the arrow's yaw so the motion follows its own axes, with 20 pixels per
  // scene unit.
  const TVector3 step = TurnYaw({dx / 20.0f, 0, dy / 20.0f}, Rotation.Y);
  Position.X = std::clamp(Position.X + step.X, kTableX - kReach, kTableX + kReach);
  Position.Z = std::clamp(Position.Z + step.Z, kTableZ - kReach, kTableZ + kReach);
  Moved = true;
}

void TGLArrow::Pick(const TVector3& point, double pixelWidth, double pixelHeight) {
  // Hits is cleared first, so a missing DrawPickables leaves no hits.
  Hits.clear();
  if (!DrawPickables) return;
  const auto began = std::chrono::steady_clock::now();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The view spans 24 by 24 units. The eye sits at y = 10 above the table centre, and the depth
  // range 7..10 covers heights 3 down to 0.
  glOrtho(-12, 12, -12, 12, 7, 10);
  GLdouble projection[16], model[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  glTranslatef(0, -10, 20);
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  GLdouble wx = 0, wy = 0, wz = 0;
  // Projecting the point with the same matrices puts the pick region's centre on it in window
  // pixels.
  gluProject(point.X, point.Y, point.Z, model, projection, viewport, &wx, &wy, &wz);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPickMatrix(wx, wy, std::max(1.0, pixelWidth), std::max(1.0, pixelHeight), viewport);
  glOrtho(-12, 12, -12, 12, 7, 10);
  glMatrixMode(GL_MODELVIEW);
  glSelectBuffer(static_cast<GLsizei>(SelectBuffer.size()), SelectBuffer.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);
  // Tiles see picking mode only during this pass.
  if (Scene.Tiles) Scene.Tiles->Common.Picking = true;
  DrawPickables();
  if (Scene.Tiles) Scene.Tiles->Common.Picking = false;
  // In the GL standard glRenderMode returns -1 on overflow, which leaves the loop below empty.
  const GLint count = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  ++PickCount;
  PickMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  size_t at = 0;
  // Each record holds a name count, then minimum and maximum depth, then the names. The bounds
  // checks stop at the buffer's end.
  for (GLint n = 0; n < count && at + 3 <= SelectBuffer.size(); ++n) {
    const GLuint names = SelectBuffer[at];
    if (at + 3 + names > SelectBuffer.size()) break;
    TGLHitItem hit;
    // Minimum depth is scaled by 2^32-1 to 0..1 and mapped back to a height: 0 gives 3 and 1 gives
    // 0.
    hit.Height = static_cast<float>((1.0 - SelectBuffer[at + 1] / 4294967295.0) * 3.0);
    if (names > 0) hit.Name = SelectBuffer[at + 3];
    // The first name is the item's pick name; up to 8 following names are kept as sub-names.
    hit.SubCount = std::min<int>(static_cast<int>(names) - 1, 8);
    if (hit.SubCount < 0) hit.SubCount = 0;
    for (int i = 0; i < hit.SubCount; ++i) hit.SubNames[i] = SelectBuffer[at + 4 + i];
    Hits.push_back(hit);
    at += 3 + names;
  }
}

float TGLArrow::SurfaceHeight(const TVector3& point, float width, float depth) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Scene units become pixels because the view spans 24 units. For example, 0.5 units on an
  // 800-pixel-wide viewport is about 16.7 pixels.
  Pick(point, width * viewport[2] / 24.0, depth * viewport[3] / 24.0);
  float height = 0;
  for (const TGLHitItem& hit : Hits) height = std::max(height, hit.Height);
  return height;
}

// The returned pointer points into Hits and lasts only until the next Pick.
const TGLHitItem* TGLArrow::PickAtTip() {
  Pick(Position, 1, 1);
  return Hits.empty() ? nullptr : &Hits.back();
}

void TGLArrow::SetHeights() {
  const float yaw = Rotation.Y;
  if (Carried) {
    Probes[0] = {0.98f, 0.98f, Position};
    Carried->Position.X = Position.X;
    Carried->Position.Z = Position.Z;
  } else {
    // Without a tile, probe 0 lies under the tip. With a tile, a wider 0.98 probe sits under the
    // tile, which is kept at the arrow's X and Z.
    Probes[0] = {0.5f, 0.5f, AddVector(Position, TurnYaw({0.106f, 0, 0.227f}, yaw))};
  }
  Probes[1] = {0.5f, 0.5f, AddVector(Position, TurnYaw({0.317f, 0, 0.68f}, yaw))};
  const float h0 = SurfaceHeight(Probes[0].Centre, Probes[0].Width, Probes[0].Depth);
  const float h1 = SurfaceHeight(Probes[1].Centre, Probes[1].Width, Probes[1].Depth);
  if (Carried) {
    // When the ground ahead is at least 0.25 higher, both ride on it. For example, h0 = 0 and h1 =
    // 0.5 give the arrow 0.55 and the tile 0.375. With h0 = 0 and h1 = 0.1, the arrow goes to 0.3
    // and the tile to 0.125.
    if (h1 - 0.25f >= h0) {
      Position.Y = h1 + 0.05f;
      Carried->Position.Y = h1 - 0.125f;
    } else {
      Position.Y = h0 + 0.3f;
      Carried->Position.Y = h0 + 0.125f;
    }
  } else {
    Position.Y = std::max(h0, h1) + 0.05f;
  }
}

void TGLArrow::HoverPick() {
  const TGLHitItem* hit = PickAtTip();
  // Each rack's hover handler sees the hit and the carried tile.
  if (Scene.Players)
    for (int seat = 1; seat <= 4; ++seat) Scene.Players->PlayerAt(seat).Rack.HoverHandler(hit, Carried, Input->LeftDown);
  if (!Carried || !Scene.Board) return;
  // Over the board or over nothing, the tile takes the board's rotation. A tile owned by a rack
  // whose player is not on turn takes that rack's rotation instead.
  if (!hit || hit->Name == kPickBoard) {
    Carried->SetRotation(Scene.Board->Rotation);
    if (auto* rack = dynamic_cast<TGLRack*>(Carried->Owner); rack && !rack->Player.IsTurn)
      Carried->SetRotation(rack->Rotation);
  }
}

void TGLArrow::Draw() {
  if (!Enabled || !Visible) return;
  const TVector3 back = Camera.Orientation.BackVector();
  // The yaw follows the camera's back vector in degrees about Y.
  Rotation.Y = static_cast<float>(std::atan2(back.X, back.Z) * 180.0 / M_PI);
  ++FrameCounter;
  // The costly probe passes run on every second frame, or on every frame when time is spare. On
  // skipped frames the tile still follows X and Z so it does not lag.
  if (FrameCounter % 2 == 0 || (HasTimeToSpare && HasTimeToSpare())) {
    SetHeights();
    if (Moved) {
      Moved = false;
      HoverPick();
    }
  } else if (Carried) {
    Carried->Position.X = Position.X;
    Carried->Position.Z = Position.Z;
  }
  glPushMatrix();
  glTranslatef(Position.X, Position.Y, Position.Z);
  glRotatef(Rotation.Y, 0, 1, 0);
  if (DrawList) glCallList(DrawList);
  glPopMatrix();
  if (Carried) Carried->Draw();
  if (DebugDisplay) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3ub(255, 0, 0);
    for (int i = 0; i < 2; ++i) {
      const TGLProbe& p = Probes[i];
      // While carrying, probe 0 is outlined at the tile's height.
      const float y = i == 0 && Carried ? Carried->Position.Y : Position.Y;
      const float w = p.Width / 2, d = p.Depth / 2;
      glBegin(GL_LINE_LOOP);
      for (auto [cx, cz] : {std::pair{-w, -d}, {w, -d}, {w, d}, {-w, d}}) {
        const TVector3 c = AddVector(p.Centre, TurnYaw({cx, 0, cz}, Rotation.Y));
        glVertex3f(c.X, y, c.Z);
      }
      glEnd();
    }
    glPopAttrib();
  }
}

void TGLArrow::MouseDown(int button) {
  if (button != 0) return;
  const TGLHitItem* hit = PickAtTip();
  // Rack handlers may pick again, which refills Hits, so the hit is copied first.
  const TGLHitItem copy = hit ? *hit : TGLHitItem{};
  hit = hit ? &copy : nullptr;
  if (Scene.Players)
    for (int seat = 1; seat <= 4; ++seat)
      if (TTile* tile = Scene.Players->PlayerAt(seat).Rack.PressHandler(hit)) Carried = tile;
  if (!Carried && hit && hit->Name == kPickBoard && hit->HasSub() && Scene.Board) {
    const int square = static_cast<int>(hit->Sub());
    // The square index is split by 15 into row and column.
    Carried = Scene.Board->TakeTile(square / 15, square % 15);
  }
  if (Carried) {
    // Y is left to SetHeights.
    Carried->State = tsCarried;
    Carried->Position.X = Position.X;
    Carried->Position.Z = Position.Z;
  }
}

void TGLArrow::MouseUp(int button) {
  const TGLHitItem* picked = PickAtTip();
  const TGLHitItem copy = picked ? *picked : TGLHitItem{};
  const TGLHitItem* hit = picked ? &copy : nullptr;
  const bool onBoard = hit && hit->Name == kPickBoard && Scene.Board;
  const bool designing = Scene.Designer && Scene.Designer->Active;
  // A right release on the board with empty hands steps the designer's square down, or else
  // recalls the tile on the hit square (-1 without a sub-name).
  if (button == 1) {
    if (onBoard && !Carried) {
      if (designing) Scene.Designer->Click(Position, false);
      else Scene.Board->RecallByClick(hit->HasSub() ? static_cast<int>(hit->Sub()) : -1);
    }
    return;
  }
  if (button != 0) return;
  if (onBoard && !Carried && designing) Scene.Designer->Click(Position, true);
  if (Scene.Players)
    for (int seat = 1; seat <= 4; ++seat)
      if (Scene.Players->PlayerAt(seat).Rack.ReleaseHandler(hit, Carried)) Carried = nullptr;
  if (onBoard && Carried) {
    // A tile the board refuses falls through to its owner below.
    if (Scene.Board->AcceptsDrop(*Carried)) {
      TTile* tile = Carried;
      Carried = nullptr;
      Scene.Board->DropTile(tile);
    }
  }
  if (Carried) {
    TTile* tile = Carried;
    Carried = nullptr;
    // A tile still carried goes back to its owner, and no click is reported.
    if (tile->Owner) tile->Owner->AcceptTile(tile);
    return;
  }
  if (OnClick) OnClick(hit);
  if (Scene.Table) Scene.Table->ReturnOne(hit);
}

void TGLArrow::MouseWheel(int delta, bool& handled) {
  // The wheel belongs to the designer only while it is active and nothing is carried.
  if (Carried || !Scene.Designer || !Scene.Designer->Active) return;
  Scene.Designer->Wheel(Position, delta);
  handled = true;
}

bool TGLArrow::KeyUp(int key, unsigned shift) {
  if (!Visible) return false;
  if (key == vk::F(5) && OnNotebookKey) {
    OnNotebookKey();
    // F5 and F6 run their actions but report the key as not taken.
    return false;
  }
  if (key == vk::F(6) && OnBookKey) {
    OnBookKey();
    return false;
  }
  return Scene.Designer && Scene.Designer->KeyUp(key, shift, Position);
}

}  // namespace glyphora
