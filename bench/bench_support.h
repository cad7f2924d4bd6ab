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

// The dictionary "<code>.lex" (EN, PL, ...) of $GLYPHORA_BENCH_LEXICONS, else of the
// Lexicons folder the build makes beside the programs; "" when there is none.
std::string BuiltLexicon(const std::string& code);

// Mid-game positions: `moves` best moves of a seeded self-played game from the start.
struct Position {
  TlvBasicBoard Board;
  std::string Rack;
};
std::vector<Position> MidGamePositions(TlvVexletEngine& engine, const TlvLanguageManager& language, int count,
                                       int moves, int blanks);
// Empty boards with seeded racks of seven tiles drawn from the bag without its blanks.
std::vector<Position> OpeningPositions(const TlvLanguageManager& language, int count);

}  // namespace glyphora::bench
