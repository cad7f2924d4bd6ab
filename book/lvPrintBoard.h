#pragma once
// The printed puzzle: one A4 page with a header, the 15 x 15 board with its premium
// squares and tiles, row and column coordinates, the table of letter values, the
// caption ("Target score - 52"), the rack's tiles and a footer. Laid out in device
// pixels scaled from a 300-dots-per-inch design grid (ScaleX(64) is one square), in
// colour for colour printers and white squares and tiles for monochrome ones.
//
// It goes to the default printer (a PDF job named JobTitle), or into a file: a PDF or
// PNG a person asked for (--print-to), or the BMP of "PrintToBitmapFile".
//
//   TlvPrintBoard print(language);
//   print.Board = &board; print.Rack = "RETINA?"; print.Caption = "Target score - 64";
//   print.Target = {TlvPrintTarget::PngFile, "sheet.png"};
//   std::string error;
//   if (print.Print(error) != TlvPrintOutcome::Printed) ...

#include <string>

#include "platform/lvPrintCanvas.h"

namespace glyphora {

class TlvBasicBoard;
class TlvLanguageManager;

// How a print request ended: on paper (or in the file asked for), or why not.
enum class TlvPrintOutcome { Printed, NoPrinter, Failed };

struct TlvPrintTarget {
  enum TKind { Printer, PdfFile, PngFile, BmpFile };
  TKind Kind = Printer;
  std::string File;
  bool Monochrome = false;  // files: draw as for a monochrome printer
  int Dpi = 300;            // files: the resolution drawn at
};

class TlvPrintBoard {
 public:
  explicit TlvPrintBoard(const TlvLanguageManager& language) : Language(language) {}

  // Nothing is printed without a board (Printed is not claimed: Failed, error empty).
  TlvPrintOutcome Print(std::string& error);
  // The whole page onto a canvas of the page's size at its resolution.
  void DrawPage(TlvPrintCanvas& canvas, bool colour);
  // A4 at the resolution, in device pixels.
  static int PageWidth(int dpi) { return (827 * dpi + 50) / 100; }
  static int PageHeight(int dpi) { return (1169 * dpi + 50) / 100; }

  const TlvBasicBoard* Board = nullptr;
  std::string Caption;  // UTF-8
  std::string Rack;     // letter codes, "?" a blank; empty prints seven blanks
  std::string JobTitle = "Glyphora 3D Puzzle";
  bool PrintHeaderFooter = true;
  TlvPrintTarget Target;
  TlvPrintRect BoardRect;  // where the board was drawn

 private:
  int ScaleX(int n) const { return (n * Dpi + 150) / 300; }
  int ScaleY(int n) const { return (n * Dpi + 150) / 300; }
  void DrawHeader(TlvPrintCanvas& c);
  void DrawBoard(TlvPrintCanvas& c);
  void DrawCell(TlvPrintCanvas& c, int row, int col);
  void DrawCoordinates(TlvPrintCanvas& c);
  void DrawLetterValues(TlvPrintCanvas& c);
  void DrawCaption(TlvPrintCanvas& c);
  void DrawRack(TlvPrintCanvas& c);
  void DrawFooter(TlvPrintCanvas& c);
  void DrawTile(TlvPrintCanvas& c, TlvPrintRect r, uint8_t letter, int value);
  TlvPrintOutcome ToFile(std::string& error);

  const TlvLanguageManager& Language;
  int Dpi = 300;
  bool Colour = true;
  int CellSize = 64;
  int TopMargin = 150, BottomMargin = 105;
};

}  // namespace glyphora
