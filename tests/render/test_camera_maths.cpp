/*
 * Checks the vector, quaternion, camera and slab-culling maths on cases whose answers can be
 * worked out by hand. The vector and quaternion helpers are tested alone. The TGLCamera tests set
 * a target and a position, start a move or a turn, step it frame by frame with Advance(), and read
 * the public state: MoveFramesLeft, OnPath, Turning, Position and Orientation. The culling test
 * builds axis-aligned boxes as eight corners and asks HiddenUnderSlab whether the table's top
 * hides them from a given eye.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/lvGLCamera.h"
#include "render/lvGLCulling.h"
#include "render/lvGLQuaternion.h"

namespace glyphora {
namespace {

// This is single precision, so results derived from angles are compared with a tolerance rather
// than exactly.
constexpr float kPi = 3.14159265f;

// Each axis is compared separately within eps, because rotations leave float rounding in every
// component.
void ExpectNear(const TVector3& a, const TVector3& b, float eps = 1e-5f) {
  EXPECT_NEAR(a.X, b.X, eps);
  EXPECT_NEAR(a.Y, b.Y, eps);
  EXPECT_NEAR(a.Z, b.Z, eps);
}

TEST(Vector, ClosestPointOnSegment) {
  ExpectNear(ClosestPointOnSegment({1, 1, 0}, {0, 0, 0}, {2, 2, 0}), {1, 1, 0});
  // Points past either end clamp to that end: x 5 gives the end (1, 0, 0), and x -5 gives the
  // start.
  ExpectNear(ClosestPointOnSegment({5, 0, 0}, {0, 0, 0}, {1, 0, 0}), {1, 0, 0});
  ExpectNear(ClosestPointOnSegment({-5, 3, 0}, {0, 0, 0}, {1, 0, 0}), {0, 0, 0});
  // The foot (0.5, 0, 0) lies inside the segment, so the distance is just the height, 2.
  EXPECT_FLOAT_EQ(DistanceToSegment({0.5f, 2, 0}, {0, 0, 0}, {1, 0, 0}), 2.0f);
  // A quarter turn about +Y takes +X to -Z.
  ExpectNear(RotateY({1, 0, 0}, kPi / 2), {0, 0, -1});
  // A zero-length vector normalises to zero.
  ExpectNear(Normalize(ZeroVector), ZeroVector);
  // Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
}

TEST(Quaternion, SlerpHalfwayToAQuarterTurnIsAnEighthTurn) {
  TQuaternion to = TQuaternion::CreateAxisAngle({0, 1, 0}, kPi / 2);
  TQuaternion half = Slerp(TQuaternion{}, to, 0.5f);
  TQuaternion expect = TQuaternion::CreateAxisAngle({0, 1, 0}, kPi / 4);
  EXPECT_NEAR(half.X, expect.X, 1e-5);
  EXPECT_NEAR(half.Y, expect.Y, 1e-5);
  EXPECT_NEAR(half.W, expect.W, 1e-5);
  // TQuaternion{} is the identity (W 1), which is what t = 0 returns. At t = 1 the end's Y comes
  // back exactly.
  EXPECT_EQ(Slerp(TQuaternion{}, to, 0.0f).W, 1.0f);
  EXPECT_EQ(Slerp(TQuaternion{}, to, 1.0f).Y, to.Y);
}

TEST(Quaternion, ToEulerAndAxisAngle) {
  TVector3 e;
  TQuaternion::CreateAxisAngle({0, 1, 0}, 0.3f).ToEuler(e);
  // A +0.3 turn about Y or about X reads back as -0.3 on that axis, so ToEuler's signs are
  // opposite to the axis-angle sign.
  ExpectNear(e, {0, -0.3f, 0});
  TQuaternion::CreateAxisAngle({1, 0, 0}, 0.3f).ToEuler(e);
  ExpectNear(e, {-0.3f, 0, 0});
  float angle;
  TVector3 axis;
  // For the identity, the angle is 0 and the axis falls back to +X.
  TQuaternion{}.ToAxisAngle(angle, axis);
  EXPECT_FLOAT_EQ(angle, 0.0f);
  ExpectNear(axis, {1, 0, 0});
}

TEST(Quaternion, LookAtBacksOntoTheEyeAndStaysLevel) {
  TVector3 eye{0, 23.5f, 0}, target{0, 0.6f, -20};
  TQuaternion q = TQuaternion::LookAt(eye, target);
  // The back vector points from the target to the eye. A right vector with no Y means no roll, and
  // a positive up Y means the view is upright.
  ExpectNear(q.BackVector(), Normalize(SubVector(eye, target)));
  EXPECT_NEAR(q.RightVector().Y, 0.0f, 1e-6);
  EXPECT_GT(q.UpVector().Y, 0.0f);
}

TEST(Camera, StraightMoveArrivesAndFiresOnArrive) {
  TGLCamera cam;
  cam.SetTarget({0, 0.6f, -20});
  cam.SetPosition({0, 23.5f, 0});
  cam.SetLookAtTarget(true);
  cam.SetKeepLevel(true);
  int arrived = 0;
  cam.OnArrive = [&](TGLCamera&) { ++arrived; };
  cam.MoveTo({0, 23.5f, 2});  // 2 units at 0.5 per frame: 4 frames
  EXPECT_EQ(cam.MoveFramesLeft, 4u);
  // Each Advance takes one of the four frames. OnArrive fires once, at the end, and with
  // LookAtTarget set the camera still faces the target after the move.
  for (int i = 0; i < 4; ++i) cam.Advance();
  EXPECT_EQ(arrived, 1);
  ExpectNear(cam.Position, {0, 23.5f, 2});
  ExpectNear(cam.Orientation.BackVector(), Normalize(SubVector(cam.Position, cam.Target)));
}

TEST(Camera, FlightPassingTheTargetSwingsAround) {
  TGLCamera cam;
  cam.SetTarget({0, 0, -20});
  cam.SetPosition({0, 10, 0});
  cam.FlyTo({0, 10, -40});  // straight through the target: fly around it
  EXPECT_TRUE(cam.OnPath);
  // The second path point is pushed off the straight line to x 10, so the flight curves beside the
  // target instead of through it.
  EXPECT_FLOAT_EQ(cam.PathPoints[1].X, 10.0f);
  cam.FlyTo({30, 10, 0});  // far from the target: straight
  EXPECT_FALSE(cam.OnPath);
}

TEST(Camera, OrbitKeepsHeightAndHorizontalDistance) {
  TGLCamera cam;
  cam.SetTarget({0, 0, -20});
  cam.SetPosition({0, 10, 0});
  cam.SetLookAtTarget(true);
  cam.SetKeepLevel(true);
  // This orbits a quarter turn about the target. The start is 20 units away horizontally at height
  // 10, so the end must be at x ±20, z -20 and the same height.
  cam.Turn(1, kPi / 2);
  EXPECT_NEAR(cam.Position.Y, 10.0f, 1e-4);
  EXPECT_NEAR(std::hypot(cam.Position.X, cam.Position.Z + 20), 20.0f, 1e-3);
  EXPECT_NEAR(std::fabs(cam.Position.X), 20.0f, 1e-3);
  EXPECT_NEAR(cam.Orientation.RightVector().Y, 0.0f, 1e-5);
  cam.Turn(2, 0.5f);  // roll is refused while level
  EXPECT_NEAR(cam.Orientation.RightVector().Y, 0.0f, 1e-5);
}

TEST(Camera, LevellingTurnReachesALevelHorizon) {
  TGLCamera cam;
  cam.SetTarget({0, 0, -20});
  cam.SetPosition({0, 10, 0});
  cam.SetLookAtTarget(true);
  // The roll is applied to Orientation directly. SetKeepLevel then finds the camera off level and
  // starts a turn, which twelve frames finish.
  cam.Orientation.RotateAbout(2, 0.4f);  // roll
  cam.SetKeepLevel(true);
  EXPECT_TRUE(cam.Turning);
  for (int i = 0; i < 12; ++i) cam.Advance();
  EXPECT_FALSE(cam.Turning);
  EXPECT_NEAR(cam.Orientation.RightVector().Y, 0.0f, 1e-4);
}

// The table's top as the game has it: 24 units square about (0, -20), its face at 0.
TEST(Culling, TheTablesTopHidesOnlyWhatLiesWhollyBelowItAndBehindIt) {
  // The values give x from -12 to 12, z from -32 to -8 and the face at y 0, as the comment above
  // describes.
  const TlvSlab top{-12, 12, -32, -8, 0};
  auto box = [](TVector3 lo, TVector3 hi) {
    std::array<TVector3, 8> c;
    // Bit 0 of i picks hi or lo for X, bit 1 for Y and bit 2 for Z, so the eight indices give
    // every corner once.
    for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? hi.X : lo.X, i & 2 ? hi.Y : lo.Y, i & 4 ? hi.Z : lo.Z};
    return c;
  };
  const TVector3 seat{0, 23.5f, 0};
  // Last case traced: from the eye (0, 2, 10) to the corner (4.4, -8, -25), the sight line reaches
  // y 0 a fifth of the way along, at z 3. That is in front of the near edge at -8, so the corner
  // is visible and the box is not hidden.
  struct Case {
    const char* what;
    TVector3 eye, lo, hi;
    bool hidden;
  } cases[] = {
      {"the tile box at rest under the middle", seat, {-4.4f, -3, -28}, {4.4f, -2, -12}, true},
      {"its near end seen past the table's edge", seat, {-4.4f, -3, -14}, {4.4f, -2, 2}, false},
      {"its top reaching the table's face", seat, {-4.4f, -3, -28}, {4.4f, 0.5f, -12}, false},
      {"the eye below the face", {0, -1, 0}, {-4.4f, -3, -28}, {4.4f, -2, -12}, false},
      {"seen from low down, past the near edge", {0, 2, 10}, {-4.4f, -9, -33}, {4.4f, -8, -25}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HiddenUnderSlab(c.eye, box(c.lo, c.hi), top), c.hidden) << c.what;
}

}  // namespace
}  // namespace glyphora
