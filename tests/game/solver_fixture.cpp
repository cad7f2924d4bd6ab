/*
 * Turns plain word lists into dictionary files and solvers for tests. Words are encoded for an
 * edition and passed through a set, so each is written once and in order, into a temporary folder
 * that the rig owns.
 */
#include "tests/game/solver_fixture.h"

#include <algorithm>
#include <set>

namespace glyphora::test {

std::string WriteEditionLexicon(const TempDir& dir, const std::string& name, const std::vector<std::string>& words,
                                int edition) {
  TlvLanguageManager language;
  language.SetEdition(edition);
  std::set<std::string> coded;
  for (const std::string& w : words) coded.insert(language.EncodeWord(w));
  return WriteLexicon(dir, name, {coded.begin(), coded.end()}, "Test",
                      "Test words (" + TlvLanguageManager::EditionCode(edition) + ")");
}

// Members start in declaration order, so Dir exists before the lexicon is written into it, and
// Random is seeded before the solver gets it.
SolverRig::SolverRig(const std::vector<std::string>& words, uint64_t seed, int edition) : Random(seed) {
  Language.SetEdition(edition);
  LexiconPath = WriteEditionLexicon(Dir, "words.lex", words, edition);
  Solver = std::make_unique<TlvPuzzleSolver>(Language, Random);
  Solver->LoadLexicon(LexiconPath);
}

std::vector<std::string> BagWords(uint64_t seed, int count) {
  TlvLanguageManager language;
  language.SetEdition(1);
  std::string letters = language.TileBag;
  // '?' is dropped from the bag, so no word holds it.
  letters.erase(std::remove(letters.begin(), letters.end(), '?'), letters.end());
  TlvRandom random(seed);
  std::set<std::string> words;
  // Duplicates don't grow the set, so the loop runs until there are count distinct words.
  while (static_cast<int>(words.size()) < count) {
    std::string w(2 + random.Below(7), ' ');
    for (char& c : w) c = letters[random.Below(static_cast<int32_t>(letters.size()))];
    words.insert(w);
  }
  return {words.begin(), words.end()};
}

TlvBasicBoard BoardWithoutStartSquares() {
  TlvBasicBoard board;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c)
      if (IsStartSquare(board.GetPremium(r, c))) board.SetPremium(r, c, static_cast<char>(board.GetPremium(r, c) - 5));
  return board;
}

}  // namespace glyphora::test
