// The line scan of the move search: one walk of the dictionary per start cell, guided by
// the line, the rack and every square's allowed cross-word letters. Candidates come out
// in the order of TlvLexiconGameLine (start cell, then dictionary order); a candidate the
// cross words would reject is never built.
#include <memory>

#include "engine/lvLanguageManager.h"
#include "engine/lvSearchContext.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {

namespace {

class LineWalk {
 public:
  LineWalk(TlvVexletEngine& engine, TlvSearchContext& context, int line, uint8_t direction)
      : E(engine), C(context), Node(engine.Lexicon.Nodes()), Data(engine.Lexicon.SharedData().get()), Line(engine.GameLine.Line),
        Length(static_cast<int>(Line.size())), LineIndex(line), Direction(direction) {
    for (int i = 0; i < 128; ++i) {
      Count[i] = C.RackCount[i];
      if (Count[i]) Remaining.Set(static_cast<uint8_t>(i));
      RackSize += Count[i];
    }
    Blanks = C.Blanks;
    RackSize += Blanks;
  }

  void FromLetter(int start, int minLength) {
    Begin(start, minLength);
    const uint8_t letter = static_cast<uint8_t>(Line[start - 1]);
    if (E.Lexicon.HasFirstLetter(letter)) Visit(E.Lexicon.FirstNodeOf(letter), 1, letter, false);
  }

  // A start that must cover empty, untouched cells before its first contact: every rack
  // prefix of that length, then the walk goes on from the contact cell.
  void FromPrefixes(int start, int minLength) {
    if (minLength < 2 || minLength > 8 || C.Prefixes[minLength - 1].empty()) {
      if (minLength < 2) FromEmpty(start, minLength);
      return;
    }
    Begin(start, minLength);
    const int depth = minLength - 1;
    // The contact cell: its letter, or the letters its cross word and the rack allow.
    const char contact = Line[start + depth - 1];
    TlvLetterMask next;
    if (contact != E.GameLine.LexEmpty) {
      next.Set(static_cast<uint8_t>(contact) & 0x7F);
    } else {
      const TlvSquareCross& cross = C.Cross[Direction][Square(minLength)];
      next = cross.Has ? (C.Placeable & cross.Allowed) : C.Placeable;
    }
    for (const TlvRackPrefix& prefix : C.Prefixes[depth]) {
      if (!(prefix.Children & next).Any() || Node[prefix.Node].Longest < minLength) continue;
      // Lay the prefix as the walk would: a real tile before a blank, letter by letter.
      bool blank[8];
      for (int k = 0; k < depth; ++k) {
        const uint8_t x = prefix.Letters[k];
        Path[k] = x;
        blank[k] = Count[x] == 0;
        if (!blank[k]) {
          if (--Count[x] == 0) Remaining.Clear(x);
          Word[k] = static_cast<uint8_t>((x & 0xDF) | 0x80);
        } else {
          --Blanks;
          Word[k] = static_cast<uint8_t>(x | 0x80);
        }
      }
      Used = depth;
      if (Node[prefix.Node + 1].Depth == minLength) Run(prefix.Node + 1, minLength);
      for (int k = 0; k < depth; ++k) {
        const uint8_t x = prefix.Letters[k];
        if (blank[k]) ++Blanks;
        else if (Count[x]++ == 0) Remaining.Set(x);
      }
    }
  }

  void FromEmpty(int start, int minLength) {
    Begin(start, minLength);
    const TlvLexiconChars& rack = E.GameLine.Rack;
    const std::string& candidates = rack.HasWild ? E.Lexicon.FirstLetters() : rack.DistinctLetters;
    for (char c : candidates) {
      const uint8_t letter = static_cast<uint8_t>(c);
      if (c == rack.WildChar || !E.Lexicon.HasFirstLetter(letter)) continue;
      TryTile(E.Lexicon.FirstNodeOf(letter), 1);
    }
  }

 private:
  int Square(int depth) const {
    const int along = Start + depth - 2;
    return Direction == 0 ? LineIndex * kBoardSize + along : along * kBoardSize + LineIndex;
  }

