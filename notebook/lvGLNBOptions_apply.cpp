// OTHER OPTIONS: reading, storing and putting the options into effect.
#include "notebook/lvGLNBOptions.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "render/lvGLWatch.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGameScene.h"

namespace glyphora {

// Read replaces a font that is not installed and reports it; ApplyOptions then sets the controls
// and puts everything into effect.
void TlvGLNBOptions::LoadOptions() {
  Stored = TlvOptionValues::Read(Env.Settings, FontList);
  ApplyOptions();
}

// Stored is updated only after the write. ApplyOptions then re-runs the effects and disables
// Apply.
void TlvGLNBOptions::SaveOptions() {
  const TlvOptionValues chosen = FromControls();
  chosen.Write(Env.Settings);
  Stored = chosen;
  ApplyOptions();
}

TlvSavedOptions TlvGLNBOptions::WriteToGame() const {
  const TlvOptionValues& s = Stored;
  // The fields are positional and must follow TlvSavedOptions' order. UseTileBoxInGame and
  // TileUppercase are not carried.
  return {s.ConcealTiles, s.UseTileBox, s.TrackPlayers, s.ShowWatch, s.ShowTime, s.ShowIntro, s.TileFont};
}

// UseTileBoxInGame and TileUppercase keep their current values. Nothing reaches the settings, so
// the next LoadOptions brings the stored options back. A font not in FontList stays in Stored,
// while ApplyOptions shows the fallback on the slider.
void TlvGLNBOptions::ReadFromGame(const TlvSavedOptions& o) {
  Stored.ConcealTiles = o.ConcealTiles;
  Stored.UseTileBox = o.UseTileBox;
  Stored.TrackPlayers = o.TrackPlayers;
  Stored.ShowWatch = o.DisplayWatch;
  Stored.ShowTime = o.DisplayTime;
  Stored.ShowIntro = o.ShowIntro;
  Stored.TileFont = o.TileFont;
  ApplyOptions();
}

TlvOptionValues TlvGLNBOptions::FromControls() const {
  TlvOptionValues v;
  v.ShowIntro = Boxes[rShowIntro]->Checked;
  v.UseTileBox = Boxes[rUseTileBox]->Checked;
  v.UseTileBoxInGame = Boxes[rDuringGame]->Checked;
  v.TrackPlayers = Boxes[rTrackPlayers]->Checked;
  v.ConcealTiles = Boxes[rConceal]->Checked;
  v.ShowWatch = Boxes[rShowWatch]->Checked;
  v.ShowTime = Boxes[rShowTime]->Checked;
  v.TileFont = TileFont();
  v.TileUppercase = Boxes[rUppercase]->Checked;
  return v;
}

void TlvGLNBOptions::ApplyOptions() {
  // Loading stays set throughout, so the slider's change does not enable Apply. Apply is disabled
  // at the end whatever the SetChecked calls triggered.
  Loading = true;
  const TlvOptionValues& s = Stored;
  Boxes[rShowIntro]->SetChecked(s.ShowIntro);
  Boxes[rUseTileBox]->SetChecked(s.UseTileBox);
  Boxes[rDuringGame]->SetChecked(s.UseTileBoxInGame);
  Boxes[rTrackPlayers]->SetChecked(s.TrackPlayers);
  Boxes[rConceal]->SetChecked(s.ConcealTiles);
  Boxes[rShowWatch]->SetChecked(s.ShowWatch);
  Boxes[rShowTime]->SetChecked(s.ShowTime);
  Boxes[rUppercase]->SetChecked(s.TileUppercase);
  int index = FontIndex(FontList, s.TileFont);
  if (index < 0) index = FontIndex(FontList, FallbackTileFont(FontList));
  // If even the fallback is missing, max turns -1 into the first font.
  FontSlider->SetPosition(std::max(0, index));
  FontChanged();  // the name and the preview, even when the slider did not move
  PutIntoEffect();
  ApplyButton->SetEnabled(false);
  Loading = false;
}

// The boxes equal Stored here, since ApplyOptions has just set them. Each host part is touched
// only when present, and all four seats receive the same settings.
void TlvGLNBOptions::PutIntoEffect() {
  SetTileLooks(TileFont(), TileUppercase());
  if (Host.Players)
    for (int seat = 1; seat <= 4; ++seat) {
      TGLPlayer& player = Host.Players->PlayerAt(seat);
      player.SetConceal(Boxes[rConceal]->Checked);
      player.Rack.SetClockVisible(Boxes[rShowTime]->Checked);
    }
  if (Host.Watch) Host.Watch->Visible = Boxes[rShowWatch]->Checked;
  if (Host.Scene) {
    TlvSceneOptions& o = Host.Scene->Options;
    o.UseTileBox = Stored.UseTileBox;
    o.BoxDuringGame = Stored.UseTileBoxInGame;
    o.TrackPlayers = TrackPlayers();
    o.DisplayTime = Boxes[rShowTime]->Checked;
  }
}

void TlvGLNBOptions::SetTileLooks(const std::string& font, bool uppercase) {
  // TileLooks is empty at first, so the first call always goes through. It is recorded even
  // without a host callback, which skips later calls with the same looks.
  if (TileLooks && TileLooks->first == font && TileLooks->second == uppercase) return;
  TileLooks = std::make_pair(font, uppercase);
  if (Host.SetTileLooks) Host.SetTileLooks(font, uppercase);
}

}  // namespace glyphora
