#pragma once
// Positions and racks as people write them, for glyphora-solve, and back.
//
// Board file: 15 lines of 15 cells in UTF-8. A cell is "." (empty), an upper-case
// letter of the edition (a tile) or a lower-case one (a blank standing for it); a
// digraph tile is written in parentheses, "(CH)", or "(ch)" for a blank. A Spanish row
// with CHORRO across from its third square, the O a blank:
//   ..(CH)o(RR)O.........
// Trailing spaces and a final CR are ignored. A rack is written the same way, with "?"
// for a blank and letters in either case: "(CH)ORRO?" is CH, O, RR, R, O and a blank.
//
// Errors raise ESolveInputError with "name:line:column: what", the column counting
// characters from 1: "board.txt:3:7: "W" is not a letter of the SP edition".

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "game/lvBasicBoard.h"

namespace glyphora {

class ESolveInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Letter codes of a board file, row by row (0 empty).
using TlvBoardLetters = std::array<uint8_t, kBoardSquares>;

class TlvSolveText {
 public:
  // Uses the language's current edition; build it after SetEdition.
  explicit TlvSolveText(const TlvLanguageManager& language);

  // `name` is the file name used in error messages. A letter on a no-go square of
  // `layout` is an error too.
  TlvBoardLetters ParseBoard(std::string_view utf8, const std::string& name, const TlvBasicBoard& layout) const;
  TlvBoardLetters ReadBoardFile(const std::string& path, const TlvBasicBoard& layout) const;
  // Lower-case letter codes and "?" per blank; more than 7 tiles is an error.
  std::string ParseRack(std::string_view utf8) const;

  // The board as 15 board-file lines (no-go squares as ".").
  std::vector<std::string> BoardLines(const TlvBasicBoard& board) const;
  // A rack (codes, "?" blanks) in display letters, digraphs in parentheses: "(CH)ORRO?".
  std::string RackText(std::string_view rack) const;
  // A letter code (either case) as its cell text: "A", "a", "(CH)", "(ch)".
  std::string CellText(uint8_t code) const;

 private:
  // Code of one cell's display text (upper case a tile, lower case a blank), 0: none.
  uint8_t CodeOf(const std::string& display) const;
  // Reads one cell at `pos` (a letter or a parenthesised digraph); advances `pos` and
  // `column`. Returns the code, "?" or "." as written.
  uint8_t ReadCell(std::string_view line, size_t& pos, int& column, const std::string& where, bool allowBlank,
                   bool allowEmpty) const;

  const TlvLanguageManager& Language;
  std::map<std::string, uint8_t> Codes;  // display text in the code page -> letter code
};

}  // namespace glyphora
