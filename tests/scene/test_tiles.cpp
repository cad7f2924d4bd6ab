// The tile set, the box as the bag, the racks' slots and the computer's exchange choice.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "scene/lvSceneFrame.h"
#include "scene/lvTileCheck.h"
#include "tests/game/solver_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

// Rack holds exactly seven characters, one per slot; SetAside lists the expected slot indices in
// ascending order.
struct ExchangeCase {
  std::string Rack;  // one character per slot, '?' a blank, '.' empty
  int InBox;
  std::vector<int> SetAside;
};

// gtest prints each parameter with this, so a failing case names its rack and box count.
void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.Rack << " with " << c.InBox << " in the box"; }

class ExchangeChoice : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(ExchangeChoice, SetsAsideTheExpectedSlots) {
  const ExchangeCase& c = GetParam();
  std::array<TlvRackSlotView, 7> slots;
  for (int s = 0; s < 7; ++s) {
    const char ch = c.Rack[s];
    if (ch == '.') continue;
    // A '.' slot keeps the default view; other slots are marked occupied, blanks get an empty
    // letter and every other character becomes a one-letter string.
    slots[s] = {true, ch == '?', ch == '?' ? std::string() : std::string(1, ch)};
  }
  EXPECT_EQ(ChooseExchangeSlots(slots, c.InBox), c.SetAside);
}

// Indices count from slot 0 of the rack string; e.g. "QUS?AEI" with 50 in the box sets aside slots
// 4, 5 and 6, the A, E and I.
INSTANTIATE_TEST_SUITE_P(
    Racks, ExchangeChoice,
    ::testing::Values(ExchangeCase{"QUS?AEI", 50, {4, 5, 6}},         // the Q-U pair, the S and the blank stay
                      ExchangeCase{"QUS?AEI", 8, {0, 1, 4, 5, 6}},     // no pair kept at 10 tiles or fewer
                      ExchangeCase{"ABCDEFG", 2, {0, 1}},              // never more than the box holds
                      ExchangeCase{"Q?SABCD", 50, {3, 4, 5, 6}},       // a blank partners the Q without a U
                      ExchangeCase{"QABCDE.", 50, {0, 1, 2, 3, 4, 5}}, // a Q alone is not kept
                      ExchangeCase{"ABCDEFG", 0, {}}));

const std::vector<std::string> kWords = BagWords(3, 4000);

// Tiles of one letter share a record while each blank has its own, so 100 tiles need only 26 + 2
// records.
TEST(TileSet, EnglishSetSharesLetterRecordsAndFillsTheBox) {
  SceneRig rig(kWords, 1);
  EXPECT_EQ(rig.Tiles->Count(), 100);
  EXPECT_TRUE(rig.Box->IsFull());
  int blanks = 0;
  std::set<const TTileShared*> records;
  for (int i = 0; i < rig.Tiles->Count(); ++i) {
    TTile* t = rig.Tiles->TileAt(i);
    if (t->IsBlank()) {
      ++blanks;
      EXPECT_TRUE(records.insert(t->Shared).second) << "every blank has its own record";
    }
  }
  EXPECT_EQ(blanks, 2);
  EXPECT_EQ(rig.Tiles->SharedCount(), 26 + 2);
  for (int n = 0; n < 7; ++n) ASSERT_NE(rig.Box->DrawTile(), nullptr);
  // Seven draws from a full box of 100 leave 93.
  EXPECT_EQ(rig.Box->TilesInBox, 93);
}

TEST(TileSet, FindTileTakesAFreeTileAndABlankReturnedToTheBoxLosesItsLetter) {
  SceneRig rig(kWords, 2);
  // An empty letter asks for a blank.
  TTile* blank = rig.Box->TakeTileByLetter("");
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->IsBlank());
  blank->Shared->SetLetter("E");
  rig.Box->PutTile(blank);
  EXPECT_EQ(blank->Letter(), "");
  EXPECT_EQ(blank->State, tsInBox);
  // The returned blank makes the box full again.
  EXPECT_TRUE(rig.Box->IsFull());
  // A letter with no tile in the set gives null.
  EXPECT_EQ(rig.Box->TakeTileByLetter("#"), nullptr);
}

