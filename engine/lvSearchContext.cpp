#include "engine/lvSearchContext.h"

#include <algorithm>
#include <cstring>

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

// Walks every path of the tree the rack can spell from an empty start (the first letter
// as a line fit allows it, then any rack tile, a real one before a blank), noting the
// words it meets when asked.
class PrefixWalk {
 public:
  // Walks to `depthLimit` letters, keeping beginnings of up to `needed` letters (and the
  // words when asked).
  PrefixWalk(TlvSearchContext& context, const TlvLexicon& lexicon, int depthLimit, int needed, bool words)
      : C(context), Node(lexicon.Nodes()), Kids(lexicon.SharedData()->Children), Limit(depthLimit), Needed(needed),
        Words(words) {
    for (int i = 0; i < 128; ++i) Count[i] = C.RackCount[i];
    Blanks = C.Blanks;
    Remaining = C.RackLetters;
    RemainingRanks = Kids.Depth() ? C.RackLetters.Ranks(Kids) : 0;
  }
  void From(int32_t i) { Take(i, 1, Kids.Depth() ? Kids.Child(0, Node[i].Letter) : 0); }

 private:
  // Node i at depth d; `ord` its number in the child index where depth d has one.
  void Take(int32_t i, int d, int32_t ord) {
    const uint8_t x = Node[i].Letter;
    if (!C.Placeable.Has(x)) return;
    const bool real = Count[x] > 0;
    if (!real && Blanks == 0) return;
    // As the line walk marks a blank: it may trade squares with a tile of its letter.
    const bool mixed = !real && C.Tradable.Has(x);
    if (real) {
      Marks[d - 1] = static_cast<uint8_t>((x & 0xDF) | 0x80);
      Tiles[d - 1] = x;
      if (--Count[x] == 0) {
        Remaining.Clear(x);
        RemainingRanks &= ~Kids.Bit(x);
      }
    } else {
      Marks[d - 1] = static_cast<uint8_t>(x | 0x80);
      Tiles[d - 1] = TlvRackPrefix::kNoTile;
      --Blanks;
      Mixed += mixed;
    }
    Enter(i, d, ord);
    if (real) {
      if (Count[x]++ == 0) {
        Remaining.Set(x);
        if (Kids.Depth()) RemainingRanks |= Kids.Bit(x);
      }
    } else {
      Mixed -= mixed;
      ++Blanks;
    }
  }
  // A beginning without a letter to follow is kept only as a word.
  [[gnu::always_inline]] void Enter(int32_t i, int d, int32_t ord) {
    Path[d - 1] = Node[i].Letter;
    const bool children = Node[i + 1].Depth == d + 1;
    const bool word = Words && Node[i].WordEnd;
    if (!children && !word) return;
    // Beginnings deeper than any start needs are walked through for the words only.
    const bool kept = word || d <= Needed;
    const size_t at = C.Prefixes[d].size();
    if (kept) Keep(i, d, ord);
    if (word) C.RackWords.push_back(TlvRackWord{static_cast<uint8_t>(d), static_cast<int32_t>(at)});
    TlvLetterMask next;
    uint32_t ranks = 0;
    if (d <= Kids.Depth()) {
      // The index names the children: only those a tile can take are visited.
      ranks = Kids.Kids(ord);
      const int32_t first = Kids.First(ord);
      if (!Packed)
        for (uint32_t bits = ranks; bits; bits &= bits - 1) next.Set(Kids.LetterOf(__builtin_ctz(bits)));
      if (d < Limit && Blanks > 0) {
        int32_t child = first;  // every child: their numbers follow one another
        for (uint32_t bits = ranks; bits; bits &= bits - 1, ++child) Take(Kids.NodeAt(child), d + 1, child);
      } else if (d < Limit) {
        for (uint32_t bits = ranks & RemainingRanks; bits; bits &= bits - 1) {
          const int r = __builtin_ctz(bits);
          const int32_t child = first + TlvChildIndex::CountBits(ranks & ((1u << r) - 1));
          Take(Kids.NodeAt(child), d + 1, child);
        }
      }
    } else {
      for (int32_t j = i + 1; children && j != 0 && Node[j].Depth == d + 1; j = Node[j].Next) {
        if (Packed) ranks |= Kids.Bit(Node[j].Letter);
        else next.Set(Node[j].Letter);
        if (d < Limit) Take(j, d + 1, 0);
      }
    }
    if (!kept) return;
    if (!Packed) C.PrefixChildren[d][at] = next;
    else C.PrefixFilter[d].push_back(uint64_t{Node[i].Longest} << 32 | ranks);
  }

