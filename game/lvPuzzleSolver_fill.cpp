// Filling the board by random play, for the table's introduction.
#include <cassert>

#include "game/lvPuzzleSolver.h"

namespace glyphora {

// Strategy with 1 per cent skill makes each move a quick, loosely chosen one. Both settings are
// put back to pure score before returning.
TlvFillResult TlvPuzzleSolver::FillRandomBoard() {
  Engine.UseStrategy = true;
  Engine.SkillPercent = 1;
  Engine.Abort = false;
  TimedOut = false;
  Player.Reset();
  const Clock::time_point start = Clock::now();
  std::string rack;
  bool finished = false;
  while (!finished && !TimedOut) {
    std::string pool = Language.TileBag;
    rack.clear();
    Board.ClearLetters();
    for (;;) {
      if (!pool.empty()) {
        // While tiles remain, the unplayed rack goes back into the pool and seven are drawn afresh
        // at random. Once the pool is empty, the rack is kept and played down.
        pool += rack;
        rack.clear();
        while (rack.size() < kRackSize && !pool.empty()) {
          const int at = Random.Below(static_cast<int32_t>(pool.size()));
          rack.push_back(pool[at]);
          pool.erase(static_cast<size_t>(at), 1);
        }
      }
      const TlvScanResult* move = rack.empty() ? nullptr : Player.FindMove(rack);
      if (!move) {
        // Out of moves: done when the bag is empty, else start again from a fresh bag.
        finished = pool.empty();
        break;
      }
      for (int i = 0; i < static_cast<int>(move->Word.size()); ++i) {
        const uint8_t ch = static_cast<uint8_t>(move->Word[i]);
        if (!(ch & 0x80)) continue;
        // Placed letters carry 0x80 and a blank also has 0x20; the matching rack tile ('?' for a
        // blank) is removed. The board gets the code without the marker bit.
        const char tile = (ch & 0x20) ? '?' : static_cast<char>(LowCaseLetter(ch & 0x7F));
        const size_t at = rack.find(tile);
        assert(at != std::string::npos && "FillRandomBoard: a move placed a tile the rack did not hold");
        rack.erase(at, 1);
        Board.SetLetter(move->Direction == 0 ? move->Y : move->Y + i, move->Direction == 0 ? move->X + i : move->X,
                        static_cast<uint8_t>(ch & 0x7F));
      }
    }
    // The clock is read only after a whole fill has ended without finishing, so a fill in progress
    // always runs to its end before giving up.
    if (!finished) TimedOut = OutOfTime(start);
  }
  Engine.UseStrategy = false;
  Engine.SkillPercent = 100;
  TlvFillResult result;
  result.Rack = rack;
  return result;
}

}  // namespace glyphora
