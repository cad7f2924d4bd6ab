#pragma once
// The walk of one line of the fast scan: one walk of the dictionary per start cell, guided
// by the line, the rack and every square's allowed cross-word letters. Candidates come
// out in the order of TlvLexiconGameLine (start cell, then dictionary order); a candidate
// the cross words would reject is never built. A candidate's score and rating come from
// per-cell tables, and one that cannot enter the results is only counted.
//
// Included only by lvSearchWalk.cpp and lvSearchWalk_bits.cpp, which compile it once each
// (the second for processors with a bit-count instruction): its names are private to
// each, so neither copy's code can stand in for the other's.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/lvLanguageManager.h"
#include "engine/lvSearchContext.h"
#include "engine/lvSearchPending.h"
#include "engine/lvSearchWalk.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {
namespace {

template <bool kCountInstruction>
class LineWalk {
 public:
  LineWalk(TlvVexletEngine& engine, TlvSearchContext& context, int line, uint8_t direction)
      : E(engine), C(context), L(context.Lines[direction][line]), Cells(&context.Cross[direction][line * kBoardSize]),
        Node(engine.Lexicon.Nodes()),
        Data(engine.Lexicon.SharedData().get()), Kids(Data->Children), Top(Kids.Depth() ? Kids.Depth() + 1 : 0),
        LineIndex(line), Direction(direction),
        MaxTiles(engine.GameLine.MaxTiles), MaxLength(engine.GameLine.MaxLength), Strategy(engine.UseStrategy) {
    std::copy(C.RackCount.begin(), C.RackCount.end(), Count);
    Count[TlvRackPrefix::kNoTile] = 0;
    Remaining = C.RackLetters;
    RackRanks = Top ? C.RackLetters.Ranks(Kids) : 0;
    RemainingRanks = RackRanks;
    Blanks = C.Blanks;
    TileLimit = std::min(C.RackTiles, MaxTiles);
    Ord[0] = 0;
    Pending.Begin(E.Results);
  }

  void FromLetter(int start, int minLength) {
    if (!Begin(start, minLength)) return;
    const uint8_t letter = L.Cell[start];
    if (letter >= 128 || !C.FirstNode[letter] || Node[C.FirstNode[letter]].Longest < Reach) return;
    Enter(C.FirstNode[letter], 1, letter, letter, Top ? Child(0, letter) : 0);
  }

  // A start that must cover empty, untouched cells before its first contact: every rack
  // prefix of that length, then the walk goes on from the contact cell.
  void FromPrefixes(int start, int minLength) {
    if (minLength < 2) {
      FromEmpty(start, minLength);
      return;
    }
    if (minLength > 8 || C.Prefixes[minLength - 1].empty() || !Begin(start, minLength)) return;
    const int depth = minLength - 1;
    // The contact cell: its letter, or the letters its cross word and the rack allow.
    const int contact = start + depth;
    const uint8_t cell = L.Cell[contact];
    if (cell == TlvSearchLine::kNoGo) return;
    TlvLetterMask next;
    if (cell != TlvSearchLine::kEmpty) next.Set(cell & 0x7F);
    else next = C.Placeable & Cell(contact).Allowed;
    const std::vector<TlvRackPrefix>& prefixes = C.Prefixes[depth];
    const std::vector<uint64_t>& filter = C.PrefixFilter[depth];
    const size_t n = prefixes.size();
    if (filter.empty()) {
      for (size_t k = 0; k < n; ++k)
        if ((C.PrefixChildren[depth][k] & next).Any() && prefixes[k].Longest >= Reach) FromPrefix(prefixes[k], depth);
      ResetRack();
      return;
    }
    const uint64_t nextRanks = next.Ranks(Kids);
    if (nextRanks == 0) return;  // no tile fits the contact cell
    // A beginning, and a block of them, is passed over when no letter it may take next
    // fits the contact cell, or when its words end too soon.
    const uint64_t reach = static_cast<uint64_t>(Reach) << 32;
    const uint64_t* f = filter.data();
    const uint64_t* blocks = C.PrefixBlocks[depth].data();
    constexpr size_t kBlock = TlvSearchContext::kPrefixBlock;
    // Within a block the passing beginnings are gathered as a bit mask first and then
    // walked: a branch per beginning would be guessed wrong about every fourth time.
    for (size_t b = 0; b * kBlock < n; ++b) {
      if (!(blocks[b] & nextRanks) || blocks[b] < reach) continue;
      const size_t base = b * kBlock;
      const int count = static_cast<int>(std::min(kBlock, n - base));
      for (uint32_t hits = Passing(f + base, count, static_cast<uint32_t>(nextRanks)); hits; hits &= hits - 1)
        FromPrefix(prefixes[base + (__builtin_ctz(hits) >> kPassShift)], depth);
    }
    ResetRack();
  }

