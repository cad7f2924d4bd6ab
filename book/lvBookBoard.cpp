// The solver board's cells, its work on the worker thread and its picture.
#include "book/lvBookBoard.h"

#include <cmath>

#include "book/lvBookBoardWork.h"
#include "engine/lvLanguageManager.h"
#include "lexicon/lvLetterCodes.h"
#include "platform/lvEvents.h"

namespace glyphora {

namespace {
// Placed tiles have a cream face and shown solution tiles a white one, each with its own light and
// dark bevel colours.
constexpr TlvColor kBlack{0, 0, 0}, kGrey{127, 127, 127}, kWhite{255, 255, 255}, kRed{192, 0, 0};
constexpr TlvColor kTileFace{239, 239, 191}, kTileLight{255, 255, 127}, kTileDark{191, 191, 127};
constexpr TlvColor kShownFace{255, 255, 255}, kShownLight{192, 192, 192}, kShownDark{128, 128, 128};

// Takes a packed 0xRRGGBB value, each cast keeping the low byte: 0xC00000 gives {192, 0, 0}.
TlvColor ColourOf(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// A five-pointed star filling most of the cell, drawn pixel by pixel.
void DrawStar(TlvBitmap& b, const TlvRect& r, TlvColor colour) {
  // Ten points alternate outer and inner radius, 36 degrees apart from the top point at -90
  // degrees; each y offset is divided by kBookPixelAspect to make up for the pixel shape.
  const double cx = r.Left + r.Width / 2.0, cy = r.Top + r.Height / 2.0;
  const double outer = r.Width * 0.48, inner = outer * 0.42;
  double px[10], py[10];
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rad = (i % 2 == 0) ? outer : inner;
    px[i] = cx + rad * std::cos(a);
    py[i] = cy + rad * std::sin(a) / kBookPixelAspect;
  }
  for (int y = r.Top; y < r.Top + r.Height; ++y)
    for (int x = r.Left; x < r.Left + r.Width; ++x) {
      bool in = false;
      const double tx = x + 0.5, ty = y + 0.5;
      // An even-odd crossing test: each polygon edge that crosses the pixel centre's row to its
      // right flips `in`.
      for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > ty) != (py[j] > ty) && tx < (px[j] - px[i]) * (ty - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
      if (in) FillRect(b, {x, y, 1, 1}, colour);
    }
}
}  // namespace

TlvBookBoard::TlvBookBoard(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const TlvLanguageManager& language,
                           uint64_t seed)
    : TlvGLBookGUI(list, fonts), Random(seed), Solver(language, Random), Language(language),
      Work(std::make_unique<TlvBookBoardWork>()) {
  Width = kWidth;
  Height = kHeight;
  Hint = "solver board";
  OnKeyDown = [this](TlvGLGUI&, int& key, unsigned shift) { KeyDownAction(key, shift); };
  OnKeyPress = [this](TlvGLGUI&, std::string& text) { KeyPressAction(text); };
  // Home moves the cursor here; the page must not turn to the contents as well.
  OnKeyUp = [this](TlvGLGUI&, int& key, unsigned) {
    // Clearing the key after the board has used it stops it going on to the page.
    if ((BoardFocus || RackFocus) && key == vk::Home) key = 0;
  };
  OnMouseDown = [this](TlvGLGUI&, int x, int y, bool inside, int button) {
    if (inside) MouseDownAction(x, y, button);
    else if (button == mbLeft) RemoveFocus();
  };
  ClearBoard();
}

// Stops any running work first, so the worker never runs on a destroyed board.
TlvBookBoard::~TlvBookBoard() { Cancel(); }

void TlvBookBoard::CopyLayout(const TlvBasicBoard& gameBoard) {
  // Waits out any running work before the solver's layout changes under it.
  Cancel();
  Solver.CopyLayout(gameBoard);
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      const char premium = Solver.Board.GetPremium(r, c);
      TBookBoardCell& cell = Cells[r * 15 + c];
      // Plain ('0') and no-go ('#') squares take the parchment colour, every other premium its own
      // colour; empty cells and stars are then redone, so the star follows the new start square.
      cell.Colour = (premium == '0' || premium == '#') ? kParchment : ColourOf(Solver.Board.PremiumColour(r, c));
      if (cell.Letter == 0 || cell.Letter == '*') cell.Letter = EmptyLetter(r, c);
    }
  Refresh();
}

