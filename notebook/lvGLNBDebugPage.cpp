// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBDebugPage.h"

namespace glyphora {

TlvGLNBDebugPage::TlvGLNBDebugPage(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle("DEBUG TOOLS");
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

void TlvGLNBDebugPage::UpdateFrame() {}

}  // namespace glyphora
