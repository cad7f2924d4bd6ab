// The cross-word tables of the move search: for every empty square next to a letter,
// the letters its cross word allows, and what the cross word's board letters are worth.
#include <cstring>

#include "engine/lvSearchContext.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {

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

// The node of `letter` at depth d below node i, whose word begins with path[0 .. d - 2];
// 0 when there is none. The second and third letters are found by a direct jump.
int32_t Child(const TlvLexiconData& data, const TlvLexNode* node, int32_t i, int d, const uint8_t* path,
              uint8_t letter) {
  if (letter >= 128) return 0;
  if (d == 2) return data.Child2(path[0], letter);
  if (d == 3) return data.Child3(path[0], path[1], letter);
  return node[i + 1].Depth == d ? FindSibling(node, i + 1, d, letter) : 0;
}

// Letters x of `wanted` for which before + x + after is a word (both in dictionary case).
TlvLetterMask AllowedLetters(const TlvLexiconData& data, const std::array<int32_t, 128>& firstNode,
                             std::string_view before, std::string_view after, const TlvLetterMask& wanted) {
  auto isWanted = [&](uint8_t y) { return wanted.Has(y) || ((y & 0x20) && wanted.Has(y & ~0x20)); };
  TlvLetterMask mask;
  const TlvLexNode* node = data.Nodes();
  uint8_t word[2 * kBoardSize];
  const int at = static_cast<int>(before.size());
  for (int k = 0; k < at; ++k) word[k] = static_cast<uint8_t>(before[k]);
  // Node i holds the letter y at `at`: does the word go on with `after` and end there?
  auto allow = [&](int32_t i) {
    const uint8_t y = node[i].Letter;
    if (!isWanted(y)) return;
    word[at] = y;
    for (size_t k = 0; k < after.size() && i != 0; ++k) {
      const int d = at + 2 + static_cast<int>(k);
      word[d - 1] = static_cast<uint8_t>(after[k]);
      i = Child(data, node, i, d, word, word[d - 1]);
    }
    if (i == 0 || !node[i].WordEnd) return;
    mask.Set(y);
    if (y & 0x20) mask.Set(y & ~0x20);  // an upper-case node letter is looked up in lower case
  };
  if (before.empty()) {
    for (const char first : data.FirstLetters)
      if (isWanted(static_cast<uint8_t>(first))) allow(firstNode[static_cast<uint8_t>(first)]);
    return mask;
  }
  if (word[0] >= 128 || !firstNode[word[0]]) return mask;
  int32_t i = firstNode[word[0]];
  for (int k = 1; k < at && i != 0; ++k) i = Child(data, node, i, k + 1, word, word[k]);
  const int d = at + 1;
  if (i == 0 || node[i + 1].Depth != d) return mask;
  for (int32_t j = i + 1; j != 0 && node[j].Depth == d; j = node[j].Next) allow(j);
  return mask;
}

// A place in the tree: a node, and its number in the child index while its depth has one.
struct TreeStep {
  int32_t Node = 0;
  int32_t Ord = 0;  // TlvChildIndex::kNone below the index
  int Depth = 0;
};

// The child of `letter` below `at`, through the index where it reaches, else the siblings;
// Node 0 when there is none.
TreeStep Down(const TlvChildIndex& kids, const TlvLexNode* node, const TreeStep& at, uint8_t letter) {
  TreeStep next{0, TlvChildIndex::kNone, at.Depth + 1};
  if (at.Ord != TlvChildIndex::kNone) {
    const int32_t ord = kids.Child(at.Ord, letter);
    if (ord == TlvChildIndex::kNone) return next;
    next.Node = kids.NodeAt(ord);
    if (next.Depth <= kids.Depth()) next.Ord = ord;
    return next;
  }
  if (at.Node == 0 || node[at.Node + 1].Depth != next.Depth) return next;
  next.Node = FindSibling(node, at.Node + 1, next.Depth, letter);
  return next;
}

