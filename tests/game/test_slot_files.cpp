// The game and board slot files: their bytes, the scrambling, reading them back whole,
// refusing damaged ones, and writing a slot so that the old file stays until the new
// one is complete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/lvStream.h"
#include "game/lvSavedBoard.h"
#include "game/lvSavedGame.h"
#include "game/lvSlotFile.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

// Rating is kept three above Score so the two fields hold different values in the file.
TlvScanResult Move(const std::string& word, int x, int y, int direction, int score) {
  TlvScanResult r;
  r.Word = word;
  r.X = x;
  r.Y = y;
  r.Direction = static_cast<uint8_t>(direction);
  r.Score = score;
  r.Rating = score + 3;
  return r;
}

// A null result gives an entry with text only, as for a pass; otherwise the entry owns its own
// copy of the result.
TlvMoveEntry Entry(const TlvScanResult* result, const std::string& text) {
  TlvMoveEntry e;
  e.Text = text;
  if (result) e.Result = std::make_unique<TlvScanResult>(*result);
  return e;
}

// Row-major index into the 225 board bytes, for example Sq(7,6) = 7 × 15 + 6 = 111.
int Sq(int row, int col) { return row * kBoardSize + col; }

// Two seats have played on an English board: seat 1 CAT across with a blank for the A,
// seat 2 passed and then TO down through the T; seat 3 sits out, and seat 4's last
// entry is a final adjustment (its rack's letters and the points).
TlvSavedGame SmallGame() {
  TlvSavedGame g;
  g.Description = "Evening game";
  g.DictionaryTitle = "English";
  g.Orientation = 2;
  // Board letters are upper case for a tile and lower case for a blank, so (7,7) holds a blank
  // standing for A.
  g.Letters[Sq(7, 6)] = 'C';
  g.Letters[Sq(7, 7)] = 'a';
  g.Letters[Sq(7, 8)] = 'T';
  g.Letters[Sq(8, 8)] = 'O';
  g.Layout = StandardLayout();
  // Making the corner a no-go square lets a later case put a letter there and have it refused.
  g.Layout[Sq(0, 0)] = kNoGoValue;
  g.State = 11;  // after a move
  g.Current = 4;
  g.ViewSet = 2;
  g.Options = {true, false, true, false, true, false, "DejaVu Sans"};
  // All three letters carry the 0x80 new-tile mark, with the A in lower case as a blank. MoveText
  // gives " 10\tCaT".
  const TlvScanResult cat = Move("\xC3\xE1\xD4", 6, 7, 0, 10);
  // The lower-case t is the board's T and the O is new. Its one cross word TO is the one a later
  // case moves off the board.
  TlvScanResult to = Move("t\xCF", 8, 7, 1, 2);
  to.CrossWords.push_back({"TO", 8, 7, 1});
  // Settings are a name, a flag, three integers and a flag. They are written as a short string, a
  // byte, three four-byte integers and a byte.
  g.Seats[0].Settings = {"Ann", false, 6, 0, 0, true};
  // Zero is an empty rack slot and ? a blank.
  g.Seats[0].Rack = {'E', '?', 'S', 0, 'R', 0, 'Q'};
  g.Seats[0].History.push_back(Entry(&cat, cat.MoveText()));
  g.Seats[0].Best = cat;
  g.Seats[1].Settings = {"Bob", true, 8, -2, 3, true};
  g.Seats[1].Rack = {'A', 'B', 'D', 'E', 'F', 'G', 'H'};
  g.Seats[1].History.push_back(Entry(nullptr, ""));
  g.Seats[1].History.push_back(Entry(&to, to.MoveText()));
  g.Seats[1].Best = to;
  // Only seat 3's settings end in false, and its rack and history stay empty; the range check
  // calls seat 3 not playing.
  g.Seats[2].Settings = {"Player 3", true, 6, 0, 0, false};
  // The adjustment is a result with no word and a negative score, and its entry text is the
  // letters left on the rack.
  const TlvScanResult adjustment = [] {
    TlvScanResult r;
    r.Score = -11;
    return r;
  }();
  g.Seats[3].Settings = {"Dee", true, 2, 5, -5, true};
  g.Seats[3].Rack = {'Z', 0, 0, 0, 0, 0, 'X'};
  g.Seats[3].History.push_back(Entry(&adjustment, "zx"));
  g.Seats[3].Best = adjustment;
  return g;
}

