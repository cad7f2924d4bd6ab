/*
 * Drives the scene camera one frame at a time. Position changes come through SetPosition (at
 * once), MoveTo (straight, counted in frames) or FlyTo and StartPath (along a cubic Bezier).
 * Advance uses up one frame, re-aims through Orient while LookAtTarget holds, and steps the Slerp
 * from LevelFrom to LevelTo that Level starts. Move and Turn act at once and are passed on to
 * ViewCamera while the free camera is on. After every change to Position or Target, Distance is
 * set to the length between them.
 */
#include "render/lvGLCamera.h"

#include <cmath>

namespace glyphora {

namespace {

unsigned FramesFor(float distance, float speed) {
  long f = RoundEven(distance / speed);
  return f < 1 ? 1u : static_cast<unsigned>(f);
}

}  // namespace

TGLCamera::~TGLCamera() {
  if (AxesList) glDeleteLists(AxesList, 1);
  if (BodyList) glDeleteLists(BodyList, 1);
}

void TGLCamera::UpdateDistance() { Distance = VectorLength(SubVector(Position, Target)); }

void TGLCamera::SetPosition(const TVector3& p) {
  // Destination is updated before the early return, so it always follows the last place asked for.
  Destination = p;
  if (SameVector(p, Position)) return;
  MoveFramesLeft = 0;
  Position = p;
  UpdateDistance();
  if (LookAtTarget) Orient();
}

void TGLCamera::SetTarget(const TVector3& t) {
  if (SameVector(t, Target)) return;
  Target = t;
  UpdateDistance();
  if (LookAtTarget) {
    // A new target drops any levelling turn, because its LevelFrom and LevelTo were worked out for
    // the old view.
    LevelProgress = 0;
    Turning = false;
    Orient();
  }
}

void TGLCamera::MoveTo(const TVector3& p) {
  Destination = p;
  OnPath = false;
  if (SameVector(Position, p)) return;
  MoveFrames = MoveFramesLeft = FramesFor(VectorLength(SubVector(p, Position)), Speed);
  MoveStep = DivVector(SubVector(p, Position), static_cast<float>(MoveFrames));
}

void TGLCamera::FlyTo(const TVector3& p) {
  Destination = p;
  MoveFramesLeft = 0;
  TVector3 a{Position.X, 0, Position.Z}, b{p.X, 0, p.Z}, t{Target.X, 0, Target.Z};
  // Only the ground plane counts here, since all three points have their Y set to 0.
  if (DistanceToSegment(t, a, b) > 5) {
    MoveTo(p);
    return;
  }
  TVector3 third = DivVector(SubVector(p, Position), 3);
  PathPoints = {Position, AddVector(Position, third), SubVector(p, third), p};
  // Each inner control point is moved to 10 above the target's Z if it lies farther off in X than
  // in Z, otherwise to 10 above its X. With the target at the origin, P1 (-6, 0, 1) becomes (-6,
  // 0, 10).
  for (int i = 1; i <= 2; ++i) {
    TVector3 d = SubVector(PathPoints[i], Target);
    if (std::fabs(d.X) >= std::fabs(d.Z)) PathPoints[i].Z = Target.Z + 10;
    else PathPoints[i].X = Target.X + 10;
  }
  StartPath(false);
}

float TGLCamera::PathLength() const {
  return BezierPathLength(PathPoints[0], PathPoints[1], PathPoints[2], PathPoints[3]);
}

void TGLCamera::StartPath(bool reverse) {
  OnPath = true;
  if (MoveFramesLeft > 0) {
    if (reverse != PathReverse) {
      PathReverse = reverse;
      // Mirroring the remaining frames lets the curve parameter carry on from the same point in
      // the other direction.
      MoveFramesLeft = MoveFrames - MoveFramesLeft;
    }
    return;
  }
  PathReverse = reverse;
  TVector3 end = reverse ? PathPoints[0] : PathPoints[3];
  if (SameVector(Position, end)) return;
  // The frame count comes from the length of the curve, not from the straight distance to the end.
  MoveFrames = MoveFramesLeft = FramesFor(PathLength(), Speed);
  MoveStep = DivVector(SubVector(end, Position), static_cast<float>(MoveFrames));
}

void TGLCamera::SetLookAtTarget(bool value) {
  if (value == LookAtTarget) return;
  LookAtTarget = value;
  if (value) Orient();
}

void TGLCamera::SetKeepLevel(bool value) {
  if (value == KeepLevel) return;
  KeepLevel = value;
  if (value) Level();
}

void TGLCamera::Orient() {
  if (SameVector(Position, Target)) return;  // no direction to look in: keep the orientation
  TQuaternion q = TQuaternion::LookAt(Position, Target);
  if (!KeepLevel) {
    float upX = Orientation.UpVector().X;
    // Without KeepLevel, the old up vector's X, clamped into asin's range -1..1, becomes a turn
    // about axis 2 of the new look.
    q.RotateAbout(2, std::asin(upX > 1 ? 1 : (upX < -1 ? -1 : upX)));
  }
  Orientation = q;
}

void TGLCamera::Level() {
  // The view is taken as level when the right vector has no Y part and up points upward. Otherwise
  // a turn starts towards a look along the same back vector toward the origin.
  if (std::fabs(Orientation.RightVector().Y) < 1e-5f && Orientation.UpVector().Y >= 0) return;
  LevelFrom = Orientation;
  TVector3 d = Orientation.BackVector();
  LevelTo = TQuaternion::LookAt(d, ZeroVector);
  // A levelling turn that is already running keeps its progress value, even though LevelFrom is
  // taken again from the current orientation.
  if (!Turning) LevelProgress = 0;
  Turning = true;
  LevelStep = 0.1f;
}

void TGLCamera::Move(int axis, bool world, float amount) {
  if (FreeCamera && ViewCamera) {
    ViewCamera->Move(axis, world, amount);
    return;
  }
  // While looking at the target, only axis 0 may move the camera.
  if (LookAtTarget && axis != 0) return;
  TVector3 dir;
  if (world) dir = axis == 0 ? TVector3{0, 0, 1} : axis == 1 ? TVector3{1, 0, 0} : TVector3{0, 1, 0};
  else dir = axis == 0 ? Orientation.BackVector() : axis == 1 ? Orientation.RightVector() : Orientation.UpVector();
  Position = AddVector(Position, ScaleVector(dir, amount));
  UpdateDistance();
  Destination = Position;
}

void TGLCamera::Turn(int axis, float angle) {
  if (FreeCamera && ViewCamera) {
    ViewCamera->Turn(axis, angle);
    return;
  }
  if (axis == 2 && KeepLevel) return;
  if (KeepLevel && !LookAtTarget) {
    TVector3 back = Orientation.BackVector();
    // A level free look is rebuilt from yaw alone. The requested turn is applied next and then the
    // old pitch, so no roll can build up.
    float pitch = std::atan2(back.Y, std::sqrt(back.X * back.X + back.Z * back.Z));
    TQuaternion q = TQuaternion::CreateAxisAngle({0, 1, 0}, -std::atan2(back.X, back.Z));
    q.RotateAbout(axis, angle);
    q.RotateAbout(0, pitch);
    Orientation = q;
    return;
  }
  if (LookAtTarget) {
    if (KeepLevel && axis == 1) {
      TVector3 off = SubVector(Position, Target);
      float horizontal = std::sqrt(off.X * off.X + off.Z * off.Z);
      // Orbit at the same height and ground distance: from straight behind the target on +Z, an
      // angle of +pi/2 swings the camera to the -X side.
      float yaw = std::atan2(off.X, off.Z) - angle;
      Position = {Target.X + std::sin(yaw) * horizontal, Position.Y, Target.Z + std::cos(yaw) * horizontal};
      UpdateDistance();
      Orient();
    } else {
      Orientation.RotateAbout(axis, angle);
      // Other orbit turns rotate the view first and then put the camera back, Distance along the
      // new back vector from the target.
      Position = AddVector(Target, ScaleVector(Orientation.BackVector(), Distance));
    }
  } else {
    Orientation.RotateAbout(axis, angle);
  }
  if (KeepLevel) Level();
  Destination = Position;
}

TVector3 TGLCamera::EulerAngles() const {
  TVector3 v;
  Orientation.ToEuler(v);
  return v;
}

void TGLCamera::Advance() {
  if (OnListener) {
    TVector3 back = Orientation.BackVector();
    // The listener sits 10 units in front of the camera, with its height halved.
    TVector3 l = SubVector(Position, ScaleVector(back, 10));
    l.Y /= 2;
    OnListener(l, back, Orientation.UpVector());
  }
  if (MoveFramesLeft > 0) {
    --MoveFramesLeft;
    if (MoveFramesLeft > 0) {
      if (OnPath) {
        float f = static_cast<float>(MoveFramesLeft) / static_cast<float>(MoveFrames);
        Position = BezierPoint(PathPoints[0], PathPoints[1], PathPoints[2], PathPoints[3], PathReverse ? f : 1 - f);
      } else {
        Position = AddVector(Position, MoveStep);
      }
    } else {
      Position = OnPath ? (PathReverse ? PathPoints[0] : PathPoints[3]) : Destination;
      // OnArrive fires once Position has landed on the end, before Distance and the look are
      // updated.
      if (OnArrive) OnArrive(*this);
    }
    UpdateDistance();
    if (LookAtTarget) Orient();
  }
  if (Turning) {
    // Slerp uses the progress from before it is raised. Turning ends in the call whose progress
    // has reached 1, so the last Slerp is taken at 1 or just beyond.
    Orientation = Slerp(LevelFrom, LevelTo, LevelProgress);
    Turning = LevelProgress < 1;
    LevelProgress += LevelStep;
  }
}

}  // namespace glyphora
