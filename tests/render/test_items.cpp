/*
 * Drives item motion and the fade by hand, one frame at a time, and checks frame counts, callbacks
 * and end positions against worked numbers. Frame stands for one drawn frame: position first, then
 * rotation. Each test sets speed, position or rotation, starts a move, path or turn, and counts
 * frames to the end. A move's end callback fires in the frame after the item arrives. The last
 * frame snaps to the exact target.
 */
#include <gtest/gtest.h>

#include "render/lvGLBase.h"
#include "render/lvGLFade.h"

namespace glyphora {
namespace {

// One drawn frame of an item's motion.
void Frame(TGLItemBase& item) {
  item.AdvancePosition();
  item.AdvanceRotation();
}

TEST(ItemBase, SixFrameMoveEndsInTheSeventhFrame) {
  TGLItemBase item;
  item.SetSpeed(0.5f);
  int starts = 0, endFrame = 0, frame = 0;
  item.OnMoveStart = [&](TGLItemBase&) { ++starts; };
  item.OnMoveEnd = [&](TGLItemBase&) { endFrame = frame; };
  // At speed 0.5 a distance of 3 takes 3 / 0.5 = 6 frames, and MoveTo sets that count at once.
  item.MoveTo({3, 0, 0});
  EXPECT_EQ(item.MoveFramesLeft, 6u);
  // OnMoveStart fires inside MoveTo itself, before any frame has run.
  EXPECT_EQ(starts, 1);
  for (frame = 1; frame <= 6; ++frame) Frame(item);
  EXPECT_FLOAT_EQ(item.Position.X, 3.0f);
  // After six frames the item sits on the target, but OnMoveEnd has not fired yet.
  EXPECT_EQ(endFrame, 0);
  for (frame = 7; frame <= 9; ++frame) Frame(item);
  // The end is reported in frame 7. Frames 8 and 9 leave endFrame at 7, so it fires only once.
  EXPECT_EQ(endFrame, 7);
  EXPECT_FALSE(item.Moving);
}

TEST(ItemBase, MoveToTheCurrentPlaceDoesNothing) {
  TGLItemBase item;
  item.SetPosition({1, 2, 3});
  int starts = 0;
  item.OnMoveStart = [&](TGLItemBase&) { ++starts; };
  // A gap of 0.000001 in Z counts as no distance, so no move starts.
  item.MoveTo({1, 2, 3.000001f});
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(item.Moving);
  EXPECT_EQ(item.MoveFramesLeft, 0u);
}

TEST(ItemBase, ReversedFlightTurnsBackFromWhereItIs) {
  TGLItemBase item;
  item.SetPosition({100, 0, 0});
  item.SetArcPath(false, 0, 0);  // P0 = (100,0,0) .. P3 = origin: path length 100
  item.StartPath(false);
  // The test expects one frame per unit of path length at the default speed.
  ASSERT_EQ(item.MoveFrames, 100u);
  for (int i = 0; i < 40; ++i) Frame(item);
  ASSERT_EQ(item.MoveFramesLeft, 60u);
  TVector3 at = item.Position;
  item.StartPath(true);
  // Reversing after 40 of 100 frames leaves exactly the 40 frames already covered to go back.
  EXPECT_EQ(item.MoveFramesLeft, 40u);
  EXPECT_TRUE(item.PathReverse);
  Frame(item);  // one step back along the same curve, no jump
  EXPECT_GT(item.Position.X, at.X);
  // The first reversed frame moves outward by less than 2 units, so the flight turns back from its
  // current point.
  EXPECT_LT(item.Position.X, at.X + 2.0f);
  for (int i = 0; i < 39; ++i) Frame(item);
  EXPECT_TRUE(SameVector(item.Position, {100, 0, 0}));
  item.StartPath(true);  // same direction while stopped at its end: nothing
  EXPECT_EQ(item.MoveFramesLeft, 0u);
}

TEST(ItemBase, ShortPathHopIsMadeStraightAndEndsOnTheEnd) {
  TGLItemBase item;
  item.SetPosition({0.3f, 0, 0.4f});
  // The start is 0.5 from the origin (0.3 and 0.4 on a 3-4-5 triangle).
  item.SetArcPath(true, 0.5f, 0.5f);
  item.SetSpeed(0.1f);
  item.StartPath(false);
  EXPECT_FALSE(item.OnPath);
  // At speed 0.1 the 0.5 hop takes 5 frames and leaves path mode.
  EXPECT_EQ(item.MoveFrames, 5u);
  for (int i = 0; i < 5; ++i) Frame(item);
  // Exact equality here: the last frame puts the item on the end point, not merely near it.
  EXPECT_EQ(item.Position.X, 0.0f);
  EXPECT_EQ(item.Position.Y, 0.0f);
  EXPECT_EQ(item.Position.Z, 0.0f);
}

TEST(ItemBase, TurnKeepsExtraTurnsBeyondOneAndAHalf) {
  TGLItemBase item;
  item.SetRotation({180, 0, 0});
  item.TurnTo({540, 630, 720}, false);
  unsigned frames = item.TurnFramesLeft;
  // The differences 360, 630 and 720 each lose one whole turn, leaving 0, 270 and 360 degrees. The
  // frame count is that vector's length: sqrt(270² + 360²) = 450.
  EXPECT_EQ(frames, static_cast<unsigned>(RoundEven(std::sqrt(270.0 * 270 + 360.0 * 360))));
  EXPECT_FLOAT_EQ(item.TurnStep.X * frames, 0.0f);
  EXPECT_NEAR(item.TurnStep.Y * frames, 270.0f, 1e-3);
  EXPECT_NEAR(item.TurnStep.Z * frames, 360.0f, 1e-3);
  for (unsigned i = 0; i < frames; ++i) Frame(item);
  // The final angles are the requested 630 and 720, not the reduced ones.
  EXPECT_FLOAT_EQ(item.Rotation.Y, 630.0f);
  EXPECT_FLOAT_EQ(item.Rotation.Z, 720.0f);
}

TEST(ItemBase, TurnDuringAMoveEndsWithTheMoveAndYOnlyKeepsXZ) {
  TGLItemBase item;
  item.MoveTo({10, 0, 0});
  item.TurnTo({30, 90, 0}, true);
  // With the second argument true, the turn takes the move's remaining frames and gets no X step.
  EXPECT_EQ(item.TurnFramesLeft, item.MoveFramesLeft);
  EXPECT_EQ(item.TurnStep.X, 0.0f);
  int ends = 0;
  item.OnMoveEnd = [&](TGLItemBase&) { ++ends; };
  for (int i = 0; i < 10; ++i) {
    Frame(item);
    if (i < 9) {
      EXPECT_EQ(item.Rotation.X, 0.0f);
    }
  }
  EXPECT_FLOAT_EQ(item.Rotation.X, 30.0f);  // the final snap sets every angle
  // Two extra frames give OnMoveEnd its chance to fire; it must fire exactly once.
  Frame(item);
  Frame(item);
  EXPECT_EQ(ends, 1);
}

TEST(ItemBase, PickingPassesAndStoppedAnimationDoNotAdvance) {
  TGLItemBase item;
  item.MoveTo({4, 0, 0});
  item.Picking = true;
  Frame(item);
  item.Picking = false;
  item.Animate = false;
  Frame(item);
  // Neither the picking frame nor the frame with Animate off consumed any of the 4 frames.
  EXPECT_EQ(item.MoveFramesLeft, 4u);
  EXPECT_EQ(item.Position.X, 0.0f);
}

TEST(Fade, FadeOutIsBlackAfterSixtyFramesAndEndsInFrameSixtyOne) {
  TGLFade fade;
  int endFrame = 0, frame = 0;
  fade.OnFadeEnd = [&](TGLFade&) { endFrame = frame; };
  fade.Start(false);
  float alpha = 0;
  for (frame = 1; frame <= 60; ++frame) alpha = fade.Step();
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  // Sixty steps reach full alpha, but the end is not reported yet.
  EXPECT_EQ(endFrame, 0);
  frame = 61;
  fade.Step();
  EXPECT_EQ(endFrame, 61);
  EXPECT_FALSE(fade.Active);
  fade.SetState(true);
  // SetState(true) puts the fade straight at alpha 0 without stepping.
  EXPECT_FLOAT_EQ(fade.Step(), 0.0f);
}

}  // namespace
}  // namespace glyphora
