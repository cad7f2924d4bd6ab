/*
 * Checks a move laid on the placement grid. It finds the first newly placed tile in row-major
 * order, walks across and down from it, and chooses the line that holds the move. It reports
 * NothingPlaced, NotConnected, NotInOneLine, TooShort, NeedsBlankNames, NotAWord or Accepted,
 * filling `record` and, for unnamed blanks, `blanks`. Walk marks new tiles in the word it builds,
 * and the marked word passes through StripMarks and LowerWord before the lexicon lookup.
 */
#include "game/lvPlacement.h"

#include "lexicon/lvLetterCodes.h"

namespace glyphora {

namespace {

bool HasTile(const TlvPlacementGrid& grid, int row, int col) {
  // Off-board squares count as empty, so every walk stops at the edge.
  if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize) return false;
  return grid.Square(row, col).State != TlvSquareState::Empty;
}

struct Candidate {
  TlvPersonPlayWord Record;
  std::vector<std::pair<int, int>> Blanks;
};

// Walks the line through (row, col) in one direction from the start of its run of tiles.
Candidate Walk(const TlvPlacementGrid& grid, const TlvBasicBoard& board, int row, int col, uint8_t direction) {
  const int dr = direction == 0 ? 0 : 1;
  const int dc = direction == 0 ? 1 : 0;
  // Backs up to the first tile of the run, so the record starts where the word starts even when
  // the first placed tile lies in its middle.
  while (HasTile(grid, row - dr, col - dc)) {
    row -= dr;
    col -= dc;
  }
  Candidate cand;
  TlvPersonPlayWord& rec = cand.Record;
  rec.Row = row;
  rec.Col = col;
  rec.Direction = direction;
  for (; HasTile(grid, row, col); row += dr, col += dc) {
    const TlvPlacementSquare sq = grid.Square(row, col);
    if (sq.State == TlvSquareState::PlacedNow) {
      rec.NewTiles += 1;
      if (!sq.Blank) {
        // 0x80 marks a new tile; 0xA0 adds 0x20, the blank's lower-case form, to that mark.
        rec.Word.push_back(static_cast<char>(sq.Letter | 0x80));
      } else if (sq.Letter) {
        rec.Word.push_back(static_cast<char>(sq.Letter | 0xA0));
      } else {
        rec.Word.push_back('?');
        // The position of an unnamed blank is kept so the caller can ask for its letter.
        cand.Blanks.emplace_back(row, col);
      }
    } else {
      rec.Word.push_back(static_cast<char>(sq.Letter));
      rec.Connected = true;
    }
    // Swapping dr and dc gives the crossing direction: walking across, this checks the squares
    // above and below.
    if (HasTile(grid, row - dc, col - dr) || HasTile(grid, row + dc, col + dr)) rec.Connected = true;
    // A start square counts as connected, which is how the first move is accepted.
    if (IsStartSquare(board.GetPremium(row, col))) rec.Connected = true;
  }
  return cand;
}

}  // namespace

TlvPlacementResult ValidatePlacement(const TlvPlacementGrid& grid, const TlvBasicBoard& board,
                                     TlvLexiconTools& tools, TlvPersonPlayWord& record,
                                     std::vector<std::pair<int, int>>& blanks) {
  blanks.clear();
  record = TlvPersonPlayWord{};
  int placed = 0, firstRow = -1, firstCol = -1;
  // `placed` counts every new tile, while the first one found in row-major order fixes where both
  // walks start.
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c)
      if (grid.Square(r, c).State == TlvSquareState::PlacedNow && placed++ == 0) {
        firstRow = r;
        firstCol = c;
      }
  if (placed == 0) return TlvPlacementResult::NothingPlaced;

  Candidate across = Walk(grid, board, firstRow, firstCol, 0);
  Candidate down = Walk(grid, board, firstRow, firstCol, 1);
  Candidate* chosen;
  // A single tile gives one new tile in each direction. The connected walk is preferred; when both
  // are connected, the longer word wins, and a tie goes across. For example, with old tiles to the
  // left and above, an across word of 3 beats a down word of 2.
  if (across.Record.NewTiles == 1 && down.Record.NewTiles == 1) {
    if (across.Record.Connected && down.Record.Connected)
      chosen = down.Record.Word.size() > across.Record.Word.size() ? &down : &across;
    else
      chosen = across.Record.Connected ? &across : &down;
  } else {
    // With more tiles, the line holding more of them wins, and a tie goes across.
    chosen = across.Record.NewTiles >= down.Record.NewTiles ? &across : &down;
  }
  record = chosen->Record;

  if (!record.Connected) return TlvPlacementResult::NotConnected;
  // Fewer new tiles on the line than were placed means some lie off it or past a gap: three placed
  // with two on the line gives NotInOneLine.
  if (record.NewTiles != placed) {
    // From here on, every rejection clears Connected; only NeedsBlankNames and Accepted return it
    // set.
    record.Connected = false;
    return TlvPlacementResult::NotInOneLine;
  }
  const std::string text = LowerWord(StripMarks(record.Word));
  if (text.size() < 2) {
    record.Connected = false;
    return TlvPlacementResult::TooShort;
  }
  // Any unnamed blank stops the check before the lookup, and `blanks` gets their positions in walk
  // order.
  if (text.find('?') != std::string::npos) {
    blanks = chosen->Blanks;
    return TlvPlacementResult::NeedsBlankNames;
  }
  if (!tools.WordExists(text)) {
    record.Connected = false;
    return TlvPlacementResult::NotAWord;
  }
  return TlvPlacementResult::Accepted;
}

}  // namespace glyphora
