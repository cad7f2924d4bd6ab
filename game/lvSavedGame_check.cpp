// The saved game's values: each within its range, and letters a tile set can supply.
#include <map>

#include "game/lvSavedGame.h"

namespace glyphora {

namespace {

// IsLowerCode's ranges are these plus 32, so a lower code is an upper code with bit 0x20 set (97 &
// 0xDF is 65).
bool IsUpperCode(uint8_t c) { return (c >= 65 && c <= 93) || (c >= 10 && c <= 25); }
bool IsLowerCode(uint8_t c) { return (c >= 97 && c <= 125) || (c >= 42 && c <= 57); }

// Names board index i, counted row by row, as a 1-based row and column for the messages.
std::string Square(int i) {
  return "square row " + std::to_string(i / kBoardSize + 1) + ", column " + std::to_string(i % kBoardSize + 1);
}

bool OnBoard(int32_t v) { return v >= 0 && v < kBoardSize; }

// Why a scored-move record cannot be one of this board; empty when it can. A record
// with no word is a final adjustment: only its points count.
std::string MoveProblem(const TlvScanResult& move) {
  // A record without a word passes before any position check, so its X, Y and Direction may hold
  // anything.
  if (move.Word.empty()) return {};
  const auto length = static_cast<int32_t>(move.Word.size());
  if (move.Direction > 1) return "has direction " + std::to_string(move.Direction);
  // The word runs along X when Direction is 0 and along Y otherwise. It fits when its start plus
  // its length is at most kBoardSize, so a word of 3 starting at kBoardSize - 3 fits and a word of
  // 4 does not.
  if (!OnBoard(move.X) || !OnBoard(move.Y) || (move.Direction == 0 ? move.X : move.Y) + length > kBoardSize)
    return "lies off the board";
  if (move.CrossWords.size() > move.Word.size()) return "has more cross words than letters";
  for (const TlvWordInfo& cross : move.CrossWords)
    if (cross.Word.size() > kBoardSize || !OnBoard(cross.X) || !OnBoard(cross.Y)) return "has a cross word off the board";
  return {};
}

std::string SeatProblem(const TlvSavedSeat& seat) {
  const TlvSeatSettings& s = seat.Settings;
  if (s.Skill < 2 || s.Skill > 10) return "skill " + std::to_string(s.Skill) + " is not 2..10";
  if (s.Long < -5 || s.Long > 5) return "long " + std::to_string(s.Long) + " is not -5..5";
  if (s.Open < -5 || s.Open > 5) return "open " + std::to_string(s.Open) + " is not -5..5";
  // There are seven rack slots: 0 is empty, '?' is a blank, and anything else must be an upper
  // code, so lower codes are refused on a rack.
  for (int slot = 0; slot < 7; ++slot) {
    const uint8_t c = seat.Rack[slot];
    if (c != 0 && c != '?' && !IsUpperCode(c))
      return "rack slot " + std::to_string(slot + 1) + " holds " + std::to_string(c) + ", not a tile";
  }
  // History entries without a result are skipped; the first bad entry is reported with its 1-based
  // number.
  for (std::size_t i = 0; i < seat.History.size(); ++i)
    if (const TlvScanResult* move = seat.History[i].Result.get())
      if (const std::string why = MoveProblem(*move); !why.empty())
        return "history entry " + std::to_string(i + 1) + " " + why;
  // The best move goes through the same test, so an empty best word passes.
  if (const std::string why = MoveProblem(seat.Best); !why.empty()) return "best move " + why;
  return {};
}

}  // namespace

// The checks run in a fixed order and return the first problem found; an empty string means every
// value is in range.
std::string SavedGameValueProblem(const TlvSavedGame& game) {
  if (game.Orientation < 1 || game.Orientation > 4)
    return "the board faces side " + std::to_string(game.Orientation) + ", not 1..4";
  for (int i = 0; i < kBoardSquares; ++i) {
    // Any layout value above kNoGoValue is refused. A square of exactly kNoGoValue may exist, but
    // it must stay empty (checked below).
    if (game.Layout[i] > kNoGoValue)
      return Square(i) + " has layout value " + std::to_string(game.Layout[i]) + ", not 0..10";
    const uint8_t c = game.Letters[i];
    if (c == 0) continue;
    // A square may hold an upper or a lower code; lower codes are blanks (see
    // SavedGameTileProblem).
    if (!IsUpperCode(c) && !IsLowerCode(c)) return Square(i) + " holds " + std::to_string(c) + ", not a letter";
    if (game.Layout[i] == kNoGoValue) return Square(i) + " holds a letter on a no-go square";
  }
  if (game.State < -1 || game.State > 15) return "the game's step " + std::to_string(game.State) + " is not -1..15";
  if (game.Current < 1 || game.Current > 4) return "the current seat " + std::to_string(game.Current) + " is not 1..4";
  if (game.ViewSet > 2) return "the view set " + std::to_string(game.ViewSet) + " is not 0..2";
  // All four seats are checked, whether they are playing or not.
  for (int seat = 0; seat < 4; ++seat)
    if (const std::string why = SeatProblem(game.Seats[seat]); !why.empty())
      return "seat " + std::to_string(seat + 1) + ": " + why;
  // Current is already known to be 1..4, so the index is 0..3. This check must stay after the
  // range check above.
  if (!game.Seats[game.Current - 1].Settings.Playing)
    return "the current seat " + std::to_string(game.Current) + " is not playing";
  return {};
}

std::string SavedGameTileProblem(const TlvSavedGame& game, const TlvEditionTiles& tiles) {
  // Rows with the same code add up, so two rows of code 0 with counts 1 and 2 give three blanks.
  std::map<uint8_t, int> have;  // letter code -> tiles in the set; 0 for blanks
  for (int row = 0; row < tiles.RowCount; ++row) have[tiles.Rows[row].Code] += tiles.Rows[row].Count;
  std::map<uint8_t, int> used;
  // Takes one tile of a code from the set. A code with no row fails at once; otherwise the running
  // count must not pass what the set holds, so a third use of a code held twice fails.
  auto use = [&](uint8_t code, const std::string& where) -> std::string {
    if (!have.count(code)) return where + " holds a letter the tile set does not have";
    if (++used[code] > have[code])
      return where + " needs more " + (code ? "tiles of that letter" : "blanks") + " than the tile set holds";
    return {};
  };
  for (int i = 0; i < kBoardSquares; ++i) {
    const uint8_t c = game.Letters[i];
    if (c == 0) continue;
    if (IsLowerCode(c)) {  // a blank: the letter it stands for must be one of the edition's
      // Masking off 0x20 gives the upper code the blank stands for (97 becomes 65). That letter
      // must be in the set, and the square then uses up one blank, code 0.
      if (!have.count(static_cast<uint8_t>(c & 0xDF)))
        return Square(i) + " holds a blank for a letter the tile set does not have";
      if (std::string why = use(0, Square(i)); !why.empty()) return why;
    } else if (std::string why = use(c, Square(i)); !why.empty()) {
      return why;
    }
  }
  // Racks are counted after the board, so when the set runs short the rack tile past the limit is
  // the one reported.
  for (int seat = 0; seat < 4; ++seat)
    for (int slot = 0; slot < 7; ++slot) {
      const uint8_t c = game.Seats[seat].Rack[slot];
      if (c == 0) continue;
      const std::string where = "seat " + std::to_string(seat + 1) + "'s rack slot " + std::to_string(slot + 1);
      // A '?' on a rack draws on the same blank count as the blanks on the board.
      if (std::string why = use(c == '?' ? 0 : c, where); !why.empty()) return why;
    }
  return {};
}

}  // namespace glyphora
