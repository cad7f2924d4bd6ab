// The score sheet and the word lists kept through a whole computer game.
#include <gtest/gtest.h>

#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBPlayerWordList.h"
#include "notebook/lvGLNBWordListSheet.h"
#include "tests/game/solver_fixture.h"
#include "tests/notebook/notebook_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

// Plays a whole game and checks seats 1, 3 and 4, the ones marked c in "c-cc". The last written
// line of the last score sheet must equal each engine total, and the word-list rows must match the
// history entries that are moves.
TEST(SheetsInAGame, TheLastSheetEndsOnEachSeatsTotalAndTheWordListsHoldEveryMove) {
  NotebookRig rig;
  rig.Language.SetEdition(1);
  SceneRig table(BagWords(11, 6000), 3);
  TlvNotebookHost host;
  host.Players = table.Players.get();
  TlvGLNBPlayerScores scores(*rig.Env, host);
  TlvGLNBPlayerWordList words(*rig.Env, host);
  for (int seat = 1; seat <= 4; ++seat) {
    table.Players->PlayerAt(seat).OnMoveMade = table.Players->PlayerAt(seat).OnScoreAdjusted =
        [&](TGLPlayer& p) {
          scores.SeatChanged(p);
          words.SeatChanged(p);
        };
  }
  rig.Show(scores);
  // The seats are set after the pages are shown, so every move of the game reaches both pages
  // through the callbacks.
  table.SetSeats("c-cc");
  ASSERT_TRUE(table.Players->StartGame());
  // RunGame is given a budget of 400000 frames to finish the game.
  ASSERT_TRUE(table.RunGame(400000));

  scores.ShowLastSheet();
  EXPECT_EQ(scores.Sheet, scores.SheetCount);
  for (int seat : {1, 3, 4}) {
    const TGLPlayer& p = table.Players->PlayerAt(seat);
    std::string last;
    for (const TlvSheetLine& line : scores.ColumnOf(seat).SheetLines(true))
      if (!line.Cells.empty()) last = line.Cells[0].Text;
    EXPECT_EQ(last, std::to_string(p.EnginePlayer.Total)) << "seat " << seat;

    words.SetPlayer(seat);
    int listed = 0, moves = 0;
    for (int i = 0; i < p.HistoryCount(); ++i) moves += TlvWordListSheet::IsMove(p.HistoryEntry(i));
    for (int sheet = 1; sheet <= words.SheetCount; ++sheet) {
      words.SetSheet(sheet);
      // A listed move is a line with three cells; other lines add nothing to the count.
      for (const TlvSheetLine& line : words.SheetLines()) listed += line.Cells.size() == 3;
    }
    EXPECT_EQ(listed, moves) << "seat " << seat;
    // More than three moves per seat keeps the equality from holding only for a near-empty game.
    EXPECT_GT(moves, 3) << "seat " << seat;
  }
}

}  // namespace
}  // namespace glyphora::test
