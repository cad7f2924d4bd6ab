/*
 * Builds inputs for the engine tests. SetBoard writes text rows onto a board. EngineRig sorts its
 * word list, drops repeats, writes the list as a lexicon in its temporary directory and builds an
 * edition-1 engine on the rig's own board. RandomWords draws a requested number of distinct random
 * words.
 */
#include "tests/engine/engine_fixture.h"

#include <algorithm>
#include <set>

namespace glyphora::test {

void SetBoard(TlvBasicBoard& board, const std::vector<std::string>& rows) {
  board.ClearLetters();
  // Rows and columns past kBoardSize are ignored; a '.' leaves a cell empty, and any other
  // character is stored as its byte value.
  for (int r = 0; r < static_cast<int>(rows.size()) && r < kBoardSize; ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()) && c < kBoardSize; ++c)
      if (rows[r][c] != '.') board.SetLetter(r, c, static_cast<uint8_t>(rows[r][c]));
}

EngineRig::EngineRig(std::vector<std::string> words, uint64_t seed) : Random(seed) {
  Language.SetEdition(1);
  // Sorting and removing duplicates hands WriteLexicon an ordered word list with no repeats.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  Engine = std::make_unique<TlvVexletEngine>(Language, Random, WriteLexicon(Dir, "words.lex", words));
  // The engine reaches the rig's board through this pointer.
  Engine->Board = &Board;
}

std::vector<std::string> RandomWords(uint64_t seed, int count, const std::string& letters, int minLength,
                                     int maxLength) {
  TlvRandom random(seed);
  std::set<std::string> words;
  // The set drops repeats, so the loop runs until count distinct words exist. count must not
  // exceed the number of distinct words that the letters and lengths allow.
  while (static_cast<int>(words.size()) < count) {
    std::string w(minLength + random.Below(maxLength - minLength + 1), ' ');
    for (char& c : w) c = letters[random.Below(static_cast<int32_t>(letters.size()))];
    words.insert(w);
  }
  // The words come back in the set's sorted order.
  return {words.begin(), words.end()};
}

}  // namespace glyphora::test
