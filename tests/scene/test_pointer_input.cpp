// Blank entry's keys, wheel and buttons, and the rule that one input hook at a time is on.

#include <gtest/gtest.h>

#include "platform/lvEvents.h"
#include "render/lvGLCamera.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBlankEntry.h"
#include "scene/lvInputInterface.h"
#include "tests/game/solver_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

// Built once during static initialisation and shared by every rig in this file, so all tests start
// from the same word list.
const std::vector<std::string> kWords = BagWords(21, 2000);

// Two blank tiles are added to a switched-on entry, with the first added a second time to check
// that repeats are ignored.
struct BlankRig : SceneRig {
  BlankRig() : SceneRig(kWords, 4), Entry(Language) {
    // Both tiles are taken with the same letter argument, and the tests below treat the tiles it
    // returns as blanks.
    First = Box->TakeTileByLetter("");
    Second = Box->TakeTileByLetter("");
    Entry.Add(First);
    Entry.Add(Second);
    // The first test's expectation of exactly two entries in Blanks depends on this second Add of
    // First being dropped.
    Entry.Add(First);  // listed once
    // The entry has to be active before KeyDown, KeyUp and Wheel act on the blanks; Return and
    // Escape switch it off again.
    Entry.SetActive(true);
  }
  TGLBlankEntry Entry;
  TTile* First;
  TTile* Second;
};

// The current blank is lifted to Y 0.25, and moving to the next blank puts the old one back at 0.
TEST(BlankEntry, StartsWithQuestionMarksAndRaisesTheFirstBlank) {
  BlankRig rig;
  ASSERT_EQ(rig.Entry.Blanks.size(), 2u);
  EXPECT_EQ(rig.First->Letter(), "?");
  EXPECT_EQ(rig.Second->Letter(), "?");
  EXPECT_EQ(rig.Entry.Current, rig.First);
  EXPECT_FLOAT_EQ(rig.First->Position.Y, 0.25f);
  rig.Entry.KeyDown(vk::Right, 0);
  EXPECT_EQ(rig.Entry.Current, rig.Second);
  EXPECT_FLOAT_EQ(rig.First->Position.Y, 0.0f) << "the previous blank is lowered again";
}

// Letters cycle: from "?", Up gives the first letter and Down the last, and a wheel step of +120
// or -120 moves one letter forward or back, wrapping at either end.
TEST(BlankEntry, UpFromAQuestionMarkGivesTheFirstLetterAndDownTheLast) {
  BlankRig rig;
  rig.Entry.KeyDown(vk::Up, 0);
  EXPECT_EQ(rig.First->Letter(), "A");
  rig.Entry.KeyDown(vk::Right, 0);
  rig.Entry.KeyDown(vk::Down, 0);
  EXPECT_EQ(rig.Second->Letter(), "Z");
  rig.Entry.Wheel(120);  // past the last letter: back to the first
  EXPECT_EQ(rig.Second->Letter(), "A");
  rig.Entry.Wheel(-120);
  EXPECT_EQ(rig.Second->Letter(), "Z");
}

// Return finishes only when no blank still reads "?"; Escape finishes at once and puts every blank
// back to the empty letter, even one already set.
TEST(BlankEntry, EnterWaitsForEveryBlankAndEscapeTakesTheLettersBack) {
  BlankRig rig;
  rig.Entry.KeyDown(vk::Up, 0);
  rig.Entry.KeyDown(vk::Return, 0);
  EXPECT_TRUE(rig.Entry.Active) << "the second blank still shows ?";
  // Releasing Tab must move Current to the second blank; otherwise the next Up would change First
  // again and the Return would still find a "?".
  rig.Entry.KeyUp(vk::Tab, 0);
  rig.Entry.KeyDown(vk::Up, 0);
  rig.Entry.KeyDown(vk::Return, 0);
  EXPECT_FALSE(rig.Entry.Active);
  EXPECT_EQ(rig.First->Letter(), "A");
  EXPECT_TRUE(rig.Entry.Blanks.empty());

  BlankRig other;
  other.Entry.KeyDown(vk::Up, 0);
  other.Entry.KeyDown(vk::Escape, 0);
  EXPECT_FALSE(other.Entry.Active);
  EXPECT_EQ(other.First->Letter(), "");
  EXPECT_EQ(other.Second->Letter(), "");
}

