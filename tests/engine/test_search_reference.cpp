// The fast line scan against the plain one (fit each line, look every cross word up), and
// the best score against an independent brute force, on seeded random positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/lvBasicPlayer.h"
#include "engine/lvSearchWalk.h"
#include "tests/engine/engine_fixture.h"

namespace glyphora {
namespace {

using test::EngineRig;

// Plays random legal moves until the board holds about `tiles` tiles, from a bag that is
// filled again when it runs low.
void FillBoard(EngineRig& rig, TlvRandom& random, int tiles) {
  std::string bag = rig.Language.TileBag;
  int misses = 0;
  while (rig.Board.TileCount < tiles && misses < 20) {
    if (bag.size() < 7) bag += rig.Language.TileBag;
    std::string rack;
    for (int i = 0; i < 7 && !bag.empty(); ++i) {
      const int k = random.Below(static_cast<int32_t>(bag.size()));
      rack.push_back(bag[k]);
      bag.erase(bag.begin() + k);
    }
    rig.Engine->FindMoves(rack);
    if (rig.Engine->Results.Count() == 0) {
      ++misses;
      bag += rack;
      continue;
    }
    const TlvScanResult& move = rig.Engine->Results.Item(random.Below(rig.Engine->Results.Count()));
    for (int i = 0; i < static_cast<int>(move.Word.size()); ++i) {
      const uint8_t ch = static_cast<uint8_t>(move.Word[i]);
      if (!(ch & 0x80)) continue;
      const int r = move.Direction == 0 ? move.Y : move.Y + i;
      const int c = move.Direction == 0 ? move.X + i : move.X;
      rig.Board.SetLetter(r, c, ch & 0x7F);
    }
  }
}

std::string RandomRack(TlvRandom& random, const std::string& letters, int size, int blanks) {
  std::string rack;
  for (int i = 0; i < size - blanks; ++i) rack.push_back(letters[random.Below(static_cast<int32_t>(letters.size()))]);
  rack.append(blanks, '?');
  return rack;
}

void ExpectSameResults(const TlvScanResultsList& fast, const TlvScanResultsList& plain, const std::string& what) {
  ASSERT_EQ(fast.Count(), plain.Count()) << what;
  EXPECT_EQ(fast.Offered, plain.Offered) << what;
  for (int i = 0; i < fast.Count(); ++i) {
    const TlvScanResult& a = fast.Item(i);
    const TlvScanResult& b = plain.Item(i);
    const std::string where = what + " result " + std::to_string(i) + " " + b.DisplayWord();
    EXPECT_EQ(a.Word, b.Word) << where;
    EXPECT_EQ(a.X, b.X) << where;
    EXPECT_EQ(a.Y, b.Y) << where;
    EXPECT_EQ(a.Direction, b.Direction) << where;
    EXPECT_EQ(a.Score, b.Score) << where;
    EXPECT_EQ(a.Rating, b.Rating) << where;
    EXPECT_EQ(a.AllTiles, b.AllTiles) << where;
    EXPECT_EQ(a.TilesUsed, b.TilesUsed) << where;
    ASSERT_EQ(a.CrossWords.size(), b.CrossWords.size()) << where;
    for (size_t k = 0; k < a.CrossWords.size(); ++k) {
      EXPECT_EQ(a.CrossWords[k].Word, b.CrossWords[k].Word) << where;
      EXPECT_EQ(a.CrossWords[k].X, b.CrossWords[k].X) << where;
      EXPECT_EQ(a.CrossWords[k].Y, b.CrossWords[k].Y) << where;
      EXPECT_EQ(a.CrossWords[k].Base, b.CrossWords[k].Base) << where;
    }
  }
}

// The highest score of any legal move, worked out word by word and square by square.
int BruteForceBest(const TlvBasicBoard& board, const TlvLanguageManager& language, const std::set<std::string>& dict,
                   const std::string& rack) {
  auto letterAt = [&](int r, int c) -> uint8_t {
    if (r < 0 || r > 14 || c < 0 || c > 14) return 0;
    return board.GetLetter(r, c);
  };
  auto value = [&](uint8_t board_letter) { return (board_letter & 0x20) ? 0 : language.TileValue(board_letter); };
  int realCount[128] = {};
  int blanks = 0;
  for (char x : rack) (x == '?' ? blanks : realCount[static_cast<uint8_t>(x)]) += 1;
  int best = -1;
  for (int dir = 0; dir < 2; ++dir)
    for (int line = 0; line < 15; ++line)
      for (int start = 0; start < 15; ++start)
        for (const std::string& w : dict) {
          const int n = static_cast<int>(w.size());
          if (start + n > 15) continue;
          auto sq = [&](int k, int& r, int& c) {
            r = dir == 0 ? line : start + k;
            c = dir == 0 ? start + k : line;
          };
          int r0, c0, r1, c1;
          sq(-1, r0, c0);
          sq(n, r1, c1);
          if (letterAt(r0, c0) || letterAt(r1, c1)) continue;
          std::vector<int> fresh;
          bool fits = true, connected = false;
          int need[128] = {};
          for (int k = 0; k < n && fits; ++k) {
            int r, c;
            sq(k, r, c);
            const uint8_t l = board.GetLetter(r, c);
            if (l) {
              fits = (l | 0x20) == static_cast<uint8_t>(w[k]);
              connected = true;
            } else {
              fresh.push_back(k);
              need[static_cast<uint8_t>(w[k])] += 1;
              if (IsStartSquare(board.GetPremium(r, c))) connected = true;
              const int pr = dir == 0 ? 1 : 0, pc = dir == 0 ? 0 : 1;
              if (letterAt(r - pr, c - pc) || letterAt(r + pr, c + pc)) connected = true;
            }
          }
          for (int k : fresh) {
            int r, c;
            sq(k, r, c);
            if (board.GetPremium(r, c) == '#') fits = false;  // no tile goes on a no-go square
          }
          if (!fits || fresh.empty() || !connected || fresh.size() > rack.size()) continue;
          int blanksNeeded = 0;
          for (int x = 0; x < 128; ++x) blanksNeeded += std::max(0, need[x] - realCount[x]);
          if (blanksNeeded > blanks) continue;
          // Cross words must be words; their letters are fixed, the new letter's value varies.
          std::vector<int> crossBase(n, 0), crossHas(n, 0);
          bool crossOk = true;
          for (int k : fresh) {
            int r, c;
            sq(k, r, c);
            const int pr = dir == 0 ? 1 : 0, pc = dir == 0 ? 0 : 1;
            int br = r, bc = c;
            while (letterAt(br - pr, bc - pc)) br -= pr, bc -= pc;
            std::string cross;
            int base = 0;
            for (int rr = br, cc = bc; rr <= 14 && cc <= 14; rr += pr, cc += pc) {
              if (rr == r && cc == c) {
                cross.push_back(w[k]);
                continue;
              }
              const uint8_t l = letterAt(rr, cc);
              if (!l) break;
              cross.push_back(static_cast<char>(l | 0x20));
              base += value(l);
            }
            if (cross.size() >= 2) {
              if (!dict.count(cross)) crossOk = false;
              crossHas[k] = 1;
              crossBase[k] = base;
            }
          }
          if (!crossOk) continue;
          // Try every choice of squares for the blanks the word needs.
          const int f = static_cast<int>(fresh.size());
          for (int mask = 0; mask < (1 << f); ++mask) {
            if (__builtin_popcount(mask) != blanksNeeded) continue;
            int used[128] = {};
            bool ok = true;
            for (int j = 0; j < f; ++j)
              if (!(mask >> j & 1) && ++used[static_cast<uint8_t>(w[fresh[j]])] > realCount[static_cast<uint8_t>(w[fresh[j]])])
                ok = false;
            if (!ok) continue;
            int main = 0, wordFactor = 1, crossTotal = 0;
            for (int k = 0, j = 0; k < n; ++k) {
              int r, c;
              sq(k, r, c);
              const uint8_t l = board.GetLetter(r, c);
              if (l) {
                main += value(l);
                continue;
              }
              const bool blank = mask >> j++ & 1;
              const int v = blank ? 0 : language.TileValue(static_cast<uint8_t>(w[k]));
              const TlvPremiumFactors pf = PremiumFactors(board.GetPremium(r, c));
              main += v * pf.Letter;
              wordFactor *= pf.Word;
              if (crossHas[k]) crossTotal += pf.Word * (crossBase[k] + v * pf.Letter);
            }
            int score = main * wordFactor + crossTotal + (f >= 7 ? 50 : 0);
            best = std::max(best, score);
          }
        }
  return best;
}

// The dictionary of a position: random words of 2..7 letters (the child index covers its
// first levels only), a few hundred of them (too small for any index), or words made of
// a few stems and random endings, shaped like a real list (every level indexed).
enum class Words { Random, Few, Stemmed };

struct Position {
  uint64_t Seed;
  int Tiles;
  bool OwnLayout = false;  // the start square at (4, 2), a no-go square at (4, 9)
  Words Kind = Words::Random;
  bool Lopsided = false;  // row 7 and column 7 differ: a triple word at (7, 4), a double letter at (4, 7)
};

std::vector<std::string> PositionWords(const Position& pos) {
  const std::string letters = "aeinorstlcdmp";
  if (pos.Kind == Words::Few) return test::RandomWords(pos.Seed, 300, letters, 2, 5);
  if (pos.Kind == Words::Random) return test::RandomWords(pos.Seed, 6000, letters, 2, 7);
  const std::vector<std::string> stems = test::RandomWords(pos.Seed + 1, 25, letters, 3, 3);
  std::vector<std::string> words = stems;
  const std::vector<std::string> tails = test::RandomWords(pos.Seed, 6000, letters, 1, 6);
  for (size_t k = 0; k < tails.size(); ++k) words.push_back(stems[k % stems.size()] + tails[k]);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// The standard layout with the start square moved off the centre (an opening there
// touches (4, 2) and its row holds a no-go square), and a triple word at (2, 2); or with
// the centre row and column made unlike (an opening's two directions score apart).
void SetLayout(TlvBasicBoard& board, const Position& pos) {
  if (pos.Lopsided) {
    board.SetPremium(7, 4, '4');
    board.SetPremium(4, 7, '1');
  }
  if (!pos.OwnLayout) return;
  board.SetPremium(7, 7, '3');
  board.SetPremium(4, 2, '8');
  board.SetPremium(4, 9, '#');
  board.SetPremium(2, 2, '4');
}

class SearchReference : public ::testing::TestWithParam<Position> {};

TEST_P(SearchReference, FastScanGivesThePlainScansResults) {
  const Position pos = GetParam();
  EngineRig rig(PositionWords(pos), pos.Seed);
  const int indexDepth = rig.Engine->Lexicon.SharedData()->Children.Depth();
  if (pos.Kind == Words::Few) EXPECT_EQ(indexDepth, 0) << "the search should walk without the child index";
  if (pos.Kind == Words::Stemmed) EXPECT_EQ(indexDepth, TlvChildIndex::kMaxDepth) << "every level should be indexed";
  SetLayout(rig.Board, pos);
  TlvRandom fill(pos.Seed * 7 + 1);
  FillBoard(rig, fill, pos.Tiles);
  EXPECT_GE(rig.Board.TileCount, pos.Tiles * 3 / 4) << "the board should be about as full as asked";

  TlvRandom plainRandom;
  TlvVexletEngine plain(rig.Language, plainRandom, rig.Dir.File("words.lex"));
  plain.Board = &rig.Board;
  plain.FastSearch = false;

  TlvRandom racks(pos.Seed);
  for (int round = 0; round < 6; ++round) {
    const int blanks = round % 3;
    const std::string rack = RandomRack(racks, "aeinorstlcdmpz", 7, blanks);
    for (int style = 0; style < 3; ++style) {
      for (TlvVexletEngine* e : {rig.Engine.get(), &plain}) {
        e->UseStrategy = style != 0;
        e->LengthWeight = style == 2 ? -3 : 0;
        e->OpenWeight = style == 2 ? 2 : 0;
        e->SkillPercent = style == 2 ? 40 : 100;
        e->BoxEmpty = round == 5;
      }
      // Rounds 0-2 and 3-5 hold the same blanks: each blank count and style meets both
      // copies of the walk (the one with the bit-count instruction where the processor has it).
      rig.Engine->CountBitsByInstruction = (round + style) % 2 == 1 && ProcessorCountsBits();
      const uint64_t seed = pos.Seed * 100 + round * 10 + style;
      rig.Random.Seed(seed);
      plainRandom.Seed(seed);
      rig.Engine->FindMoves(rack);
      plain.FindMoves(rack);
      ExpectSameResults(rig.Engine->Results, plain.Results,
                        "seed " + std::to_string(pos.Seed) + " rack " + rack + " style " + std::to_string(style) +
                            (rig.Engine->CountBitsByInstruction ? " (bit-count instruction)" : ""));
    }
  }
}

TEST_P(SearchReference, BestScoreIsTheHighestOfAnyLegalMove) {
  const Position pos = GetParam();
  const std::vector<std::string> words = test::RandomWords(pos.Seed + 50, 2500, "aeinorstlcdmp", 2, 6);
  EngineRig rig(words, pos.Seed);
  SetLayout(rig.Board, pos);
  TlvRandom fill(pos.Seed * 3 + 2);
  FillBoard(rig, fill, pos.Tiles);
  const std::set<std::string> dict(words.begin(), words.end());
  rig.Engine->UseStrategy = false;
  TlvRandom racks(pos.Seed + 9);
  for (int round = 0; round < 3; ++round) {
    const std::string rack = RandomRack(racks, "aeinorstlcdmp", 7, round);
    rig.Engine->FindMoves(rack);
    const int best = BruteForceBest(rig.Board, rig.Language, dict, rack);
    const int found = rig.Engine->Results.Count() ? rig.Engine->Results.Item(0).Score : -1;
    EXPECT_EQ(found, best) << "seed " << pos.Seed << " rack " << rack;
  }
}

// Racks of no, one and two blanks on each: the opening (no tile yet, on the standard
// layout and on one whose start square lies off the centre), boards filling up, and a
// crowded one; the same on a dictionary the child index covers to its last level, and on
// one too small for it.
INSTANTIATE_TEST_SUITE_P(Positions, SearchReference,
                         ::testing::Values(Position{1, 0}, Position{7, 0, true}, Position{2, 12}, Position{3, 30},
                                           Position{4, 45}, Position{5, 60}, Position{6, 25}, Position{8, 25, true},
                                           Position{9, 80}, Position{10, 0, false, Words::Stemmed},
                                           Position{11, 30, false, Words::Stemmed}, Position{12, 70, false, Words::Stemmed},
                                           Position{13, 20, false, Words::Few},
                                           Position{14, 0, false, Words::Random, true}),
                         [](const ::testing::TestParamInfo<Position>& info) {
                           const Words kind = info.param.Kind;
                           return "Seed" + std::to_string(info.param.Seed) + "Tiles" + std::to_string(info.param.Tiles) +
                                  (info.param.OwnLayout ? "OwnLayout" : "") +
                                  (kind == Words::Stemmed ? "StemmedWords" : kind == Words::Few ? "FewWords" : "") +
                                  (info.param.Lopsided ? "Lopsided" : "");
                         });

}  // namespace
}  // namespace glyphora