std::string Unscrambled(std::string bytes, size_t from) {
  ScrambleSlotBytes(bytes, from);
  return bytes;
}

// Game slots go under "Saved Games" and board slots under "Saved Boards", with the slot number in
// the file name.
TEST(SlotFiles, SlotPathsAndTheScramblersFirstValues) {
  EXPECT_EQ(SlotPath("/r", TlvSlotKind::Game, 1), fs::path("/r/Saved Games/Game1.sav"));
  EXPECT_EQ(SlotPath("/r", TlvSlotKind::Board, 10), fs::path("/r/Saved Boards/Board10.sav"));
  // Saved files stay readable only while these values stay the same.
  std::string zeros(8, '\0');
  // Scrambling zeros from offset 0 gives the first eight values the scrambler puts out.
  ScrambleSlotBytes(zeros, 0);
  const std::vector<uint8_t> mask(zeros.begin(), zeros.end());
  EXPECT_EQ(mask, (std::vector<uint8_t>{180, 69, 30, 153, 7, 58, 30, 101}));
  std::string text = "Slot\x05""abc";
  // Bytes before the offset stay as they are, and scrambling again from the same offset gives the
  // text back.
  ScrambleSlotBytes(text, 5);
  EXPECT_EQ(text.substr(0, 5), "Slot\x05");
  EXPECT_EQ(Unscrambled(text, 5), "Slot\x05""abc");
}

// The file field by field, read by hand after unscrambling.
TEST(SavedGameFile, EveryFieldLiesWhereTheFormatPutsIt) {
  const TlvSavedGame game = SmallGame();
  const std::string file = WriteSavedGame(game);
  // The first 13 bytes are a length byte of 12 and twelve characters: the description, not
  // scrambled.
  ASSERT_EQ(file.substr(0, 13), "\x0C""Evening game") << "the description is in the clear";
  EXPECT_NE(file.substr(13, 8), "\x07""English") << "the rest is scrambled";
  // Unscrambling from byte 13 leaves the description alone and reveals the rest.
  const std::string plain = Unscrambled(file, 13);
  TlvReadStream in(plain);
  in.Position = 13;
  EXPECT_EQ(in.ReadShortString(), "English");
  // Orientation is a little-endian four-byte integer.
  EXPECT_EQ(plain.substr(in.Position, 4), std::string("\x02\0\0\0", 4));
  in.ReadInt32();
  // These are the 225 letter bytes, one per square in row order; the 225 layout bytes follow.
  const std::string letters = in.ReadBytes(225);
  EXPECT_EQ(letters.substr(Sq(7, 6), 3), "CaT");
  EXPECT_EQ(letters[Sq(8, 8)], 'O');
  EXPECT_EQ(letters[0], '\0');
  const std::string layout = in.ReadBytes(225);
  EXPECT_EQ(layout[0], kNoGoValue);
  EXPECT_EQ(layout[Sq(7, 7)], 8);
  // Next come the state and the current seat as four-byte integers, the view set as one byte, six
  // option bytes, and the font name.
  EXPECT_EQ(in.ReadInt32(), 11);
  EXPECT_EQ(in.ReadInt32(), 4);
  EXPECT_EQ(in.ReadByte(), 2);
  EXPECT_EQ(in.ReadBytes(6), std::string("\1\0\1\0\1\0", 6));
  EXPECT_EQ(in.ReadShortString(), "DejaVu Sans");
  // Seat 1: the settings, the rack, one move and the best move.
  EXPECT_EQ(in.ReadShortString(), "Ann");
  EXPECT_EQ(in.ReadByte(), 0);
  EXPECT_EQ(in.ReadInt32(), 6);
  EXPECT_EQ(in.ReadInt32(), 0);
  EXPECT_EQ(in.ReadInt32(), 0);
  EXPECT_EQ(in.ReadByte(), 1);
  EXPECT_EQ(in.ReadBytes(7), std::string("E?S\0R\0Q", 7));
  // The count of history entries comes before the entries themselves.
  EXPECT_EQ(in.ReadInt32(), 1);
  EXPECT_EQ(in.ReadShortString(), " 10\tCaT");
  TlvScanResult record;
  // LoadFromStream reads the record from the stream's current position, so the record and the best
  // move are read in turn.
  record.LoadFromStream(in);
  EXPECT_EQ(record.Word, "\xC3\xE1\xD4");
  TlvScanResult best;
  best.LoadFromStream(in);
  EXPECT_EQ(best.Score, 10);
  // Seat 2: its pass is one empty text with no record after it.
  in.ReadShortString();
  // Bob's settings take 14 bytes: flag 1, then 8, -2 and 3 as little-endian integers, then flag 1.
  EXPECT_EQ(in.ReadBytes(1 + 12 + 1), std::string("\1\x08\0\0\0\xFE\xFF\xFF\xFF\x03\0\0\0\1", 14));
  EXPECT_EQ(in.ReadBytes(7), "ABDEFGH");
  EXPECT_EQ(in.ReadInt32(), 2);
  EXPECT_EQ(in.ReadShortString(), "") << "a pass";
  EXPECT_EQ(in.ReadShortString(), "  2\tTO to");
  record = TlvScanResult();
  record.LoadFromStream(in);
  ASSERT_EQ(record.CrossWords.size(), 1u);
  EXPECT_EQ(record.CrossWords[0].Base, 1);
  best.LoadFromStream(in);
  // Seat 3 sits out with an empty rack; seat 4's adjustment is its letters and points.
  EXPECT_EQ(in.ReadShortString(), "Player 3");
  // Seat 3's flag and three integers are skipped. Its closing flag is 0, its rack is seven zeros
  // and its history count is 0, yet a best result still follows.
  in.ReadBytes(1 + 12);
  EXPECT_EQ(in.ReadByte(), 0);
  EXPECT_EQ(in.ReadBytes(7), std::string(7, '\0'));
  EXPECT_EQ(in.ReadInt32(), 0);
  best.LoadFromStream(in);
  EXPECT_EQ(in.ReadShortString(), "Dee");
  // This skips Dee's settings and rack, reaching the history count.
  in.ReadBytes(1 + 12 + 1 + 7);
  EXPECT_EQ(in.ReadInt32(), 1);
  EXPECT_EQ(in.ReadShortString(), "zx");
  record = TlvScanResult();
  record.LoadFromStream(in);
  EXPECT_EQ(record.Score, -11);
  EXPECT_TRUE(record.Word.empty());
  best.LoadFromStream(in);
  // After the last best result, only the four bytes of the check value are left.
  EXPECT_EQ(in.Remaining(), 4u) << "the check value closes the file";
}