// F5 and F8 return false, so the caller still handles them; F9 and Space return true and go no
// further.
TEST(BlankEntry, FunctionKeysPassEverythingElseIsConsumed) {
  BlankRig rig;
  EXPECT_FALSE(rig.Entry.KeyDown(vk::F(5), 0));
  EXPECT_FALSE(rig.Entry.KeyDown(vk::F(8), 0));
  EXPECT_TRUE(rig.Entry.KeyDown(vk::F(9), 0));
  EXPECT_TRUE(rig.Entry.KeyDown(vk::Space, 0));
}

// The hub sends events to at most one enabled hook, switches relative mouse mode on while any hook
// is enabled, and sends nothing while its window is inactive.
TEST(InputHooks, EnablingOneTurnsTheOthersOffAndOnlyTheEnabledOneHears) {
  TlvInputHub hub;
  bool relative = false;
  hub.SetRelativeMouse = [&](bool on) { relative = on; };
  TlvInputInterface a(hub), b(hub);
  int movedA = 0, movedB = 0;
  a.OnMouseMove = [&](unsigned, int dx, int) { movedA += dx; };
  b.OnMouseMove = [&](unsigned, int dx, int) { movedB += dx; };
  TlvEvent move;
  move.Kind = TlvEvent::MouseMove;
  move.DX = 20;
  // Dispatch returns false when no hook takes the event.
  EXPECT_FALSE(hub.Dispatch(move)) << "no hook on";
  a.SetEnabled(true);
  EXPECT_TRUE(relative);
  hub.Dispatch(move);
  // Enabling b turns a off, so the next event reaches b alone.
  b.SetEnabled(true);
  EXPECT_FALSE(a.Enabled);
  hub.Dispatch(move);
  // Each hook saw exactly one 20-pixel move, so neither event reached both hooks.
  EXPECT_EQ(movedA, 20);
  EXPECT_EQ(movedB, 20);
  b.SetEnabled(false);
  EXPECT_FALSE(relative) << "the pointer is the system's again when no hook is on";
  // The window flag is cleared before a is enabled again, to show that the inactive window blocks
  // delivery even with a hook on.
  hub.WindowActive = false;
  a.SetEnabled(true);
  EXPECT_FALSE(hub.Dispatch(move)) << "an inactive window delivers nothing";
}

}  // namespace
}  // namespace glyphora::test

namespace glyphora::test {
namespace {

// Mouse moves are turned into steps in the arrow's own frame, at 20 pixels per unit, and the
// position is clamped to the table.
TEST(Arrow, TwentyPixelsMoveOneUnitAlongItsOwnAxesAndTheTableEdgeStopsIt) {
  SceneRig rig(kWords, 5);
  TGLCamera camera;
  TlvInputHub hub;
  TGLArrow arrow(rig.Scene, camera, hub);
  arrow.SetEnabled(true);
  TlvEvent move;
  move.Kind = TlvEvent::MouseMove;
  move.DX = 20;
  // DX 20 with no rotation is one unit along +X, so the arrow ends at X 1 and Z -20.
  hub.Dispatch(move);
  EXPECT_NEAR(arrow.Position.X, 1.0f, 1e-5);
  EXPECT_NEAR(arrow.Position.Z, -20.0f, 1e-5);
  EXPECT_TRUE(arrow.Moved);
  arrow.Rotation.Y = 90;  // the camera behind seat 4: the arrow's right is the scene's -z
  // After the 90-degree turn the same DX 20 changes Z from -20 to -21 and leaves X at 1.
  hub.Dispatch(move);
  EXPECT_NEAR(arrow.Position.X, 1.0f, 1e-4);
  EXPECT_NEAR(arrow.Position.Z, -21.0f, 1e-4);
  move.DX = 0;
  // DY 100000 is far more than the table allows, so the clamp decides where the arrow stops: X 12.
  move.DY = 100000;
  hub.Dispatch(move);
  EXPECT_NEAR(arrow.Position.X, 12.0f, 1e-4) << "stopped at the table's edge";
  // Once the arrow is disabled the hub no longer sends it moves, so Z stays at -21.
  arrow.SetEnabled(false);
  hub.Dispatch(move);
  EXPECT_NEAR(arrow.Position.Z, -21.0f, 1e-4);
}

}  // namespace
}  // namespace glyphora::test
