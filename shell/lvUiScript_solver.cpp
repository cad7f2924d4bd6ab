// Scripts on the puzzle solver's spread of the book: clicking its cells, waiting for its
// work, and checking that a hint brought the game's position.
#include "book/lvBookBoard.h"
#include "book/lvGLBook.h"
#include "book/lvGLBookVexletSolution.h"
#include "engine/lvVexletEngine.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvTableScene.h"
#include "shell/lvUiScript.h"

namespace glyphora {

bool TlvUiScript::RunSolver(const TlvUiCommand& c) {
  TGLBook* book = World.Book;
  if (!book) return Fail(2, c, "there is no book") >= 0;
  TlvGLBookVexletSolution& page = *book->Solution;
  TlvBookBoard& board = *page.Board;
  const bool settled = book->PagesOpen && book->Cursor.Visible && !book->Moving && !book->TurnPage.Turning;
  if (!settled || book->CurrentSpread != 4) {
    if (++Phase > kCaptionWaitFrames) Fail(3, c, "the book is not open on the solver's spread");
    return false;
  }
  if (c.Name == "click-solver-cell" || c.Name == "click-solver-rack") {
    int x = board.Left, y = board.Top;
    if (c.Name == "click-solver-cell") {
      x += TlvBookBoard::kGridLeft + 14 * std::stoi(c.Args[1]) + 6;
      y += TlvBookBoard::kGridTop + 18 * std::stoi(c.Args[0]) + 8;
    } else {
      x += TlvBookBoard::kRackLeft + 14 * std::stoi(c.Args[0]) + 6;
      y += TlvBookBoard::kRackTop + 8;
    }
    if (!GlideBookPointer(1, x, y)) return false;
    SendClick(1);
    return true;
  }
  // A frame first, so that a click sent just before has been handled.
  if (Phase == 0 && ++Phase) return false;
  if (c.Name == "wait-solver") {
    if (!board.Busy() && page.PuzzleTicks == 0) return true;
    if (++Phase > kIdleWaitFrames) Fail(3, c, "the solver did not finish");
    return false;
  }
  // expect-solver-position
  const TlvBasicBoard* game = World.Table && World.Table->Scene.Engine ? World.Table->Scene.Engine->Board : nullptr;
  if (!game) return Fail(2, c, "there is no game board") >= 0;
  for (int r = 0; r < 15; ++r)
    for (int col = 0; col < 15; ++col) {
      // The shown solution's tiles (0x80) lie on empty squares of the position.
      const uint8_t cell = board.Cells[r * 15 + col].Letter;
      const uint8_t want = game->GetLetter(r, col), shown = (cell & 0x80) ? 0 : cell;
      const bool same = want == 0 ? (shown == 0 || shown == '*') : shown == want;
      if (!same)
        return Fail(3, c, "the solver's cell " + std::to_string(r) + "," + std::to_string(col) + " shows " +
                              std::to_string(shown) + ", the game board has " + std::to_string(want)) >= 0;
    }
  std::string rack;
  for (char ch : World.Table->Players->CurrentPlayer().Rack.RackLetters())
    rack.push_back(ch == '?' ? '?' : static_cast<char>(ch & 0xDF));
  if (board.RackString() != rack) Fail(3, c, "the solver's rack is \"" + board.RackString() + "\", the seat's \"" + rack + "\"");
  return true;
}

}  // namespace glyphora
