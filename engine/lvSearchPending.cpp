#include "engine/lvSearchPending.h"

namespace glyphora {

void TlvPendingMoves::Begin(const TlvScanResultsList& results) {
  Count = 0;
  Ranked = results.Count();
  for (int k = 0; k < Ranked; ++k) {
    Rating[k] = results.Item(k).Rating;
    Id[k] = -1;
  }
}

TlvPendingMove& TlvPendingMoves::Add(int32_t rating) {
  // As the results list does: after the last of at least the same rating.
  int at = Ranked;
  while (at > 0 && Rating[at - 1] < rating) --at;
  for (int k = Ranked; k > at; --k) {
    Rating[k] = Rating[k - 1];
    Id[k] = Id[k - 1];
  }
  Rating[at] = rating;
  Id[at] = static_cast<int16_t>(Count);
  if (++Ranked > TlvScanResultsList::Capacity) {
    --Ranked;
    if (Id[Ranked] >= 0) Kept[Id[Ranked]] = false;
  }
  Kept[Count] = true;
  TlvPendingMove& move = Moves[Count++];
  move.Rating = rating;
  return move;
}

}  // namespace glyphora
