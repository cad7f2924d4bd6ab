#pragma once
// The candidates of one line scan that may enter the results, held in a fixed buffer until
// the line is done. A shadow of the results' ratings tells at once whether a candidate
// would be kept; when the line is done, only those still among the best become results
// (added in the order they were found), the others are counted as offered. The results
// end up as if every candidate had been added as it was found.

#include <cstdint>
#include <memory>

#include "engine/lvScanResultsList.h"
#include "game/lvBasicBoard.h"

namespace glyphora {

// Left uninitialised when made: a line's buffer is filled as candidates come.
struct TlvPendingMove {
  int32_t Score;
  int32_t Rating;
  uint8_t Start;  // first cell of the line, 1-based
  uint8_t Length;
  uint8_t Tiles;
  bool AllTiles;
  uint8_t Word[kBoardSize];  // as TlvScanResult::Word; only the first Length count
};

class TlvPendingMoves {
 public:
  static constexpr int kCapacity = 64;

  // Starts a line with the ratings of the results so far.
  void Begin(const TlvScanResultsList& results);
  bool WouldDiscard(int32_t rating) const {
    return Ranked >= TlvScanResultsList::Capacity && Rating[Ranked - 1] >= rating;
  }
  // A candidate WouldDiscard keeps, to fill in; call Flush first when Full.
  TlvPendingMove& Add(int32_t rating);
  bool Full() const { return Count == kCapacity; }

  // Adds make(move), a std::unique_ptr<TlvScanResult>, for every move still kept, in the
  // order they came, and counts the others as offered.
  template <class Make>
  void Flush(TlvScanResultsList& results, Make&& make) {
    for (int i = 0; i < Count; ++i) {
      if (Kept[i]) results.AddResult(make(Moves[i]));
      else results.CountDiscarded();
    }
    Count = 0;
    for (int k = 0; k < Ranked; ++k) Id[k] = -1;
  }

 private:
  // Each line's walk makes a buffer: nothing here is cleared up front, Begin and Add set
  // every entry before it is read.
  TlvPendingMove Moves[kCapacity];
  bool Kept[kCapacity];
  int Count = 0;
  // The ratings the results would hold, best first, and which pending move each is
  // (-1: a result already made).
  int32_t Rating[TlvScanResultsList::Capacity + 1];
  int16_t Id[TlvScanResultsList::Capacity + 1];
  int Ranked = 0;
};

}  // namespace glyphora