TEST(SavedGameFile, ReadsBackWhatWasWritten) {
  const TlvSavedGame game = SmallGame();
  // Writing and then reading must give a game with no problem and every field as it was.
  const TlvSavedGameRead read = ReadSavedGame(WriteSavedGame(game));
  ASSERT_EQ(read.Problem, "");
  const TlvSavedGame& back = read.Game;
  EXPECT_EQ(back.Description, game.Description);
  EXPECT_EQ(back.DictionaryTitle, game.DictionaryTitle);
  EXPECT_EQ(back.Orientation, 2);
  EXPECT_EQ(back.Letters, game.Letters);
  EXPECT_EQ(back.Layout, game.Layout);
  EXPECT_EQ(back.State, game.State);
  EXPECT_EQ(back.Current, 4);
  EXPECT_EQ(back.ViewSet, 2);
  EXPECT_EQ(back.Options, game.Options);
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat + 1);
    const TlvSavedSeat &a = game.Seats[seat], &b = back.Seats[seat];
    EXPECT_EQ(b.Settings, a.Settings);
    EXPECT_EQ(b.Rack, a.Rack);
    ASSERT_EQ(b.History.size(), a.History.size());
    for (size_t i = 0; i < a.History.size(); ++i) {
      EXPECT_EQ(b.History[i].Text, a.History[i].Text);
      // An entry in the copy has a result exactly when the original entry had one.
      ASSERT_EQ(!b.History[i].Result, !a.History[i].Result);
      if (a.History[i].Result) {
        // Results are compared through their move text.
        EXPECT_EQ(b.History[i].Result->MoveText(), a.History[i].Result->MoveText());
      }
    }
    EXPECT_EQ(b.Best.MoveText(), a.Best.MoveText());
  }
  // The small game fits within edition 1's tile set.
  EXPECT_EQ(SavedGameTileProblem(back, EditionTiles(1)), "");
}

