// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBSystemInfo.h"

namespace glyphora {

TlvGLNBSystemInfo::TlvGLNBSystemInfo(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env) {
  SetTitle(env.Text(103));
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

}  // namespace glyphora
