#include "book/lvGLBookHelpLeft.h"

#include "book/lvGLBookText.h"
#include "book/lvGLBookTurnPage.h"

namespace glyphora {

TlvGLBookHelpLeft::TlvGLBookHelpLeft(TlvGLBookEnvironment& env) : TlvGLBookPage(env, false) {
  Title = env.Text(38);
  AddNavButtons(nbContents | nbPrevious);
}

void TlvGLBookHelpLeft::Render() {
  if (!OnRender) return;
  TlvBitmap page(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  DrawBackground(page);
  Fonts.DrawText(page, {"Arial", -11, fsBold}, 20, 14 * 5, Env.Text(128), {0, 0, 0});
  TlvBookCanvas canvas{Fonts, page, {"Arial", -11, 0}, {0, 0, 0}};
  // WrapText replaces the height 14 with the font's own line height.
  TlvRect r{20, 14 * 6, 235, 14};
  WrapText(canvas, {Env.Text(129)}, r, 3);
  RenderPicture(page);
}

}  // namespace glyphora
