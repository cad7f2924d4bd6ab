#pragma once
// One written line of a hand-kept sheet (the score sheet's columns, a seat's word list):
// a few texts at their places on one ruled line, drawn together into one bitmap of
// blank paper. A line without cells is blank paper (it wipes what was written there).
//
//   {Line 3, {{0, 108, 2, "-"}, {108, 20, 1, "*"}}}   a pass, right-aligned, with a star
//
// Cell places are relative to the rectangle the line is drawn into.

#include <string>
#include <vector>

#include "notebook/lvGLNBGUIControls.h"

namespace glyphora {

struct TlvSheetCell {
  int Left = 0;
  int Width = 0;
  uint8_t Alignment = 0;  // the controls' alignment codes
  std::string Text;       // UTF-8
  // Underlined across the wider of this text and the cell's text; empty: no underline.
  std::string UnderlineText;
  TlvColor Colour{96, 96, 96};
};

struct TlvSheetLine {
  int Line = 0;  // ruled line of the page, 1..31
  std::vector<TlvSheetCell> Cells;
};

// The top of a ruled line on the page (line 1 at 58, 30 pixels a line).
constexpr int SheetLineTop(int line) { return 30 * (line - 1) + 58; }

// Draws lines in the handwriting of a control (its font height and style).
class TlvGLNBSheetWriter {
 public:
  TlvGLNBSheetWriter(TlvGLNBFontUtils& fonts, const TlvGLNBGUI& hand);
  // The line drawn into the page rectangle (left, line top, width, 30).
  TlvBitmap Draw(const TlvSheetLine& line, int left, int width);

 private:
  TlvGLNBFontUtils& Fonts;
  TlvGLNBGUI Pen;  // the hand's face with each cell's colour
};

}  // namespace glyphora