TEST(SavedGameFile, EveryTruncationAndEverySingleBitFlipIsRefused) {
  const std::string file = WriteSavedGame(SmallGame());
  // Every prefix, the empty file included, is refused.
  for (size_t length = 0; length < file.size(); ++length)
    EXPECT_NE(ReadSavedGame(std::string_view(file).substr(0, length)).Problem, "") << "cut at " << length;
  // One byte past the check value is refused too.
  EXPECT_NE(ReadSavedGame(file + "x").Problem, "") << "a byte too many";
  // Each of the eight bits of every byte, the clear description included, is flipped one at a
  // time, and each copy must be refused.
  for (size_t at = 0; at < file.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = file;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      EXPECT_NE(ReadSavedGame(flipped).Problem, "") << "bit " << bit << " of byte " << at;
    }
}

// Values a sound file never holds, each written into an otherwise sound game.
// A save the program wrote of an English computer game in progress, with a blank on
// the board: read and written again it is the same bytes, and no shorter or damaged
// copy of it reads.
TEST(SavedGameFile, ARealSaveReadsWritesBackTheSameAndNoDamagedCopyReads) {
  // A save from the test data folder, read as raw bytes.
  const std::string file = test::ReadFile(std::string(GLYPHORA_TEST_DATA) + "/saves/MidGame.sav");
  const TlvSavedGameRead read = ReadSavedGame(file);
  ASSERT_EQ(read.Problem, "");
  EXPECT_EQ(read.Game.Description, "Mid game");
  EXPECT_EQ(read.Game.DictionaryTitle, "English");
  EXPECT_EQ(SavedGameTileProblem(read.Game, EditionTiles(1)), "");
  // Writing the game that was read gives the very same bytes.
  EXPECT_EQ(WriteSavedGame(read.Game), file);
  int blanks = 0;
  // Board letters from 'a' up are blanks.
  for (uint8_t c : read.Game.Letters) blanks += c >= 'a';
  EXPECT_GT(blanks, 0);
  // ASSERT stops at the first damaged copy that reads.
  for (size_t length = 0; length < file.size(); ++length)
    ASSERT_NE(ReadSavedGame(std::string_view(file).substr(0, length)).Problem, "") << "cut at " << length;
  for (size_t at = 0; at < file.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = file;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      ASSERT_NE(ReadSavedGame(flipped).Problem, "") << "bit " << bit << " of byte " << at;
    }
}

TEST(SavedGameFile, ValuesOutOfTheirRangeAreRefusedNamingThem) {
  const struct {
    const char* Expected;
    // Each Damage sets one value outside its range. The writer still writes it, and the reader
    // must name it in Problem.
    std::function<void(TlvSavedGame&)> Damage;
  } cases[] = {
      {"faces side 5", [](TlvSavedGame& g) { g.Orientation = 5; }},
      {"row 1, column 2 has layout value 11", [](TlvSavedGame& g) { g.Layout[1] = 11; }},
      {"row 8, column 7 holds 200, not a letter", [](TlvSavedGame& g) { g.Letters[Sq(7, 6)] = 200; }},
      {"a letter on a no-go square", [](TlvSavedGame& g) { g.Letters[0] = 'E'; }},
      {"step 16", [](TlvSavedGame& g) { g.State = 16; }},
      {"current seat 0", [](TlvSavedGame& g) { g.Current = 0; }},
      {"current seat 3 is not playing", [](TlvSavedGame& g) { g.Current = 3; }},
      {"view set 3", [](TlvSavedGame& g) { g.ViewSet = 3; }},
      {"seat 2: skill 11", [](TlvSavedGame& g) { g.Seats[1].Settings.Skill = 11; }},
      {"seat 4: open -6", [](TlvSavedGame& g) { g.Seats[3].Settings.Open = -6; }},
      {"seat 1: rack slot 4 holds 35", [](TlvSavedGame& g) { g.Seats[0].Rack[3] = '#'; }},
      {"seat 1: history entry 1 lies off the board",
       [](TlvSavedGame& g) { g.Seats[0].History[0].Result->X = 13; }},
      {"seat 2: history entry 2 has a cross word off the board",
       [](TlvSavedGame& g) { g.Seats[1].History[1].Result->CrossWords[0].Y = -1; }},
      {"seat 2: best move has direction 2", [](TlvSavedGame& g) { g.Seats[1].Best.Direction = 2; }},
  };
  // Messages count rows and columns from 1: Layout[1] is row 1, column 2, and Sq(7,6) is row 8,
  // column 7. Rack slot 4 is Rack[3], whose '#' is 35. X = 13 puts the three-letter CAT across
  // columns 13 to 15, past the last column, 14.
  for (const auto& c : cases) {
    TlvSavedGame game = SmallGame();
    c.Damage(game);
    const std::string problem = ReadSavedGame(WriteSavedGame(game)).Problem;
    EXPECT_NE(problem.find(c.Expected), std::string::npos) << c.Expected << " / " << problem;
  }
}

