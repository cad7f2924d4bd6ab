#include "engine/lvSearchContext.h"

#include <algorithm>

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
    for (char first : lexicon.FirstLetters()) {
      const uint8_t y = static_cast<uint8_t>(first);
      if (wanted.Has(y) || ((y & 0x20) && wanted.Has(y & ~0x20))) allow(lexicon.FirstNodeOf(y));
    }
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

// A letter as the line texts give it: lower case but for the characters with a meaning.
uint8_t LowerLetter(uint8_t ch) {
  return ch != ' ' && ch != '?' && ch != '#' && ch != '*' ? static_cast<uint8_t>(ch | 0x20) : ch;
}

bool IsBoardLetter(const TlvBasicBoard& board, int row, int col) {
  const uint8_t l = board.GetLetter(row, col);
  return l != 0 && l != static_cast<uint8_t>(board.NoGoChar);
}

}  // namespace

namespace {

// Walks every path of the tree the rack can spell from an empty start (the first letter
// as a line fit allows it, then any rack tile, a real one before a blank), noting the
// words it meets when asked.
class PrefixWalk {
 public:
  PrefixWalk(TlvSearchContext& context, const TlvLexicon& lexicon, int depthLimit, bool words)
      : C(context), Node(lexicon.Nodes()), Limit(depthLimit), Words(words) {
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
  // A beginning without a letter to follow is kept only as a word.
  void Enter(int32_t i, int d) {
    Path[d - 1] = Node[i].Letter;
    const bool children = Node[i + 1].Depth == d + 1;
    const bool word = Words && Node[i].WordEnd;
    if (!children && !word) return;
    std::vector<TlvRackPrefix>& list = C.Prefixes[d];
    const size_t at = list.size();
    list.push_back(TlvRackPrefix{i, {}, {}});
    std::copy(Path, Path + d, list[at].Letters);
    if (word) C.RackWords.push_back(TlvRackWord{static_cast<uint8_t>(d), static_cast<int32_t>(at)});
    TlvLetterMask next;
    for (int32_t j = i + 1; children && j != 0 && Node[j].Depth == d + 1; j = Node[j].Next) {
      next.Set(Node[j].Letter);
      if (d < Limit) Take(j, d + 1);
    }
    C.Prefixes[d][at].Children = next;
  }

  TlvSearchContext& C;
  const TlvLexNode* Node;
  const int Limit;
  const bool Words;
  int Count[128];
  int Blanks = 0;
  uint8_t Path[8] = {};
};

}  // namespace

void TlvSearchContext::PrepareLookout() {
  if (LookoutReady) return;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c)
      for (uint8_t dir = 0; dir < 2; ++dir) {
        int8_t& lookout = Cross[dir][dir == 0 ? r * kBoardSize + c : c * kBoardSize + r].Lookout;
        if (Board->GetPremium(r, c) == '4') lookout = 5;
        else lookout = Board->GetLetter(r, c) ? 0 : static_cast<int8_t>(SquareLookout(*Board, r, c, dir));
      }
  LookoutReady = true;
}

void TlvSearchContext::PreparePrefixes(TlvVexletEngine& engine, int depth, bool words) {
  for (auto& list : Prefixes) list.clear();
  RackWords.clear();
  PrefixDepth = 0;
  RackWordsReady = words;
  const TlvLexiconChars& rack = engine.GameLine.Rack;
  if (!engine.Lexicon.Nodes() || rack.SortedLetters.empty()) return;
  int tiles = Blanks;
  for (uint8_t n : RackCount) tiles += n;
  const int limit = std::min({tiles, engine.GameLine.MaxTiles, 7, words ? 7 : depth});
  if (limit < 1) return;
  PrefixDepth = limit;
  PrefixWalk walk(*this, engine.Lexicon, limit, words);
  for (const FirstTile& first : FirstTiles) walk.From(first.Node);
}

