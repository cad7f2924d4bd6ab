// The solver board's keys and clicks: typing a position on the board and a rack.
#include <algorithm>

#include "book/lvBookBoard.h"
#include "engine/lvLanguageManager.h"
#include "lexicon/lvLetterCodes.h"
#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvCodePage.h"
#include "platform/lvEvents.h"

namespace glyphora {

namespace {
// The digraph tiles Ctrl+1.. enters, by edition.
const char* const kSpanishPairs[] = {"ch", "ll", "rr"};
// Ctrl+1 is index 0; the check below accepts 0..2 for SP and 0..6 for HU, the sizes of these two
// arrays.
const char* const kHungarianPairs[] = {"cs", "gy", "ly", "ny", "sz", "ty", "zs"};
}  // namespace

// The rack cursor moves when the rack has the focus, otherwise the board cursor moves along
// Direction; clamping stops it at the edge instead of wrapping, e.g. column 14 + 1 stays 14.
void TlvBookBoard::Advance(int step) {
  if (RackFocus) {
    RackCursor = std::clamp(RackCursor + step, 0, 6);
  } else if (Direction == 0) {
    CursorCol = std::clamp(CursorCol + step, 0, 14);
  } else {
    CursorRow = std::clamp(CursorRow + step, 0, 14);
  }
}

// A board cell is reset to EmptyLetter(row, col) rather than to 0, as a rack cell is.
void TlvBookBoard::EraseAt(int row, int col) {
  if (RackFocus) SetRackCell(RackCursor, 0);
  else SetCell(row, col, EmptyLetter(row, col));
}

// A board square whose premium code is '#' takes no letter, yet the cursor still advances past it.
void TlvBookBoard::TypeLetter(uint8_t code) {
  if (RackFocus) SetRackCell(RackCursor, code);
  else if (Solver.Board.GetPremium(CursorRow, CursorCol) != '#') SetCell(CursorRow, CursorCol, code);
  Advance(1);
  Refresh();
}

void TlvBookBoard::KeyDownAction(int& key, unsigned shift) {
  if (!BoardFocus && !RackFocus) return;
  // F1 to F1 + 7 are left in key for the rest of the program even while the board has the focus.
  if (key >= vk::F1 && key < vk::F1 + 8) return;
  const int pressed = key;
  key = 0;  // every other key belongs to the board while it has the focus
  // While the worker runs, the key is still taken from the program but does nothing, since the
  // solver belongs to the worker.
  if (Busy()) return;
  const bool moving = pressed == vk::Return || pressed == vk::Home || pressed == vk::Left || pressed == vk::Right ||
                      pressed == vk::Up || pressed == vk::Down;
  // Every key that is not a cursor move clears a shown solution, even one that then does nothing
  // here, such as Print Screen or an unmapped key.
  if (!moving) ClearSolution();
  if (pressed == vk::Snapshot) {
    if (OnPrint) OnPrint();
    return;
  }
  const std::string edition = Language.EditionCodeCurrent();
  if (shift & ssCtrl) {
    // The edition's digraph tile: e.g. Ctrl+3 gives n = 2, "rr" in SP and "ly" in HU; the pair is
    // typed only when EncodeWord turns it into a single code. Any other Ctrl combination returns
    // without typing.
    const int n = pressed - '1';
    const bool sp = edition == "SP" && n >= 0 && n < 3, hu = edition == "HU" && n >= 0 && n < 7;
    if (sp || hu) {
      const std::string code = Language.EncodeWord(sp ? kSpanishPairs[n] : kHungarianPairs[n]);
      if (code.size() == 1) TypeLetter(UpCaseLetter(static_cast<uint8_t>(code[0])));
    }
    return;
  }
  switch (pressed) {
    case vk::Tab:
      if (BoardFocus) SetRackFocus(true);
      else SetBoardFocus(true);
      return;
    // Backspace steps back first and then erases the cell now under the cursor, so it removes the
    // letter before the cursor; Delete erases in place without moving.
    case vk::Back:
      Advance(-1);
      EraseAt(CursorRow, CursorCol);
      Refresh();
      return;
    case vk::Delete:
      EraseAt(CursorRow, CursorCol);
      return;
    // Return goes to the start of the row or column in the current Direction, Home recentres the
    // board cursor at (7, 7); on the rack both go to the first cell.
    case vk::Return:
    case vk::Home:
      if (RackFocus) RackCursor = 0;
      else if (pressed == vk::Home) CursorRow = CursorCol = 7;
      else if (Direction == 0) CursorCol = 0;
      else CursorRow = 0;
      Refresh();
      return;
    case vk::Left:
    case vk::Right:
    case vk::Up:
    case vk::Down: {
      const bool across = pressed == vk::Left || pressed == vk::Right;
      const int step = (pressed == vk::Left || pressed == vk::Up) ? -1 : 1;
      // An arrow also sets Direction, so typing after Left or Right runs across and after Up or
      // Down runs down; the rack moves by the same step either way.
      Direction = across ? 0 : 1;
      if (RackFocus) RackCursor = std::clamp(RackCursor + step, 0, 6);
      else if (across) CursorCol = std::clamp(CursorCol + step, 0, 14);
      else CursorRow = std::clamp(CursorRow + step, 0, 14);
      Refresh();
      return;
    }
    case vk::Space:
      // Space is the blank and is typed only on the rack; on the board it does nothing.
      if (RackFocus) TypeLetter('?');
      return;
    default:
      break;
  }
  // Without a keyboard that suits the edition the letter comes from the built-in key map.
  if (!Language.KeyboardSupported) {
    // Here letters come from key codes; with a supported keyboard they arrive as text in
    // KeyPressAction instead, so each letter is typed only once.
    const uint8_t ch = Language.KeyToChar(pressed);
    if (ch != 0 && Language.DisplayLetterSet.test(Language.DisplayUpCase(ch)))
      TypeLetter(UpCaseLetter(Language.CharToCode(ch)));
  }
}

void TlvBookBoard::KeyPressAction(std::string& text) {
  if (!BoardFocus && !RackFocus) return;
  const std::string typed = text;
  text.clear();
  if (Busy() || !Language.KeyboardSupported) return;
  // Text may come without a key press before it (a compose key): it edits all the same.
  ClearSolution();
  for (char32_t c : Utf8ToU32(typed)) {
    std::string one;
    AppendUtf8(one, c);
    const std::string display = Language.Utf8ToDisplay(one);
    // Each code point is converted on its own; one that gives no display byte, more than one, or a
    // space is skipped.
    if (display.size() != 1 || display == " ") continue;
    const uint8_t ch = static_cast<uint8_t>(display[0]);
    if (Language.DisplayLetterSet.test(Language.DisplayUpCase(ch))) TypeLetter(UpCaseLetter(Language.CharToCode(ch)));
  }
}

void TlvBookBoard::MouseDownAction(int x, int y, int button) {
  if (button != mbLeft) return;
  // The pitch is the cell plus its one-pixel gap: e.g. x = 60 gives column (60 - 18) / 14 = 3 and
  // y = 100 gives row (100 - 19) / 18 = 4; on the rack x = 100 gives cell (100 - 72) / 14 = 2.
  if (x >= 16 && x <= 226 && y >= 17 && y <= 287) {
    CursorCol = std::clamp((x - 18) / 14, 0, 14);
    CursorRow = std::clamp((y - 19) / 18, 0, 14);
    SetBoardFocus(true);
    Refresh();
  } else if (x >= 72 && x <= 170 && y >= 309 && y <= 327) {
    RackCursor = std::clamp((x - 72) / 14, 0, 6);
    SetRackFocus(true);
    Refresh();
  } else {
    RemoveFocus();
  }
}

}  // namespace glyphora
