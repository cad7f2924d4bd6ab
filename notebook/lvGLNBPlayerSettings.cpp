// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBPlayerSettings.h"

namespace glyphora {

TlvGLNBPlayerSettings::TlvGLNBPlayerSettings(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle(env.Text(62));
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

void TlvGLNBPlayerSettings::SetInGame(bool) {}
void TlvGLNBPlayerSettings::ShowAll() {}

}  // namespace glyphora
