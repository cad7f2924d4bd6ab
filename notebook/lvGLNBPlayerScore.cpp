// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBPlayerScore.h"

namespace glyphora {

TlvGLNBPlayerScores::TlvGLNBPlayerScores(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle(env.Text(44));
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnMenu) OnMenu(*this);
  });
}

void TlvGLNBPlayerScores::RedrawAll() {}
void TlvGLNBPlayerScores::ShowFirstSheet() {}
void TlvGLNBPlayerScores::ShowLastSheet() {}
void TlvGLNBPlayerScores::SeatChanged(TGLPlayer&) {}

}  // namespace glyphora