TEST(Rack, LettersValueAndTakeLetter) {
  SceneRig rig(kWords, 3);
  TGLRack& rack = rig.Players->PlayerAt(1).Rack;
  rack.Instant = true;
  rack.PutInSlot(0, rig.Box->TakeTileByLetter(""));
  rack.PutInSlot(1, rig.Box->TakeTileByLetter("A"));
  rack.PutInSlot(3, rig.Box->TakeTileByLetter("Q"));
  // RackLetters gives '?' for a blank and lower case for letters and skips empty slot 2.
  EXPECT_EQ(rack.RackLetters(), "?aq");
  EXPECT_EQ(rack.RackValue(), 0 + 1 + 10);
  // Asking with a lower-case code takes a blank and names it with the upper-case letter.
  TTile* blank = rack.TakeLetter('e');  // a lower-case code: a blank standing for E
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->IsBlank());
  EXPECT_EQ(blank->Letter(), "E");
  EXPECT_EQ(rack.TakeLetter('Z'), nullptr);
  TTile* q = rack.TileInSlot(3);
  // TakeLetter returns the very tile of its slot, here the Q of slot 3.
  EXPECT_EQ(rack.TakeLetter('Q'), q);
  EXPECT_EQ(rack.RackLetters(), "a");
}

// Fills the slots named by the mask ('x' occupied) with tiles from the box.
void FillSlots(SceneRig& rig, TGLRack& rack, const std::string& mask) {
  rack.Instant = true;
  for (int s = 0; s < 7; ++s)
    if (mask[s] == 'x') rack.PutInSlot(s, rig.Box->DrawTile());
  // Instant is on only while filling, so the test's own drops run with it off.
  rack.Instant = false;
}

TEST(Rack, DropOnAFullStretchShiftsTilesTowardsTheNearestRoom) {
  SceneRig rig(kWords, 4);
  TGLRack& rack = rig.Players->PlayerAt(1).Rack;
  // Slot 0 is the only free room, to the left of the drop point.
  FillSlots(rig, rack, ".xxxxxx");
  TTile* between4 = rack.TileInSlot(4);
  TTile* dropped = rig.Box->DrawTile();
  // The dropped tile comes from the box, not from a slot of this rack.
  dropped->SetOwner(rig.Box.get());
  dropped->Hidden = true;
  dropped->Position = rack.SlotOrigin(4);  // over slot 4 (occupied)
  rack.DropOnRack(dropped);
  EXPECT_EQ(rack.TileInSlot(4), dropped);
  EXPECT_EQ(rack.TileInSlot(3), between4) << "slots 1..4 moved one slot left";
  EXPECT_EQ(rack.TileInSlot(0)->Slot, 10);
  EXPECT_EQ(rack.TileCount(), 7);
  // Afterwards every tile's Slot field reads its rack slot plus 10, the same for the shifted tiles
  // and the dropped one.
  for (int s = 0; s < 7; ++s) EXPECT_EQ(rack.TileInSlot(s)->Slot, s + 10);
  EXPECT_TRUE(CheckTiles(rig.Scene).empty());
}

TEST(Rack, AFullRackRefusesATileFromTheBoardWhichFliesBack) {
  SceneRig rig(kWords, 5);
  TGLRack& rack = rig.Players->PlayerAt(1).Rack;
  FillSlots(rig, rack, "xxxxxxx");
  TTile* tile = rig.Box->DrawTile();
  rig.Board->SetSquareTile(7, 7, tile);
  tile->State = tsPlaced;
  // The tile is carried off a placed square, so a refused drop must send it back there.
  TTile* carried = rig.Board->TakeTile(7, 7);
  carried->Position = rack.SlotOrigin(3);
  rack.DropOnRack(carried);
  EXPECT_EQ(rig.Board->TileOnSquare(7, 7), tile);
  EXPECT_FALSE(tile->Hidden);
  // Refused, the tile is back on its square, visible and still placed rather than committed.
  EXPECT_EQ(tile->State, tsPlaced);
}

