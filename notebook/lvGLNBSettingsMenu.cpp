/*
 * Builds the SETTINGS menu and the INSTRUCTIONS page from interface texts. The menu's buttons are
 * made in caption order, then all moved to one left edge so the column is centred as a block.
 * Clicks on entries go to OnSelect with the clicked button; Return goes to OnReturn.
 */
#include "notebook/lvGLNBSettingsMenu.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

TlvGLNBSettingsMenu::TlvGLNBSettingsMenu(TlvGLNBEnvironment& env) : TlvGLNBPage(env) {
  SetTitle(env.Text(42));
  std::vector<std::string> captions = {env.Text(62), env.Text(63), env.Text(64), env.Text(65)};
  if (env.DebugSwitch) captions.push_back("DEBUG TOOLS");
  int widest = 0;
  for (size_t k = 0; k < captions.size(); ++k) {
    auto& b = Controls.Add<TlvGLNBButton>(Fonts);
    b.Alignment = 0;
    b.Tag = static_cast<int>(k) + 1;
    b.SetLine(5 * b.Tag + 3);
    b.SetAutoCaption(captions[k]);
    b.OnClick = [this](TlvGLGUI& sender) {
      if (OnSelect) OnSelect(static_cast<TlvGLNBButton&>(sender));
    };
    widest = std::max(widest, b.Width);
    MenuButtons.push_back(&b);
  }
  // Every button is left-aligned at the widest button's centred left: a widest of 200 puts all of
  // them at 156.
  for (TlvGLNBButton* b : MenuButtons) b->Left = (512 - widest) / 2;
  ReturnButton = &AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

// MenuButtons[1] is the second caption's button (text 63).
void TlvGLNBSettingsMenu::SetInGame(bool value) { MenuButtons[1]->SetEnabled(!value); }

TlvGLNBInstructionsPage::TlvGLNBInstructionsPage(TlvGLNBEnvironment& env) : TlvGLNBPage(env) {
  SetTitle(env.Text(41));
  Heading = &AddLabel(env.Text(53), 4, 40);
  Heading->Underline = true;
  Heading->State = 1;
  Memo = &Controls.Add<TlvGLNBMemo>(Fonts);
  Memo->SetLine(6);
  Memo->SetText(env.Text(54));
  // No wider than the 512-pixel page, and centred by the same rule as the menu column.
  Memo->Width = std::min(512, Memo->MaxLineWidth());
  Memo->Left = (512 - Memo->Width) / 2;
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

}  // namespace glyphora
