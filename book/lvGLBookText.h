#pragma once
// Paragraphs printed onto book pages: words wrapped into a rectangle line by line.
//
//   TlvBookCanvas canvas{fonts, page, {"Arial", -11, 0}, {0, 0, 0}};
//   TlvRect r{20, 84, 235, 0};
//   WrapText(canvas, {"The book holds the dictionaries ..."}, r, 3);  // justified
//   // r.Top is now below the last line
//
// Alignment: 0 left, 1 centred, 2 right, 3 justified (the last line of a justified
// paragraph is left-aligned). A word wider than the rectangle still gets a line of its own.

#include <string>
#include <vector>

#include "book/lvGLBookFontUtils.h"

namespace glyphora {

struct TlvBookCanvas {
  TlvGLBookFontUtils& Fonts;
  TlvBitmap& Bitmap;
  TlvBookFont Font;
  TlvColor Colour{0, 0, 0};
};

// "a bc  d" -> "a ", "bc ", " ", "d": cut after every blank, each piece keeping it.
std::vector<std::string> SplitWords(const std::string& text);
// The text without its outer blanks, at the rectangle's top in the alignment.
void DrawAlignedLine(TlvBookCanvas& canvas, const std::string& text, const TlvRect& rect, int alignment);
// Draws the words as lines of the rectangle's width, moving rect.Top below each line
// (rect.Height is the line height); returns the lines drawn, 1 for an empty paragraph.
int WrapParagraph(TlvBookCanvas& canvas, const std::vector<std::string>& words, TlvRect& rect, int alignment);
// Each paragraph in turn; rect.Height becomes the height of "Ay"; returns all lines.
int WrapText(TlvBookCanvas& canvas, const std::vector<std::string>& paragraphs, TlvRect& rect, int alignment);

}  // namespace glyphora
