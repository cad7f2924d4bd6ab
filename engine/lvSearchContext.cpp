#include "engine/lvSearchContext.h"

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {

int SquareLookout(const TlvBasicBoard& board, int row, int col, uint8_t direction) {
  const int dr = direction == 0 ? 1 : 0;  // across moves look up and down the column
  const int dc = direction == 0 ? 0 : 1;
  auto walk = [&](int sign, bool first, bool& stopAll) {
    for (int d = 1; d <= 6; ++d) {  // a triple-word square 7 or more away costs nothing
      const int r = row + sign * d * dr, c = col + sign * d * dc;
      if (r < 0 || r >= kBoardSize || c < 0 || c >= kBoardSize) return 0;
      const char premium = board.GetPremium(r, c);
      if (premium == '#' || board.GetLetter(r, c) != 0) {
        if (first && d == 1) stopAll = true;
        return 0;
      }
      if (premium == '4') return d - 7;
    }
    return 0;
  };
  bool stop = false;
  const int before = walk(-1, true, stop);
  if (stop) return 0;
  const int after = walk(+1, false, stop);
  return std::min(before, after);
}

namespace {

// The node of `letter` among the siblings starting at node i (depth d), or 0.
int32_t FindSibling(const TlvLexNode* node, int32_t i, int d, uint8_t letter) {
  while (i != 0 && node[i].Depth == d) {
    if (node[i].Letter == letter) return i;
    if (node[i].Letter > letter) return 0;
    i = node[i].Next;
  }
  return 0;
}

// Does a word continue below node i with exactly `rest` and end there?
bool EndsWith(const TlvLexNode* node, int32_t i, std::string_view rest) {
  for (char ch : rest) {
    const int d = node[i].Depth + 1;
    if (node[i + 1].Depth != d) return false;
    i = FindSibling(node, i + 1, d, static_cast<uint8_t>(ch));
    if (i == 0) return false;
  }
  return node[i].WordEnd;
}

// Letters x of `wanted` for which before + x + after is a word (both in dictionary case).
TlvLetterMask AllowedLetters(const TlvLexicon& lexicon, std::string_view before, std::string_view after,
                             const TlvLetterMask& wanted) {
  TlvLetterMask mask;
  const TlvLexNode* node = lexicon.Nodes();
  auto allow = [&](int32_t i) {
    const uint8_t y = node[i].Letter;
    if (!wanted.Has(y) && !((y & 0x20) && wanted.Has(y & ~0x20))) return;
    if (!EndsWith(node, i, after)) return;
    mask.Set(y);
    if (y & 0x20) mask.Set(y & ~0x20);  // an upper-case node letter is looked up in lower case
  };
  if (before.empty()) {
    for (char first : lexicon.FirstLetters()) allow(lexicon.FirstNodeOf(static_cast<uint8_t>(first)));
    return mask;
  }
  if (!lexicon.HasFirstLetter(static_cast<uint8_t>(before[0]))) return mask;
  int32_t i = lexicon.FirstNodeOf(static_cast<uint8_t>(before[0]));
  for (size_t k = 1; k < before.size(); ++k) {
    const int d = static_cast<int>(k) + 1;
    if (node[i + 1].Depth != d) return mask;
    i = FindSibling(node, i + 1, d, static_cast<uint8_t>(before[k]));
    if (i == 0) return mask;
  }
  const int d = static_cast<int>(before.size()) + 1;
  if (node[i + 1].Depth != d) return mask;
  for (int32_t j = i + 1; j != 0 && node[j].Depth == d; j = node[j].Next) allow(j);
  return mask;
}

bool IsBoardLetter(const TlvBasicBoard& board, int row, int col) {
  const uint8_t l = board.GetLetter(row, col);
  return l != 0 && l != static_cast<uint8_t>(board.NoGoChar);
}

}  // namespace

namespace {

// Walks every path of the tree the rack can spell from an empty start (the first letter
// as a line fit allows it, then any rack tile, a real one before a blank).
class PrefixWalk {
 public:
  PrefixWalk(TlvSearchContext& context, const TlvLexicon& lexicon, int depthLimit)
      : C(context), Node(lexicon.Nodes()), Limit(depthLimit) {
    for (int i = 0; i < 128; ++i) Count[i] = C.RackCount[i];
    Blanks = C.Blanks;
  }
  void From(int32_t i) { Take(i, 1); }

 private:
  void Take(int32_t i, int d) {
    const uint8_t x = Node[i].Letter;
    if (!C.Placeable.Has(x)) return;
    if (Count[x] > 0) {
      --Count[x];
      Enter(i, d);
      ++Count[x];
    } else if (Blanks > 0) {
      --Blanks;
      Enter(i, d);
      ++Blanks;
    }
  }
  void Enter(int32_t i, int d) {
    Path[d - 1] = Node[i].Letter;
    const size_t at = C.Prefixes[d].size();
    C.Prefixes[d].push_back(TlvRackPrefix{i, {}, {}});
    std::copy(Path, Path + d, C.Prefixes[d][at].Letters);
    TlvLetterMask children;
    for (int32_t j = i + 1; j != 0 && Node[j].Depth == d + 1; j = Node[j].Next) {
      children.Set(Node[j].Letter);
      if (d < Limit) Take(j, d + 1);
    }
    C.Prefixes[d][at].Children = children;
  }

  TlvSearchContext& C;
  const TlvLexNode* Node;
  const int Limit;
  int Count[128];
  int Blanks = 0;
  uint8_t Path[8] = {};
};

}  // namespace

void TlvSearchContext::PrepareLookout() {
  if (LookoutReady) return;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c)
      for (uint8_t dir = 0; dir < 2; ++dir)
        Lookout[dir][r * kBoardSize + c] =
            Board->GetLetter(r, c) ? 0 : static_cast<int8_t>(SquareLookout(*Board, r, c, dir));
  LookoutReady = true;
}

