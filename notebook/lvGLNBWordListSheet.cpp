/*
 * Lays out a seat's word-list history over numbered sheets and turns one sheet into drawable
 * lines. Layout alone decides each move's sheet and first line, and both SheetCount and Lines
 * recompute it from the same history, so they always agree. Lines starts from a full blank sheet
 * and fills in the rows of the moves placed on the requested sheet.
 */
#include "notebook/lvGLNBWordListSheet.h"

#include <string>

#include "engine/lvLanguageManager.h"
#include "engine/lvScanResultsList.h"

namespace glyphora {

namespace {
constexpr TlvColor kGrey{128, 128, 128};
constexpr TlvColor kInk{96, 96, 96};
}  // namespace

// A null result, or a result with no display word, is not a move and gets no lines.
bool TlvWordListSheet::IsMove(const TlvScanResult* result) { return result && !result->DisplayWord().empty(); }

std::vector<TlvWordListSheet::TPlace> TlvWordListSheet::Layout(std::span<const TlvScanResult* const> history) {
  std::vector<TPlace> places;
  int sheet = 1, line = FirstLine;
  for (size_t i = 0; i < history.size(); ++i) {
    if (!IsMove(history[i])) continue;
    const int lines = 1 + static_cast<int>(history[i]->CrossWords.size());
    if (line + lines - 1 > FirstLine + LinesPerSheet - 1 && line > FirstLine) {
      ++sheet;
      line = FirstLine;
    }
    places.push_back({static_cast<int>(i), sheet, line});
    line += lines + 1;
  }
  return places;
}

int TlvWordListSheet::SheetCount(std::span<const TlvScanResult* const> history) {
  const std::vector<TPlace> places = Layout(history);
  // An empty history still counts as one sheet.
  return places.empty() ? 1 : places.back().Sheet;
}

std::string TlvWordListSheet::Position(const TlvScanResult& move) {
  const std::string column(1, static_cast<char>(65 + move.X));
  const std::string row = std::to_string(move.Y + 1);
  // Column 0 is "A". Direction 1 puts the letter first (X 7, Y 7 gives "H8"), and any other
  // direction gives "8H".
  return move.Direction == 1 ? column + row : row + column;
}

std::vector<TlvSheetLine> TlvWordListSheet::Lines(std::span<const TlvScanResult* const> history, int sheet,
                                                  const TlvLanguageManager& language) {
  auto text = [&language](const std::string& codes) {
    return language.DisplayToUtf8(language.DecodeWord(codes, false));
  };
  std::vector<TlvSheetLine> lines;
  // Every line of the sheet is present, indexed by line minus FirstLine.
  for (int line = FirstLine; line < FirstLine + LinesPerSheet; ++line) lines.push_back({line, {}});
  for (const TPlace& place : Layout(history)) {
    if (place.Sheet != sheet) continue;
    const TlvScanResult& move = *history[static_cast<size_t>(place.Entry)];
    const std::string word = text(move.DisplayWord()) + (move.AllTiles ? " *" : "");
    lines[static_cast<size_t>(place.Line - FirstLine)].Cells = {
        {40, 70, 0, Position(move), {}, kGrey},
        {110, 350, 0, word, {}, kInk},
        {400, 70, 2, std::to_string(move.Score), {}, kInk}};
    int line = place.Line;
    for (const TlvWordInfo& cross : move.CrossWords) {
      if (++line >= FirstLine + LinesPerSheet) break;  // more cross words than a sheet holds
      lines[static_cast<size_t>(line - FirstLine)].Cells = {{150, 362, 0, text(LowerWord(cross.Word)), {}, kInk}};
    }
  }
  return lines;
}

}  // namespace glyphora
