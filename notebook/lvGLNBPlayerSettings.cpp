/*
 * Builds PLAYER SETTINGS from four rows, each tied to its seat and to that seat's score column,
 * plus Return and Apply. The constructor reads every row's settings and then shows them, which
 * also applies them to the seats. ShowAll restores the stored values and disables Apply, which is
 * how every exit except Apply drops edits. Apply saves each row, applies it and resets the scores.
 */
#include "notebook/lvGLNBPlayerSettings.h"

#include "notebook/lvGLNBPlayerScore.h"
#include "platform/lvEvents.h"
#include "scene/lvGLPlayers.h"

namespace glyphora {

TlvGLNBPlayerSettings::TlvGLNBPlayerSettings(TlvGLNBEnvironment& env, TlvNotebookHost& host,
                                             TlvGLNBPlayerScores* scores)
    : TlvGLNBPage(env), Host(host) {
  SetTitle(env.Text(62));
  for (int seat = 1; seat <= 4; ++seat) {
    TGLPlayer* player = host.Players ? &host.Players->PlayerAt(seat) : nullptr;
    // Without a scores page, the rows have no column to update.
    TlvGLNBPlayerScore* column = scores ? &scores->ColumnOf(seat) : nullptr;
    auto& row = Controls.Add<TlvGLNBPlayerSetting>(env, seat, player, column);
    row.OnChange = [this](TlvGLGUI&) { RowChanged(); };
    Rows[static_cast<size_t>(seat - 1)] = &row;
  }
  ReturnButton = &AddReturnButton(5, [this](TlvGLGUI&) {
    ShowAll();
    if (OnReturn) OnReturn(*this);
  });
  ApplyButton = &AddApplyButton([this](TlvGLGUI&) { Apply(); });
  // The settings must be read before ShowAll, which shows what was stored.
  for (TlvGLNBPlayerSetting* row : Rows) row->ReadRegistry();
  ShowAll();
}

void TlvGLNBPlayerSettings::ShowAll() {
  // During a game the rows keep what they show, and the seats are not touched.
  if (!InGame)
    for (TlvGLNBPlayerSetting* row : Rows) row->ShowStored();
  ApplyButton->SetEnabled(false);
}

void TlvGLNBPlayerSettings::SetInGame(bool value) {
  InGame = value;
  // Leaving a game re-enables the rows, which FollowBoxes then sets per their boxes.
  for (TlvGLNBPlayerSetting* row : Rows) row->SetEnabled(!value);
  ApplyButton->SetEnabled(false);
}

void TlvGLNBPlayerSettings::RowChanged() {
  bool anyPlaying = false;
  // Apply is enabled only while at least one seat plays, so a table with no players cannot be
  // applied.
  for (const TlvGLNBPlayerSetting* row : Rows) anyPlaying |= row && row->PlayingBox.Checked;
  ApplyButton->SetEnabled(anyPlaying);
}

void TlvGLNBPlayerSettings::Apply() {
  for (TlvGLNBPlayerSetting* row : Rows) row->SaveAndApply();
  ApplyButton->SetEnabled(false);
  // Scores are reset after every seat has its new settings.
  if (Host.Players) Host.Players->ResetScores();
}

void TlvGLNBPlayerSettings::CloseClick(TlvGLGUI& sender) {
  // Edits are dropped before the base page closes the notebook.
  ShowAll();
  TlvGLNBPage::CloseClick(sender);
}

void TlvGLNBPlayerSettings::PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) {
  // Escape and F6 close the notebook too.
  if (key == vk::Escape || key == vk::F(6)) ShowAll();
  TlvGLNBPage::PageKeyUp(sender, key, shift);
}

void TlvGLNBPlayerSettings::PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button) {
  if (button == mbRight) ShowAll();
  TlvGLNBPage::PageMouseUp(sender, x, y, inside, button);
}

}  // namespace glyphora
