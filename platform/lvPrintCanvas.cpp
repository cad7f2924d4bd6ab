/*
 * Draws page contents with cairo onto either a PDF file or an in-memory RGB image, in device
 * pixels at a given resolution. The constructor builds the surface and context and paints the page
 * white. Each drawing method sets its own colour, path and line width. Finish comes after all
 * drawing, writes the PDF page or PNG file, and records any failure in Error. ToBitmap copies an
 * image canvas into a 24-bit bitmap.
 */
#include "platform/lvPrintCanvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

namespace glyphora {

// Owns the cairo context and surface; the context is destroyed before the surface it draws on.
struct TlvPrintCanvas::TCairo {
  cairo_surface_t* Surface = nullptr;
  cairo_t* Cr = nullptr;
  ~TCairo() {
    if (Cr) cairo_destroy(Cr);
    if (Surface) cairo_surface_destroy(Surface);
  }
};

namespace {
void SetColour(cairo_t* cr, TlvPrintColour c) { cairo_set_source_rgb(cr, c.R / 255.0, c.G / 255.0, c.B / 255.0); }
}  // namespace

TlvPrintCanvas::TlvPrintCanvas(TKind kind, const std::string& file, int width, int height, int dpi)
    : C(std::make_unique<TCairo>()), Kind(kind), File(file), W(width), H(height), Resolution(dpi) {
  if (kind == Pdf) {
    // Points are 1/72 inch: the page keeps its size, drawing stays in device pixels.
    C->Surface = cairo_pdf_surface_create(file.c_str(), width * 72.0 / dpi, height * 72.0 / dpi);
    C->Cr = cairo_create(C->Surface);
    cairo_scale(C->Cr, 72.0 / dpi, 72.0 / dpi);
  } else {
    C->Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    C->Cr = cairo_create(C->Surface);
  }
  // Both kinds of canvas start as a white page before any drawing.
  cairo_set_source_rgb(C->Cr, 1, 1, 1);
  cairo_paint(C->Cr);
}

TlvPrintCanvas::~TlvPrintCanvas() = default;

void TlvPrintCanvas::FillRect(const TlvPrintRect& r, TlvPrintColour colour) {
  SetColour(C->Cr, colour);
  cairo_rectangle(C->Cr, r.Left, r.Top, r.Width, r.Height);
  cairo_fill(C->Cr);
}

void TlvPrintCanvas::FrameRect(const TlvPrintRect& r, TlvPrintColour colour, int penWidth) {
  SetColour(C->Cr, colour);
  const double half = penWidth / 2.0;
  cairo_set_line_width(C->Cr, penWidth);
  // Insets the path by half the pen so the stroke stays inside r. With pen 4 on a rect 100 wide,
  // the path runs from Left+2 with width 96, and the stroke covers Left to Left+100.
  cairo_rectangle(C->Cr, r.Left + half, r.Top + half, r.Width - penWidth, r.Height - penWidth);
  cairo_stroke(C->Cr);
}

void TlvPrintCanvas::Line(double x0, double y0, double x1, double y1, TlvPrintColour colour, double width) {
  SetColour(C->Cr, colour);
  cairo_set_line_width(C->Cr, width);
  cairo_move_to(C->Cr, x0, y0);
  cairo_line_to(C->Cr, x1, y1);
  cairo_stroke(C->Cr);
}

void TlvPrintCanvas::Star(const TlvPrintRect& r, TlvPrintColour colour) {
  // The centre is lowered by 4% of the height. The outer radius is 46% of the shorter side, and
  // the inner radius is 40% of the outer.
  const double cx = r.Left + r.Width / 2.0, cy = r.Top + r.Height / 2.0 + r.Height * 0.04;
  const double outer = std::min(r.Width, r.Height) * 0.46, inner = outer * 0.4;
  SetColour(C->Cr, colour);
  for (int i = 0; i < 10; ++i) {
    // Ten vertices 36 degrees apart, starting straight up and alternating outer and inner radius,
    // trace a five-pointed star.
    const double a = -M_PI / 2 + i * M_PI / 5, rad = (i % 2 == 0) ? outer : inner;
    const double x = cx + rad * std::cos(a), y = cy + rad * std::sin(a);
    if (i == 0) cairo_move_to(C->Cr, x, y);
    else cairo_line_to(C->Cr, x, y);
  }
  cairo_close_path(C->Cr);
  cairo_fill(C->Cr);
}

void TlvPrintCanvas::Text(const TlvPrintRect& box, const std::string& utf8, double points, bool bold,
                          TlvPrintColour colour, int alignment, double squeeze) {
  if (utf8.empty()) return;
  cairo_t* cr = C->Cr;
  cairo_save(cr);
  cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // Converts points to device pixels: 12 pt at 300 dpi is 50 px.
  cairo_set_font_size(cr, points * Resolution / 72.0);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t text;
  cairo_text_extents(cr, utf8.c_str(), &text);
  // squeeze narrows the text horizontally, so alignment uses the squeezed advance width.
  const double width = text.x_advance * squeeze;
  double x = box.Left;
  // alignment 1 centres the text and 2 right-aligns it; any other value leaves it at the box's
  // left edge.
  if (alignment == 1) x = box.Left + (box.Width - width) / 2.0;
  else if (alignment == 2) x = box.Right() - width;
  // Centres the ascent-plus-descent band vertically in the box and puts the baseline one ascent
  // below the band's top.
  const double y = box.Top + (box.Height - (font.ascent + font.descent)) / 2.0 + font.ascent;
  SetColour(cr, colour);
  cairo_translate(cr, x, y);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_show_text(cr, utf8.c_str());
  // Restoring drops the translate, scale and font, so later calls start from the unchanged state.
  cairo_restore(cr);
}

int TlvPrintCanvas::TextHeight(double points, bool bold) {
  cairo_save(C->Cr);
  cairo_select_font_face(C->Cr, "Arial", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(C->Cr, points * Resolution / 72.0);
  cairo_font_extents_t font;
  cairo_font_extents(C->Cr, &font);
  cairo_restore(C->Cr);
  // font.height is the line spacing, including the gap between lines, rounded to whole pixels.
  return static_cast<int>(std::lround(font.height));
}

bool TlvPrintCanvas::Finish() {
  cairo_surface_flush(C->Surface);
  // Kinds other than PDF and PNG report only the context's own status.
  cairo_status_t status = cairo_status(C->Cr);
  if (Kind == Pdf) {
    // The PDF is produced by showing the page and finishing the surface; the surface status then
    // holds any write error.
    cairo_show_page(C->Cr);
    cairo_surface_finish(C->Surface);
    status = cairo_surface_status(C->Surface);
  } else if (Kind == Png) {
    status = cairo_surface_write_to_png(C->Surface, File.c_str());
  }
  if (status != CAIRO_STATUS_SUCCESS) Error = File + ": " + cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

TlvBitmap TlvPrintCanvas::ToBitmap() {
  TlvBitmap b(W, H, 24);
  // A PDF canvas has no pixels to read, so the new bitmap is returned without copying anything.
  if (Kind == Pdf) return b;
  cairo_surface_flush(C->Surface);
  const unsigned char* data = cairo_image_surface_get_data(C->Surface);
  const int stride = cairo_image_surface_get_stride(C->Surface);
  for (int y = 0; y < H; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* out = b.Row(y);
    for (int x = 0; x < W; ++x) {
      // RGB24 stores each pixel as a native 32-bit word, with red in bits 16-23, green in 8-15 and
      // blue in 0-7, and the bytes are written blue first. Source rows are stride bytes apart,
      // which can exceed W*4.
      out[3 * x] = static_cast<uint8_t>(row[x]);
      out[3 * x + 1] = static_cast<uint8_t>(row[x] >> 8);
      out[3 * x + 2] = static_cast<uint8_t>(row[x] >> 16);
    }
  }
  return b;
}

}  // namespace glyphora