void TlvSearchContext::PreparePrefixes(TlvVexletEngine& engine) {
  for (auto& list : Prefixes) list.clear();
  const TlvLexiconChars& rack = engine.GameLine.Rack;
  if (!engine.Lexicon.Nodes() || rack.SortedLetters.empty()) return;
  int tiles = Blanks;
  for (uint8_t n : RackCount) tiles += n;
  const int limit = std::min({tiles, engine.GameLine.MaxTiles, 7});
  if (limit < 1) return;
  PrefixWalk walk(*this, engine.Lexicon, limit);
  const std::string& candidates = rack.HasWild ? engine.Lexicon.FirstLetters() : rack.DistinctLetters;
  for (char c : candidates) {
    const uint8_t letter = static_cast<uint8_t>(c);
    if (c == rack.WildChar || !engine.Lexicon.HasFirstLetter(letter)) continue;
    walk.From(engine.Lexicon.FirstNodeOf(letter));
  }
}

void TlvSearchContext::Prepare(TlvVexletEngine& engine) {
  const TlvBasicBoard& board = *engine.Board;
  const void* lexiconData = engine.Lexicon.SharedData().get();
  const std::string& rack = engine.GameLine.RackString();
  if (Board == &board && BoardVersion == board.Version() && LexiconData == lexiconData && Rack == rack &&
      Edition == engine.Language.Edition)
    return;
  Board = &board;
  BoardVersion = board.Version();
  LexiconData = lexiconData;
  Rack = rack;
  Edition = engine.Language.Edition;
  LookoutReady = false;
  Values.Load(engine.Language);

  RackCount.fill(0);
  Blanks = 0;
  Placeable = TlvLetterMask{};
  for (char x : rack) {
    const uint8_t c = static_cast<uint8_t>(x);
    if (x == engine.GameLine.Rack.WildChar) ++Blanks;
    else if (c < 128) {
      ++RackCount[c];
      Placeable.Set(c);
    }
  }
  if (Blanks > 0) Placeable = TlvLetterMask::All();
  PreparePrefixes(engine);

  for (int i = 0; i < kBoardSize; ++i) {
    LineTexts[0][i] = {LowerWord(board.RowText(i)), board.NeighbourRowText(i, 0), board.NeighbourRowText(i, 1)};
    LineTexts[1][i] = {LowerWord(board.ColumnText(i)), board.NeighbourColumnText(i, 0), board.NeighbourColumnText(i, 1)};
  }
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const int sq = r * kBoardSize + c;
      TripleWord[sq] = board.GetPremium(r, c) == '4';
      for (uint8_t dir = 0; dir < 2; ++dir) {
        TlvSquareCross& cross = Cross[dir][sq];
        cross.Has = false;
        cross.Base = 0;
        if (board.GetLetter(r, c) != 0) continue;  // only empty squares take new tiles
        // The cross word runs down the column for an across move, along the row otherwise.
        const int dr = dir == 0 ? 1 : 0, dc = dir == 0 ? 0 : 1;
        std::string before, after;
        int br = r - dr, bc = c - dc;
        while (br >= 0 && bc >= 0 && IsBoardLetter(board, br, bc)) {
          before.insert(before.begin(), static_cast<char>(board.GetLetter(br, bc)));
          br -= dr;
          bc -= dc;
        }
        for (int ar = r + dr, ac = c + dc; ar < kBoardSize && ac < kBoardSize && IsBoardLetter(board, ar, ac);
             ar += dr, ac += dc)
          after.push_back(static_cast<char>(board.GetLetter(ar, ac)));
        if (before.empty() && after.empty()) continue;
        cross.Has = true;
        for (char l : before + after) {
          const uint8_t u = static_cast<uint8_t>(l);
          cross.Base += (u & 0x20) ? Values.Value['?'] : Values.Value[u & 0x5F];
        }
        cross.Before = before;
        cross.After = after;
        cross.Start = dir == 0 ? br + 1 : bc + 1;
        cross.Allowed = AllowedLetters(engine.Lexicon, LowerWord(before), LowerWord(after), Placeable);
      }
    }
}

}  // namespace glyphora
