/*
 * Moves, turns and places scene items one frame at a time. MoveTo, StartPath (straight or along
 * the cubic Bezier of PathPoints) and TurnTo each set a frame count and a per-frame step.
 * AdvancePosition and AdvanceRotation use up one frame each and land exactly on the target in the
 * last frame, and ApplyPosition and ApplyRotation hand the result to glTranslatef and glRotatef.
 * SetMoving raises OnMoveStart when motion begins, and EndOfMotionCheck raises OnMoveEnd only once
 * neither counter has frames left.
 */
#include "render/lvGLBase.h"

#include <cmath>

#include <GL/gl.h>

namespace glyphora {

namespace {

// Gives the frames for a distance at speed units per frame, rounded by RoundEven and never below
// 1. A distance of 0.2 at speed 1 still takes 1 frame.
unsigned FramesFor(float distance, float speed) {
  long f = RoundEven(distance / speed);
  return f < 1 ? 1u : static_cast<unsigned>(f);
}

// Draws the curve as 51 points (t in fiftieths from 0 to 1), then the four control points in
// white, red, green and blue. Lighting and texturing are switched back on only if they were on
// before.
void DrawPath(const std::array<TVector3, 4>& p) {
  GLboolean lighting = glIsEnabled(GL_LIGHTING), texturing = glIsEnabled(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glColor3f(1, 1, 1);
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i <= 50; ++i) {
    TVector3 v = BezierPoint(p[0], p[1], p[2], p[3], static_cast<float>(i) / 50.0f);
    glVertex3f(v.X, v.Y, v.Z);
  }
  glEnd();
  const float colours[4][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  glPointSize(4);
  glBegin(GL_POINTS);
  for (int i = 0; i < 4; ++i) {
    glColor3fv(colours[i]);
    glVertex3f(p[i].X, p[i].Y, p[i].Z);
  }
  glEnd();
  if (lighting) glEnable(GL_LIGHTING);
  if (texturing) glEnable(GL_TEXTURE_2D);
}

}  // namespace

void TGLItemBase::Reset() {
  Position = ZeroVector;
  Rotation = ZeroVector;
  Visible = true;
  Moving = false;
  OnMoveStart = nullptr;
  OnMoveEnd = nullptr;
}

void TGLItemBase::RemoveTile(TTile*) {
  if (OnBeep) OnBeep();
}

void TGLItemBase::AcceptTile(TTile*&) {
  if (OnBeep) OnBeep();
}

void TGLItemBase::SetMoving(bool value) {
  if (value == Moving) return;
  // starting can only be true here, because value differs from Moving. OnMoveStart therefore fires
  // only on false to true, and true to false raises nothing here.
  bool starting = value && !Moving;
  Moving = value;
  if (starting && OnMoveStart) OnMoveStart(*this);
}

void TGLItemBase::SetPositionXYZ(float x, float y, float z) { Position = {x, y, z}; }

void TGLItemBase::SetPosition(const TVector3& v) {
  Position = v;
  MoveFramesLeft = 0;
  OnPath = false;
}

void TGLItemBase::SetRotation(const TVector3& v) {
  Rotation = v;
  TurnFramesLeft = 0;
}

void TGLItemBase::SetRotationXYZ(float x, float y, float z) { SetRotation({x, y, z}); }

void TGLItemBase::SetSpeed(float s) { Speed = s > 0 ? s : 1.0f; }

void TGLItemBase::SetArcPath(bool thirds, float height1, float height2) {
  // The path ends at the origin. Without thirds, P1 starts on P0 and P2 on P3, and only their
  // heights change. From (9, 0, 0) with thirds, P1 = (6, h1, 0) and P2 = (3, h2, 0).
  TVector3 p0 = Position, p3 = ZeroVector, p1 = p0, p2 = p3;
  if (thirds) {
    TVector3 third = DivVector(SubVector(p3, p0), 3);
    p1 = AddVector(p0, third);
    p2 = SubVector(p3, third);
  }
  p1.Y = height1;
  p2.Y = height2;
  PathPoints = {p0, p1, p2, p3};
}

float TGLItemBase::PathLength() const {
  return BezierPathLength(PathPoints[0], PathPoints[1], PathPoints[2], PathPoints[3]);
}

TQuaternion TGLItemBase::StartFlightToView(const TVector3& from, const TVector3& eye, const TVector3& target,
                                           float distance) {
  const TQuaternion look = TQuaternion::LookAt(eye, target);
  PathPoints[0] = from;
  const TVector3 back = look.BackVector();
  // The end lies distance units from the eye along the look's forward direction, that is, against
  // BackVector.
  PathPoints[3] = {eye.X - distance * back.X, eye.Y - distance * back.Y, eye.Z - distance * back.Z};
  const TVector3 third = {(PathPoints[3].X - PathPoints[0].X) / 3, (PathPoints[3].Y - PathPoints[0].Y) / 3,
                          (PathPoints[3].Z - PathPoints[0].Z) / 3};
  // P1 keeps the first third's X and Z but is lifted to height 10, while P2 sits a third back from
  // the end on all three axes.
  PathPoints[1] = {PathPoints[0].X + third.X, 10, PathPoints[0].Z + third.Z};
  PathPoints[2] = {PathPoints[3].X - third.X, PathPoints[3].Y - third.Y, PathPoints[3].Z - third.Z};
  StartPath(false);
  return look;
}

bool TGLItemBase::IsAt(const TVector3& position, const TVector3& rotation) const {
  auto near = [](const TVector3& a, const TVector3& b) {
    return std::fabs(a.X - b.X) <= 1e-5f && std::fabs(a.Y - b.Y) <= 1e-5f && std::fabs(a.Z - b.Z) <= 1e-5f;
  };
  return near(Position, position) && near(Rotation, rotation);
}

void TGLItemBase::StartPath(bool reverse) {
  OnPath = true;
  // A reversal during a flight keeps the place on the curve. With MoveFrames 40 and 10 frames
  // left, 30 frames remain going back, and t in AdvancePosition carries on from 0.75.
  if (MoveFramesLeft > 0) {
    if (reverse != PathReverse) {
      PathReverse = reverse;
      MoveFramesLeft = MoveFrames - MoveFramesLeft;
    }
    return;
  }
  PathReverse = reverse;
  TVector3 end = reverse ? PathPoints[0] : PathPoints[3];
  if (SameVector(Position, end)) return;
  float d = VectorLength(SubVector(end, Position));
  // An end less than one unit away is taken as a straight step: OnPath is cleared, so
  // AdvancePosition adds MoveStep. Otherwise the frame count comes from the curve's length.
  if (d >= 1) d = PathLength();
  else OnPath = false;
  MoveFrames = MoveFramesLeft = FramesFor(d, Speed);
  MoveStep = DivVector(SubVector(end, Position), static_cast<float>(MoveFrames));
  MoveTarget = end;
  SetMoving(MoveFramesLeft > 0 || TurnFramesLeft > 0);
}

void TGLItemBase::MoveTo(const TVector3& target) {
  OnPath = false;
  if (SameVector(Position, target)) return;
  MoveTarget = target;
  MoveFrames = MoveFramesLeft = FramesFor(VectorLength(SubVector(target, Position)), Speed);
  MoveStep = DivVector(SubVector(target, Position), static_cast<float>(MoveFrames));
  SetMoving(MoveFramesLeft > 0 || TurnFramesLeft > 0);
}

void TGLItemBase::TurnTo(const TVector3& target, bool yOnly) {
  if (SameVector(Rotation, target)) return;
  TurnTarget = target;
  TVector3 delta = SubVector(target, Rotation);
  // Each difference is wrapped into -180..180 so the turn takes the shorter way: 350 to 10 degrees
  // steps +20 in all, not -340.
  for (float* c : {&delta.X, &delta.Y, &delta.Z}) {
    if (*c > 180) *c -= 360;
    else if (*c < -180) *c += 360;
  }
  // While a move runs, the turn takes the move's remaining frames so that both end together.
  // Otherwise the turn gets its own count from the angle.
  TurnFramesLeft = MoveFramesLeft > 0 ? MoveFramesLeft : FramesFor(VectorLength(delta), Speed);
  if (TurnFramesLeft < 1) TurnFramesLeft = 1;
  TurnStep = DivVector(delta, static_cast<float>(TurnFramesLeft));
  // With yOnly, only Y changes per step, but the last frame in AdvanceRotation still sets Rotation
  // to the whole TurnTarget.
  if (yOnly) {
    TurnStep.X = 0;
    TurnStep.Z = 0;
  }
  SetMoving(TurnFramesLeft > 0 || MoveFramesLeft > 0);
}

void TGLItemBase::EndOfMotionCheck() {
  if (!Moving) return;
  // The event fires in the call that first finds both counters at zero, and clearing Moving keeps
  // it from firing again.
  Moving = MoveFramesLeft > 0 || TurnFramesLeft > 0;
  if (!Moving && OnMoveEnd) OnMoveEnd(*this);
}

// The end check runs only in a frame in which neither the move nor the turn stepped,
// so OnMoveEnd fires once, in the first frame after the last step of both.
void TGLItemBase::AdvancePosition() {
  SteppedThisFrame = false;
  if (!Picking && Animate && MoveFramesLeft > 0) {
    SteppedThisFrame = true;
    --MoveFramesLeft;
    if (MoveFramesLeft > 0) {
      if (OnPath) {
        // Going forward, t runs up from 1/MoveFrames. Going back, t runs down, and the final frame
        // lands on P0.
        float f = static_cast<float>(MoveFramesLeft) / static_cast<float>(MoveFrames);
        float t = PathReverse ? f : 1 - f;
        Position = BezierPoint(PathPoints[0], PathPoints[1], PathPoints[2], PathPoints[3], t);
      } else {
        Position = AddVector(Position, MoveStep);
      }
    } else {
      // The last frame lands exactly on the end point instead of adding one more step, so rounding
      // left over from the steps does not remain.
      Position = OnPath ? (PathReverse ? PathPoints[0] : PathPoints[3]) : MoveTarget;
    }
  } else {
    EndOfMotionCheck();
  }
}

void TGLItemBase::AdvanceRotation() {
  if (!Picking && Animate && TurnFramesLeft > 0) {
    --TurnFramesLeft;
    Rotation = TurnFramesLeft > 0 ? AddVector(Rotation, TurnStep) : TurnTarget;
  } else if (!SteppedThisFrame) {
    EndOfMotionCheck();
  }
}

void TGLItemBase::ApplyPosition() {
  AdvancePosition();
  if (ShowPath && OnPath && MoveFramesLeft > 0) DrawPath(PathPoints);
  if (!SameVector(Position, ZeroVector)) glTranslatef(Position.X, Position.Y, Position.Z);
}

void TGLItemBase::ApplyRotation() {
  AdvanceRotation();
  // Angles within 1e-5 of zero are skipped. The order X, Y, Z fixes how the three angles combine.
  if (std::fabs(Rotation.X) > 1e-5f) glRotatef(Rotation.X, 1, 0, 0);
  if (std::fabs(Rotation.Y) > 1e-5f) glRotatef(Rotation.Y, 0, 1, 0);
  if (std::fabs(Rotation.Z) > 1e-5f) glRotatef(Rotation.Z, 0, 0, 1);
}

// The 8 corners take every sign combination of the half-sizes, and each face row lists four of
// them by index.
unsigned MakePickBoxList(float x, float y, float z) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  const float corners[8][3] = {{-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z},
                               {-x, -y, z},  {x, -y, z},  {x, y, z},  {-x, y, z}};
  const int faces[6][4] = {{3, 7, 6, 2}, {4, 5, 6, 7}, {1, 2, 6, 5}, {0, 1, 2, 3}, {0, 3, 7, 4}, {0, 4, 5, 1}};
  glBegin(GL_QUADS);
  for (const auto& f : faces)
    for (int i : f) glVertex3fv(corners[i]);
  glEnd();
  glEndList();
  return list;
}

}  // namespace glyphora