  [[gnu::always_inline]] void Keep(int32_t i, int d, int32_t ord) {
    TlvRackPrefix prefix;  // every field set below
    prefix.Node = i;
    prefix.Longest = Node[i].Longest;
    prefix.Ord = ord;
    prefix.RemainingRanks = RemainingRanks;
    std::memcpy(prefix.Letters, Path, 7);
    std::memcpy(prefix.Marks, Marks, 7);
    std::memcpy(prefix.Tiles, Tiles, 7);
    prefix.Mixed = static_cast<uint8_t>(Mixed);
    prefix.BlanksUsed = static_cast<uint8_t>(C.Blanks - Blanks);
    prefix.Remaining = Remaining;
    C.Prefixes[d].push_back(prefix);
    if (!Packed) C.PrefixChildren[d].emplace_back();
  }

  TlvSearchContext& C;
  const TlvLexNode* Node;
  const TlvChildIndex& Kids;
  const int Limit;
  const int Needed;
  const bool Words;
  const bool Packed = Kids.Depth() && !Words;  // the filters beside the beginnings (not for empty lines)
  int Count[128];
  int Blanks = 0;
  int Mixed = 0;
  TlvLetterMask Remaining;
  uint32_t RemainingRanks = 0;
  uint8_t Path[8] = {};
  uint8_t Marks[8] = {};
  uint8_t Tiles[8] = {};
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
  for (auto& list : PrefixFilter) list.clear();
  for (auto& list : PrefixChildren) list.clear();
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
  PrefixWalk walk(*this, engine.Lexicon, limit, std::min(limit, depth), words);
  for (const FirstTile& first : FirstTiles) walk.From(first.Node);
  for (int d = 0; d < 8; ++d) {
    PrefixBlocks[d].clear();
    // Zeros fill the last block (a zero filter passes no start), so a start reads whole
    // blocks.
    if (const size_t part = PrefixFilter[d].size() % kPrefixBlock)
      PrefixFilter[d].resize(PrefixFilter[d].size() + kPrefixBlock - part, 0);
    const std::vector<uint64_t>& filter = PrefixFilter[d];
    auto summary = [&](size_t b, size_t count) {
      uint64_t longest = 0, ranks = 0;
      for (size_t k = b; k < b + count; ++k) {
        longest = std::max(longest, filter[k] >> 32);
        ranks |= filter[k];
      }
      PrefixBlocks[d].push_back(longest << 32 | (ranks & 0xFFFFFFFFu));
    };
    size_t b = 0;
    for (; b + kPrefixBlock <= filter.size(); b += kPrefixBlock) summary(b, kPrefixBlock);
    if (b < filter.size()) summary(b, filter.size() - b);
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
  for (int ch = 0x80; ch < 256; ++ch) {
    const uint8_t key = (ch & 0xA0) == 0xA0 ? '?' : static_cast<uint8_t>(ch & 0x5F);
    MarkValue[ch] = Values.Value[key];
    MarkBias[ch] = Values.Bias[key];
  }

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
  Tradable = TlvLetterMask{};
  if (Blanks > 0)
    for (int x = 0; x < 128; ++x)
      if (!(x & 0x20) || RackCount[x] || RackCount[x ^ 0x20]) Tradable.Set(static_cast<uint8_t>(x));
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
  TlvSearchLine::BuildAll(board, fit, static_cast<int>(rack.size()), Lines);
  for (uint8_t dir = 0; dir < 2; ++dir)
    for (int i = 0; i < kBoardSize; ++i) {
      TlvSearchLine& line = Lines[dir][i];
      if (!line.AnyStart) continue;
      line.Crossed = CrossedLines[dir] >> i & 1;
      // A line with no letter and no cross word takes the rack's words; the others, the
      // beginnings as long as their starts need them.
      if (!line.HasLetter && !line.Crossed) {
        words = true;
        continue;
      }
      depth = std::max<int>(depth, line.LongestEmptyStart - 1);
    }
  PreparePrefixes(engine, depth, words);
}

}  // namespace glyphora
