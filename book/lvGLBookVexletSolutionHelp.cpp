/*
 * Draws the solver's help page into a bitmap and hands it to RenderPicture. The page has a bold
 * heading, a wrapped overview, the four button names beside their descriptions, the key list with
 * its meanings, and the key-map picture when one exists. Every text comes from Env.Text by number,
 * and the key map is shown or hidden anew on each Render according to KeyMapName. Render does
 * nothing while OnRender is unset.
 */
#include "book/lvGLBookVexletSolutionHelp.h"

#include "book/lvGLBookText.h"
#include "book/lvGLBookTurnPage.h"
#include "book/lvTextLines.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {

namespace {

// The page is laid out in rows of kLine pixels: heading at row 5, overview from row 6, buttons at
// rows 11 to 14, keys heading at row 18, keys from row 19 at 12 pixels apart (the third key, i=2,
// sits at 14*19+24 = 290).
constexpr int kLine = 14;
constexpr TlvColor kBlack{0, 0, 0};

}  // namespace

TlvGLBookVexletSolutionHelp::TlvGLBookVexletSolutionHelp(TlvGLBookEnvironment& env) : TlvGLBookPage(env, false) {
  Title = "Glyphora Solution";
  AddNavButtons(nbContents | nbPrevious);
  // Hidden until Render finds a picture for the current edition.
  KeyMap = &Controls.Add<TlvGLBookImage>(Fonts);
  KeyMap->Left = 20;
  KeyMap->Top = 388;
  KeyMap->Visible = false;
}

std::string TlvGLBookVexletSolutionHelp::KeyMapName() const {
  const std::string name = "KeyMap" + Env.Language.EditionCodeCurrent();
  // Without keyboard support the plain name is used, with it the "Ctrl" variant; either way ""
  // when Fonts has no picture of that name.
  if (!Env.Language.KeyboardSupported) return Fonts.HasPicture(name) ? name : "";
  return Fonts.HasPicture(name + "Ctrl") ? name + "Ctrl" : "";
}

void TlvGLBookVexletSolutionHelp::Render() {
  if (!OnRender) return;
  TlvBitmap page(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  DrawBackground(page);
  const TlvBookFont bold{"Arial", -11, fsBold}, plain{"Arial", -11, 0};
  Fonts.DrawText(page, bold, 20, kLine * 5, Env.Text(130), kBlack);
  TlvBookCanvas canvas{Fonts, page, plain, kBlack};
  TlvRect r{20, kLine * 6, 235, kLine};
  WrapText(canvas, {Env.Text(131)}, r, 3);
  // Description lines pair with the buttons by index; a button without a matching line is drawn
  // with its name only.
  const std::vector<std::string> doing = SplitLines(Env.Text(132));
  // The buttons' names are printed, not controls: a click on the page finds only the
  // real buttons of the facing page.
  for (int i = 0; i < 4; ++i) {
    Fonts.DrawInBox(page, {"Arial", -9, fsBold}, {20, kLine * (11 + i), 60, kLine}, Env.Text(32 + i), 0, kBlack);
    if (i < static_cast<int>(doing.size())) Fonts.DrawText(page, plain, 84, kLine * (11 + i), doing[i], kBlack);
  }
  Fonts.DrawText(page, bold, 20, kLine * 18, Env.Text(135), kBlack);
  std::vector<std::string> keys = SplitLines(Env.Text(133)), meanings = SplitLines(Env.Text(134));
  const std::string edition = Env.Language.EditionCodeCurrent();
  // These editions get one more key line, "ctrl", appended after the lines split from the text
  // table.
  if (edition == "SP" || edition == "HU") {
    keys.push_back("ctrl");
    meanings.push_back(edition == "SP" ? "CH LL RR" : "CS GY LY NY SZ TY ZS");
  }
  const TlvBookFont keyFont{"Arial", -10, fsBold}, meaningFont{"Arial", -10, 0};
  for (size_t i = 0; i < keys.size(); ++i) {
    const int y = kLine * 19 + 12 * static_cast<int>(i);
    Fonts.DrawText(page, keyFont, 24, y, keys[i], kBlack);
    if (i < meanings.size()) Fonts.DrawText(page, meaningFont, 84, y, meanings[i], kBlack);
  }
  const std::string map = KeyMapName();
  // Set on every Render, so switching edition hides or shows the picture at the next draw.
  KeyMap->Visible = !map.empty();
  if (!map.empty()) {
    KeyMap->ResourceName.clear();
    KeyMap->SetResourceName(map);
  }
  RenderPicture(page);
}

}  // namespace glyphora
