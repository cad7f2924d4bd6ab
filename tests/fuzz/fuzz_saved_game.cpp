// A saved game's slot file: listed, read and checked whole, its tiles checked against
// every edition's set; a file that reads is written again and reads back. The input is
// tried twice: as a file, and as the unscrambled content of one, sealed with its check
// value, so that the reading behind the check value is searched too.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/lvSavedGame.h"

namespace {

void Read(std::string_view bytes) {
  using namespace glyphora;
  ReadGameCaption(bytes);
  const TlvSavedGameRead read = ReadSavedGame(bytes);
  if (!read.Problem.empty()) return;
  for (int edition = 1; edition <= kEditionCount; ++edition) SavedGameTileProblem(read.Game, EditionTiles(edition));
  if (!ReadSavedGame(WriteSavedGame(read.Game)).Problem.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Read(bytes);
  Read(glyphora::SealSavedGame(bytes));
  return 0;
}
