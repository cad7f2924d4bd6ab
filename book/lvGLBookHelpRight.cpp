/*
 * Draws the right help page on a grid of 14-pixel lines. Headings go in bold at x 1, keys at x 11,
 * explanations at ExplanationLeft, and the button pictures sit at x 20. A running line counter
 * moves past each block, so every block starts below the previous one.
 */
#include "book/lvGLBookHelpRight.h"

#include "book/lvGLBookText.h"
#include "book/lvGLBookTurnPage.h"
#include "book/lvTextLines.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {

namespace {

constexpr int kLine = 14;

}  // namespace

TlvGLBookHelpRight::TlvGLBookHelpRight(TlvGLBookEnvironment& env) : TlvGLBookPage(env, true) {
  Title = env.Text(38);
  AddNavButtons(nbClose);
}

// Explanations start 10 pixels further right when the installed language is 4.
int TlvGLBookHelpRight::ExplanationLeft() const { return Env.Language.InstalledLanguage == 4 ? 100 : 90; }

void TlvGLBookHelpRight::Render() {
  if (!OnRender) return;
  TlvBitmap page(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  DrawBackground(page);
  const TlvBookFont bold{"Arial", -11, fsBold}, plain{"Arial", -11, 0};
  const TlvColor black{0, 0, 0};
  int line = 5;
  auto heading = [&](int text) { Fonts.DrawText(page, bold, 1, kLine * line++, Env.Text(text), black); };
  // A list of keys and the list of what they do, side by side, then one empty line.
  auto pair = [&](int keys, int explanations) {
    const std::vector<std::string> k = SplitLines(Env.Text(keys)), e = SplitLines(Env.Text(explanations));
    for (size_t i = 0; i < k.size(); ++i) Fonts.DrawText(page, bold, 11, kLine * (line + static_cast<int>(i)), k[i], black);
    for (size_t i = 0; i < e.size(); ++i)
      Fonts.DrawText(page, plain, ExplanationLeft(), kLine * (line + static_cast<int>(i)), e[i], black);
    // The block takes as many lines as its longer column. For example, 3 keys and 4 explanations
    // move the counter by 5 (4 plus the empty line).
    line += static_cast<int>(std::max(k.size(), e.size())) + 1;
  };
  heading(135);
  pair(136, 137);
  heading(138);
  pair(139, 140);
  heading(141);
  const char* buttons[3] = {"BookNavPrevPage", "BookNavNextPage", "BookClose"};
  // The three pictures take consecutive lines, level with the first three lines of text 142.
  for (int i = 0; i < 3; ++i) BlitBitmap(page, Fonts.Picture(buttons[i]), 20, kLine * (line + i));
  const std::vector<std::string> explained = SplitLines(Env.Text(142));
  for (size_t i = 0; i < explained.size(); ++i)
    Fonts.DrawText(page, plain, ExplanationLeft(), kLine * (line + static_cast<int>(i)), explained[i], black);
  // The counter moves four lines whatever the number of lines text 142 has.
  line += 4;
  TlvBookCanvas canvas{Fonts, page, plain, black};
  TlvRect r{1, kLine * line, 235, kLine};
  // WrapText returns the lines it drew, so the next heading lands one empty line below the
  // paragraph.
  line += WrapText(canvas, {Env.Text(143)}, r, 3) + 1;
  heading(144);
  pair(145, 146);
  RenderPicture(page);
}

}  // namespace glyphora
