// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBAboutPage.h"

namespace glyphora {

TlvGLNBAboutPage::TlvGLNBAboutPage(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env) {
  SetTitle(env.Text(92));
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

}  // namespace glyphora