TEST(SavedGameFile, TilesTheEditionsSetCannotSupplyAreRefused) {
  const struct {
    const char* Expected;
    std::function<void(TlvSavedGame&)> Change;
  } cases[] = {
      {"seat 4's rack slot 2 needs more tiles of that letter", [](TlvSavedGame& g) { g.Seats[3].Rack[1] = 'Z'; }},
      {"row 1, column 2 holds a letter the tile set does not have", [](TlvSavedGame& g) { g.Letters[1] = '['; }},
      {"row 1, column 2 holds a blank for a letter", [](TlvSavedGame& g) { g.Letters[1] = '{'; }},
      {"seat 2's rack slot 1 needs more blanks", [](TlvSavedGame& g) { g.Seats[1].Rack[0] = '?'; }},
  };
  for (const auto& c : cases) {
    TlvSavedGame game = SmallGame();
    c.Change(game);
    const TlvSavedGameRead read = ReadSavedGame(WriteSavedGame(game));
    // The file itself must read cleanly, so only the separate tile check can object.
    ASSERT_EQ(read.Problem, "") << c.Expected;
    // Tiles are checked against edition 1's set. The added Z joins the one Dee already holds, and
    // Bob's ? adds to the blanks on the board and in Ann's rack.
    const std::string problem = SavedGameTileProblem(read.Game, EditionTiles(1));
    EXPECT_NE(problem.find(c.Expected), std::string::npos) << c.Expected << " / " << problem;
  }
  EXPECT_EQ(SavedGameTileProblem(SmallGame(), EditionTiles(1)), "");
}

TEST(SavedGameFile, TextsAreCutTo255BytesAndTheCaptionReadsOnlyDescriptionAndTitle) {
  TlvSavedGame game = SmallGame();
  // A 300-byte description and a 256-byte name both exceed the 255 bytes that a one-byte length
  // can count.
  game.Description = std::string(300, 'd');
  game.Seats[0].Settings.Name = std::string(256, 'n');
  std::string file = WriteSavedGame(game);
  const TlvSavedGameRead read = ReadSavedGame(file);
  ASSERT_EQ(read.Problem, "");
  // Both come back cut to 255 bytes, and the file still reads.
  EXPECT_EQ(read.Game.Description, std::string(255, 'd'));
  EXPECT_EQ(read.Game.Seats[0].Settings.Name, std::string(255, 'n'));
  // Damage past the title does not keep the slot page from listing it.
  file.resize(file.size() - 100);
  const TlvGameCaption caption = ReadGameCaption(file);
  EXPECT_TRUE(caption.Readable);
  EXPECT_EQ(caption.Description, std::string(255, 'd'));
  EXPECT_EQ(caption.DictionaryTitle, "English");
  // 258 bytes hold the length byte, 255 description bytes, the title's length byte of 7 and one
  // title character, so the title is incomplete.
  EXPECT_FALSE(ReadGameCaption(file.substr(0, 258)).Readable);
}

TEST(SavedBoardFile, IsTheDescriptionAndTheScrambledLayoutAndNothingElse) {
  TlvLayoutValues layout = StandardLayout();
  layout[Sq(3, 5)] = 9;
  layout[Sq(14, 14)] = kNoGoValue;
  const std::string file = WriteSavedBoard("Nines", layout);
  // One length byte, five description bytes, then the 225 layout bytes.
  ASSERT_EQ(file.size(), 6u + 225u);
  EXPECT_EQ(file.substr(0, 6), "\x05Nines");
  const std::string plain = Unscrambled(file, 6);
  EXPECT_EQ(plain.substr(6), std::string(reinterpret_cast<const char*>(layout.data()), 225));
  const TlvSavedBoardRead read = ReadSavedBoard(file);
  ASSERT_EQ(read.Problem, "");
  EXPECT_EQ(read.Description, "Nines");
  EXPECT_EQ(read.Layout, layout);
  // Every shorter file, and one with an extra byte, is refused.
  for (size_t length = 0; length < file.size(); ++length)
    EXPECT_NE(ReadSavedBoard(file.substr(0, length)).Problem, "") << length;
  EXPECT_NE(ReadSavedBoard(file + "x").Problem, "");
  std::string eleven = plain;
  // Layout byte 17 is set to 11 in the plain copy, which is scrambled again before reading. Since
  // 17 = 1 × 15 + 2, the message names row 1, column 2.
  eleven[6 + 17] = 11;
  ScrambleSlotBytes(eleven, 6);
  EXPECT_NE(ReadSavedBoard(eleven).Problem.find("byte 17 (row 1, column 2) is 11"), std::string::npos);
}

