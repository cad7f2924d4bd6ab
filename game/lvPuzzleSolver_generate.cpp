// Puzzle generation: random play from a fresh bag until a position gives one clearly
// best answer that is not simply the word the rack was built from.
#include "game/lvPuzzleSolver.h"

namespace glyphora {

namespace {
constexpr int kMaxMisses = 11;        // searches in a row without a move end the generation
constexpr int kMakeRackTries = 5;
constexpr int kSkillFirstMove = 1;    // per cent of lines for the fast filling moves
// Fill (per cent of the playable squares covered) at which the rack becomes two words
// and the puzzle is checked, and at which an attempt is given up.
constexpr int kFillCheck = 20;
constexpr int kFillGiveUp = 30;
}  // namespace

bool TlvPuzzleSolver::GeneratePuzzle() {
  int playable = 0;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c)
      if (Board.GetPremium(r, c) != '#') ++playable;
  Engine.LengthWeight = 5;
  Engine.OpenWeight = 5;
  TimedOut = false;
  Engine.Abort = false;
  ClearBoard();
  Player.Reset();
  const Clock::time_point start = Clock::now();
  bool found = false;
  int misses = playable > 0 ? 0 : kMaxMisses;
  while (!found && !TimedOut && misses < kMaxMisses) found = GenerateAttempt(playable, start, misses);
  Engine.UseStrategy = false;
  if (!found) ClearBoard();
  return found;
}

// One attempt from an empty board; true when the last search is a good puzzle, whose
// rack then fills the rack cells.
bool TlvPuzzleSolver::GenerateAttempt(int playable, Clock::time_point start, int& misses) {
  TilePool = Language.TileBag;
  Board.ClearLetters();
  int placed = 0, fill = 0;
  misses = 0;
  std::string rack;
  bool found = false;
  do {
    rack.clear();
    if (fill == 0) {
      Engine.UseStrategy = true;
      Engine.SkillPercent = kSkillFirstMove;
      do {
        rack = WordTools.RandomWord(WordTools.LexWildChar, 3, 7);
      } while (!PoolHas(rack) && !OutOfTime(start));
      if (rack.empty())
        misses = kMaxMisses;  // the dictionary has no word of 3 to 7 letters: no attempt can start
      else if (!PoolHas(rack))
        rack.clear();  // out of time
    } else if (fill < kFillCheck) {
      rack = MakeRack(true);
    } else if (fill < kFillGiveUp) {
      Engine.UseStrategy = false;
      Engine.SkillPercent = 100;
      rack = MakeRack(false);
    }
    if (!rack.empty()) {
      if (const TlvScanResult* move = Player.FindMove(rack)) {
        misses = 0;
        if (fill >= kFillCheck) found = IsGoodPuzzle(rack);
        if (!found) {
          PlaceMove(*move, placed, playable);
          fill = RoundHalfEven(placed * 100.0 / playable);
        }
      } else {
        ++misses;
      }
    }
    // A puzzle found stands even when the clock has just run out.
    TimedOut = !found && OutOfTime(start);
    if (TimedOut) {
      Engine.Abort = true;
      Engine.Results.Clear();
    }
  } while (!found && !TimedOut && !rack.empty() && misses < kMaxMisses);
  if (found)
    for (int i = 0; i < kRackSize; ++i)
      RackCells[i] = i < static_cast<int>(rack.size()) ? UpCaseLetter(static_cast<uint8_t>(rack[i])) : 0;
  return found;
}

void TlvPuzzleSolver::PlaceMove(const TlvScanResult& move, int& placed, int playable) {
  for (int i = 0; i < static_cast<int>(move.Word.size()); ++i) {
    const uint8_t ch = static_cast<uint8_t>(move.Word[i]);
    if (!(ch & 0x80)) continue;
    ++placed;
    TakeFromPool(ch);
    const int row = move.Direction == 0 ? move.Y : move.Y + i;
    const int col = move.Direction == 0 ? move.X + i : move.X;
    Board.SetLetter(row, col, static_cast<uint8_t>(ch & 0x7F));
  }
}

std::string TlvPuzzleSolver::MakeRack(bool single) {
  // Word lengths of the five patterns: 2 + 5, 3 + 4, 4 + 3, 5 + 2, one 7-letter word.
  static constexpr int kPatterns[5][2] = {{2, 5}, {3, 4}, {4, 3}, {5, 2}, {7, 0}};
  for (int attempt = 0; attempt < kMakeRackTries; ++attempt) {
    const int pattern = single ? 4 : Random.Below(5);
    std::string rack;
    for (int length : kPatterns[pattern])
      if (length > 0) rack += WordTools.RandomWord(WordTools.LexWildChar, length, length);
    if (rack.size() == kRackSize && PoolHas(rack)) return rack;
  }
  return {};
}

// The rules, on the results of a pure-score search (ratings equal scores):
// 1. the best score is unique (at least two results, the best strictly above the next);
// 2. the best word is not simply part of the rack's letters as they came;
// 3. a score that is a multiple of 3 needs at least one cross word;
// 4. the answer must be more than a word laid beside the board: with 3 or fewer new
//    tiles it is refused; with more than one old letter or more than one join (an old
//    letter followed by a new one, plus one when the word ends new-then-old) accepted;
//    otherwise by its cross words: 0 or 1 refused, 2 accepted when either is longer
//    than 2 letters, 3 or more accepted.
bool TlvPuzzleSolver::IsGoodPuzzle(std::string_view rack) const {
  const TlvScanResultsList& results = Engine.Results;
  if (results.Count() < 2 || results.Item(0).Score <= results.Item(1).Score) return false;
  const TlvScanResult& best = results.Item(0);
  if (UpperWord(rack).find(best.DisplayWord()) != std::string::npos) return false;
  if (best.Score % 3 == 0 && best.CrossWords.empty()) return false;

  const std::string& w = best.Word;
  const int n = static_cast<int>(w.size());
  auto isNew = [&w](int i) { return (static_cast<uint8_t>(w[i]) & 0x80) != 0; };
  int fresh = 0, old = 0, joins = 0;
  for (int i = 0; i < n; ++i) {
    if (isNew(i)) {
      ++fresh;
    } else {
      ++old;
      if (i + 1 < n && isNew(i + 1)) ++joins;
    }
  }
  if (n >= 2 && isNew(n - 2) && !isNew(n - 1)) ++joins;
  if (fresh <= 3) return false;
  if (old > 1 || joins > 1) return true;
  const size_t crosses = best.CrossWords.size();
  if (crosses <= 1) return false;
  if (crosses == 2) return best.CrossWords[0].Word.size() > 2 || best.CrossWords[1].Word.size() > 2;
  return true;
}

}  // namespace glyphora
