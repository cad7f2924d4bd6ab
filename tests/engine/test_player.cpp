// Move history, its stream record, and the texts of a move.
#include <gtest/gtest.h>

#include "engine/lvBasicPlayer.h"
#include "tests/engine/engine_fixture.h"

namespace glyphora {
namespace {

// Rating is set one above Score, so after a reload the test can tell the two fields apart (score
// 64 gives rating 65).
TlvScanResult Move(const std::string& word, int score, int x = 7, int y = 7) {
  TlvScanResult r;
  r.Word = word;
  r.Score = score;
  r.Rating = score + 1;
  r.X = x;
  r.Y = y;
  return r;
}

// RETINAS placed new with a blank standing for the I.
const std::string kRetinas = std::string("\xD2\xC5\xD4\xE9\xCE\xC1\xD3");

TEST(ScanResultTexts, DisplayWordMoveTextAndLongText) {
  test::EngineRig rig({"at"});
  TlvScanResult r = Move(kRetinas, 64);
  // The blank's letter shows in lower case; marked real tiles show in upper case.
  EXPECT_EQ(r.DisplayWord(), "RETiNAS");
  r.CrossWords.push_back({"AT", 3, 6, 1});
  // Gives the padded score, a tab, the word, then each cross word in lower case.
  EXPECT_EQ(r.MoveText(), " 64\tRETiNAS at");
  // X 7, Y 7 reads H8: the column letter comes from X and the row number is Y+1; direction 0 is
  // across.
  EXPECT_EQ(r.LongText(rig.Language), "(H8 across) - 64 RETiNAS");
  r.Direction = 1;
  r.X = 0;
  r.Y = 14;
  EXPECT_EQ(r.LongText(rig.Language), "(A15 down) - 64 RETiNAS");
  // Old letters (lower case, no mark) show in upper case too.
  EXPECT_EQ(Move(std::string("c\xC1t"), 5).DisplayWord(), "CAT");
}

TEST(ScanResultTexts, LongTextInASpanishGame) {
  test::EngineRig rig({"at"});
  rig.Language.SetEdition(4);
  // CH, O, RR, O placed new: the digraphs show as their letters.
  TlvScanResult r = Move(std::string("\xC2\xCF\xD3\xCF"), 20);
  EXPECT_EQ(r.LongText(rig.Language), "(H8 across) - 20 CHORRO");
}

// Rig is declared before Player, so its engine exists when Player is built from it.
class History : public ::testing::Test {
 protected:
  test::EngineRig Rig{{"at"}};
  TlvBasicPlayer Player{*Rig.Engine};
};

TEST_F(History, BestFollowsTheHighestScoreAndTheFirstMoveCounts) {
  // A first move scoring 0 still becomes Best.
  Player.RecordMove(Move("\xC1t", 0));
  EXPECT_EQ(Player.Best->Word, "\xC1t");
  Player.RecordMove(Move("\xC2", 9));
  Player.RecordMove(Move("\xC3", 9));  // equal: the earlier stays
  EXPECT_EQ(Player.Best->Word, "\xC2");
  // Total is 0 + 9 + 9.
  EXPECT_EQ(Player.Total, 18);
}

TEST_F(History, PassesAndScoreEntries) {
  Player.RecordPass();
  EXPECT_TRUE(Player.Passed);
  ASSERT_EQ(Player.Moves.size(), 1u);
  // A pass adds a row without an entry; an index past the end also gives null.
  EXPECT_EQ(Player.Entry(0), nullptr);
  EXPECT_EQ(Player.Entry(5), nullptr);
  Player.AddScoreEntry("Rack", 0);
  // A zero-score entry adds no row.
  EXPECT_EQ(Player.Moves.size(), 1u);
  // A negative entry is kept and lowers Total.
  Player.AddScoreEntry("Rack", -7);
  ASSERT_NE(Player.Entry(1), nullptr);
  EXPECT_EQ(Player.Entry(1)->Score, -7);
  EXPECT_EQ(Player.Total, -7);
}

TEST_F(History, StreamRoundTripWithAPassBetweenTwoMoves) {
  TlvScanResult first = Move(kRetinas, 64);
  first.CrossWords.push_back({"AT", 3, 6, 1});
  first.AllTiles = true;
  Player.RecordMove(first);
  Player.RecordPass();
  Player.RecordMove(Move("\xC3t", 12, 2, 9));
  TlvWriteStream out;
  Player.SaveToStream(out);

  TlvBasicPlayer loaded(*Rig.Engine);
  TlvReadStream in(out.Bytes);
  loaded.LoadFromStream(in);
  // The loader consumes exactly the bytes that were written.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(loaded.Moves.size(), 3u);
  EXPECT_EQ(loaded.Moves[0].Text, Player.Moves[0].Text);
  EXPECT_EQ(loaded.Moves[1].Text, "");
  // The pass comes back as an entryless row.
  EXPECT_EQ(loaded.Entry(1), nullptr);
  ASSERT_NE(loaded.Entry(0), nullptr);
  EXPECT_EQ(loaded.Entry(0)->Word, kRetinas);
  EXPECT_TRUE(loaded.Entry(0)->AllTiles);
  EXPECT_EQ(loaded.Entry(0)->Rating, 65);
  ASSERT_EQ(loaded.Entry(0)->CrossWords.size(), 1u);
  EXPECT_EQ(loaded.Entry(0)->CrossWords[0].Word, "AT");
  EXPECT_EQ(loaded.Entry(0)->CrossWords[0].Base, 1);
  EXPECT_EQ(loaded.Entry(2)->X, 2);
  EXPECT_EQ(loaded.Best->Word, kRetinas);
  EXPECT_EQ(loaded.Best->Score, 64);
  // The record is exact: a second save gives the same bytes.
  TlvWriteStream again;
  loaded.SaveToStream(again);
  // Byte equality also covers fields the checks above skip.
  EXPECT_EQ(again.Bytes, out.Bytes);
}

TEST_F(History, ATruncatedStreamRaisesAReadError) {
  Player.RecordMove(Move(kRetinas, 64));
  TlvWriteStream out;
  Player.SaveToStream(out);
  // Empty, very short, half and one-byte-short records must all throw rather than load in part.
  for (size_t cut : {size_t{0}, size_t{3}, out.Bytes.size() / 2, out.Bytes.size() - 1}) {
    TlvBasicPlayer loaded(*Rig.Engine);
    TlvReadStream in(std::string_view(out.Bytes).substr(0, cut));
    EXPECT_THROW(loaded.LoadFromStream(in), EStreamReadError) << cut;
  }
}

}  // namespace
}  // namespace glyphora
