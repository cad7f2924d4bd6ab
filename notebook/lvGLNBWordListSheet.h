#pragma once
// The sheets of a seat's word list. Each move (an entry whose result has a word; passes
// and the end-of-game adjustments have none) takes a line, a line per cross word and an
// empty line; a move that would run past line 31 (its empty line aside) starts a new
// sheet. A 7-tile move of 74 at column 7, row 7 across with one cross word:
//
//   line 1      8H     QUIXOTE *                          74
//   line 2                 is
//   line 3      (empty)
//
// The position reads row then column letter across (8H), column letter then row down
// (H8); cross words are written in lower case.

#include <span>
#include <vector>

#include "notebook/lvGLNBSheetLine.h"

namespace glyphora {

class TlvScanResult;
class TlvLanguageManager;

struct TlvWordListSheet {
  static constexpr int FirstLine = 1;
  static constexpr int LinesPerSheet = 31;

  struct TPlace {
    int Entry = 0;  // index in the history
    int Sheet = 1;
    int Line = 1;   // its first line
  };

  static bool IsMove(const TlvScanResult* result);
  // Where every move of the history stands.
  static std::vector<TPlace> Layout(std::span<const TlvScanResult* const> history);
  static int SheetCount(std::span<const TlvScanResult* const> history);
  // "8H" across, "H8" down.
  static std::string Position(const TlvScanResult& move);
  // Every line of the sheet, those without a move as blank paper.
  static std::vector<TlvSheetLine> Lines(std::span<const TlvScanResult* const> history, int sheet,
                                         const TlvLanguageManager& language);
};

}  // namespace glyphora