TEST(Board, DropsSnapToTheNearestFreePlayingSquare) {
  SceneRig rig(kWords, 6);
  TGLBoard& board = *rig.Board;
  TGLRack& rack = rig.Players->PlayerAt(1).Rack;
  rig.Players->PlayerAt(1).SetTurn(true);
  FillSlots(rig, rack, "xxxxxxx");
  auto carry = [&](int slot, TVector3 at) {
    TTile* t = rack.TakeForCarry(slot);
    t->Position = at;
    return t;
  };
  // Half over the edge of square (0, 0): x = -7.4 rounds to column 0.
  TTile* a = carry(0, {-7.4f, 0.5f, -27.2f});
  // The drop lands on square (0, 0) and takes the tile off the rack slot it came from.
  board.DropTile(a);
  EXPECT_EQ(board.TileOnSquare(0, 0), a);
  EXPECT_EQ(a->State, tsPlaced);
  EXPECT_EQ(rack.TileInSlot(0), nullptr);
  // Off the board: the tile flies back to its slot.
  TTile* b = carry(1, {-7.6f, 0.5f, -27.2f});
  board.DropTile(b);
  EXPECT_EQ(rack.TileInSlot(1), b);
  EXPECT_EQ(b->State, tsOnRack);
  // An occupied square refuses too.
  TTile* c = carry(2, {-7.0f, 0.5f, -27.0f});
  board.DropTile(c);
  EXPECT_EQ(rack.TileInSlot(2), c);
  EXPECT_EQ(board.SquareAt({0.5f, 0, -20}), 7 * 15 + 8);  // 7.5 rounds half to even: 8
  // Here 6.5 rounds half to even, giving column 6.
  EXPECT_EQ(board.SquareAt({-0.5f, 0, -20}), 7 * 15 + 6);
  EXPECT_TRUE(CheckTiles(rig.Scene).empty());
}

TEST(Board, RecallSendsPlacedTilesHomeAndNamesLeaveBlanks) {
  SceneRig rig(kWords, 7);
  TGLRack& rack = rig.Players->PlayerAt(1).Rack;
  rig.Players->PlayerAt(1).SetTurn(true);
  rack.Instant = true;
  rack.PutInSlot(0, rig.Box->TakeTileByLetter(""));
  rack.Instant = false;
  TTile* blank = rack.TakeForCarry(0);
  blank->Position = rig.Board->SlotOrigin(7 * 15 + 7);
  rig.Board->DropTile(blank);
  // The blank is named only after it is placed, so recalling must clear a name given on the board.
  blank->Shared->SetLetter("E");
  rig.Board->RecallPlacedTiles();
  EXPECT_EQ(rig.Board->TileOnSquare(7, 7), nullptr);
  EXPECT_EQ(rack.TileInSlot(0), blank);
  EXPECT_EQ(blank->Letter(), "");
  EXPECT_TRUE(CheckTiles(rig.Scene).empty());
}

TEST(Board, AQuarterTurnLiftsTheBoardToOneAndSetsItDown) {
  for (int to : {2, 3}) {
    SceneRig rig(kWords, 11);
    rig.Board->SetOrientation(to);
    float highest = 0;
    // The frame == 0 test makes the loop step at least once before Moving is read; 400 frames
    // bound a turn that never settles.
    for (int frame = 0; frame < 400 && (rig.Board->Moving || frame == 0); ++frame) {
      rig.Board->StepLift();
      rig.Board->AdvanceRotation();
      highest = std::max(highest, rig.Board->Position.Y);
    }
    // One more lift step after the turn stops lets the board settle back to 0.
    rig.Board->StepLift();
    EXPECT_FLOAT_EQ(highest, 1.0f) << "to side " << to;
    EXPECT_NEAR(rig.Board->Position.Y, 0.0f, 1e-4) << "to side " << to;
    // Side 2 ends at -90 degrees and side 3 at 180.
    EXPECT_NEAR(rig.Board->Rotation.Y, to == 2 ? -90.0f : 180.0f, 1e-3);
  }
}

