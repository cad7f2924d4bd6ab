// Set-up, solving and the tile pool of the puzzle solver.
#include "game/lvPuzzleSolver.h"

#include <cassert>

namespace glyphora {

// The engine searches this solver's own Board through the pointer set here. The board's no-go
// character is taken from the engine's game line.
TlvPuzzleSolver::TlvPuzzleSolver(const TlvLanguageManager& language, TlvRandom& random)
    : Language(language), Random(random), Engine(language, random), Player(Engine),
      WordTools(&Engine.Lexicon, &random) {
  Engine.UseStrategy = false;
  Board.NoGoChar = Engine.GameLine.LexNoGo;
  Engine.Board = &Board;
}

void TlvPuzzleSolver::LoadLexicon(const std::string& file) {
  Engine.LoadLexicon(file);
  Engine.Lexicon.SetCharSet(Language.EditionLetterSet);
}

void TlvPuzzleSolver::CopyLayout(const TlvBasicBoard& gameBoard) {
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) Board.SetPremium(r, c, gameBoard.GetPremium(r, c));
}

void TlvPuzzleSolver::ClearBoard() {
  RackCells.fill(0);
  Engine.Results.Clear();
  Board.ClearLetters();
}

void TlvPuzzleSolver::SetCell(int row, int col, uint8_t ch) {
  assert(row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize && "SetCell: row and column are 0..14");
  // The early return also skips the work when the square already shows this letter. Otherwise
  // every stacked letter is popped with SetLetter(…, 0), so the square ends with at most the one
  // new letter.
  if (ch == '*' || (ch & 0x80) || Board.GetPremium(row, col) == '#' || Board.GetLetter(row, col) == ch) return;
  while (Board.StackHeight(row, col) > 0) Board.SetLetter(row, col, 0);
  if (ch != 0) Board.SetLetter(row, col, ch);
}

void TlvPuzzleSolver::SetRackCell(int i, uint8_t ch) {
  assert(i >= 0 && i < kRackSize && "SetRackCell: the rack has cells 0..6");
  RackCells[i] = ch;
}

void TlvPuzzleSolver::SetRack(std::string_view letters) {
  assert(letters.size() <= kRackSize && "SetRack: a rack holds at most 7 tiles; check the length first");
  RackCells.fill(0);
  // The second bound stops at seven cells even when the assert is compiled out; longer input is
  // then cut to its first seven letters.
  for (size_t i = 0; i < letters.size() && i < RackCells.size(); ++i) RackCells[i] = static_cast<uint8_t>(letters[i]);
}

std::string TlvPuzzleSolver::RackString() const {
  std::string rack;
  for (uint8_t ch : RackCells)
    if (ch != 0) rack.push_back(static_cast<char>(ch));
  return rack;
}

bool TlvPuzzleSolver::Solve() {
  Engine.UseStrategy = false;
  Engine.SkillPercent = 100;
  Engine.Abort = false;
  // Rack cells may hold either case; the engine gets them in lower case. An empty rack returns
  // before FindMoves, so Results() still holds the previous search.
  const std::string rack = LowerWord(RackString());
  if (rack.empty()) return false;
  Engine.FindMoves(rack);
  return true;
}

bool TlvPuzzleSolver::PoolHas(std::string_view word) const {
  // Works on a copy. Each letter uses up one matching pool tile by zeroing it, so repeated letters
  // need as many tiles: "aab" needs two a's and a b. An empty word gives true.
  std::string pool = TilePool;
  for (char letter : word) {
    const size_t at = pool.find(letter);
    if (at == std::string::npos) return false;
    pool[at] = 0;
  }
  return true;
}

void TlvPuzzleSolver::TakeFromPool(uint8_t letter) {
  // The new-tile marker 0x80 is dropped first. Bit 0x20 then marks a lower-case code, meaning a
  // blank, which is taken from the pool as '?'. A tile is looked up by its lower-case code.
  letter &= 0x7F;
  const char tile = (letter & 0x20) ? '?' : static_cast<char>(LowCaseLetter(letter));
  const size_t at = TilePool.find(tile);
  if (at == std::string::npos) throw EBookBoardError("Book board - use tile error");
  TilePool[at] = 0;
}

bool TlvPuzzleSolver::OutOfTime(Clock::time_point start) const {
  // A cancel from another thread reads as running out of time, so callers need only this one test.
  return Cancelled.load() || std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() > TimeLimitMs;
}

}  // namespace glyphora
