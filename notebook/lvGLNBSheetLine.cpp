/*
 * Draws one sheet line as a 30-pixel-tall strip of blank paper at the line's page position. Each
 * cell with text is rendered by itself into its own rectangle, in the pen's face and the cell's
 * colour. Only the pixels that differ from blank paper of the same rectangle are copied into the
 * strip. Cells that overlap or lie partly outside the strip therefore add ink without erasing each
 * other.
 */
#include "notebook/lvGLNBSheetLine.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

// The pen copies the hand's font height, style and charset once; only its colour changes per cell.
TlvGLNBSheetWriter::TlvGLNBSheetWriter(TlvGLNBFontUtils& fonts, const TlvGLNBGUI& hand)
    : Fonts(fonts), Pen(nullptr, fonts) {
  Pen.FontHeight = hand.FontHeight;
  Pen.FontStyle = hand.FontStyle;
  Pen.UseInterfaceCharset = hand.UseInterfaceCharset;
}

TlvBitmap TlvGLNBSheetWriter::Draw(const TlvSheetLine& line, int left, int width) {
  const TlvRect whole{left, SheetLineTop(line.Line), width, 30};
  TlvBitmap out = Fonts.MakeBlankBitmap(whole);
  for (const TlvSheetCell& cell : line.Cells) {
    // A cell with neither text nor underline adds nothing; a line with no such cells comes back as
    // plain paper.
    if (cell.Text.empty() && cell.UnderlineText.empty()) continue;
    const TlvRect r{left + cell.Left, whole.Top, cell.Width, 30};
    Pen.Color = cell.Colour;
    std::string text = cell.Text;
    const TlvBitmap piece = Fonts.RenderText(Pen, r, -1, cell.UnderlineText, cell.Alignment, 0, text);
    // Only the ink is copied, so cells that share room do not wipe each other.
    const TlvBitmap paper = Fonts.MakeBlankBitmap(r);
    // Rows stop at the shorter bitmap; columns are clipped to the strip one by one at the next
    // check.
    for (int y = 0; y < std::min(piece.Height(), out.Height()); ++y)
      for (int x = 0; x < piece.Width(); ++x) {
        const int ox = cell.Left + x;
        if (ox < 0 || ox >= out.Width()) continue;
        const uint8_t* p = piece.Pixel(x, y);
        const uint8_t* q = paper.Pixel(x, y);
        // A pixel counts as ink only when it differs in its first three channels from the blank
        // paper at the same place.
        if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) continue;
        uint8_t* o = out.Pixel(ox, y);
        o[0] = p[0];
        o[1] = p[1];
        o[2] = p[2];
      }
  }
  return out;
}

}  // namespace glyphora
