// Stand-in until the page is built: its title and its way back.
#include "notebook/lvGLNBOptions.h"

namespace glyphora {

TlvGLNBOptions::TlvGLNBOptions(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle(env.Text(65));
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

bool TlvGLNBOptions::ShowIntro() const { return false; }
bool TlvGLNBOptions::UseTileBox() const { return true; }
bool TlvGLNBOptions::UseTileBoxInGame() const { return false; }
bool TlvGLNBOptions::TrackPlayers() const { return false; }
std::string TlvGLNBOptions::TileFont() const { return "Arial"; }
bool TlvGLNBOptions::TileUppercase() const { return true; }
void TlvGLNBOptions::LoadOptions() {}
void TlvGLNBOptions::ApplyOptions() {}
void TlvGLNBOptions::SaveOptions() {}

}  // namespace glyphora
