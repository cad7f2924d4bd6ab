// A saved board's slot file: read, and when it is a layout, written again the same.
#include <cstdint>
#include <string_view>

#include "game/lvSavedBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TlvSavedBoardRead read = ReadSavedBoard(bytes);
  if (read.Problem.empty() && WriteSavedBoard(read.Description, read.Layout) != bytes) __builtin_trap();
  return 0;
}