TEST(TileBox, ShakingLastsTenTimesTheRootOfTheTileCount) {
  SceneRig rig(kWords, 8);
  rig.Box->StartShaking();
  ASSERT_TRUE(rig.Box->Shaking);
  int frames = 0;
  while (rig.Box->Shaking && frames < 1000) {
    rig.Box->StepActions();
    ++frames;
  }
  // With all 100 tiles in the box, ten times the root is 100; the loop counts 101 steps before
  // Shaking reads false.
  EXPECT_EQ(frames, 101);
  EXPECT_TRUE(CheckTiles(rig.Scene).empty());
  while (rig.Box->TilesInBox > 1) rig.Box->DrawTile();
  // Shaking is cleared by hand, so a false value afterwards comes from StartShaking itself.
  rig.Box->Shaking = false;
  rig.Box->StartShaking();
  EXPECT_FALSE(rig.Box->Shaking) << "one tile does not shake";
}

TEST(TileBox, FlightsAreTurnedToTheServedSide) {
  SceneRig rig(kWords, 9);
  rig.Box->Side = 1;
  rig.Box->GoTo(3);
  // PathPoints[3] is where the flight ends; only the box's Side differs between the two rigs.
  const TVector3 end1 = rig.Box->PathPoints[3];
  EXPECT_NEAR(end1.X, 0, 1e-4);
  EXPECT_NEAR(end1.Z, -17, 1e-4);
  SceneRig other(kWords, 9);
  other.Box->Side = 2;
  other.Box->GoTo(3);
  const TVector3 end2 = other.Box->PathPoints[3];
  EXPECT_NEAR(end2.X, -3, 1e-4);  // seat 2 sits at -x
  EXPECT_NEAR(end2.Z, -20, 1e-4);
}

TEST(TileBox, CollectingAnEmptyTableStopsAtOnce) {
  SceneRig rig(kWords, 10);
  // With no tiles out on the table, collecting has nothing to fetch and ends inside
  // StartCollecting.
  rig.Box->StartCollecting();
  EXPECT_FALSE(rig.Box->Collecting);
  EXPECT_TRUE(rig.Box->IsFull());
}

}  // namespace
}  // namespace glyphora::test

namespace glyphora::test {
namespace {

// A point turned as an item turns it: glRotate about x, then y, then z (z acts first).
TVector3 Turn(const TVector3& v, const TVector3& r) {
  auto about = [](TVector3 p, int axis, float degrees) {
    // Each axis case is the right-hand rotation by that angle, computed in double and narrowed to
    // float.
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    if (axis == 0) return TVector3{p.X, float(p.Y * c - p.Z * s), float(p.Y * s + p.Z * c)};
    if (axis == 1) return TVector3{float(p.X * c + p.Z * s), p.Y, float(-p.X * s + p.Z * c)};
    return TVector3{float(p.X * c - p.Y * s), float(p.X * s + p.Y * c), p.Z};
  };
  // The innermost call turns about z first, then y, then x.
  return about(about(about(v, 2, r.Z), 1, r.Y), 0, r.X);
}

// Two rotations that map all three unit axes to the same points are the same turn, even when their
// angles differ, as (45, 0, 0) reframed at yaw -90 against (90, -45, 90).
TEST(SceneFrames, ARackTileLeaningBackIsTheCarriedPoseOfItsSideInSceneTerms) {
  // The resting tile (45, 0, 0) in each rack's frame against the carried-tile rotation
  // of that side, which the racks use for the same pose in scene terms.
  const std::pair<float, TVector3> sides[] = {
      {0, {45, 0, 0}}, {-90, {90, -45, 90}}, {180, {-45, 180, 0}}, {90, {90, 45, -90}}};
  for (const auto& [yaw, carried] : sides) {
    const TVector3 scene = ReframeRotation({45, 0, 0}, yaw, 0);
    for (const TVector3& v : {TVector3{1, 0, 0}, TVector3{0, 1, 0}, TVector3{0, 0, 1}}) {
      const TVector3 a = Turn(v, scene), b = Turn(v, carried);
      EXPECT_NEAR(a.X, b.X, 1e-4) << yaw;
      EXPECT_NEAR(a.Y, b.Y, 1e-4) << yaw;
      EXPECT_NEAR(a.Z, b.Z, 1e-4) << yaw;
    }
  }
}

}  // namespace
}  // namespace glyphora::test
