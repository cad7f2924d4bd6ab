// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBPlayerWordList.h"

namespace glyphora {

TlvGLNBPlayerWordList::TlvGLNBPlayerWordList(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

void TlvGLNBPlayerWordList::SetPlayer(int) {}
void TlvGLNBPlayerWordList::SeatChanged(TGLPlayer&) {}

}  // namespace glyphora