void TlvSearchContext::PrepareCross(TlvVexletEngine& engine) {
  const TlvBasicBoard& board = *engine.Board;
  // The board with a border of empty squares: letters, and which of them count in words.
  uint8_t letter[kBoardSize + 2][kBoardSize + 2] = {};
  bool inWord[kBoardSize + 2][kBoardSize + 2] = {};
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      letter[r + 1][c + 1] = board.GetLetter(r, c);
      inWord[r + 1][c + 1] = IsBoardLetter(board, r, c);
    }
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const uint8_t here = letter[r + 1][c + 1];
      const TlvPremiumFactors f = PremiumFactors(board.GetPremium(r, c));
      const int32_t oldValue = (here & 0x20) ? Values.Value['?'] : Values.Value[LowerLetter(here) & 0x5F];
      for (uint8_t dir = 0; dir < 2; ++dir) {
        TlvSquareCross& cross = Cross[dir][dir == 0 ? r * kBoardSize + c : c * kBoardSize + r];
        cross.Has = false;
        cross.Base = 0;
        cross.Allowed = TlvLetterMask::All();
        cross.LetterFactor = static_cast<uint8_t>(f.Letter);
        cross.WordFactor = static_cast<uint8_t>(f.Word);
        cross.OldValue = oldValue;
        if (here != 0) continue;  // only empty squares take new tiles
        // The cross word runs down the column for an across move, along the row otherwise.
        const int dr = dir == 0 ? 1 : 0, dc = dir == 0 ? 0 : 1;
        if (!inWord[r + 1 - dr][c + 1 - dc] && !inWord[r + 1 + dr][c + 1 + dc]) continue;
        char text[2][kBoardSize];
        int length[2] = {0, 0};
        int br = r - dr, bc = c - dc;
        while (inWord[br + 1][bc + 1]) {
          br -= dr;
          bc -= dc;
        }
        for (int ar = br + dr, ac = bc + dc; ar != r || ac != c; ar += dr, ac += dc)
          text[0][length[0]++] = static_cast<char>(letter[ar + 1][ac + 1]);
        for (int ar = r + dr, ac = c + dc; inWord[ar + 1][ac + 1]; ar += dr, ac += dc)
          text[1][length[1]++] = static_cast<char>(letter[ar + 1][ac + 1]);
        cross.Has = true;
        for (int side = 0; side < 2; ++side)
          for (int k = 0; k < length[side]; ++k) {
            const uint8_t u = static_cast<uint8_t>(text[side][k]);
            cross.Base += (u & 0x20) ? Values.Value['?'] : Values.Value[u & 0x5F];
          }
        cross.Before.assign(text[0], length[0]);
        cross.After.assign(text[1], length[1]);
        cross.Start = dir == 0 ? br + 1 : bc + 1;
        for (int side = 0; side < 2; ++side)
          for (int k = 0; k < length[side]; ++k) text[side][k] = static_cast<char>(LowerLetter(text[side][k]));
        cross.Allowed = AllowedLetters(engine.Lexicon, std::string_view(text[0], length[0]),
                                       std::string_view(text[1], length[1]), Placeable);
      }
    }
}

void TlvSearchContext::Prepare(TlvVexletEngine& engine) {
  const TlvBasicBoard& board = *engine.Board;
  const void* lexiconData = engine.Lexicon.SharedData().get();
  const TlvLexiconGameLine& fit = engine.GameLine;
  const std::string& rack = fit.RackString();
  if (Board == &board && BoardVersion == board.Version() && LexiconData == lexiconData && Rack == rack &&
      Edition == engine.Language.Edition && LexEmpty == fit.LexEmpty && LexNoGo == fit.LexNoGo &&
      LexLineIntersect == fit.LexLineIntersect)
    return;
  Board = &board;
  BoardVersion = board.Version();
  LexiconData = lexiconData;
  Rack = rack;
  Edition = engine.Language.Edition;
  LexEmpty = fit.LexEmpty;
  LexNoGo = fit.LexNoGo;
  LexLineIntersect = fit.LexLineIntersect;
  LookoutReady = false;
  Values.Load(engine.Language);

  RackCount.fill(0);
  Blanks = 0;
  RackTiles = 0;
  Placeable = TlvLetterMask{};
  for (char x : rack) {
    const uint8_t c = static_cast<uint8_t>(x);
    if (x == fit.Rack.WildChar) {
      ++Blanks;
      ++RackTiles;
    } else if (c < 128) {
      ++RackCount[c];
      ++RackTiles;
      Placeable.Set(c);
    }
  }
  RackLetters = Placeable;
  if (Blanks > 0) Placeable = TlvLetterMask::All();
  FirstNode.fill(0);
  for (char c : engine.Lexicon.FirstLetters())
    if (static_cast<uint8_t>(c) < 128) FirstNode[static_cast<uint8_t>(c)] = engine.Lexicon.FirstNodeOf(static_cast<uint8_t>(c));
  FirstTiles.clear();
  const std::string& candidates = fit.Rack.HasWild ? engine.Lexicon.FirstLetters() : fit.Rack.DistinctLetters;
  for (char c : candidates) {
    const uint8_t letter = static_cast<uint8_t>(c);
    if (c != fit.Rack.WildChar && letter < 128 && FirstNode[letter]) FirstTiles.push_back({letter, FirstNode[letter]});
  }
  PrepareCross(engine);

  // The starts of every line tell how long a run of empty cells a word may have to cover
  // before its first contact, and whether a line holds nothing but empty cells.
  int depth = 0;
  bool words = false;
  for (uint8_t dir = 0; dir < 2; ++dir)
    for (int i = 0; i < kBoardSize; ++i) {
      TlvSearchLine& line = Lines[dir][i];
      line.Build(board, fit, i, dir, static_cast<int>(rack.size()));
      if (!line.AnyStart) continue;
      bool crossed = false;
      for (int k = 0; k < line.Length; ++k) crossed |= Cross[dir][i * kBoardSize + k].Has;
      if (!line.HasLetter && !crossed) words = true;
      for (int s = 1; s < line.Length; ++s)
        if (!line.FromLetter[s]) depth = std::max<int>(depth, line.MinLength[s] - 1);
    }
  PreparePrefixes(engine, depth, words);
}

}  // namespace glyphora