  void Begin(int start, int minLength) {
    Start = start;
    MinLength = minLength;
    Used = 0;
  }

  // The siblings of depth d starting at node i, on cell Start + d - 1.
  void Run(int32_t i, int d) {
    const int p = Start + d - 1;
    if (p > Length || d > E.GameLine.MaxLength) return;
    const char cell = Line[p - 1];
    if (cell != E.GameLine.LexEmpty) {
      const uint8_t want = static_cast<uint8_t>(cell);
      if (d <= 3 && want < 128) {
        const int32_t j = Jump(d, want);
        if (j) Visit(j, d, want, false);
        return;
      }
      for (; i != 0 && Node[i].Depth == d; i = Node[i].Next) {
        if (Node[i].Letter == want) {
          Visit(i, d, want, false);
          return;
        }
        if (Node[i].Letter > want) return;
      }
      return;
    }
    // An empty cell takes a rack tile: none left, or none the cross word allows, ends
    // the walk here; without a blank the siblings past the highest usable letter are skipped.
    if (Used >= E.GameLine.MaxTiles || Used >= RackSize) return;
    int highest = 127;
    if (Blanks == 0) {
      TlvLetterMask usable = Remaining;
      const TlvSquareCross& cross = C.Cross[Direction][Square(d)];
      if (cross.Has) usable = usable & cross.Allowed;
      highest = usable.Highest();
      if (highest < 0) return;
      if (d <= 3) {
        // Near the top of the tree siblings lie far apart: jump to each usable letter.
        for (int half = 0; half < 2; ++half)
          for (uint64_t bits = usable.Bits[half]; bits; bits &= bits - 1) {
            const uint8_t x = static_cast<uint8_t>(half * 64 + __builtin_ctzll(bits));
            if (const int32_t j = Jump(d, x)) TryTile(j, d);
          }
        return;
      }
    }
    for (; i != 0 && Node[i].Depth == d && Node[i].Letter <= highest; i = Node[i].Next) TryTile(i, d);
  }

  // Lays a rack tile (a real one first, else a blank) as node i's letter on an empty cell.
  void TryTile(int32_t i, int d) {
    const uint8_t x = Node[i].Letter;
    if (!C.Placeable.Has(x)) return;
    const TlvSquareCross& cross = C.Cross[Direction][Square(d)];
    if (cross.Has && !cross.Allowed.Has(x)) return;
    if (Used + 1 > E.GameLine.MaxTiles) return;
    if (Count[x] > 0) {
      if (--Count[x] == 0) Remaining.Clear(x);
      ++Used;
      Visit(i, d, static_cast<uint8_t>((x & 0xDF) | 0x80), true);
      --Used;
      if (Count[x]++ == 0) Remaining.Set(x);
    } else if (Blanks > 0) {
      --Blanks;
      ++Used;
      Visit(i, d, static_cast<uint8_t>(x | 0x80), true);
      --Used;
      ++Blanks;
    }
  }

  // The node of letter x at depth 2 or 3 below the path's letters.
  int32_t Jump(int d, uint8_t x) const {
    return d == 2 ? Data->Child2(Path[0], x) : Data->Child3(Path[0], Path[1], x);
  }

  void Visit(int32_t i, int d, uint8_t ch, bool isNew) {
    if (Node[i].Longest < MinLength) return;  // no word through here is long enough
    Word[d - 1] = ch;
    Path[d - 1] = Node[i].Letter;
    const int p = Start + d - 1;
    if (Node[i].WordEnd && d >= MinLength &&
        (p + 1 > Length || Line[p] == E.GameLine.LexEmpty || Line[p] == E.GameLine.LexNoGo))
      Emit(d);
    if (Node[i + 1].Depth == d + 1) Run(i + 1, d + 1);
  }

