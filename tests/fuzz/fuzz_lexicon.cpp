// A dictionary file as the game loads it from Lexicons/: read, then looked up, listed,
// walked for a random word and for the nearest word to a text.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconTools.h"
#include "lexicon/lvRandom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  static const std::string file = "/tmp/glyphora-fuzz-" + std::to_string(::getpid()) + ".lex";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
  try {
    TlvLexicon lexicon;
    lexicon.SetLexFileName(file);
    lexicon.LoadWordList();
    TlvRandom random(1);
    TlvLexiconTools tools(&lexicon, &random);
    for (const char* word : {"ab", "abc", "zz", "a"}) tools.WordExists(word);
    for (char letter : lexicon.FirstLetters()) {
      tools.ListWords(letter, 2, 15);
      tools.RandomWord(letter, 2, 15);
    }
    tools.NearestWord("abd");
  } catch (const std::exception&) {
  }
  return 0;
}
