/*
 * Turns font files and resources into the notebook's drawing helpers. The constructor registers
 * the handwriting family from FaceFiles' list, loads the sprite sheet and builds the ruled paper
 * once; MakeBlankBitmap then cuts rectangles from that paper. RenderText is the path every control
 * uses to draw text: blank paper first, then it may shorten the caller's text, then an optional
 * underline, the text placed by alignment, and the caret. Text reaches the renderer as UTF-8 but
 * is cut and indexed as code points (through Utf8ToU32 and U32ToUtf8), so a multi-byte character
 * is never split. CaretKey edits on the same code point indices.
 */
#include "notebook/lvGLNBFontUtils.h"

#include <algorithm>
#include <stdexcept>

#include "notebook/lvGLNBGUIControls.h"
#include "platform/lvCodePage.h"
#include "platform/lvEvents.h"
#include "render/lvGLTextures.h"

namespace glyphora {

std::u32string Utf8ToU32(const std::string& text) {
  std::u32string out;
  // The loop relies on DecodeUtf8 moving pos past each character it reads; each pass adds one code
  // point.
  for (size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}

std::string U32ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

TlvCaretKey CaretKey(int key, std::string& text, int& caret) {
  // The caret counts code points, not bytes, so the text is decoded before any move or erase.
  std::u32string chars = Utf8ToU32(text);
  const int length = static_cast<int>(chars.size());
  switch (key) {
    case vk::Home:
      caret = 0;
      return TlvCaretKey::Moved;
    case vk::End:
      caret = length;
      return TlvCaretKey::Moved;
    case vk::Left:
      // Left at 0 and Right at the end still report Moved, so the caller repaints even though
      // nothing changed.
      if (caret > 0) --caret;
      return TlvCaretKey::Moved;
    case vk::Right:
      if (caret < length) ++caret;
      return TlvCaretKey::Moved;
    case vk::Delete:
      // Delete with the caret at or past the end changes nothing and reports Other, so no repaint
      // or OnChange follows.
      if (caret >= length) return TlvCaretKey::Other;
      chars.erase(static_cast<size_t>(caret), 1);
      text = U32ToUtf8(chars);
      return TlvCaretKey::Changed;
    case vk::Back:
      if (caret <= 0) return TlvCaretKey::Other;
      // The caret steps back first and the character at its new index goes: "abc" with caret 2
      // becomes "ac" with caret 1.
      chars.erase(static_cast<size_t>(--caret), 1);
      text = U32ToUtf8(chars);
      return TlvCaretKey::Changed;
    default:
      return TlvCaretKey::Other;
  }
}

std::vector<std::string> TlvGLNBFontUtils::FaceFiles(const std::filesystem::path& dataRoot, bool bold) {
  std::vector<std::string> files;
  const char* weight = bold ? "700" : "400";
  // Order matters, because each character comes from the first file that has it. Files that are
  // missing are skipped; the error_code overload keeps is_regular_file from throwing.
  for (const char* subset : {"latin", "latin-ext", "greek", "cyrillic", "cyrillic-ext"}) {
    const std::filesystem::path file =
        dataRoot / "Fonts" / (std::string("playpen-sans-") + subset + "-" + weight + "-normal.woff");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) files.push_back(file.string());
  }
  const std::string comic = TlvFontRenderer::FindExactFontFile("Comic Neue", bold);
  // Comic Neue goes last, so it only supplies characters that none of the handwriting files has.
  if (!comic.empty()) files.push_back(comic);
  return files;
}

TlvGLNBFontUtils::TlvGLNBFontUtils(TlvFontRenderer& fonts, const TlvResources& resources,
                                   const std::filesystem::path& dataRoot)
    : Renderer(fonts) {
  const std::vector<std::string> regular = FaceFiles(dataRoot, false);
  // Only the regular list must be non-empty; the bold list may be empty.
  if (regular.empty()) throw std::runtime_error(LoadError);
  try {
    // The handwriting is set a little narrower than it was drawn, so the texts written
    // for the notebook's lines fit them.
    Renderer.RegisterFamily(FaceName, regular, FaceFiles(dataRoot, true), kWidthScale);
  } catch (const std::exception&) {
    // Any failure inside the renderer is turned into the one load error the program reports.
    throw std::runtime_error(LoadError);
  }
  Sprites = LoadBitmapResource(resources, "NotepadBits2");
  // The checkbox and trackbar read this sheet as three bytes per pixel, so it is forced to 24
  // bits.
  Sprites.SetBitsPerPixel(24);
  // This must come last. MakeBlankBitmap copies from Paper, and MakePaperBitmap only builds when
  // Paper is still empty.
  Paper = MakePaperBitmap();
}

TlvBitmap TlvGLNBFontUtils::MakePaperBitmap() const {
  // Once the paper exists, the built copy is handed back instead of being drawn again.
  if (!Paper.Empty()) return Paper;
  TlvBitmap paper(PageWidth, PageHeight, 24);
  paper.Fill(241, 255, 255);
  for (int i = 0; i < 32; ++i) {
    const uint8_t r = i == 0 ? 255 : 192, g = i == 0 ? 192 : 255, b = i == 0 ? 192 : 255;
    for (int y = 55 + 30 * i; y <= 56 + 30 * i; ++y)
      for (int x = 0; x < PageWidth; ++x) paper.SetRGB(x, y, r, g, b);
  }
  return paper;
}

TlvBitmap TlvGLNBFontUtils::MakeBlankBitmap(const TlvRect& rect) const {
  // A zero or negative size still gives a 1 x 1 bitmap, so callers always receive something to
  // emit.
  TlvBitmap out(std::max(1, rect.Width), std::max(1, rect.Height), 24);
  out.Fill(241, 255, 255);
  for (int y = 0; y < out.Height(); ++y) {
    const int py = rect.Top + y;
    // Parts of the rectangle outside the page keep the plain fill colour without ruling. With Left
    // = -5, the first five columns stay plain.
    if (py < 0 || py >= PageHeight) continue;
    for (int x = 0; x < out.Width(); ++x) {
      const int px = rect.Left + x;
      if (px < 0 || px >= PageWidth) continue;
      const uint8_t* p = Paper.Pixel(px, py);
      uint8_t* q = out.Pixel(x, y);
      // Both bitmaps are 24-bit, so the three bytes are copied in the order they are stored.
      q[0] = p[0];
      q[1] = p[1];
      q[2] = p[2];
    }
  }
  return out;
}

TlvFontSpec TlvGLNBFontUtils::SpecOf(const TlvGLNBGUI& control) const {
  TlvFontSpec spec;
  spec.Family = FaceName;
  spec.Height = control.FontHeight;
  // Only the bold bit of FontStyle reaches the font; the other style bits are not used here.
  spec.Bold = (control.FontStyle & fsBold) != 0;
  return spec;
}

int TlvGLNBFontUtils::TextWidth(const TlvFontSpec& font, const std::string& text) {
  // Empty text is 0 wide without asking the renderer.
  if (text.empty()) return 0;
  int w = 0, h = 0;
  Renderer.Measure(font, text, w, h);
  return w;
}

int TlvGLNBFontUtils::TextWidth(const TlvGLNBGUI& control, const std::string& text) {
  return TextWidth(SpecOf(control), text);
}

void TlvGLNBFontUtils::DrawText(TlvBitmap& target, const TlvFontSpec& font, int x, int y, const std::string& text,
                                uint8_t r, uint8_t g, uint8_t b) {
  Renderer.DrawLine(target, font, x, y, text, r, g, b);
}

namespace {

// The longest start of the text that fits the width with "…" after it.
std::string WithEllipsis(TlvGLNBFontUtils& fonts, const TlvGLNBGUI& control, const std::string& text, int width) {
  // Characters are dropped one at a time from the end until the shortened text plus the ellipsis
  // fits. If nothing fits, the ellipsis alone is returned, even when it is wider than the field.
  if (fonts.TextWidth(control, text) <= width) return text;
  std::u32string chars = Utf8ToU32(text);
  const std::string dots = "\xE2\x80\xA6";
  while (!chars.empty()) {
    chars.pop_back();
    const std::string trial = U32ToUtf8(chars) + dots;
    if (fonts.TextWidth(control, trial) <= width) return trial;
  }
  return dots;
}

}  // namespace

TlvBitmap TlvGLNBFontUtils::RenderText(const TlvGLNBGUI& control, const TlvRect& rect, int caretPos,
                                       const std::string& underlineText, int alignment, int colourIndex,
                                       std::string& text) {
  TlvBitmap bitmap = MakeBlankBitmap(rect);
  const int width = bitmap.Width();
  const bool ellipsis = alignment == 4 || alignment == 5;
  // The cut is written back through text, so the caller's string itself gets shorter.
  if (!ellipsis && TextWidth(control, text) > width) {
    std::u32string chars = Utf8ToU32(text);
    while (!chars.empty() && TextWidth(control, U32ToUtf8(chars)) > width) chars.pop_back();
    text = U32ToUtf8(chars);
  }
  // Colour index 0 is normal, 1 is hot, and any other value is disabled.
  const TlvColor colour = colourIndex == 0 ? control.Color : colourIndex == 1 ? control.HotColor : control.DisabledColor;
  if (!ellipsis && !underlineText.empty()) {
    // The underline spans the wider of the underline text and the shown text, placed by the same
    // alignment. Justified text (3) is underlined from the left.
    const int w = std::max(TextWidth(control, underlineText), TextWidth(control, text));
    const int x = alignment == 1 ? (width - w) / 2 : alignment == 2 ? width - w : 0;
    // A disabled line is underlined in a lighter grey than an active one.
    const uint8_t grey = colourIndex == 2 ? 208 : 128;
    for (int y : {29, 28})
      if (y < bitmap.Height())
        for (int px = std::max(0, x); px < std::min(width, x + w); ++px) bitmap.SetRGB(px, y, grey, grey, grey);
  }
  const TlvFontSpec spec = SpecOf(control);
  if (alignment == 3) {
    // Justified: the spaces between words take the room left over, spread as evenly as
    // pixels allow; blanks at the start stay an indent of their own width.
    const size_t first = text.find_first_not_of(' ');
    // Each word starts where it would in the unjustified line (measured from the line's
    // start, so no rounding adds up) plus its share of the room left over.
    std::vector<size_t> starts;
    // Collects where each word starts; runs of spaces count as one gap. A text of blanks only
    // gives no starts and draws nothing.
    for (size_t at = first; at != std::string::npos && at < text.size();) {
      starts.push_back(at);
      const size_t space = text.find(' ', at);
      at = space == std::string::npos ? std::string::npos : text.find_first_not_of(' ', space);
    }
    const int gaps = static_cast<int>(starts.size()) - 1;
    const int extra = std::max(0, width - TextWidth(control, text));
    int shared = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
      const size_t end = text.find(' ', starts[i]);
      const std::string word = text.substr(starts[i], end == std::string::npos ? std::string::npos : end - starts[i]);
      const int x = (starts[i] == 0 ? 0 : TextWidth(control, text.substr(0, starts[i]))) + shared;
      Renderer.DrawLine(bitmap, spec, x, -1, word, colour.R, colour.G, colour.B);
      // The leftover room is split evenly and the remainder goes to the first gaps. Example: 31
      // spare pixels over 3 gaps gives 11, 10, 10. The share is added after word i, so it moves
      // every later word.
      if (gaps > 0) shared += extra / gaps + (static_cast<int>(i) < extra % gaps ? 1 : 0);
    }
  } else {
    const std::string shown = ellipsis ? WithEllipsis(*this, control, text, width) : text;
    const int w = TextWidth(control, shown);
    const bool centred = alignment == 1 || alignment == 5;
    const int x = centred ? (width - w) / 2 : alignment == 2 ? width - w : 0;
    Renderer.DrawLine(bitmap, spec, x, -2, shown, colour.R, colour.G, colour.B);
  }
  if (caretPos >= 0) {
    const std::u32string chars = Utf8ToU32(text);
    const size_t n = std::min(static_cast<size_t>(caretPos), chars.size());
    // The caret stands one pixel left of where the next character would start. A caretPos past the
    // end is clamped to the text's length, so the caret sits at the end.
    const int x = n == 0 ? 0 : TextWidth(control, U32ToUtf8(chars.substr(0, n))) - 1;
    for (int y = 0; y <= 28 && y < bitmap.Height(); ++y)
      if (x >= 0 && x < width) bitmap.SetRGB(x, y, 96, 96, 96);
  }
  return bitmap;
}

}  // namespace glyphora