  void Emit(int length) {
    TlvScorePosition pos[kBoardSize];
    for (int k = 0; k < length; ++k) {
      TlvScorePosition& q = pos[k];
      const int sq = Square(k + 1);
      q.Ch = Word[k];
      if (q.Ch & 0x80) {
        const TlvPremiumFactors f = PremiumFactors(C.Board->GetPremium(sq / kBoardSize, sq % kBoardSize));
        q.LetterFactor = static_cast<uint8_t>(f.Letter);
        q.WordFactor = static_cast<uint8_t>(f.Word);
        const TlvSquareCross& cross = C.Cross[Direction][sq];
        q.HasCross = cross.Has;
        q.CrossBase = cross.Base;
      } else {
        q.OldBlank = (C.Board->GetLetter(sq / kBoardSize, sq % kBoardSize) & 0x20) != 0;
      }
    }
    const TlvScoreOutcome out = ScorePositions(pos, length, C.Values, E.AllTilesCount, E.AllTilesBonus);
    int32_t rating = out.Score;
    if (E.UseStrategy) {
      if (E.BoxEmpty && out.Tiles == E.RackLength) {
        rating += 10;
      } else {
        int lookout = 0;
        for (int k = 0; k < length && lookout != 5; ++k) {
          if (!(pos[k].Ch & 0x80)) continue;
          const int sq = Square(k + 1);
          lookout = C.TripleWord[sq] ? 5 : std::min<int>(lookout, C.Lookout[Direction][sq]);
        }
        rating += length * E.LengthWeight + E.OpenWeight * (out.Cross + 1) + out.Bias + lookout;
      }
      rating = std::max(rating, 0);
    }
    if (E.Results.WouldDiscard(rating)) {
      E.Results.CountDiscarded();
      return;
    }
    auto result = std::make_unique<TlvScanResult>();
    result->Direction = Direction;
    result->X = Direction == 0 ? Start - 1 : LineIndex;
    result->Y = Direction == 0 ? LineIndex : Start - 1;
    result->Score = out.Score;
    result->Rating = rating;
    result->AllTiles = out.AllTiles;
    result->TilesUsed = out.Tiles;
    result->Word.resize(length);
    for (int k = 0; k < length; ++k) {
      result->Word[k] = static_cast<char>(pos[k].Ch);
      if (!(pos[k].Ch & 0x80) || !pos[k].HasCross) continue;
      const int sq = Square(k + 1);
      const TlvSquareCross& cross = C.Cross[Direction][sq];
      TlvWordInfo info;
      info.Word = cross.Before + static_cast<char>(pos[k].Ch & 0x5F) + cross.After;
      info.X = Direction == 0 ? sq % kBoardSize : cross.Start;
      info.Y = Direction == 0 ? cross.Start : sq / kBoardSize;
      info.Base = cross.Base;
      result->CrossWords.push_back(std::move(info));
    }
    E.Results.AddResult(std::move(result));
  }

  TlvVexletEngine& E;
  TlvSearchContext& C;
  const TlvLexNode* Node;
  const TlvLexiconData* Data;
  const std::string& Line;
  const int Length;
  const int LineIndex;
  const uint8_t Direction;
  int Start = 1;
  int MinLength = 0;
  int Used = 0;
  int Blanks = 0;
  int RackSize = 0;           // tiles that can be laid (letters of codes below 128 and blanks)
  TlvLetterMask Remaining;    // letters with a real tile left
  uint8_t Count[128];
  uint8_t Word[256];
  uint8_t Path[256];  // node letters along the walk
};

}  // namespace

void TlvSearchContext::ScanLine(TlvVexletEngine& engine, int line, uint8_t direction) {
  TlvLexiconGameLine& gl = engine.GameLine;
  if (!engine.Lexicon.Nodes() || gl.Rack.SortedLetters.empty()) return;
  const LineText& texts = LineTexts[direction][line];
  gl.SetLineAbove(texts.Before);
  gl.SetLineBelow(texts.After);
  gl.SetLine(texts.Line);
  if (engine.UseStrategy) PrepareLookout();
  LineWalk walk(engine, *this, line, direction);
  const int length = static_cast<int>(gl.Line.size());
  for (int p = 1; p <= length - 1; ++p) {
    bool fromLetter = false;
    const int minLength = gl.FitStart(p, fromLetter);
    if (minLength == 0) continue;
    if (fromLetter)
      walk.FromLetter(p, minLength);
    else
      walk.FromPrefixes(p, minLength);
  }
}

}  // namespace glyphora
