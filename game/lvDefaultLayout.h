#pragma once
// "Default.brd" beside the program: 225 layout values (see lvBoardLayout.h) that take
// precedence over the built-in layout when the game starts and when the designer
// restores the original. A file that is no layout is not used: the game keeps the
// built-in layout and says why, for example
//   /opt/glyphora/Default.brd: byte 17 (row 1, column 2) is 200, not a layout value 0..10

#include <filesystem>
#include <optional>
#include <string>

namespace glyphora {

constexpr const char* kDefaultLayoutName = "Default.brd";

struct TlvDefaultLayout {
  std::optional<std::string> Values;  // the 225 layout values of a good file
  std::string Problem;                // why a file that is there is not used ("PATH: why")
};

// Nothing (and no problem) when the file does not exist. A problem when it is not a
// regular file, cannot be read, holds other than 225 bytes or a value above 10.
TlvDefaultLayout ReadDefaultLayout(const std::filesystem::path& file);

}  // namespace glyphora