void TlvBookBoard::LoadLexicon(const std::string& file) {
  Cancel();
  Solver.LoadLexicon(file);
}

uint8_t TlvBookBoard::EmptyLetter(int row, int col) const {
  // '*' marks an empty start square, drawn as a star; 0 is any other empty square.
  return IsStartSquare(Solver.Board.GetPremium(row, col)) ? '*' : 0;
}

void TlvBookBoard::SetCell(int row, int col, uint8_t ch) {
  Cells[row * 15 + col].Letter = ch;
  // An emptied start square shows its star; the search must see it empty too.
  if (!(ch & 0x80)) Solver.SetCell(row, col, ch == '*' ? 0 : ch);
  Refresh();
}

void TlvBookBoard::SetRackCell(int i, uint8_t ch) {
  RackCells[i].Letter = ch;
  Solver.SetRackCell(i, ch);
  Refresh();
}

std::string TlvBookBoard::RackString() const { return Solver.RackString(); }

void TlvBookBoard::SetBoardFocus(bool value) {
  // Returns early only when nothing would change; turning one focus on always turns the other off.
  if (BoardFocus == value && (!value || !RackFocus)) return;
  BoardFocus = value;
  if (value) RackFocus = false;
  Refresh();
}

void TlvBookBoard::SetRackFocus(bool value) {
  if (RackFocus == value && (!value || !BoardFocus)) return;
  RackFocus = value;
  if (value) BoardFocus = false;
  Refresh();
}

void TlvBookBoard::ClearBoard() {
  // The cursor goes back to the centre square, row 8 column H.
  CursorCol = CursorRow = 7;
  Direction = 0;
  RackCursor = 0;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) Cells[r * 15 + c].Letter = EmptyLetter(r, c);
  for (TBookBoardCell& cell : RackCells) cell.Letter = 0;
  Solver.ClearBoard();
  Refresh();
}

void TlvBookBoard::ClearSolution() {
  bool changed = false;
  // Only high-bit cells are solution letters; they become a star or empty again, and the picture
  // is redrawn only if one changed.
  for (int i = 0; i < 225; ++i)
    if (Cells[i].Letter & 0x80) {
      Cells[i].Letter = EmptyLetter(i / 15, i % 15);
      changed = true;
    }
  if (changed) Refresh();
}

void TlvBookBoard::ShowSolution(const TlvScanResult& result) {
  ClearSolution();
  for (int i = 0; i < static_cast<int>(result.Word.size()); ++i) {
    const uint8_t ch = static_cast<uint8_t>(result.Word[i]);
    if (!(ch & 0x80)) continue;
    // Direction 0 runs across row Y from column X; any other direction runs down column X from row
    // Y.
    const int row = result.Direction == 0 ? result.Y : result.Y + i;
    const int col = result.Direction == 0 ? result.X + i : result.X;
    if (row < 15 && col < 15) Cells[row * 15 + col].Letter = ch;
  }
  Refresh();
}

const TlvScanResult* TlvBookBoard::BestResult() const {
  // No result while the worker may still be writing the results.
  if (Busy() || Solver.Results().Count() == 0) return nullptr;
  return &Solver.Results().Item(0);
}

bool TlvBookBoard::StartSolve() {
  // Refuses, returning false, while work runs or the rack is empty.
  if (Busy() || RackString().empty()) return false;
  Running = wkSolve;
  Work->Start([this] { Solver.Solve(); });
  return true;
}

