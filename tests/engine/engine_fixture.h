#pragma once
// Boards written as text and small dictionaries for the engine tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "game/lvBasicBoard.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora::test {

// Fifteen rows of fifteen cells: "." empty, an upper-case letter a tile, a lower-case
// letter a blank standing for it. Missing rows are empty.
void SetBoard(TlvBasicBoard& board, const std::vector<std::string>& rows);

// An English engine on its own board, with a dictionary of the given words.
struct EngineRig {
  explicit EngineRig(std::vector<std::string> words, uint64_t seed = 1);
  TempDir Dir;
  TlvLanguageManager Language;
  TlvRandom Random;
  TlvBasicBoard Board;
  std::unique_ptr<TlvVexletEngine> Engine;
};

// A dense random dictionary over a few letters, good for crowded positions.
std::vector<std::string> RandomWords(uint64_t seed, int count, const std::string& letters, int minLength,
                                     int maxLength);

}  // namespace glyphora::test
