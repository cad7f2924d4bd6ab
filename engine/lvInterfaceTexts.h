#pragma once
// The built-in interface texts of the fourteen interface languages, in each language's
// code page (1250 for PL, HU and CZ; 1251 for RU; 1253 for GR; 1252 for the others).
// Text id = n + 1000 * language, n = 0..199 (150 and above are our own additions); several lines are separated by "\n".
// The table is generated at build time from the UTF-8 sources resources/texts/XX.txt,
// one "id<TAB>text" line per text, e.g.
//   1040	MAIN MENU
//   8000	Ładowanie        (stored as the code-page 1250 bytes "\xA3adowanie")
// Languages 5..14 carry English wherever their file has no text of their own.

#include <cstdint>
#include <span>
#include <string_view>

namespace glyphora {

struct TlvInterfaceTextEntry {
  int32_t Id;
  std::string_view Text;  // code-page bytes
};

// Every text, sorted by id (defined in the generated source).
std::span<const TlvInterfaceTextEntry> BuiltInTextTable();

// The text with this id; empty when the id holds no text.
std::string_view BuiltInText(int id);

}  // namespace glyphora
