#pragma once
// The geometry of the hand-kept score sheet: which entries of a seat's history a sheet
// shows and what each of its 31 lines says, for one column.
//
// Sheet 1 shows entries 0..15: the first score on line 1, then each further entry on
// two lines, its score underlined and the running total under it. Sheet k >= 2 starts
// with the total brought forward on line 1 and shows entries 15(k - 1) + 1 to
// 15(k - 1) + 15. A column of width 128 over a pass, a 7-tile move of 50 and a move of 12:
//
//   line 1        -                   entry 0, a pass
//   line 2       50 *                 entry 1, underlined, all seven tiles
//   line 3       50                   total
//   line 4       12
//   line 5       62
//
// Scores and totals are right-aligned in the column but for its right 20 pixels, which
// hold the star.

#include <span>
#include <vector>

#include "notebook/lvGLNBSheetLine.h"

namespace glyphora {

class TlvScanResult;

struct TlvScoreSheet {
  static constexpr int FirstLine = 1;
  static constexpr int LinesPerSheet = 31;
  static constexpr int StarWidth = 20;

  // Sheets a history of that many entries needs: 1 up to 16 entries, then one more
  // for every 15.
  static int SheetsNeeded(int entries);
  static int FirstEntry(int sheet);
  static int LastEntry(int sheet);

  // The lines a column draws for the sheet. history: a result per entry, none for a
  // pass. full: every line of the sheet (those left over as blank paper); otherwise
  // only the newest entry (and the total brought forward when it opens the sheet).
  // An empty history gives a blank column.
  static std::vector<TlvSheetLine> Lines(std::span<const TlvScanResult* const> history, int sheet, bool full,
                                         int width);
};

}  // namespace glyphora
