#pragma once
// The puzzle solver's engine side, free of any display: a complete move search of its
// own (engine, board, player) on which a position is set up square by square and then
// solved for the best-scoring placement of a rack, generated as a puzzle with one clearly
// best answer, or filled by random play. The book's board control draws and edits it;
// the command-line tool uses it alone.
//
// Board letters are those of TlvBasicBoard (upper-case code a tile, lower-case code a
// blank). Rack letters are letter codes in either case, "?" a blank: with "retinas" in
// the dictionary, the rack "RETINA?" on an empty standard board gives as best result
// the word through the centre with the blank as its S, DisplayWord "RETINAs", 64 points.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/lvBasicPlayer.h"
#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "game/lvBasicBoard.h"
#include "game/lvLexiconCatalogue.h"
#include "lexicon/lvLexiconTools.h"
#include "lexicon/lvRandom.h"

namespace glyphora {

class EBookBoardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};


// What FillRandomBoard hands back: no square to highlight (column and row 100) and
// the letters left on the rack (lower-case codes, "?" per blank).
struct TlvFillResult {
  int Column = 100;
  int Row = 100;
  std::string Rack;
};

class TlvPuzzleSolver {
 public:
  static constexpr int kRackSize = 7;
  static constexpr int64_t kTimeLimitMs = 15000;

  // `random` drives every choice (lines scanned, ties, random words, drawn tiles); the
  // language gives the tile bag and the letter coding. Both must outlive the solver.
  TlvPuzzleSolver(const TlvLanguageManager& language, TlvRandom& random);
  TlvPuzzleSolver(const TlvPuzzleSolver&) = delete;
  TlvPuzzleSolver& operator=(const TlvPuzzleSolver&) = delete;

  // Loads a dictionary into the private engine and sets its character set to the
  // current edition's letters. Switch the edition first.
  void LoadLexicon(const std::string& file);

  // Position set-up.
  void CopyLayout(const TlvBasicBoard& gameBoard);  // premium codes of every square
  // Empties the board's letters and the rack and forgets the last results.
  void ClearBoard();
  // Puts a plain letter code on the square, replacing what lay there; 0 empties it.
  // "*" markers, solution letters (0x80) and letters on no-go squares are ignored.
  void SetCell(int row, int col, uint8_t ch);
  uint8_t Cell(int row, int col) const { return Board.GetLetter(row, col); }
  void SetRackCell(int i, uint8_t ch);  // i 0..6; a letter code, "?" or 0
  void SetRack(std::string_view letters);  // at most 7, the remaining cells emptied
  std::string RackString() const;  // the non-empty rack cells in order

  // The best-scoring placements of the rack: pure score, every line scanned. Fills
  // Results(); false (and nothing searched) when the rack is empty.
  bool Solve();
  bool Solve(std::string_view rack) {
    SetRack(rack);
    return Solve();
  }
  const TlvScanResultsList& Results() const { return Engine.Results; }

  // A random position and rack with one clearly best answer. On success the board
  // holds the position, the rack its seven letters (upper case) and Results() the
  // answers, best first (its score is the target). False when none was found within
  // TimeLimitMs or after 11 failed searches in a row; the board is then cleared.
  bool GeneratePuzzle();
  // Plays random moves from a fresh bag until no move is left; the board keeps the
  // letters. Gives up after TimeLimitMs (TimedOut) when no dictionary word fits.
  TlvFillResult FillRandomBoard();

  // The tile pool of a puzzle under construction: lower-case letter codes, "?" for
  // blanks, 0 where a tile has been taken: "??aaaaaaaaabb..." for English.
  bool PoolHas(std::string_view word) const;
  // Takes one tile (a board letter: upper case a tile, lower case a blank) from the
  // pool; EBookBoardError "Book board - use tile error" when none is left.
  void TakeFromPool(uint8_t letter);
  // Seven letters made of dictionary words that the pool still holds, or "" after
  // five tries. `single`: one 7-letter word; else one of 2+5, 3+4, 4+3, 5+2 or 7.
  std::string MakeRack(bool single);
  // Does the last search (pure score) give a puzzle worth asking? See lvPuzzleSolver_generate.cpp.
  bool IsGoodPuzzle(std::string_view rack) const;

  std::string TilePool;
  bool TimedOut = false;
  // Set from another thread to end a generation or fill as if out of time (with the
  // engine's Abort, a search in progress ends too). The caller clears it before starting.
  std::atomic<bool> Cancelled{false};
  int64_t TimeLimitMs = kTimeLimitMs;

  const TlvLanguageManager& Language;
  TlvRandom& Random;
  TlvBasicBoard Board;
  TlvVexletEngine Engine;
  TlvBasicPlayer Player;

 private:
  using Clock = std::chrono::steady_clock;
  bool OutOfTime(Clock::time_point start) const;
  bool GenerateAttempt(int playable, Clock::time_point start, int& misses);
  void PlaceMove(const TlvScanResult& move, int& placed, int playable);

  TlvLexiconTools WordTools;  // random words for racks, on the engine's dictionary
  std::array<uint8_t, kRackSize> RackCells{};
};

}  // namespace glyphora
