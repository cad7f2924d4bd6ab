/*
 * Converts between the board and rack text people write and the engine's letter codes. The
 * constructor maps each letter's display text in the current edition to its code, upper and lower
 * case. ReadCell reads one cell against that map for both ParseBoard and ParseRack, counting
 * columns in characters for error messages. BoardLines, RackText and CellText write codes back,
 * digraphs in parentheses, in a form the same parser reads.
 */
#include "tools/solve/lvSolveText.h"

#include "lexicon/lvRegularFile.h"
#include "platform/lvCodePage.h"

namespace glyphora {

TlvSolveText::TlvSolveText(const TlvLanguageManager& language) : Language(language) {
  // Each edition letter is taken as the lower-case code; it and its upper-case form get separate
  // map entries.
  for (char letter : Language.EditionLetters) {
    const uint8_t lower = static_cast<uint8_t>(letter);
    const uint8_t upper = UpCaseLetter(lower);
    Codes[Language.CodeToDisplay(upper)] = upper;
    Codes[Language.CodeToDisplay(lower)] = lower;
  }
}

uint8_t TlvSolveText::CodeOf(const std::string& display) const {
  const auto it = Codes.find(display);
  return it == Codes.end() ? 0 : it->second;
}

uint8_t TlvSolveText::ReadCell(std::string_view line, size_t& pos, int& column, const std::string& where,
                               bool allowBlank, bool allowEmpty) const {
  // at keeps the starting column, so an error points at the cell's first character even after a
  // digraph has moved column on.
  const int at = column;
  auto fail = [&](const std::string& what) {
    throw ESolveInputError(where + ":" + std::to_string(at) + ": " + what);
  };
  size_t next = pos;
  const char32_t first = DecodeUtf8(line, next);
  std::string shown(line.substr(pos, next - pos));
  pos = next;
  ++column;
  // A 0xFFFD result counts as bad UTF-8 unless the bytes read are exactly the three compared here.
  if (first == 0xFFFD && shown != "\xEF\xBF\xBD") fail("not valid UTF-8");
  // These checks run before the lookup and only where the caller allows them; a "?" on a board
  // line is always an error.
  if (shown == "." && allowEmpty) return '.';
  if (shown == "?" && allowBlank) return '?';
  if (shown == "?") fail("\"?\" has no letter: write a blank as its letter in lower case");
  if (shown == "(") {
    const size_t close = line.find(')', pos);
    if (close == std::string_view::npos) fail("\"(\" without \")\"");
    shown.assign(line.substr(pos, close - pos));
    if (shown.empty()) fail("\"()\" holds no letter");
    // Column advances by one per character inside the parentheses plus one for ")": "(CH)"
    // starting at column 3 leaves column at 7.
    while (pos < close) {
      DecodeUtf8(line, pos);
      ++column;
    }
    pos = close + 1;
    ++column;
  }
  const std::string display = Language.Utf8ToDisplay(shown);
  const uint8_t code = display.find('?') == std::string::npos ? CodeOf(display) : 0;
  if (code == 0) fail("\"" + shown + "\" is not a letter of the " + Language.EditionCodeCurrent() + " edition");
  return code;
}

TlvBoardLetters TlvSolveText::ParseBoard(std::string_view utf8, const std::string& name,
                                         const TlvBasicBoard& layout) const {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  TlvBoardLetters letters{};
  int row = 0, lineNumber = 0;
  while (!utf8.empty()) {
    const size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    const std::string where = name + ":" + std::to_string(lineNumber);
    // Once 15 rows are read, only blank lines may follow; an empty line before that reaches the
    // width check as a row of 0 cells.
    if (row == kBoardSize) {
      if (line.empty()) continue;
      throw ESolveInputError(where + ":1: a board has 15 lines; this is one more");
    }
    size_t pos = 0;
    int column = 1, col = 0;
    while (pos < line.size()) {
      if (col == kBoardSize) throw ESolveInputError(where + ":" + std::to_string(column) + ": a line has 15 cells; this is one more");
      const int at = column;
      const uint8_t code = ReadCell(line, pos, column, where, false, true);
      // A "." leaves the square 0; a letter on a '#' square of the layout is rejected.
      if (code != '.') {
        if (layout.GetPremium(row, col) == '#')
          throw ESolveInputError(where + ":" + std::to_string(at) + ": a letter on a no-go square of the layout");
        letters[row * kBoardSize + col] = code;
      }
      ++col;
    }
    if (col < kBoardSize)
      throw ESolveInputError(where + ":" + std::to_string(column) + ": a line has 15 cells; this one has " +
                             std::to_string(col));
    ++row;
  }
  if (row < kBoardSize)
    throw ESolveInputError(name + ":" + std::to_string(lineNumber + 1) + ":1: a board has 15 lines; this one has " +
                           std::to_string(row));
  return letters;
}

TlvBoardLetters TlvSolveText::ReadBoardFile(const std::string& path, const TlvBasicBoard& layout) const {
  // 15 lines of 15 cells take at most a few hundred bytes; trailing spaces leave room.
  constexpr size_t kMaxBoardFileBytes = 64 * 1024;
  // Only read failures are rewrapped with the path; parse errors already carry it and pass through
  // unchanged.
  try {
    return ParseBoard(ReadRegularFile(path, kMaxBoardFileBytes), path, layout);
  } catch (const EFileReadError& e) {
    throw ESolveInputError(path + ": cannot open the board file: " + e.Reason);
  }
}

std::string TlvSolveText::ParseRack(std::string_view utf8) const {
  std::string rack;
  size_t pos = 0;
  int column = 1;
  while (pos < utf8.size()) {
    // Checked before the eighth cell is read, so the error column points at that cell.
    if (rack.size() == 7)
      throw ESolveInputError("--rack:1:" + std::to_string(column) + ": a rack holds at most 7 tiles");
    const uint8_t code = ReadCell(utf8, pos, column, "--rack:1", true, false);
    // Letters are stored as lower-case codes whichever case was written; an empty string gives an
    // empty rack, left for the caller to reject.
    rack.push_back(static_cast<char>(code == '?' ? '?' : LowCaseLetter(code)));
  }
  return rack;
}

std::string TlvSolveText::CellText(uint8_t code) const {
  const std::string display = Language.CodeToDisplay(code);
  const std::string utf8 = Language.DisplayToUtf8(display);
  return display.size() == 2 ? "(" + utf8 + ")" : utf8;
}

std::vector<std::string> TlvSolveText::BoardLines(const TlvBasicBoard& board) const {
  std::vector<std::string> lines;
  for (int r = 0; r < kBoardSize; ++r) {
    std::string line;
    for (int c = 0; c < kBoardSize; ++c) {
      const uint8_t letter = board.GetLetter(r, c);
      // No-go squares print as "." whether marked by NoGoChar or by '#' in the premium layout, so
      // ParseBoard accepts the lines against the same layout.
      const bool empty = letter == 0 || letter == static_cast<uint8_t>(board.NoGoChar) || board.GetPremium(r, c) == '#';
      line += empty ? "." : CellText(letter);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string TlvSolveText::RackText(std::string_view rack) const {
  std::string text;
  for (char ch : rack) text += ch == '?' ? "?" : CellText(UpCaseLetter(static_cast<uint8_t>(ch)));
  return text;
}

}  // namespace glyphora
