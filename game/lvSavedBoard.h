#pragma once
// A saved board layout's slot file (see lvSlotFile.h): the description as a short text
// in the clear, then the 225 layout values of lvBoardLayout.h, scrambled. Nothing else:
//   0B "Triple rows" <225 scrambled bytes>

#include <string>
#include <string_view>

#include "game/lvBoardLayout.h"

namespace glyphora {

std::string WriteSavedBoard(const std::string& description, const TlvLayoutValues& layout);

struct TlvSavedBoardRead {
  std::string Problem;  // empty when the file is a layout
  std::string Description;
  TlvLayoutValues Layout{};
};
// Refuses a file whose body is not exactly 225 values of 0..10.
TlvSavedBoardRead ReadSavedBoard(std::string_view bytes);

}  // namespace glyphora
