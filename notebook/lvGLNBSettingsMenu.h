#pragma once
// SETTINGS: PLAYER SETTINGS, BOARD LAYOUT, VIDEO AND SOUND, OTHER OPTIONS and, with
// the developer switch, DEBUG TOOLS, in a centred column on lines 8, 13, 18, 23, 28;
// "< Return" goes back to the main menu. BOARD LAYOUT is disabled during a game.

#include <vector>

#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBSettingsMenu : public TlvGLNBPage {
 public:
  explicit TlvGLNBSettingsMenu(TlvGLNBEnvironment& env);
  void SetInGame(bool value);

  std::vector<TlvGLNBButton*> MenuButtons;  // entry k has Tag k
  TlvGLNBButton* ReturnButton = nullptr;
  std::function<void(TlvGLNBButton& entry)> OnSelect;
  TNotify OnReturn;
};

// INSTRUCTIONS: the quick start, as wide as its widest line and centred.
class TlvGLNBInstructionsPage : public TlvGLNBPage {
 public:
  explicit TlvGLNBInstructionsPage(TlvGLNBEnvironment& env);

  TlvGLNBLabel* Heading = nullptr;
  TlvGLNBMemo* Memo = nullptr;
  TNotify OnReturn;
};

}  // namespace glyphora