// Each test gets an empty temporary folder, and Slot is game slot 3 inside it, whose folder does
// not exist yet.
class SlotFileWriting : public ::testing::Test {
 protected:
  test::TempDir Dir;
  fs::path Slot = SlotPath(Dir.Path, TlvSlotKind::Game, 3);
};

TEST_F(SlotFileWriting, MakesItsFolderAndReplacesTheOldFileWhole) {
  // The first write also makes the slot's folder.
  ASSERT_EQ(WriteSlotFile(Slot, "first"), "");
  EXPECT_EQ(test::ReadFile(Slot.string()), "first");
  // While the new file is written, the old one is there as it was.
  const std::string second(1000, 's');
  int pieces = 0;
  // The callback runs once per piece written. At each call the old file must still hold "first"
  // and the .tmp file must exist.
  ASSERT_EQ(WriteSlotFile(Slot, second,
                          [&] {
                            ++pieces;
                            EXPECT_EQ(test::ReadFile(Slot.string()), "first");
                            EXPECT_TRUE(fs::exists(Slot.string() + ".tmp"));
                          }),
            "");
  // The 1000 bytes go out in 15 pieces.
  EXPECT_EQ(pieces, 15);
  // After the last piece, the temporary file has replaced the slot and is gone.
  EXPECT_EQ(test::ReadFile(Slot.string()), second);
  EXPECT_FALSE(fs::exists(Slot.string() + ".tmp"));
  const TlvSlotFileRead read = ReadSlotFile(Slot);
  EXPECT_TRUE(read.Exists);
  EXPECT_EQ(read.Bytes, second);
  EXPECT_EQ(read.Problem, "");
}

TEST_F(SlotFileWriting, AFailedWriteSaysWhyAndLeavesTheOldFile) {
  ASSERT_EQ(WriteSlotFile(Slot, "old game"), "");
  // A folder with the temporary file's name makes the write fail.
  fs::create_directory(Slot.string() + ".tmp");
  // The error gives the temporary file's name alone, followed by the system's message.
  EXPECT_EQ(WriteSlotFile(Slot, "new game"), "Game3.sav.tmp: Is a directory");
  EXPECT_EQ(test::ReadFile(Slot.string()), "old game");
  // A folder in the way of the slot's folder.
  const fs::path blocked = SlotPath(Dir.Path / "file", TlvSlotKind::Board, 1);
  test::WriteFile((Dir.Path / "file").string(), "");
  EXPECT_NE(WriteSlotFile(blocked, "x"), "");
}

TEST_F(SlotFileWriting, DeletingAndReadingSlots) {
  EXPECT_FALSE(ReadSlotFile(Slot).Exists);
  // Deleting a slot that has no file is not an error.
  EXPECT_EQ(DeleteSlotFile(Slot), "") << "an empty slot stays empty";
  ASSERT_EQ(WriteSlotFile(Slot, "x"), "");
  EXPECT_EQ(DeleteSlotFile(Slot), "");
  EXPECT_FALSE(fs::exists(Slot));
  // A folder at the slot path counts as existing but is no slot file: reading reports it and
  // deleting fails.
  fs::create_directories(Slot);
  const TlvSlotFileRead folder = ReadSlotFile(Slot);
  EXPECT_TRUE(folder.Exists);
  EXPECT_EQ(folder.Problem, "Game3.sav: is a directory");
  EXPECT_NE(DeleteSlotFile(Slot), "");
  const fs::path large = SlotPath(Dir.Path, TlvSlotKind::Board, 2);
  ASSERT_EQ(WriteSlotFile(large, "x"), "");
  // A file one byte past kMaxSlotFileBytes is refused on reading, with a message about its size.
  fs::resize_file(large, kMaxSlotFileBytes + 1);
  EXPECT_NE(ReadSlotFile(large).Problem.find("is larger than"), std::string::npos);
}

}  // namespace
}  // namespace glyphora
