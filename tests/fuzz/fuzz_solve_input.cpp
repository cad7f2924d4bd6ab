// A board file and a rack as glyphora-solve reads them, in an edition chosen by the
// first byte (digraph editions included).
#include <cstdint>
#include <string_view>

#include "engine/lvLanguageManager.h"
#include "game/lvBasicBoard.h"
#include "tools/solve/lvSolveText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  if (size < 1) return 0;
  static TlvLanguageManager language;
  language.SetEdition(1 + data[0] % 15);
  const TlvSolveText text(language);
  const TlvBasicBoard layout;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    text.ParseBoard(input, "fuzz.txt", layout);
  } catch (const std::exception&) {
  }
  try {
    const std::string rack = text.ParseRack(input.substr(0, std::min<size_t>(input.size(), 64)));
    text.RackText(rack);
  } catch (const std::exception&) {
  }
  return 0;
}