// AllowedLetters through the child index: `wantedRanks` are the ranks of the node letters
// `wanted` takes; the letters come with their ranks.
TlvLetterMask AllowedByIndex(const TlvLexiconData& data, std::string_view before, std::string_view after,
                             uint32_t wantedRanks, uint32_t& ranks) {
  const TlvChildIndex& kids = data.Children;
  const TlvLexNode* node = data.Nodes();
  TlvLetterMask mask;
  ranks = 0;
  TreeStep at{0, 0, 0};
  for (const char c : before) {
    at = Down(kids, node, at, static_cast<uint8_t>(c));
    if (at.Node == 0) return mask;
  }
  auto allow = [&](TreeStep step, uint8_t y) {
    for (size_t k = 0; k < after.size() && step.Node != 0; ++k) step = Down(kids, node, step, static_cast<uint8_t>(after[k]));
    if (step.Node == 0 || !node[step.Node].WordEnd) return;
    mask.Set(y);
    ranks |= kids.Bit(y);
    if (y & 0x20) {  // an upper-case node letter is looked up in lower case
      mask.Set(y & ~0x20);
      ranks |= kids.Bit(y & ~0x20);
    }
  };
  if (at.Ord != TlvChildIndex::kNone) {
    const uint32_t all = kids.Kids(at.Ord);
    const int32_t first = kids.First(at.Ord);
    for (uint32_t bits = all & wantedRanks; bits; bits &= bits - 1) {
      const int r = __builtin_ctz(bits);
      const int32_t ord = first + TlvChildIndex::CountBits(all & ((1u << r) - 1));
      allow(TreeStep{kids.NodeAt(ord), at.Depth + 1 <= kids.Depth() ? ord : TlvChildIndex::kNone, at.Depth + 1},
            kids.LetterOf(r));
    }
    return mask;
  }
  const int d = at.Depth + 1;
  if (node[at.Node + 1].Depth != d) return mask;
  for (int32_t j = at.Node + 1; j != 0 && node[j].Depth == d; j = node[j].Next)
    if (kids.Bit(node[j].Letter) & wantedRanks) allow(TreeStep{j, TlvChildIndex::kNone, d}, node[j].Letter);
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

void TlvSearchContext::PrepareCross(TlvVexletEngine& engine) {
  const TlvBasicBoard& board = *engine.Board;
  const TlvLexiconData* data = engine.Lexicon.SharedData().get();
  // The letter and word factors only change with the layout.
  char premium[kBoardSquares];
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) premium[r * kBoardSize + c] = board.GetPremium(r, c);
  if (!FactorsReady || std::memcmp(premium, Premiums, sizeof premium) != 0) {
    std::memcpy(Premiums, premium, sizeof premium);
    FactorsReady = true;
    for (int sq = 0; sq < kBoardSquares; ++sq) {
      const TlvPremiumFactors f = PremiumFactors(premium[sq]);
      const int r = sq / kBoardSize, c = sq % kBoardSize;
      for (TlvSquareCross* cross : {&Cross[0][r * kBoardSize + c], &Cross[1][c * kBoardSize + r]}) {
        cross->LetterFactor = static_cast<uint8_t>(f.Letter);
        cross->WordFactor = static_cast<uint8_t>(f.Word);
      }
    }
  }
  // Only the squares given a cross word last time need clearing.
  for (const uint16_t at : Crossed) {
    TlvSquareCross& cross = Cross[at >> 8][at & 0xFF];
    cross.Has = false;
    cross.Base = 0;
    cross.Allowed = TlvLetterMask::All();
    cross.AllowedRanks = ~0u;
  }
  Crossed.clear();
  CrossedLines[0] = CrossedLines[1] = 0;
  // The node letters a rack tile can be laid as, as the index's ranks: a letter the rack
  // holds, or the lower-case letter of an upper-case one it holds.
  // Worked out at the first square with a cross word.
  uint32_t wantedRanks = 0;
  bool wantedReady = false;
  auto wanted = [&] {
    if (!wantedReady)
      for (int r = 0; r < data->Children.Letters(); ++r) {
        const uint8_t y = data->Children.LetterOf(r);
        if (Placeable.Has(y) || ((y & 0x20) && Placeable.Has(y & ~0x20))) wantedRanks |= 1u << r;
      }
    wantedReady = true;
    return wantedRanks;
  };

  // The board with a border of empty squares: letters, and which of them count in words.
  uint8_t letter[kBoardSize + 2][kBoardSize + 2] = {};
  bool inWord[kBoardSize + 2][kBoardSize + 2] = {};
  // Per direction, line by line: the squares taken, and those holding letters of words
  // (lines shifted by one, with an empty line either side).
  uint32_t taken[2][kBoardSize] = {};
  uint32_t words[2][kBoardSize + 2] = {};
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const uint8_t here = board.GetLetter(r, c);
      if (here == 0) continue;
      letter[r + 1][c + 1] = here;
      inWord[r + 1][c + 1] = IsBoardLetter(board, r, c);
      taken[0][r] |= 1u << c;
      taken[1][c] |= 1u << r;
      if (inWord[r + 1][c + 1]) {
        words[0][r + 1] |= 1u << c;
        words[1][c + 1] |= 1u << r;
      }
      const int32_t oldValue = (here & 0x20) ? Values.Value['?'] : Values.Value[LowerLetter(here) & 0x5F];
      Cross[0][r * kBoardSize + c].OldValue = oldValue;
      Cross[1][c * kBoardSize + r].OldValue = oldValue;
    }
  for (uint8_t dir = 0; dir < 2; ++dir)
    for (int line = 0; line < kBoardSize; ++line)
      // Only empty squares next to a letter of a word across the move's direction.
      for (uint32_t next = (words[dir][line] | words[dir][line + 2]) & ~taken[dir][line]; next; next &= next - 1) {
        const int along = __builtin_ctz(next);
        const int r = dir == 0 ? line : along, c = dir == 0 ? along : line;
        // The cross word runs down the column for an across move, along the row otherwise.
        const int dr = dir == 0 ? 1 : 0, dc = dir == 0 ? 0 : 1;
        const int at = dir == 0 ? r * kBoardSize + c : c * kBoardSize + r;
        TlvSquareCross& cross = Cross[dir][at];
        CrossedLines[dir] |= 1u << (dir == 0 ? r : c);
        Crossed.push_back(static_cast<uint16_t>(dir << 8 | at));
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
        cross.BeforeLength = static_cast<uint8_t>(length[0]);
        cross.AfterLength = static_cast<uint8_t>(length[1]);
        std::memcpy(cross.Text, text[0], length[0]);
        std::memcpy(cross.Text + length[0], text[1], length[1]);
        cross.Start = static_cast<uint8_t>(dir == 0 ? br + 1 : bc + 1);
        for (int side = 0; side < 2; ++side)
          for (int k = 0; k < length[side]; ++k) text[side][k] = static_cast<char>(LowerLetter(text[side][k]));
        const std::string_view before(text[0], length[0]), after(text[1], length[1]);
        if (!data) {
          cross.Allowed = TlvLetterMask{};
          cross.AllowedRanks = 0;
        } else if (data->Children.Depth()) {
          cross.Allowed = AllowedByIndex(*data, before, after, wanted(), cross.AllowedRanks);
        } else {
          cross.Allowed = AllowedLetters(*data, FirstNode, before, after, Placeable);
          cross.AllowedRanks = cross.Allowed.Ranks(data->Children);
        }
      }
}

}  // namespace glyphora
