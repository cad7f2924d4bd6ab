// The line scan of the move search: which lines to walk and how (the rack's own words,
// a mirror line's candidates), and whether two lines read alike. The walk itself is in
// lvSearchWalk_body.h.
#include "engine/lvSearchContext.h"
#include "engine/lvSearchWalk.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {

// Walks one board line for moves, after returning early when there is no lexicon, the rack is
// empty or the line takes no start; the walk runs through WalkLine or WalkLineCountingBits. A line
// with no letter and no cross word, once the rack's own words are ready, may share its walk with
// the line of the same number in the other direction. The first such line records into Mirror
// (Mirror.Line below zero means nothing is recorded yet), and the crossing line replays it when
// LinesMirror finds both read alike.
void TlvSearchContext::ScanLine(TlvVexletEngine& engine, int line, uint8_t direction) {
  if (!engine.Lexicon.Nodes() || engine.GameLine.Rack.SortedLetters.empty()) return;
  const TlvSearchLine& cells = Lines[direction][line];
  if (!cells.AnyStart) return;
  if (engine.UseStrategy) PrepareLookout();
  TlvLineScan scan;
  scan.Line = line;
  scan.Direction = direction;
  scan.Alone = !cells.HasLetter && !cells.Crossed && RackWordsReady;
  if (scan.Alone && Mirror.Open) {
    // Only the row and column of the same number can replay each other, and only in the other
    // direction.
    if (Mirror.Line == line && Mirror.Direction != direction && LinesMirror(line, engine.UseStrategy)) {
      scan.Replay = &Mirror;
    } else if (Mirror.Line < 0) {
      Mirror.Line = line;
      Mirror.Direction = direction;
      scan.Record = &Mirror;
    }
  }
  if (engine.CountBitsByInstruction) WalkLineCountingBits(engine, *this, scan);
  else WalkLine(engine, *this, scan);
}

bool TlvSearchContext::LinesMirror(int line, bool strategy) const {
  const TlvSearchLine& row = Lines[0][line];
  const TlvSearchLine& col = Lines[1][line];
  if (row.Length != col.Length || row.OpenBits != col.OpenBits || row.HasLetter || col.HasLetter ||
      row.Crossed || col.Crossed)
    return false;
  // Cells 0 and Length + 1 are the ends off the line, so they are compared too.
  for (int k = 0; k <= row.Length + 1; ++k)
    if (row.Cell[k] != col.Cell[k]) return false;
  for (int k = 1; k < row.Length; ++k)
    if (row.MinLength[k] != col.MinLength[k] || row.FromLetter[k] != col.FromLetter[k]) return false;
  for (int k = 0; k < row.Length; ++k) {
    // Cross[0] is indexed row by row and Cross[1] column by column, so this index is cell k of row
    // `line` and of column `line` alike.
    const TlvSquareCross& a = Cross[0][line * kBoardSize + k];
    const TlvSquareCross& b = Cross[1][line * kBoardSize + k];
    // Lookouts are compared only under strategy, the only case in which ScanLine prepares them.
    if (a.LetterFactor != b.LetterFactor || a.WordFactor != b.WordFactor || a.Has || b.Has ||
        (strategy && a.Lookout != b.Lookout))
      return false;
  }
  return true;
}

}  // namespace glyphora
