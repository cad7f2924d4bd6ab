/*
 * Lays a seat's score history out on sheets. Entry 0 takes one line on the first sheet. Every
 * later entry takes two lines: its score underlined by the running sum, then the sum on its own
 * line. A later sheet opens with the total carried over and holds entries 15(n-1)+1 to 15(n-1)+15.
 * Lines returns the cells for each line, either all lines or only those of the newest entry.
 */
#include "notebook/lvGLNBScoreSheet.h"

#include <algorithm>
#include <string>

#include "engine/lvScanResultsList.h"

namespace glyphora {

// Entries 0..15 fit on sheet 1. With 17 entries, 1 + 15 / 15 = 2 sheets. With 32, 1 + 30 / 15 = 3
// sheets, because sheet 2 ends at entry 30.
int TlvScoreSheet::SheetsNeeded(int entries) { return entries <= 16 ? 1 : 1 + (entries - 2) / 15; }

// Sheet 2 starts at entry 16 and sheet 3 at 31.
int TlvScoreSheet::FirstEntry(int sheet) { return sheet <= 1 ? 0 : 15 * (sheet - 1) + 1; }

// Sheet 1 ends at entry 15 and sheet 2 at 30.
int TlvScoreSheet::LastEntry(int sheet) { return sheet <= 1 ? 15 : 15 * (sheet - 1) + 15; }

namespace {

// A number as the sheet writes it, a nought as "-" where it stands for a score.
std::string ScoreText(int32_t s) { return s == 0 ? "-" : std::to_string(s); }

TlvSheetLine Written(int line, int width, const std::string& text, const std::string& underline, bool star) {
  // The text takes the width left after the star's room at the right.
  const int w = width - TlvScoreSheet::StarWidth;
  TlvSheetLine l{line, {{0, w, 2, text, underline}}};
  // The star's room is always written, so a star of an earlier sheet goes.
  l.Cells.push_back({w, TlvScoreSheet::StarWidth, 1, star ? "*" : "", {}});
  return l;
}

}  // namespace

std::vector<TlvSheetLine> TlvScoreSheet::Lines(std::span<const TlvScanResult* const> history, int sheet, bool full,
                                               int width) {
  std::vector<TlvSheetLine> lines;
  const int entries = static_cast<int>(history.size());
  int line = FirstLine;
  if (entries > 0) {
    const int first = FirstEntry(sheet);
    int32_t total = 0;
    // The carried total adds the scores of entries before the sheet, skipping empty ones.
    for (int i = 0; i < first && i < entries; ++i)
      if (history[static_cast<size_t>(i)]) total += history[static_cast<size_t>(i)]->Score;
    // The sheet has no entries yet (sheet 2 with 16 entries), so only the carried total is
    // written.
    if (first >= entries) {
      lines.push_back(Written(line++, width, std::to_string(total), {}, false));
    } else {
      const int last = std::min(LastEntry(sheet), entries - 1);
      for (int i = first; i <= last; ++i) {
        const TlvScanResult* r = history[static_cast<size_t>(i)];
        const int32_t s = r ? r->Score : 0;
        const bool star = r && r->AllTiles;
        // Entry 0 stands alone with no sum. When not full, it is written only if it is the newest
        // entry; its line is counted either way.
        if (i == 0) {
          if (full || last == 0) lines.push_back(Written(line, width, ScoreText(s), {}, star));
          ++line;
          total = s;
          continue;
        }
        // Only on a later sheet (first > 0) is the first entry preceded by the carried total.
        if (i == first) lines.push_back(Written(line++, width, std::to_string(total), {}, false));
        total += s;
        // A partial draw writes only the newest entry's two lines, but line still advances past
        // every entry.
        if (full || i == last) {
          const std::string score = ScoreText(s), sum = std::to_string(total);
          lines.push_back(Written(line, width, score, sum, star));
          lines.push_back(Written(line + 1, width, sum, {}, false));
        }
        line += 2;
      }
    }
  }
  // A full draw blanks the rest of the sheet, clearing writing left from another sheet. An empty
  // history is always blanked.
  if (full || entries == 0)
    for (; line < FirstLine + LinesPerSheet; ++line) lines.push_back({line, {}});
  return lines;
}

}  // namespace glyphora
