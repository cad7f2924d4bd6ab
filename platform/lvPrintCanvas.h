#pragma once
// A printed page drawn with cairo, in device pixels of a given resolution: into a PDF
// file (vector, one page), a PNG file or a picture in memory. The board printer draws
// through it alone; nothing else of the program sees cairo.
//
//   TlvPrintCanvas page(TlvPrintCanvas::Pdf, "sheet.pdf", 2480, 3508, 300);  // A4 at 300 dpi
//   page.FillRect({0, 0, 100, 100}, {255, 0, 0});
//   page.Text({0, 0, 100, 100}, "2W", 6, true, {0, 0, 0}, 1);
//   page.Finish();  // writes the file; false and Error on failure

#include <cstdint>
#include <memory>
#include <string>

#include "platform/lvBitmap.h"

namespace glyphora {

struct TlvPrintColour {
  uint8_t R = 0, G = 0, B = 0;
};

struct TlvPrintRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

class TlvPrintCanvas {
 public:
  enum TKind { Pdf, Png, Picture };

  // width and height in device pixels at dpi dots per inch (a PDF page is sized in
  // points from them). file is unused for a Picture.
  TlvPrintCanvas(TKind kind, const std::string& file, int width, int height, int dpi);
  ~TlvPrintCanvas();
  TlvPrintCanvas(const TlvPrintCanvas&) = delete;
  TlvPrintCanvas& operator=(const TlvPrintCanvas&) = delete;

  int Width() const { return W; }
  int Height() const { return H; }
  int Dpi() const { return Resolution; }

  void FillRect(const TlvPrintRect& r, TlvPrintColour colour);
  // An outline of the given pen width inside the rectangle.
  void FrameRect(const TlvPrintRect& r, TlvPrintColour colour, int penWidth);
  void Line(double x0, double y0, double x1, double y1, TlvPrintColour colour, double width);
  // A filled five-pointed star inside the rectangle.
  void Star(const TlvPrintRect& r, TlvPrintColour colour);
  // One line of UTF-8 text in the box ("Arial" resolves through fontconfig), at size
  // points for this resolution; alignment 0 left, 1 centred, 2 right; vertically centred.
  // squeeze < 1 narrows the text (a digraph pair on one tile).
  void Text(const TlvPrintRect& box, const std::string& utf8, double points, bool bold, TlvPrintColour colour,
            int alignment, double squeeze = 1.0);
  // The height of a line of text at that size, in device pixels.
  int TextHeight(double points, bool bold);

  // Ends the page: writes the PDF or PNG. False (and Error) when the file could not be written.
  bool Finish();
  // The page as a 24-bit picture (Picture canvases, after drawing).
  TlvBitmap ToBitmap();
  std::string Error;

 private:
  struct TCairo;
  std::unique_ptr<TCairo> C;
  TKind Kind;
  std::string File;
  int W, H, Resolution;
};

}  // namespace glyphora
