#pragma once
// MAIN MENU: seven entries in a centred column (INSTRUCTIONS, SETTINGS, START GAME or
// ABORT GAME, SCORES, LOAD GAME or SAVE GAME, ABOUT, EXIT). ABORT GAME and EXIT ask
// first: the entry gives way to "<entry> ?" with YES and NO beside it; only YES acts,
// and Escape answers NO. The notebook carries the choices out.

#include <array>

#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBMainMenu : public TlvGLNBPage {
 public:
  explicit TlvGLNBMainMenu(TlvGLNBEnvironment& env);

  void LayoutEntries();
  void SetInGame(bool value);
  void ShowConfirm(bool value);
  void PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) override;
  TlvGLNBButton& Entry(int tag);  // tags 1, 2, 3, 4, 5, 7, 8
  bool Asking() const { return YesButton.Visible; }

  std::array<TlvGLNBButton*, 7> MenuButtons{};
  TlvGLNBLabel& Question;
  TlvGLNBButton& YesButton;
  TlvGLNBButton& NoButton;
  std::function<void(TlvGLNBButton& entry)> OnMenuSelect;

 private:
  std::array<TlvGLNBButton*, 7> MakeEntries();
  void MenuClick(TlvGLNBButton& entry);
  void ConfirmClick(TlvGLGUI& sender);
};

}  // namespace glyphora