  // The walk from the contact cell after a beginning of `depth` letters. Its tiles go
  // back to the rack after it; the rest of the rack's state is set by the next beginning
  // laid, or by ResetRack.
  void FromPrefix(const TlvRackPrefix& prefix, int depth) {
    LayPrefix(prefix, depth);
    Ord[depth] = prefix.Ord;
    Run(prefix.Node + 1, depth + 1);
    AddTiles(prefix.Tiles, depth, +1);
  }

  // A line without letters or cross words: the words the rack spells alone that fit.
  void FromRackWords(int start, int minLength) {
    if (!Begin(start, minLength)) return;
    int room = 0;
    while (start + room <= L.Length && L.Cell[start + room] == TlvSearchLine::kEmpty) ++room;
    for (const TlvRackWord& word : C.RackWords) {
      if (word.Length < minLength || word.Length > room || word.Length > MaxLength) continue;
      const TlvRackPrefix& w = C.Prefixes[word.Length][word.Index];
      LayPrefix(w, word.Length);
      Emit(word.Length);
      TakeBack(w, word.Length);
    }
  }

 private:
  // The bits set in x: the processor's instruction in the copy compiled for it, plain
  // arithmetic in the other (the compiler's library call would cost more).
  static int BitsIn(uint32_t x) {
    if constexpr (kCountInstruction) return __builtin_popcount(x);
    else return TlvChildIndex::CountBits(x);
  }
  // The child index's number of the child of letter x below number `at`; kNone for none.
  int32_t Child(int32_t at, uint8_t x) const {
    const uint32_t bit = Kids.Bit(x);
    const uint32_t kids = Kids.Kids(at);
    if (!(kids & bit)) return TlvChildIndex::kNone;
    return Kids.First(at) + BitsIn(kids & (bit - 1));
  }
  // The first `count` (1..16) filters f[j] of a block (zeros fill it to sixteen) that may
  // take one of the letters `ranks` next and whose words reach Reach: bit j << kPassShift.
#if defined(__SSE2__)
  static constexpr int kPassShift = 1;
  uint32_t Passing(const uint64_t* f, int count, uint32_t ranks) const {
    const __m128i want = _mm_set_epi32(0, static_cast<int>(ranks), 0, static_cast<int>(ranks));
    const __m128i shortOf = _mm_set_epi32(Reach - 1, INT32_MAX, Reach - 1, INT32_MAX);
    uint32_t pass = PassingEight(f, want, shortOf);
    if (count > 8) pass |= PassingEight(f + 8, want, shortOf) << 16;
    return pass;
  }
  // Eight filters, two a register. Per 32-bit lane, set where the filter fails: the low
  // lane when no letter matches, the high lane when the longest word is short. Filter j
  // passes when both its lanes (bits 2j, 2j+1 of the mask) are clear; a zero filter fails.
  static uint32_t PassingEight(const uint64_t* f, __m128i want, __m128i shortOf) {
    const __m128i zero = _mm_setzero_si128();
    __m128i fail[4];
    for (int p = 0; p < 4; ++p) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 2 * p));
      const __m128i none = _mm_cmpeq_epi32(_mm_and_si128(x, want), zero);  // high lanes: all set
      fail[p] = _mm_xor_si128(none, _mm_cmpgt_epi32(x, shortOf));
    }
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(fail[0], fail[1]), _mm_packs_epi32(fail[2], fail[3]));
    const uint32_t fails = static_cast<uint32_t>(_mm_movemask_epi8(bytes));
    return ~fails & ~(fails >> 1) & 0x5555u;
  }
