// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBVideoAudio.h"

namespace glyphora {

TlvGLNBVideoAudio::TlvGLNBVideoAudio(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle(env.Text(64));
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

void TlvGLNBVideoAudio::UpdateFrame() {}
void TlvGLNBVideoAudio::Revert() {}
void TlvGLNBVideoAudio::ApplyChanges() {}

}  // namespace glyphora
