#pragma once
// OTHER OPTIONS: the introduction, the tile box (and during the game), tracking the
// players, concealing the computers' tiles, the watch, the rack clocks, the tiles' font
// and case. Changes show at once where they can; "Apply" stores them; leaving the page
// any other way puts the stored settings back.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBOptions : public TlvGLNBPage {
 public:
  TlvGLNBOptions(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  bool ShowIntro() const;
  bool UseTileBox() const;
  bool UseTileBoxInGame() const;
  bool TrackPlayers() const;
  std::string TileFont() const;
  bool TileUppercase() const;
  void LoadOptions();
  void ApplyOptions();
  void SaveOptions();

  TNotify OnReturn;

 private:
  TlvNotebookHost& Host;
};

}  // namespace glyphora
