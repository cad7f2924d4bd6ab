#pragma once
// PLAYER SETTINGS: a row per seat (lvGLNBPlayerSetting.h) with its name, whether it
// plays, whether it is a computer and, for a computer, its skill and style. "Apply"
// stores the rows, gives them to the seats and clears the scores; it is enabled after a
// change while at least one seat plays. Leaving the page any other way ("Return", the
// "X", a right click, Escape) drops the changes. The rows are disabled while a game runs.

#include <array>

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"
#include "notebook/lvGLNBPlayerSetting.h"

namespace glyphora {

class TlvGLNBPlayerScores;

class TlvGLNBPlayerSettings : public TlvGLNBPage {
 public:
  // Reads every seat's settings and applies them to the seats at once. scores: the
  // scores page whose columns follow the rows (none in tests).
  TlvGLNBPlayerSettings(TlvGLNBEnvironment& env, TlvNotebookHost& host, TlvGLNBPlayerScores* scores = nullptr);

  void SetInGame(bool value);
  // Every row shows its stored values and gives them to its seat (unless in a game).
  void ShowAll();

  void CloseClick(TlvGLGUI& sender) override;
  void PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) override;
  void PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button) override;

  std::array<TlvGLNBPlayerSetting*, 4> Rows{};
  TlvGLNBButton* ReturnButton = nullptr;
  TlvGLNBButton* ApplyButton = nullptr;
  bool InGame = false;

  TNotify OnReturn;

 private:
  void RowChanged();
  void Apply();

  TlvNotebookHost& Host;
};

}  // namespace glyphora
