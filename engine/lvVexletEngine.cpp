/*
 * Finds, checks and scores moves for the current board and rack, and rates them for the computer
 * seat. FindMoves picks rows and columns in random order and sends each to ScanLine. ScanLine uses
 * the lazily built TlvSearchContext when FastSearch is set, or ScanLineReference otherwise. Both
 * the reference scan and EvaluatePlayedWord collect cross words with CrossStarts and CrossWord,
 * then pass each candidate to ScoreMove, which adds strategy terms to the points before the move
 * goes into Results. LoadLexicon drops the context, because its tables depend on the dictionary.
 */
#include "engine/lvVexletEngine.h"

#include <cmath>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "engine/lvSearchContext.h"
#include "engine/lvSearchWalk.h"
#include "game/lvPlacement.h"

namespace glyphora {

// std::nearbyint follows the current floating-point rounding mode; under the default mode, halves
// go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Tools is built with the addresses of Lexicon and random. The dictionary is loaded last, after
// the line fitter's wildcard, tile limit and word length are set.
TlvVexletEngine::TlvVexletEngine(const TlvLanguageManager& language, TlvRandom& random, const std::string& lexiconFile)
    : Tools(&Lexicon, &random), Language(language), Random(random) {
  GameLine.SetLexicon(&Lexicon);
  GameLine.Rack.WildChar = '?';
  GameLine.Rack.MarkTiles = true;
  GameLine.LexAddPosition = false;
  GameLine.MaxTiles = 7;
  GameLine.MaxLength = 256;
  CountBitsByInstruction = ProcessorCountsBits();
  if (!lexiconFile.empty()) LoadLexicon(lexiconFile);
}

TlvVexletEngine::~TlvVexletEngine() = default;

// Only the context's board link is cleared; the context object stays allocated.
void TlvVexletEngine::ForgetSearchTables() {
  if (Context) Context->Board = nullptr;
}

// The edition's letter set is set before the file name, so the file's letters are checked against
// it. If SetLexFileName throws, Context is not reset.
void TlvVexletEngine::LoadLexicon(const std::string& file) {
  Lexicon.SetLoadLetters(Language.EditionLetterSet, "edition " + Language.EditionCodeCurrent());
  Lexicon.SetLexFileName(file);
  Context.reset();
}

// RackLength is kept for ScoreMove's all-tiles test. Each row (direction 0) and each column
// (direction 1) is one candidate line.
void TlvVexletEngine::FindMoves(std::string_view rack) {
  RackLength = static_cast<int32_t>(rack.size());
  std::vector<TlvCellTest> lines;
  for (int i = 0; i < Board->RowCount(); ++i) lines.push_back({i, 0});
  for (int i = 0; i < Board->ColCount(); ++i) lines.push_back({i, 1});
  const int total = static_cast<int>(lines.size());
  GameLine.SetRack(rack);
  Results.Clear();
  PrepareSearch();
  if (Context) Context->BeginSearch();

  int done = 0, progress = 0;
  // Stops when no lines remain, on Abort, or once the rounded share of scanned lines reaches
  // SkillPercent and at least one move is known. Example: with 30 lines and SkillPercent 50,
  // progress reaches 50 after 15 lines; the reported percent is then 50*100/50 = 100.
  while (!lines.empty() && (progress < SkillPercent || Results.Count() == 0)) {
    const int pick = Random.Below(static_cast<int32_t>(lines.size()));
    const TlvCellTest line = lines[pick];
    lines.erase(lines.begin() + pick);
    ScanLine(line.Index, line.Direction);
    ++done;
    progress = RoundHalfEven(done * 100.0 / total);
    if (OnProgress) OnProgress(*this, RoundHalfEven(progress * 100.0 / SkillPercent));
    if (Abort) break;
  }
  if (Context) Context->EndSearch();
  // A final 0 tells the listener the search is over.
  if (OnProgress) OnProgress(*this, 0);
}

void TlvVexletEngine::ScanRow(int row) { ScanLine(row, 0); }
void TlvVexletEngine::ScanColumn(int col) { ScanLine(col, 1); }

void TlvVexletEngine::ScanLine(int line, uint8_t direction) {
  if (!FastSearch) {
    ScanLineReference(line, direction);
    return;
  }
  PrepareSearch();
  Context->ScanLine(*this, line, direction);
}

// The context is created on first use and then reused; Prepare runs on every call.
void TlvVexletEngine::PrepareSearch() {
  if (!FastSearch) return;
  if (!Context) Context = std::make_unique<TlvSearchContext>();
  Context->Prepare(*this);
}

namespace {

// Square of position i (0-based) of a line: (line, start + i) across, (start + i, line) down.
struct LineGeometry {
  int Line;
  uint8_t Direction;
  // Across (direction 0) the line is a row and along is the column; down, the roles swap.
  int Row(int along) const { return Direction == 0 ? Line : along; }
  int Col(int along) const { return Direction == 0 ? along : Line; }
};

// Where the perpendicular run of letters through each square of the line begins.
std::vector<int> CrossStarts(const TlvBasicBoard& board, const LineGeometry& g) {
  std::vector<int> starts(kBoardSize);
  for (int along = 0; along < kBoardSize; ++along) {
    int across = g.Line;
    while (across > 0) {
      const int r = g.Direction == 0 ? across - 1 : along;
      const int c = g.Direction == 0 ? along : across - 1;
      const uint8_t l = board.GetLetter(r, c);
      if (l == 0 || l == static_cast<uint8_t>(board.NoGoChar)) break;
      --across;
    }
    starts[along] = across;
  }
  return starts;
}

// The cross word through a new letter at `along` of the line, from its first square on;
// Base sums the values of the board letters. Returns false when no square is left.
TlvWordInfo CrossWord(const TlvBasicBoard& board, const LineGeometry& g, int along, int start, uint8_t newLetter,
                      const TlvTileValues& values) {
  TlvWordInfo info;
  info.X = g.Direction == 0 ? along : start;
  info.Y = g.Direction == 0 ? start : along;
  for (int across = start; across < kBoardSize; ++across) {
    const int r = g.Direction == 0 ? across : along;
    const int c = g.Direction == 0 ? along : across;
    if (across == g.Line) {
      // & 0x5F clears the new-tile mark and the lower-case bit, e.g. 0xE1 becomes 'A'. The new
      // letter's value is left out of Base.
      info.Word.push_back(static_cast<char>(newLetter & 0x5F));
      continue;
    }
    const uint8_t l = board.GetLetter(r, c);
    if (l == 0 || l == static_cast<uint8_t>(board.NoGoChar)) break;
    info.Word.push_back(static_cast<char>(l));
    // A lower-case board letter is a blank and counts the '?' value.
    info.Base += (l & 0x20) ? values.Value['?'] : values.Value[l & 0x5F];
  }
  return info;
}

}  // namespace

// Fits the line with TlvLexiconGameLine and looks every cross word up: the plain form of
// the search, kept as the reference the fast scan is tested against.
void TlvVexletEngine::ScanLineReference(int line, uint8_t direction) {
  const LineGeometry g{line, direction};
  TlvTileValues values;
  values.Load(Language);
  if (direction == 0) {
    GameLine.SetLineAbove(Board->NeighbourRowText(line, 0));
    GameLine.SetLineBelow(Board->NeighbourRowText(line, 1));
    GameLine.SetLine(LowerWord(Board->RowText(line)));
  } else {
    GameLine.SetLineAbove(Board->NeighbourColumnText(line, 0));
    GameLine.SetLineBelow(Board->NeighbourColumnText(line, 1));
    GameLine.SetLine(LowerWord(Board->ColumnText(line)));
  }
  const std::vector<int> starts = CrossStarts(*Board, g);
  const int length = static_cast<int>(GameLine.Line.size());
  for (int p = 1; p <= length - 1; ++p) {
    GameLine.Words.clear();
    GameLine.ScanLine(p);
    // After a cross word fails at word position i with letter ch, later words from the same start
    // that hold the same byte at i are skipped unchecked. A word shorter than i resets this
    // memory.
    int rememberedAt = 0;
    uint8_t rememberedLetter = 0;
    for (const std::string& w : GameLine.Words) {
      if (rememberedAt > 0) {
        if (static_cast<int>(w.size()) < rememberedAt) rememberedAt = 0;
        else if (static_cast<uint8_t>(w[rememberedAt - 1]) == rememberedLetter) continue;
      }
      auto result = std::make_unique<TlvScanResult>();
      result->Direction = direction;
      bool rejected = false;
      for (int i = 1; i <= static_cast<int>(w.size()) && !rejected; ++i) {
        const uint8_t ch = static_cast<uint8_t>(w[i - 1]);
        if (!(ch & 0x80)) continue;
        result->TilesUsed += 1;
        // p and i are both 1-based, so the square index is (p - 1) + (i - 1).
        const int along = p + i - 2;
        // A square whose stack is at StackLimit takes no tile; this rejection is not remembered.
        if (Board->StackHeight(g.Row(along), g.Col(along)) >= Board->StackLimit) {
          rejected = true;
          break;
        }
        TlvWordInfo cross = CrossWord(*Board, g, along, starts[along], ch, values);
        if (cross.Word.size() >= 2) {
          if (!Tools.WordExists(LowerWord(cross.Word)) || static_cast<int>(cross.Word.size()) > GameLine.MaxLength) {
            rejected = true;
            rememberedAt = i;
            rememberedLetter = ch;
            break;
          }
          result->CrossWords.push_back(std::move(cross));
        }
      }
      if (rejected) continue;
      result->Word = w;
      result->X = direction == 0 ? p - 1 : line;
      result->Y = direction == 0 ? line : p - 1;
      ScoreMove(*result);
      Results.AddResult(std::move(result));
    }
  }
}

// The record's Row and Col give the first square of the word. Results stays empty when a new tile
// falls off the board, lands on a full stack, or makes an invalid or too long cross word.
void TlvVexletEngine::EvaluatePlayedWord(const TlvPersonPlayWord& record) {
  Results.Clear();
  TlvTileValues values;
  values.Load(Language);
  const LineGeometry g{record.Direction == 0 ? record.Row : record.Col, record.Direction};
  const std::vector<int> starts = CrossStarts(*Board, g);
  auto result = std::make_unique<TlvScanResult>();
  const int first = record.Direction == 0 ? record.Col : record.Row;
  for (int i = 0; i < static_cast<int>(record.Word.size()); ++i) {
    const uint8_t ch = static_cast<uint8_t>(record.Word[i]);
    if (!(ch & 0x80)) continue;
    const int along = first + i;
    if (along >= kBoardSize || Board->StackHeight(g.Row(along), g.Col(along)) >= Board->StackLimit) return;
    TlvWordInfo cross = CrossWord(*Board, g, along, starts[along], ch, values);
    if (cross.Word.size() >= 2) {
      if (!Tools.WordExists(LowerWord(cross.Word)) || static_cast<int>(cross.Word.size()) > GameLine.MaxLength) return;
      result->CrossWords.push_back(std::move(cross));
    }
  }
  result->Word = record.Word;
  result->X = record.Col;
  result->Y = record.Row;
  result->Direction = record.Direction;
  ScoreMove(*result);
  Results.AddResult(std::move(result));
}

void TlvVexletEngine::ScoreMove(TlvScanResult& result) const {
  TlvTileValues values;
  values.Load(Language);
  // n is capped at 256 to fit this array.
  TlvScorePosition pos[256];
  const int n = static_cast<int>(std::min<size_t>(result.Word.size(), 256));
  size_t k = 0;
  for (int i = 0; i < n; ++i) {
    const int row = result.Direction == 0 ? result.Y : result.Y + i;
    const int col = result.Direction == 0 ? result.X + i : result.X;
    TlvScorePosition& p = pos[i];
    p.Ch = static_cast<uint8_t>(result.Word[i]);
    if (p.Ch & 0x80) {
      // A square that already holds a stack gives default factors, so its premium is not applied
      // again.
      const TlvPremiumFactors f = Board->StackHeight(row, col) > 0 ? TlvPremiumFactors{} : PremiumFactors(Board->GetPremium(row, col));
      p.LetterFactor = static_cast<uint8_t>(f.Letter);
      p.WordFactor = static_cast<uint8_t>(f.Word);
      const int along = result.Direction == 0 ? col : row;
      // CrossWords were added in line order, so k advances past each one as its new tile is
      // reached. A cross word is matched by its position along the line: X when across, Y when
      // down.
      if (k < result.CrossWords.size() && (result.Direction == 0 ? result.CrossWords[k].X : result.CrossWords[k].Y) == along) {
        p.HasCross = true;
        p.CrossBase = result.CrossWords[k].Base;
        ++k;
      }
    } else {
      p.OldBlank = (Board->GetLetter(row, col) & 0x20) != 0;
    }
  }
  const TlvScoreOutcome out = ScorePositions(pos, n, values, AllTilesCount, AllTilesBonus);
  // ScorePositions may rewrite the letters, and they are copied back into Word.
  for (int i = 0; i < n; ++i) result.Word[i] = static_cast<char>(pos[i].Ch);
  result.Score = out.Score;
  result.AllTiles = out.AllTiles;
  result.Rating = out.Score;
  if (UseStrategy) {
    // Emptying the rack with an empty box earns a flat +10. Otherwise, e.g. a 5-letter word with
    // LengthWeight 2, OpenWeight 1, two cross words, no bias and no lookout gives 10 + 3 = 13 on
    // top of the score. The rating never goes below 0.
    if (BoxEmpty && out.Tiles == RackLength) {
      result.Rating += 10;
    } else {
      result.Rating += static_cast<int32_t>(result.Word.size()) * LengthWeight +
                       OpenWeight * (static_cast<int32_t>(result.CrossWords.size()) + 1) + out.Bias +
                       TripleWordLookout(result);
    }
    result.Rating = std::max(result.Rating, 0);
  }
}

// Returns 5 as soon as a new tile sits on premium code '4'. Otherwise it returns the lowest
// SquareLookout of the new tiles, capped at 0, so positive lookouts are ignored.
int TlvVexletEngine::TripleWordLookout(const TlvScanResult& result) const {
  int worst = 0;
  for (int i = 0; i < static_cast<int>(result.Word.size()); ++i) {
    if (!(static_cast<uint8_t>(result.Word[i]) & 0x80)) continue;
    const int row = result.Direction == 0 ? result.Y : result.Y + i;
    const int col = result.Direction == 0 ? result.X + i : result.X;
    if (Board->GetPremium(row, col) == '4') return 5;
    worst = std::min(worst, SquareLookout(*Board, row, col, result.Direction));
  }
  return worst;
}

}  // namespace glyphora
