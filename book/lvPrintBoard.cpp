/*
 * Lays out and prints one puzzle page, either as a PDF job for the default printer or straight
 * into a PDF, PNG or BMP file. Print and ToFile both build a canvas of the A4 size at the chosen
 * resolution and call DrawPage. DrawPage first sets the resolution, colour mode, square size and
 * margins that every drawing step reads. DrawBoard must run before the coordinates, letter values,
 * caption and rack, because it sets BoardRect and all of them are placed from it. Sizes are design
 * dots at 300 per inch, turned into device pixels by ScaleX and ScaleY.
 */
#include "book/lvPrintBoard.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "book/lvTextLines.h"
#include "engine/lvLanguageManager.h"
#include "game/lvBasicBoard.h"
#include "lexicon/lvLetterCodes.h"
#include "platform/lvImageFiles.h"
#include "platform/lvPrinter.h"

namespace glyphora {

namespace {
constexpr TlvPrintColour kBlack{0, 0, 0}, kWhite{255, 255, 255}, kMaroon{128, 0, 0};
constexpr TlvPrintColour kTileFace{239, 239, 191}, kLight{255, 255, 127}, kDark{191, 191, 127};

// Unpacks 0xRRGGBB and ignores the top byte: 0x80FF40 gives {128, 255, 64}.
TlvPrintColour ColourOf(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

}  // namespace

// Without a board, printing fails with an empty error. For a printer, the page is drawn into a
// temporary PDF and sent, and the file is removed whether sending worked or not.
TlvPrintOutcome TlvPrintBoard::Print(std::string& error) {
  error.clear();
  if (!Board) return TlvPrintOutcome::Failed;
  if (Target.Kind != TlvPrintTarget::Printer) return ToFile(error);
  TlvPrinterInfo printer;
  if (!DefaultPrinter(printer)) return TlvPrintOutcome::NoPrinter;
  std::string file = (std::filesystem::temp_directory_path() / "glyphora-print-XXXXXX").string();
  // mkstemp replaces the trailing XXXXXX in place, so it needs file's writable buffer; only the
  // created name is used, and the descriptor is closed at once.
  const int fd = mkstemp(file.data());
  if (fd < 0) {
    error = "no temporary file for the printed page";
    return TlvPrintOutcome::Failed;
  }
  close(fd);
  bool ok = false;
  {
    TlvPrintCanvas canvas(TlvPrintCanvas::Pdf, file, PageWidth(printer.Dpi), PageHeight(printer.Dpi), printer.Dpi);
    DrawPage(canvas, printer.Colour);
    ok = canvas.Finish();
    if (!ok) error = canvas.Error;
  }
  if (ok) ok = SendToPrinter(printer, file, JobTitle, error);
  std::filesystem::remove(file);
  return ok ? TlvPrintOutcome::Printed : TlvPrintOutcome::Failed;
}

TlvPrintOutcome TlvPrintBoard::ToFile(std::string& error) {
  // A resolution of zero or less falls back to 300. A BMP target, or any kind other than PDF or
  // PNG, is drawn on a picture canvas and saved by SaveBmp instead of Finish; an exception from
  // the save becomes Failed with its message.
  const int dpi = Target.Dpi > 0 ? Target.Dpi : 300;
  const TlvPrintCanvas::TKind kind = Target.Kind == TlvPrintTarget::PdfFile ? TlvPrintCanvas::Pdf
                                     : Target.Kind == TlvPrintTarget::PngFile ? TlvPrintCanvas::Png
                                                                              : TlvPrintCanvas::Picture;
  TlvPrintCanvas canvas(kind, Target.File, PageWidth(dpi), PageHeight(dpi), dpi);
  DrawPage(canvas, !Target.Monochrome);
  if (kind == TlvPrintCanvas::Picture) {
    try {
      SaveBmp(canvas.ToBitmap(), Target.File);
    } catch (const std::exception& e) {
      error = e.what();
      return TlvPrintOutcome::Failed;
    }
    return TlvPrintOutcome::Printed;
  }
  if (!canvas.Finish()) {
    error = canvas.Error;
    return TlvPrintOutcome::Failed;
  }
  return TlvPrintOutcome::Printed;
}

void TlvPrintBoard::DrawPage(TlvPrintCanvas& canvas, bool colour) {
  // Everything below is measured from these values: at 600 dpi a square is (64 * 600 + 150) / 300
  // = 128 pixels.
  Dpi = canvas.Dpi();
  Colour = colour;
  CellSize = ScaleX(64);
  TopMargin = static_cast<int>(std::nearbyint(Dpi * 0.5 + 0.5));
  BottomMargin = static_cast<int>(std::nearbyint(Dpi * 0.35 + 0.5));
  if (PrintHeaderFooter) DrawHeader(canvas);
  DrawBoard(canvas);
  DrawCoordinates(canvas);
  DrawLetterValues(canvas);
  DrawCaption(canvas);
  DrawRack(canvas);
  if (PrintHeaderFooter) DrawFooter(canvas);
}

void TlvPrintBoard::DrawHeader(TlvPrintCanvas& c) {
  const int big = c.TextHeight(20, true), small = c.TextHeight(9, false);
  c.Text({0, TopMargin, c.Width(), big}, "Glyphora 3D", 20, true, kBlack, 1);
  c.Text({0, TopMargin + big, c.Width(), small}, "Glyphora Solution - Quillmere Software", 9, false, kBlack, 1);
}

void TlvPrintBoard::DrawBoard(TlvPrintCanvas& c) {
  // The board is centred on the page. At 300 dpi, A4 is 2481 by 3507 pixels and the board is 960,
  // so it starts at (760, 1273). The black border is four design dots wider on each side, and the
  // white square is filled over it.
  const int side = 15 * CellSize;
  BoardRect = {(c.Width() - side) / 2, (c.Height() - side) / 2, side, side};
  c.FillRect({BoardRect.Left - ScaleX(4), BoardRect.Top - ScaleY(4), side + 2 * ScaleX(4), side + 2 * ScaleY(4)}, kBlack);
  c.FillRect(BoardRect, kWhite);
  for (int r = 0; r < 15; ++r)
    for (int col = 0; col < 15; ++col) DrawCell(c, r, col);
}

void TlvPrintBoard::DrawCell(TlvPrintCanvas& c, int row, int col) {
  // A '#' square is not drawn and shows the board's white. A square holding a letter other than
  // NoGoChar gets a tile with value -1, which prints no value.
  const char premium = Board->GetPremium(row, col);
  if (premium == '#') return;
  const TlvPrintRect r{BoardRect.Left + col * CellSize, BoardRect.Top + row * CellSize, CellSize, CellSize};
  const uint8_t letter = Board->GetLetter(row, col);
  if (letter != 0 && letter != Board->NoGoChar) {
    DrawTile(c, r, letter, -1);
    return;
  }
  // Monochrome prints every free square white, so only the marks and the star tell premiums apart.
  const TlvPrintColour square = Colour ? ColourOf(Board->PremiumColour(row, col)) : kWhite;
  c.FillRect(r, square);
  c.FrameRect(r, kBlack, std::max(1, ScaleX(1)));
  static const char* const kMarks[] = {"", "2L", "3L", "2W", "3W"};
  if (IsStartSquare(premium)) {
    // The star's dark parts print over the square's colour, one design dot in.
    c.Star({r.Left + ScaleX(1), r.Top + ScaleY(1), ScaleX(62), ScaleY(62)}, kBlack);
  } else if (premium >= '1' && premium <= '4') {
    // Premium '1' to '4' picks "2L" to "3W"; the empty first entry is never used.
    c.Text(r, kMarks[premium - '0'], 6, true, kBlack, 1);
  }
}

void TlvPrintBoard::DrawCoordinates(TlvPrintCanvas& c) {
  // Row numbers 1 to 15 stand one square plus ten dots to the left of the board; column letters A
  // to O stand one square above it.
  for (int i = 0; i < 15; ++i) {
    const TlvPrintRect number{BoardRect.Left - ScaleX(10) - CellSize, BoardRect.Top + i * CellSize + ScaleY(2), CellSize,
                              CellSize};
    c.Text(number, std::to_string(i + 1), 9, true, kBlack, 2);
    const TlvPrintRect letter{BoardRect.Left + i * CellSize + ScaleX(2), BoardRect.Top - CellSize, CellSize, CellSize};
    c.Text(letter, std::string(1, static_cast<char>('A' + i)), 9, true, kBlack, 1);
  }
}

void TlvPrintBoard::DrawLetterValues(TlvPrintCanvas& c) {
  // The table stands one square to the right of the board, 160 dots wide and 256 dots taller than
  // the board; the inner fill leaves a black frame four dots thick.
  const TlvPrintRect box{BoardRect.Right() + CellSize, BoardRect.Top, ScaleX(160),
                         BoardRect.Height + 2 * ScaleY(128)};
  c.FillRect(box, kBlack);
  c.FillRect({box.Left + ScaleX(4), box.Top + ScaleY(4), box.Width - 2 * ScaleX(4), box.Height - 2 * ScaleY(4)},
             Colour ? kTileFace : kWhite);
  std::string letters;
  for (char ch : Language.TileLetters)
    if (ch != '?') letters.push_back(ch);
  if (letters.empty()) return;
  // The box's height is shared evenly among the letters, with the blank left out. With the 300 dpi
  // board the box is 1216 pixels high, so 26 letters get about 46.8 each, and the first row starts
  // 14 pixels below the box top.
  const double step = static_cast<double>(box.Height) / static_cast<double>(letters.size());
  for (size_t i = 0; i < letters.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(letters[i]);
    const int top = box.Top - ScaleY(33) + static_cast<int>(std::lround(step * (i + 1)));
    // The row's text stands at the top of its 38-dot box (the last row ends inside the border).
    const TlvPrintRect row{box.Left + ScaleX(15), top, ScaleX(130), std::min(ScaleY(38), c.TextHeight(7, true))};
    // The letter, "=" and the value go into the same row rectangle with alignments 0, 1 and 2.
    c.Text(row, Language.DisplayToUtf8(Language.CodeToDisplay(UpCaseLetter(code))), 7, true, kBlack, 0);
    c.Text(row, "=", 7, true, kBlack, 1);
    c.Text(row, std::to_string(Language.TileValue(code)), 7, true, kBlack, 2);
  }
}

void TlvPrintBoard::DrawCaption(TlvPrintCanvas& c) {
  // An empty caption draws nothing; otherwise the caption sits half a square under the board.
  if (Caption.empty()) return;
  const int height = c.TextHeight(14, true);
  c.Text({0, BoardRect.Bottom() + CellSize / 2, c.Width(), height}, Caption, 14, true, kBlack, 1);
}

void TlvPrintBoard::DrawRack(TlvPrintCanvas& c) {
  // Seven tiles of 128 dots with six 16-dot gaps make 992 dots, centred under the board and 128
  // dots below it. Because the rack is wider than the 960-dot board, it overhangs by 16 dots on
  // each side. Slots past the rack's length print as blanks with value 0, and letters past the
  // seventh are not printed.
  const int tile = ScaleX(128), gap = ScaleX(16);
  const int width = 7 * tile + 6 * gap;
  const int left = BoardRect.Left + (BoardRect.Width - width) / 2, top = BoardRect.Bottom() + ScaleY(128);
  for (int i = 0; i < 7; ++i) {
    const uint8_t letter = i < static_cast<int>(Rack.size()) ? static_cast<uint8_t>(Rack[i]) : '?';
    DrawTile(c, {left + i * (tile + gap), top, tile, ScaleY(128)}, letter, letter == '?' ? 0 : Language.TileValue(letter));
  }
}

void TlvPrintBoard::DrawFooter(TlvPrintCanvas& c) {
  // At most three lines are printed, stacked upward so that the third line's top is BottomMargin
  // above the page bottom; with fewer lines, the first still starts two line heights higher.
  const std::vector<std::string> lines = SplitLines(Language.LoadTextUtf8(3));
  const int height = c.TextHeight(6, false);
  for (int k = 0; k < static_cast<int>(lines.size()) && k < 3; ++k)
    c.Text({0, c.Height() - BottomMargin - (2 - k) * height, c.Width(), height}, lines[k], 6, false, kBlack, 1);
}

void TlvPrintBoard::DrawTile(TlvPrintCanvas& c, TlvPrintRect r, uint8_t letter, int value) {
  const TlvPrintColour face = Colour ? kTileFace : kWhite;
  c.FillRect(r, face);
  c.FrameRect(r, kBlack, std::max(1, ScaleX(1)));
  // The bevel: light up the left and along the top, dark down the right and along the bottom.
  r = {r.Left + ScaleX(2), r.Top + ScaleY(2), r.Width - 2 * ScaleX(2), r.Height - 2 * ScaleY(2)};
  // The bevel runs depth + 1 rings inward. A 300 dpi rack tile is 124 pixels wide inside its
  // frame, so it gets 13 rings in colour and 7 in monochrome.
  const int depth = Colour ? r.Width / 10 : r.Width / 20;
  for (int i = 0; i <= depth; ++i) {
    const double x0 = r.Left + i + 0.5, y0 = r.Top + i + 0.5, x1 = r.Right() - i - 0.5, y1 = r.Bottom() - i - 0.5;
    c.Line(x0, y1, x0, y0, kLight, 1);
    c.Line(x0, y0, x1, y0, kLight, 1);
    c.Line(x1, y0, x1, y1, kDark, 1);
    c.Line(x0, y1, x1, y1, kDark, 1);
  }
  const bool blankTile = letter == '?';
  // A code above 64 with bit 0x20 set, a lower-case one, marks a letter standing for a blank; on
  // the board it prints in maroon.
  const bool blankLetter = !blankTile && (letter & 0x20) && letter > 64;
  const std::string display =
      blankTile ? "" : Language.DisplayToUtf8(Language.CodeToDisplay(UpCaseLetter(letter)));
  const bool pair = !blankTile && Language.CodeToDisplay(UpCaseLetter(letter)).size() > 1;
  // A two-letter tile is set half as wide again as the tile would allow, then squeezed.
  const double squeeze = pair ? 1.0 / 1.5 : 1.0;
  // Board tiles (value -1) print the letter only, a two-letter one at 12 and a single one at 9.
  // Rack tiles print at 14 and 16 and add the value at the bottom right unless the tile is a
  // blank.
  if (value < 0) {
    c.Text(r, display, pair ? 12 : 9, true, blankLetter ? kMaroon : kBlack, 1, squeeze);
    return;
  }
  c.Text(r, display, pair ? 14 : 16, true, kBlack, 1, squeeze);
  if (!blankTile) {
    const TlvPrintRect valueBox{r.Right() - ScaleX(49), r.Bottom() - ScaleY(49), ScaleX(36), ScaleY(46)};
    c.Text(valueBox, std::to_string(value), 8, true, kMaroon, 2);
  }
}

}  // namespace glyphora
