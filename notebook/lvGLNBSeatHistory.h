#pragma once
// A seat's history as the score sheet and the word list read it: a result per entry,
// none for a pass.

#include <vector>

#include "scene/lvGLPlayer.h"

namespace glyphora {

inline std::vector<const TlvScanResult*> SeatHistory(const TGLPlayer* seat) {
  std::vector<const TlvScanResult*> history;
  if (!seat) return history;
  for (int i = 0; i < seat->HistoryCount(); ++i) history.push_back(seat->HistoryEntry(i));
  return history;
}

}  // namespace glyphora