#else
  static constexpr int kPassShift = 0;
  uint32_t Passing(const uint64_t* f, int count, uint32_t ranks) const {
    const uint64_t reach = static_cast<uint64_t>(Reach) << 32;
    uint32_t hits = 0;
    for (int j = 0; j < count; ++j)
      hits |= static_cast<uint32_t>(((f[j] & ranks) != 0) & (f[j] >= reach)) << j;
    return hits;
  }
#endif
  const TlvSquareCross& Cell(int cell) const { return Cells[cell - 1]; }  // 1-based
  int SquareOf(int cell) const {
    return Direction == 0 ? LineIndex * kBoardSize + cell - 1 : (cell - 1) * kBoardSize + LineIndex;
  }
  int Square(int depth) const { return SquareOf(Start + depth - 1); }

  // False when no word from the start can end anywhere: Reach is the shortest length
  // at which a word from it can end (the cell after it open).
  bool Begin(int start, int minLength) {
    Start = start;
    MinLength = minLength;
    Used = 0;
    Mixed = 0;
    Limit = std::min(L.Length - start + 1, MaxLength);
    CellAt = &L.Cell[start - 1];
    ScoreAt = &Cells[start - 1];  // the start's cell
    // Bit n: the cell after a word of n letters is open; n from minLength to Limit.
    Ends = Limit < minLength ? 0 : (L.OpenBits >> start) & ((2u << Limit) - 1) & ~((1u << minLength) - 1);
    if (Ends == 0) return false;
    Reach = __builtin_ctz(Ends);
    return true;
  }

  void FromEmpty(int start, int minLength) {
    if (!Begin(start, minLength)) return;
    const TlvSquareCross& cell = Cell(start);
    for (const TlvSearchContext::FirstTile& first : C.FirstTiles) {
      const uint8_t letter = first.Letter;
      if (!C.Placeable.Has(letter) || !cell.Allowed.Has(letter) || Used >= TileLimit) continue;
      if (Count[letter] == 0 && Blanks == 0) continue;
      Lay(first.Node, 1, letter, Top ? Child(0, letter) : 0, Node[first.Node].Longest);
    }
  }

  // The mark of a blank laid for letter x, noting when a rack tile stands for the same
  // letter: then the two may trade squares when scored.
  uint8_t BlankMark(uint8_t x) {
    if (C.Tradable.Has(x)) ++Mixed;
    return static_cast<uint8_t>(x | 0x80);
  }

  // The last real tile of letter x is laid, or taken back.
  void Lose(uint8_t x) {
    Remaining.Clear(x);
    RemainingRanks &= ~Kids.Bit(x);
  }
  void Regain(uint8_t x) {
    Remaining.Set(x);
    RemainingRanks |= Kids.Bit(x);
  }

  // Adds `step` to the count of each of the first n (1..7) tiles, without a loop.
  void AddTiles(const uint8_t* tiles, int n, int step) {
    switch (n) {
      case 7: Count[tiles[6]] += step; [[fallthrough]];
      case 6: Count[tiles[5]] += step; [[fallthrough]];
      case 5: Count[tiles[4]] += step; [[fallthrough]];
      case 4: Count[tiles[3]] += step; [[fallthrough]];
      case 3: Count[tiles[2]] += step; [[fallthrough]];
      case 2: Count[tiles[1]] += step; [[fallthrough]];
      case 1: Count[tiles[0]] += step; [[fallthrough]];
      default: break;
    }
  }

  // Lays the rack's tiles for a beginning on the first cells from the start, as the walk
  // would have laid them; TakeBack returns them.
  void LayPrefix(const TlvRackPrefix& prefix, int n) {
    std::memcpy(Path, prefix.Letters, 7);
    std::memcpy(Word, prefix.Marks, 7);
    AddTiles(prefix.Tiles, n, -1);
    Blanks = C.Blanks - prefix.BlanksUsed;
    Remaining = prefix.Remaining;
    RemainingRanks = prefix.RemainingRanks;
    Mixed = prefix.Mixed;
    Used = n;
  }

  void TakeBack(const TlvRackPrefix& prefix, int n) {
    AddTiles(prefix.Tiles, n, +1);
    ResetRack();
  }
  // The rack as the line's walk began with it, but for the tile counts.
  void ResetRack() {
    Blanks = C.Blanks;
    Remaining = C.RackLetters;
    RemainingRanks = RackRanks;
    Used = 0;
    Mixed = 0;
  }

  // The siblings of depth d starting at node i, on cell Start + d - 1.
  void Run(int32_t i, int d) {
    if (d > Limit) return;
    const uint8_t cell = CellAt[d];
    if (cell == TlvSearchLine::kNoGo) return;
    const bool indexed = d <= Top;
    if (cell != TlvSearchLine::kEmpty) {
      if (indexed) {
        const int32_t ord = Child(Ord[d - 1], cell);
        if (ord == TlvChildIndex::kNone) return;
        if (Kids.LongestAt(ord) >= Reach) Enter(Kids.NodeAt(ord), d, cell, cell, ord);
        return;
      }
      if (d <= 3 && cell < 128) {
        const int32_t j = Jump(d, cell);
        if (j && Node[j].Longest >= Reach) Enter(j, d, cell, cell, 0);
        return;
      }
      for (; i != 0 && Node[i].Depth == d; i = Node[i].Next) {
        if (Node[i].Letter == cell) {
          if (Node[i].Longest >= Reach) Enter(i, d, cell, cell, 0);
          return;
        }
        if (Node[i].Letter > cell) return;
      }
      return;
    }
    // An empty cell takes a rack tile: none left, or none the cross word allows, ends
    // the walk here; siblings past the highest usable letter are skipped.
    if (Used >= TileLimit) return;
    if (indexed) {
      // Straight to each child whose letter a tile can take, in letter order.
      const int32_t parent = Ord[d - 1];
      const uint32_t kids = Kids.Kids(parent);
      const uint32_t ranks = ScoreAt[d - 1].AllowedRanks;
      const int32_t first = Kids.First(parent);
      const uint32_t usable = kids & (Blanks == 0 ? RemainingRanks & ranks : ranks);
      if (Blanks > 0 && usable == kids) {
        // Every child (a blank, no cross word): their numbers follow one another.
        int32_t ord = first;
        for (uint32_t bits = kids; bits; bits &= bits - 1, ++ord)
          Lay(Kids.NodeAt(ord), d, Kids.LetterOf(__builtin_ctz(bits)), ord, Kids.LongestAt(ord));
        return;
      }
      for (uint32_t bits = usable; bits; bits &= bits - 1) {
        const int r = __builtin_ctz(bits);
        const int32_t ord = first + BitsIn(kids & ((1u << r) - 1));
        Lay(Kids.NodeAt(ord), d, Kids.LetterOf(r), ord, Kids.LongestAt(ord));
      }
      return;
    }
    const TlvLetterMask usable = Blanks == 0 ? Remaining & ScoreAt[d - 1].Allowed : ScoreAt[d - 1].Allowed;
    const int highest = usable.Highest();
    if (highest < 0) return;
    if (d <= 3 && usable.AtMost(8)) {
      // Near the top of the tree siblings lie far apart: jump to each usable letter.
      for (int half = 0; half < 2; ++half)
        for (uint64_t bits = usable.Bits[half]; bits; bits &= bits - 1) {
          const uint8_t x = static_cast<uint8_t>(half * 64 + __builtin_ctzll(bits));
          if (const int32_t j = Jump(d, x)) Lay(j, d, x, 0, Node[j].Longest);
        }
      return;
    }
    for (; i != 0 && Node[i].Depth == d && Node[i].Letter <= highest; i = Node[i].Next)
      if (usable.Has(Node[i].Letter)) Lay(i, d, Node[i].Letter, 0, Node[i].Longest);
  }

  // Lays a rack tile (a real one first, else a blank) as node i's letter x on an empty cell;
  // `ord` is the node's number in the child index when its depth has one, `longest` the
  // node's longest word.
  [[gnu::always_inline]] void Lay(int32_t i, int d, uint8_t x, int32_t ord, uint8_t longest) {
    if (longest < Reach) return;
    ++Used;
    if (Count[x] > 0) {
      if (--Count[x] == 0) Lose(x);
      Enter(i, d, static_cast<uint8_t>((x & 0xDF) | 0x80), x, ord);
      if (Count[x]++ == 0) Regain(x);
    } else {
      const int mixed = Mixed;
      --Blanks;
      Enter(i, d, BlankMark(x), x, ord);
      ++Blanks;
      Mixed = mixed;
    }
    --Used;
  }

  // The node of letter x at depth 2 or 3 below the path's letters.
  int32_t Jump(int d, uint8_t x) const {
    return d == 2 ? Data->Child2(Path[0], x) : Data->Child3(Path[0], Path[1], x);
  }

  // Node i of letter x (number `ord` of its level in the child index), whose words may end
  // in time, on the cell of depth d as ch. At the indexed depths the index tells whether a
  // word ends there and whether children follow, so the node array is not read.
  void Enter(int32_t i, int d, uint8_t ch, uint8_t x, int32_t ord) {
    Word[d - 1] = ch;
    Ord[d] = ord;
    Path[d - 1] = x;
    if ((d <= Top ? Kids.WordEndAt(ord) : Node[i].WordEnd) && (Ends >> d & 1)) Emit(d);
    if (d < Limit && (d < Top ? Kids.Kids(ord) != 0 : Node[i + 1].Depth == d + 1)) Run(i + 1, d + 1);
  }

  // The rating of a placement of `length` letters scoring `score`; `lookout` as
  // TripleWordLookout gives it.
  int32_t Rate(int32_t score, int length, int tiles, int crosses, int bias, int lookout) const {
    if (!Strategy) return score;
    int32_t rating = score;
    if (E.BoxEmpty && tiles == E.RackLength) rating += 10;
    else rating += length * E.LengthWeight + E.OpenWeight * (crosses + 1) + bias + lookout;
    return std::max(rating, 0);
  }

  void Emit(int length) {
    // The sums of the placement, square by square; without a blank that could trade
    // squares with a tile of its letter they give the score at once.
    int32_t main = 0, wordFactor = 1, crossTotal = 0, bias = 0, lookout = 0, tiles = 0, crosses = 0;
    for (int k = 0; k < length; ++k) {
      const TlvSquareCross& cell = ScoreAt[k];
      const uint8_t ch = Word[k];
      if (!(ch & 0x80)) {
        main += cell.OldValue;
        continue;
      }
      const int32_t v = C.MarkValue[ch];
      tiles += 1;
      wordFactor *= cell.WordFactor;
      main += v * cell.LetterFactor;
      if (cell.Has) {
        crossTotal += cell.WordFactor * (cell.Base + v * cell.LetterFactor);
        crosses += 1;
      }
    }
    if (Strategy)
      for (int k = 0; k < length; ++k) {
        const uint8_t ch = Word[k];
        if (!(ch & 0x80)) continue;
        bias += C.MarkBias[ch];
        lookout = (lookout == 5 || ScoreAt[k].Lookout == 5) ? 5 : std::min<int32_t>(lookout, ScoreAt[k].Lookout);
      }
    if (Mixed != 0) {
      // Where blanks may trade squares with tiles, the score lies below the one the
      // blanks would give worth their letters.
      for (int k = 0; k < length; ++k) {
        const uint8_t ch = Word[k];
        if ((ch & 0xA0) != 0xA0) continue;
        const TlvSquareCross& cell = ScoreAt[k];
        const int32_t gain = std::max(0, C.Values.Value[ch & 0x5F] - C.Values.Value['?']) * cell.LetterFactor;
        main += gain;
        if (cell.Has) crossTotal += cell.WordFactor * gain;
      }
    }
    int32_t score = crossTotal + wordFactor * main;
    if (tiles >= E.AllTilesCount) score += E.AllTilesBonus;
    int32_t rating = Rate(score, length, tiles, crosses, bias, lookout);
    if (Pending.WouldDiscard(rating)) {
      Discard();
      return;
    }
    const uint8_t* word = Word;
    uint8_t placed[kBoardSize];
    if (Mixed != 0) {
      TlvScorePosition pos[kBoardSize];
      // A blank and a tile of the same letter may trade squares: score it exactly.
      for (int k = 0; k < length; ++k) {
        TlvScorePosition& q = pos[k];
        const TlvSquareCross& cell = ScoreAt[k];
        q.Ch = Word[k];
        q.LetterFactor = cell.LetterFactor;
        q.WordFactor = cell.WordFactor;
        q.HasCross = cell.Has;
        q.CrossBase = cell.Base;
        const int sq = Square(k + 1);
        q.OldBlank = (C.Board->GetLetter(sq / kBoardSize, sq % kBoardSize) & 0x20) != 0;
      }
      const TlvScoreOutcome out = ScorePositions(pos, length, C.Values, E.AllTilesCount, E.AllTilesBonus);
      score = out.Score;
      rating = Rate(score, length, tiles, crosses, bias, lookout);
      if (Pending.WouldDiscard(rating)) {
        Discard();
        return;
      }
      for (int k = 0; k < length; ++k) placed[k] = pos[k].Ch;
      word = placed;
    }
    if (Pending.Full()) Flush();
    TlvPendingMove& move = Pending.Add(rating);
    move.Score = score;
    move.Start = static_cast<uint8_t>(Start);
    move.Length = static_cast<uint8_t>(length);
    move.Tiles = static_cast<uint8_t>(tiles);
    move.AllTiles = tiles >= E.AllTilesCount;
    std::copy(word, word + length, move.Word);
    if (Record) Record->Moves.push_back(move);
  }

  void Discard() {
    E.Results.CountDiscarded();
    if (Record) ++Record->Discarded;
  }

 public:
  // Keeps every candidate of the walk in `record`.
  void RecordInto(TlvMirrorRecord& record) {
    Record = &record;
    record.Discarded = 0;
    record.Moves.clear();
  }
  // The recorded candidates of the mirror line, as if this line's walk had found them.
  void Replay(const TlvMirrorRecord& record) {
    for (int k = 0; k < record.Discarded; ++k) E.Results.CountDiscarded();
    for (const TlvPendingMove& found : record.Moves) {
      if (Pending.WouldDiscard(found.Rating)) {
        E.Results.CountDiscarded();
        continue;
      }
      if (Pending.Full()) Flush();
      Pending.Add(found.Rating) = found;
    }
  }

 public:
  // Makes the kept candidates of the line results.
  void Flush() {
    Pending.Flush(E.Results, [this](const TlvPendingMove& move) { return MakeResult(move); });
  }

 private:
  std::unique_ptr<TlvScanResult> MakeResult(const TlvPendingMove& move) {
    std::unique_ptr<TlvScanResult> result = E.Results.NewResult();
    result->Direction = Direction;
    result->X = Direction == 0 ? move.Start - 1 : LineIndex;
    result->Y = Direction == 0 ? LineIndex : move.Start - 1;
    result->Score = move.Score;
    result->Rating = move.Rating;
    result->AllTiles = move.AllTiles;
    result->TilesUsed = move.Tiles;
    result->Word.assign(reinterpret_cast<const char*>(move.Word), move.Length);
    for (int k = 0; k < move.Length; ++k) {
      const uint8_t ch = move.Word[k];
      const TlvSquareCross& cross = Cell(move.Start + k);
      if (!(ch & 0x80) || !cross.Has) continue;
      const int along = move.Start - 1 + k;
      TlvWordInfo& info = result->CrossWords.emplace_back();
      info.Word.reserve(cross.BeforeLength + 1 + cross.AfterLength);
      info.Word.append(cross.Text, cross.BeforeLength).push_back(static_cast<char>(ch & 0x5F));
      info.Word.append(cross.Text + cross.BeforeLength, cross.AfterLength);
      info.X = Direction == 0 ? along : cross.Start;
      info.Y = Direction == 0 ? cross.Start : along;
      info.Base = cross.Base;
    }
    return result;
  }

  TlvVexletEngine& E;
  TlvSearchContext& C;
  const TlvSearchLine& L;
  const TlvSquareCross* Cells;  // the line's cells, the first at 0
  const TlvLexNode* Node;
  const TlvLexiconData* Data;
  const TlvChildIndex& Kids;
  const int Top;  // the deepest depth the child index reaches (0: none; the jumps serve)
  const int LineIndex;
  const uint8_t Direction;
  const int MaxTiles;
  const int MaxLength;
  const bool Strategy;
  int Start = 1;
  int MinLength = 0;
  int Reach = 0;     // the shortest length a word from the start may end at
  uint32_t Ends = 0;  // the lengths it may end at, as bits
  int Limit = 0;      // the longest it may have
  const uint8_t* CellAt = nullptr;         // CellAt[d]: the cell of depth d
  const TlvSquareCross* ScoreAt = nullptr;  // ScoreAt[d - 1]: its scores
  int Used = 0;
  int Mixed = 0;  // blanks on the path laid for a letter a rack tile also stands for
  int Blanks = 0;
  int TileLimit = 0;  // tiles a word may take
  TlvLetterMask Remaining;  // letters with a real tile left
  uint32_t RemainingRanks = 0;  // the same as the child index's ranks
  uint32_t RackRanks = 0;       // the rack's letters as ranks
  uint8_t Count[129];           // by letter; [kNoTile] takes the blanks of a beginning
  uint8_t Word[256];
  uint8_t Path[256];  // node letters along the walk
  int32_t Ord[257];   // Ord[d]: the child index's number of the walk's node of depth d
  TlvPendingMoves Pending;
  TlvMirrorRecord* Record = nullptr;
};


// Scans one line as TlvSearchContext::ScanLine asks (see lvSearchWalk.h).
template <bool kCountInstruction>
void WalkLineWith(TlvVexletEngine& engine, TlvSearchContext& context, const TlvLineScan& scan) {
  LineWalk<kCountInstruction> walk(engine, context, scan.Line, scan.Direction);
  if (scan.Replay) {
    walk.Replay(*scan.Replay);
    walk.Flush();
    return;
  }
  if (scan.Record) walk.RecordInto(*scan.Record);
  const TlvSearchLine& cells = context.Lines[scan.Direction][scan.Line];
  for (int p = 1; p <= cells.Length - 1; ++p) {
    const int minLength = cells.MinLength[p];
    if (minLength == 0) continue;
    if (cells.FromLetter[p]) walk.FromLetter(p, minLength);
    else if (scan.Alone) walk.FromRackWords(p, minLength);
    else walk.FromPrefixes(p, minLength);
  }
  walk.Flush();
}

}  // namespace
}  // namespace glyphora
