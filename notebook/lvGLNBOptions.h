#pragma once
// OTHER OPTIONS: the introduction, the tile box (and during the game), tracking the
// players, concealing the computers' tiles, the watch, the rack clocks, the tiles' font
// and case. Changes show at once where they can; "Apply" stores them; leaving the page
// any other way (Return, the "X", a right click, Escape) puts the stored settings back.
//
// The page's own rectangle (258 x 100, centred, below the font slider) is the font
// preview: "A B C" or "a b c" in the chosen font over the ruled paper.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/lvSavedGame.h"
#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBOptionValues.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBOptions : public TlvGLNBPage {
 public:
  // The check rows, in their order on the page.
  enum TRow { rShowIntro, rUseTileBox, rDuringGame, rTrackPlayers, rConceal, rShowWatch, rShowTime, rUppercase };

  // Reads the stored options and puts them into effect (LoadOptions).
  TlvGLNBOptions(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  bool ShowIntro() const;         // the box as ticked now
  bool UseTileBox() const;        // stored
  bool UseTileBoxInGame() const;  // stored
  bool TrackPlayers() const;      // the box as ticked now
  std::string TileFont() const;   // the font chosen on the slider
  bool TileUppercase() const;     // the box as ticked now
  // The settings into the stored options, then ApplyOptions. Also when a game starts.
  void LoadOptions();
  // The controls from the stored options, and those put into effect: tiles' font and
  // case, the players' concealment, the rack clocks, the watch, the scene's options.
  void ApplyOptions();
  // The controls into the settings and the stored options, then ApplyOptions.
  void SaveOptions();
  // A saved game's options: the stored options it carries (not the tile box during the
  // game, nor the tiles' case), and taking them from a loaded game without storing them
  // in the settings, then ApplyOptions.
  TlvSavedOptions WriteToGame() const;
  void ReadFromGame(const TlvSavedOptions& options);

  void Paint() override;  // the font preview
  void CloseClick(TlvGLGUI& sender) override;
  void PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) override;
  void PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button) override;

  TNotify OnReturn;

  TlvOptionValues Stored;
  std::vector<std::string> FontList;
  bool Loading = false;
  std::array<TlvGLNBLabel*, 8> Labels{};
  std::array<TlvGLNBCheckBox*, 8> Boxes{};
  TlvGLNBLabel* FontHeading = nullptr;
  TlvGLNBLabel* FontName = nullptr;
  TlvGLNBTrackBar* FontSlider = nullptr;
  TlvGLNBButton* TestButton = nullptr;
  TlvGLNBButton* ReturnButton = nullptr;
  TlvGLNBButton* ApplyButton = nullptr;

 private:
  void AddRow(TRow row, int text, int line, int labelLeft);
  void CheckChanged(TlvGLGUI& sender);
  void FontChanged();
  // Gives the tiles the font and case unless they have them already.
  void SetTileLooks(const std::string& font, bool uppercase);
  void PutIntoEffect();
  TlvOptionValues FromControls() const;

  TlvNotebookHost& Host;
  std::optional<std::pair<std::string, bool>> TileLooks;  // what the tiles were last given
};

}  // namespace glyphora