void TlvBookBoard::StartPuzzle() {
  if (Busy()) return;
  ClearBoard();
  Running = wkPuzzle;
  // Cleared because a cancel can leave it set from earlier work.
  Solver.Cancelled = false;
  Work->Start([this] { LastPuzzleFound = Solver.GeneratePuzzle(); });
}

bool TlvBookBoard::Busy() const { return Running != wkNone; }

TlvBookBoard::TWork TlvBookBoard::Finished() {
  // Polled each frame: wkNone until the worker is done, then it is joined and the finished kind is
  // returned once; a puzzle is put into the cells first.
  if (Running == wkNone || !Work->Done()) return wkNone;
  Work->Wait();
  const TWork done = Running;
  Running = wkNone;
  if (done == wkPuzzle) ShowPuzzle();
  return done;
}

void TlvBookBoard::Cancel() {
  if (Running == wkNone) return;
  // Both flags stop the worker, which is then waited for; a cancelled puzzle clears the board, a
  // cancelled solve drops its partial results.
  Solver.Cancelled = true;
  Solver.Engine.Abort = true;
  Work->Wait();
  const TWork was = Running;
  Running = wkNone;
  Solver.Cancelled = false;
  if (was == wkPuzzle) {
    LastPuzzleFound = false;
    ClearBoard();
  } else {
    Solver.Engine.Results.Clear();
  }
}

// The generated position and its rack into the cells.
void TlvBookBoard::ShowPuzzle() {
  if (!LastPuzzleFound) {
    ClearBoard();
    return;
  }
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      const uint8_t letter = Solver.Board.GetLetter(r, c);
      // No-go marks on the solver board are shown as the cell's empty look.
      Cells[r * 15 + c].Letter = letter != 0 && letter != Solver.Board.NoGoChar ? letter : EmptyLetter(r, c);
    }
  const std::string rack = Solver.RackString();
  // A rack shorter than seven leaves the remaining cells empty.
  for (int i = 0; i < 7; ++i) RackCells[i].Letter = i < static_cast<int>(rack.size()) ? static_cast<uint8_t>(rack[i]) : 0;
  Refresh();
}

// ---- picture

void TlvBookBoard::PaintCell(TlvBitmap& b, int x, int y, const TBookBoardCell& cell, bool noGo, bool focused) {
  const TlvRect r{x, y, kCellWidth, kCellHeight};
  // The low seven bits hold the letter code; the high bit marks a shown solution tile.
  const uint8_t letter = cell.Letter & 0x7F;
  if (noGo) {
    // Painted one pixel wider on each side to cover the grey grid lines, so the square looks cut
    // out.
    FillRect(b, {x - 1, y - 1, kCellWidth + 2, kCellHeight + 2}, kParchment);
  } else if (letter == 0 || letter == '*') {
    FillRect(b, r, cell.Colour);
    if (letter == '*') DrawStar(b, r, kBlack);
  } else {
    const bool shown = (cell.Letter & 0x80) != 0;
    FillRect(b, r, shown ? kShownFace : kTileFace);
    const TlvColor light = shown ? kShownLight : kTileLight, dark = shown ? kShownDark : kTileDark;
    // Light top and left edges with dark bottom and right edges give the tile a raised bevel.
    FillRect(b, {x, y, kCellWidth, 1}, light);
    FillRect(b, {x, y, 1, kCellHeight}, light);
    FillRect(b, {x, y + kCellHeight - 1, kCellWidth, 1}, dark);
    FillRect(b, {x + kCellWidth - 1, y, 1, kCellHeight}, dark);
    // A blank holds a lower-case letter code (bit 0x20 set and above 64), drawn in red.
    const bool blank = letter != '?' && (letter & 0x20) && letter > 64;
    const std::string display = letter == '?' ? "?" : Language.DisplayToUtf8(Language.CodeToDisplay(UpCaseLetter(letter)));
    // A digraph tile's pair is set smaller so that both letters fit the cell.
    const TlvBookFont font{"Arial", display.size() > 1 && Language.CodeToDisplay(UpCaseLetter(letter)).size() > 1 ? -7 : -10,
                           fsBold};
    Fonts.DrawInBox(b, font, {x, y + 1, kCellWidth, kCellHeight - 1}, display, 1, blank ? kRed : kBlack);
  }
  if (focused) FrameRect(b, {x, y, kCellWidth, kCellHeight}, kBlack, true);
}

