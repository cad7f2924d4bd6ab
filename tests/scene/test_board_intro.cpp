// The introduction's board: a finished game laid out on the squares and the letters
// left over dealt into the racks, every tile of the set in exactly one place.

#include <gtest/gtest.h>

#include <algorithm>

#include "scene/lvTileCheck.h"
#include "tests/game/solver_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

const std::vector<std::string> kWords = BagWords(3, 2000);

// "cat" across the centre, its A a blank; `leftover`: the rest of the bag.
struct TDemo {
  std::string Letters = std::string(kBoardSquares, '\0');
  std::string Leftover;
};

TDemo CatOnTheCentre(const TlvLanguageManager& language) {
  TDemo demo;
  const std::string cat = language.EncodeWord("cat");
  demo.Letters[7 * kBoardSize + 6] = static_cast<char>(UpCaseLetter(static_cast<uint8_t>(cat[0])));
  demo.Letters[7 * kBoardSize + 7] = cat[1];  // lower case: a blank named A
  demo.Letters[7 * kBoardSize + 8] = static_cast<char>(UpCaseLetter(static_cast<uint8_t>(cat[2])));
  demo.Leftover = language.TileBag;
  for (char used : {cat[0], '?', cat[2]}) demo.Leftover.erase(demo.Leftover.find(used), 1);
  return demo;
}

TEST(BoardIntro, TheGameLiesOnTheBoardAndTheRestFillsRacksThenTheBox) {
  struct TCase {
    const char* Seats;
    int InRacks;
  };
  for (const TCase c : {TCase{"cccc", 28}, TCase{"c-h-", 14}, TCase{"----", 0}}) {
    SceneRig rig(kWords, 9);
    rig.SetSeats(c.Seats);
    const TDemo demo = CatOnTheCentre(rig.Language);
    rig.Board->SetIntro(demo.Letters, demo.Leftover);
    EXPECT_EQ(CheckTiles(rig.Scene), std::vector<std::string>{}) << c.Seats;
    for (int col = 6; col <= 8; ++col) {
      const TTile* tile = rig.Board->TileOnSquare(7, col);
      ASSERT_NE(tile, nullptr) << c.Seats << " column " << col;
      EXPECT_EQ(tile->State, tsCommitted);
    }
    const TTile* blank = rig.Board->TileOnSquare(7, 7);
    EXPECT_TRUE(blank->IsBlank());
    EXPECT_EQ(blank->Code(), UpCaseLetter(static_cast<uint8_t>(demo.Letters[7 * kBoardSize + 7])));
    int inRacks = 0;
    for (int seat = 1; seat <= 4; ++seat)
      for (int slot = 0; slot < 7; ++slot) inRacks += rig.Players->PlayerAt(seat).Rack.TileInSlot(slot) ? 1 : 0;
    EXPECT_EQ(inRacks, c.InRacks) << c.Seats;
    EXPECT_EQ(rig.Box->TilesInBox, rig.Tiles->Count() - 3 - c.InRacks) << c.Seats;
  }
}

TEST(BoardIntro, LettersThatAreNotTheWholeSetAreRefused) {
  SceneRig rig(kWords, 9);
  TDemo demo = CatOnTheCentre(rig.Language);
  demo.Leftover.pop_back();
  try {
    rig.Board->SetIntro(demo.Letters, demo.Leftover);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Error in TGLBoard.SetIntro");
  }
}

}  // namespace
}  // namespace glyphora::test
