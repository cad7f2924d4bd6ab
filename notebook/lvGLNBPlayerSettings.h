#pragma once
// PLAYER SETTINGS: a row per seat with its name, whether it plays, whether it is a
// computer and, for a computer, its skill and style. "Apply" stores the rows and
// gives them to the seats; leaving the page any other way drops the changes. The
// rows are disabled while a game runs.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBPlayerSettings : public TlvGLNBPage {
 public:
  TlvGLNBPlayerSettings(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  void SetInGame(bool value);
  // Every row shows its stored values and gives them to its seat (unless in a game).
  void ShowAll();

  TNotify OnReturn;

 private:
  TlvNotebookHost& Host;
};

}  // namespace glyphora