void TlvBookBoard::Paint() {
  if (!Visible || !OnPaint) {
    // A hidden board sends plain parchment only while it is hiding.
    if (Hiding) Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  TlvBitmap b = Fonts.MakeParchment(Width, Height);
  const TlvBookFont labels{"Arial", -11, fsBold};
  for (int i = 0; i < 15; ++i) {
    // Column letters A to O run above the grid and row numbers 1 to 15 down its left, on a cell
    // pitch of 14 by 18 pixels.
    Fonts.DrawInBox(b, labels, {kGridLeft + 14 * i - 1, 2, kCellWidth + 2, 14}, std::string(1, static_cast<char>('A' + i)),
                    1, kBlack);
    Fonts.DrawInBox(b, labels, {0, kGridTop + 18 * i, 15, kCellHeight}, std::to_string(i + 1), 2, kBlack);
  }
  // The grey backing shows through the one-pixel gaps between cells as grid lines.
  FrameRect(b, {kGridLeft - 2, kGridTop - 2, 14 * 15 + 3, 18 * 15 + 3}, kWhite);
  FillRect(b, {kGridLeft - 1, kGridTop - 1, 14 * 15 + 1, 18 * 15 + 1}, kGrey);
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      const bool noGo = Solver.Board.GetPremium(r, c) == '#';
      PaintCell(b, kGridLeft + 14 * c, kGridTop + 18 * r, Cells[r * 15 + c], noGo,
                BoardFocus && r == CursorRow && c == CursorCol);
    }
  // No-go squares look cut out: a line only where they border a usable square.
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      if (Solver.Board.GetPremium(r, c) != '#') continue;
      const int x = kGridLeft + 14 * c - 1, y = kGridTop + 18 * r - 1;
      auto usable = [&](int rr, int cc) {
        return rr >= 0 && rr < 15 && cc >= 0 && cc < 15 && Solver.Board.GetPremium(rr, cc) != '#';
      };
      const TlvColor edgeLine = kBlack, inside = kGrey;
      // A side on the board's outer edge is drawn black; a side next to a usable square is drawn
      // grey.
      if (r == 0 || usable(r - 1, c)) FillRect(b, {x, y, 15, 1}, r == 0 ? edgeLine : inside);
      if (r == 14 || usable(r + 1, c)) FillRect(b, {x, y + 18, 15, 1}, r == 14 ? edgeLine : inside);
      if (c == 0 || usable(r, c - 1)) FillRect(b, {x, y, 1, 19}, c == 0 ? edgeLine : inside);
      if (c == 14 || usable(r, c + 1)) FillRect(b, {x + 14, y, 1, 19}, c == 14 ? edgeLine : inside);
    }
  FrameRect(b, {kRackLeft - 2, kRackTop - 2, 14 * 7 + 3, kCellHeight + 4}, kWhite);
  FillRect(b, {kRackLeft - 1, kRackTop - 1, 14 * 7 + 1, kCellHeight + 2}, kGrey);
  // The focus frame goes round the rack cursor's cell only while the rack has focus.
  for (int i = 0; i < 7; ++i)
    PaintCell(b, kRackLeft + 14 * i, kRackTop, RackCells[i], false, RackFocus && i == RackCursor);
  Emit(b);
}

}  // namespace glyphora
