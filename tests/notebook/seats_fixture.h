#pragma once
// Notebook pages over real seats: the table's objects without a window (SceneRig) and
// a notebook host that points at them. Histories are written straight into the seats'
// engine players, and each change is told to the pages as the seats' events would.

#include <string>
#include <vector>

#include "notebook/lvGLNBHost.h"
#include "tests/notebook/notebook_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {

struct SeatsRig {
  SeatsRig();

  TGLPlayer& Seat(int n) { return Table.Players->PlayerAt(n); }
  // A move of the English edition: word in capitals, all of it laid this turn;
  // cross words in capitals too. Records it on the seat, which then tells its listeners.
  void Play(int seat, const std::string& word, int score, bool allTiles = false, int x = 7, int y = 7,
            int direction = 0, const std::vector<std::string>& crossWords = {});
  void Play(int seat, int score, bool allTiles = false) { Play(seat, "CAT", score, allTiles); }
  void Pass(int seat);
  // An end-of-game adjustment (no word), as the game's end records it.
  void Adjust(int seat, int points);

  NotebookRig Rig;
  SceneRig Table;
  TlvNotebookHost Host;
};

// The result of a move as the search would give it (letters laid marked 0x80).
TlvScanResult MakeMove(const std::string& word, int score, bool allTiles, int x, int y, int direction,
                       const std::vector<std::string>& crossWords);

}  // namespace glyphora::test
