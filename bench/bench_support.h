#pragma once
// Dictionaries and positions for the benchmarks.

#include <string>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "game/lvBasicBoard.h"

namespace glyphora::bench {

// The English dictionary to measure with: $GLYPHORA_BENCH_LEXICON, else a dictionary made
// once from the system's American English word list (about 100,000 words, a..z only).
std::string EnglishLexicon();

// Mid-game positions: `moves` best moves of a seeded self-played game from the start.
struct Position {
  TlvBasicBoard Board;
  std::string Rack;
};
std::vector<Position> MidGamePositions(TlvVexletEngine& engine, const TlvLanguageManager& language, int count,
                                       int moves, int blanks);

}  // namespace glyphora::bench
