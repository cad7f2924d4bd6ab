/*
 * Lays out text on a page bitmap. SplitWords cuts a paragraph into blank-ended pieces,
 * WrapParagraph packs the pieces into lines narrower than the rectangle, and DrawAlignedLine trims
 * each line and places it. WrapText sets the line height and carries the caller's rectangle down,
 * so afterwards rect.Top lies below the last line.
 */
#include "book/lvGLBookText.h"

#include <algorithm>

namespace glyphora {

namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  // Only ASCII blanks are trimmed; a string made only of blanks becomes empty.
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Non-breaking spaces (U+00A0) become ordinary blanks.
std::string PlainBlanks(std::string s) {
  for (size_t at; (at = s.find("\xC2\xA0")) != std::string::npos;) s.replace(at, 2, " ");
  return s;
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t at; (at = text.find(' ', start)) != std::string::npos; start = at + 1)
    words.push_back(text.substr(start, at - start + 1));
  // Empty text still yields one empty piece, which WrapParagraph treats as an empty paragraph.
  if (start < text.size() || words.empty()) words.push_back(text.substr(start));
  return words;
}

void DrawAlignedLine(TlvBookCanvas& canvas, const std::string& text, const TlvRect& rect, int alignment) {
  const std::string line = Trim(text);
  if (line.empty()) return;
  TlvGLBookFontUtils& fonts = canvas.Fonts;
  if (alignment == 3) {
    // The blanks between the words share the room left over, as evenly as pixels allow.
    std::vector<std::string> words;
    // Pieces that are only blanks, left by double spaces, are dropped before justifying.
    for (const std::string& w : SplitWords(line))
      if (!Trim(w).empty()) words.push_back(Trim(w));
    const int gaps = static_cast<int>(words.size()) - 1;
    if (gaps > 0) {
      int used = 0;
      for (const std::string& w : words) used += fonts.TextWidth(canvas.Font, w);
      // For example, a width of 235 with 200 pixels of words across 4 gaps gives room 35. Each gap
      // gets 8 pixels, and the first 3 gaps get one more (35 % 4 = 3).
      const int room = std::max(0, rect.Width - used);
      int x = rect.Left;
      for (int i = 0; i <= gaps; ++i) {
        fonts.DrawText(canvas.Bitmap, canvas.Font, x, rect.Top, words[i], canvas.Colour);
        x += fonts.TextWidth(canvas.Font, words[i]) + room / gaps + (i < room % gaps ? 1 : 0);
      }
      return;
    }
    // A single word has no gaps to spread, so it is left-aligned.
    alignment = 0;
  }
  const int w = fonts.TextWidth(canvas.Font, line);
  const int x = alignment == 1 ? rect.Left + (rect.Width - w) / 2 : alignment == 2 ? rect.Left + rect.Width - w
                                                                                   : rect.Left;
  fonts.DrawText(canvas.Bitmap, canvas.Font, x, rect.Top, line, canvas.Colour);
}

int WrapParagraph(TlvBookCanvas& canvas, const std::vector<std::string>& words, TlvRect& rect, int alignment) {
  // An empty paragraph still moves down one line and counts it.
  if (words.empty() || (words.size() == 1 && Trim(words[0]).empty())) {
    rect.Top += rect.Height;
    return 1;
  }
  int lines = 0;
  std::string line = PlainBlanks(words[0]);
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string word = PlainBlanks(words[i]);
    // The width is measured without the trailing blank and must stay strictly below rect.Width, so
    // a line exactly as wide as the rectangle breaks.
    if (canvas.Fonts.TextWidth(canvas.Font, Trim(line + word)) < rect.Width) {
      line += word;
      continue;
    }
    DrawAlignedLine(canvas, line, rect, alignment);
    rect.Top += rect.Height;
    ++lines;
    // A word too wide for the rectangle starts a line and stays alone on it.
    line = word;
  }
  // The last line of a justified paragraph is drawn left-aligned.
  DrawAlignedLine(canvas, line, rect, alignment == 3 ? 0 : alignment);
  rect.Top += rect.Height;
  return lines + 1;
}

int WrapText(TlvBookCanvas& canvas, const std::vector<std::string>& paragraphs, TlvRect& rect, int alignment) {
  rect.Height = canvas.Fonts.TextHeight(canvas.Font);
  int lines = 0;
  for (const std::string& p : paragraphs) lines += WrapParagraph(canvas, SplitWords(p), rect, alignment);
  return lines;
}

}  // namespace glyphora
