#pragma once
// Solvers on small dictionaries for the puzzle solver and glyphora-solve tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "game/lvPuzzleSolver.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora::test {

// A solver of the edition (1 English, 4 Spanish, ...) on a dictionary of the given
// words, written as lower-case display text ("chorro") and encoded for the edition.
struct SolverRig {
  explicit SolverRig(const std::vector<std::string>& words, uint64_t seed = 1, int edition = 1);
  TempDir Dir;
  TlvLanguageManager Language;
  TlvRandom Random;
  std::string LexiconPath;
  std::unique_ptr<TlvPuzzleSolver> Solver;
};

// Writes the words (display text, encoded for the edition) as a dictionary whose
// description names the edition, e.g. "Test words (SP)".
std::string WriteEditionLexicon(const TempDir& dir, const std::string& name, const std::vector<std::string>& words,
                                int edition);

// A dense dictionary of random English-looking words (letters drawn from the tile
// bag, 2 to 8 letters): enough for puzzles and random fills on a few seeds.
std::vector<std::string> BagWords(uint64_t seed, int count);

// A layout with the start squares made plain: nothing can be laid on an empty board.
TlvBasicBoard BoardWithoutStartSquares();

}  // namespace glyphora::test
