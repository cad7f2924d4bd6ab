// A seat's row of PLAYER SETTINGS: its controls and how they enable one another.
#include "notebook/lvGLNBPlayerSetting.h"

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBPage.h"
#include "notebook/lvGLNBPlayerScore.h"
#include "scene/lvGLPlayer.h"

namespace glyphora {

TlvGLNBPlayerSetting::TlvGLNBPlayerSetting(TlvGLGUIList* list, TlvGLNBEnvironment& env, int seat, TGLPlayer* player,
                                           TlvGLNBPlayerScore* scoreColumn)
    : TlvGLNBGUI(list, env.Fonts),
      Seat(seat),
      Player(player),
      ScoreColumn(scoreColumn),
      PlayingBox(list->Add<TlvGLNBCheckBox>(env.Fonts)),
      NameEdit(list->Add<TlvGLNBEdit>(env.Fonts)),
      ComputerLabel(list->Add<TlvGLNBLabel>(env.Fonts)),
      ComputerBox(list->Add<TlvGLNBCheckBox>(env.Fonts)),
      SkillBar(list->Add<TlvGLNBTrackBar>(env.Fonts)),
      LengthBar(list->Add<TlvGLNBTrackBar>(env.Fonts)),
      OpenBar(list->Add<TlvGLNBTrackBar>(env.Fonts)),
      EndLabels{},
      Env(env) {
  const int line = 7 * seat - 4;
  SetLine(line);
  Width = 512;
  Height = 4 * 30;

  PlayingBox.Left = 10;
  PlayingBox.SetLine(line);
  PlayingBox.OnChange = [this](TlvGLGUI&) { SetPlaying(PlayingBox.Checked); };

  NameEdit.Left = PlayingBox.Left + PlayingBox.Width + 10;
  NameEdit.Width = 124;
  NameEdit.Tag = seat;
  NameEdit.SetLine(line);
  NameEdit.ClipboardText = env.ClipboardText;
  NameEdit.OnExit = [this](TlvGLGUI&) {
    // An emptied name falls back to the seat's default when the field is left. OnChange is held
    // back while Loading, that is, while ShowStored fills the controls.
    if (NameEdit.Text.empty()) NameEdit.SetText(Defaults().Name);
    if (!Loading) Changed();
  };

  ComputerBox.Left = 480;
  ComputerBox.SetLine(line);
  // Links the "Computer" label to its box. CheckBoxOf finds a box through such a link.
  ComputerBox.LinkedControl = &ComputerLabel;
  ComputerBox.OnChange = [this](TlvGLGUI&) {
    FollowBoxes();
    if (!Loading) Changed();
  };
  ComputerLabel.SetLine(line);
  ComputerLabel.SetAutoCaption(env.Text(116));
  // The label's width is known only after its caption is set. It is then right-aligned 10 px
  // before the box.
  ComputerLabel.Left = ComputerBox.Left - 10 - ComputerLabel.Width;

  // The last argument picks the row of EndLabels: 0 skill, 1 long, 2 open.
  PlaceBar(SkillBar, list, line + 1, 2, 10, 110, 111, 0);
  PlaceBar(LengthBar, list, line + 2, -5, 5, 112, 113, 1);
  PlaceBar(OpenBar, list, line + 3, -5, 5, 114, 115, 2);
}

void TlvGLNBPlayerSetting::PlaceBar(TlvGLNBTrackBar& bar, TlvGLGUIList* list, int line, int min, int max,
                                    int leftText, int rightText, int index) {
  bar.SetMin(min);
  bar.SetMax(max);
  bar.Left = 160;
  bar.SetWidth(200);
  bar.SetLine(line);
  // Like the name and computer handlers, a slider's change is ignored while Loading.
  bar.OnChange = [this](TlvGLGUI&) {
    if (!Loading) Changed();
  };
  for (int side = 0; side < 2; ++side) {
    auto& label = list->Add<TlvGLNBLabel>(Fonts);
    label.FontHeight = -22;
    label.SetLine(line);
    label.SetAutoCaption(Env.Text(side == 0 ? leftText : rightText));
    // The left label ends 5 px before the minus button, and the right one starts 5 px after the
    // plus button. Both are placed after their captions set their widths.
    label.Left = side == 0 ? bar.MinusButton.Left - 5 - label.Width
                           : bar.PlusButton.Left + bar.PlusButton.Width + 5;
    EndLabels[index][side] = &label;
  }
}

void TlvGLNBPlayerSetting::SetSlidersEnabled(bool value) {
  for (TlvGLNBTrackBar* bar : {&SkillBar, &LengthBar, &OpenBar}) bar->SetAllEnabled(value);
  for (auto& pair : EndLabels)
    for (TlvGLNBLabel* label : pair) label->SetEnabled(value);
}

void TlvGLNBPlayerSetting::FollowBoxes() {
  // A disabled row overrides both boxes. The name and computer box need the seat to play; the
  // sliders and computer label also need it to be a computer.
  const bool playing = Enabled && PlayingBox.Checked;
  PlayingBox.SetEnabled(Enabled);
  NameEdit.SetEnabled(playing);
  ComputerLabel.SetEnabled(playing && ComputerBox.Checked);
  ComputerBox.SetEnabled(playing);
  SetSlidersEnabled(playing && ComputerBox.Checked);
}

void TlvGLNBPlayerSetting::SetPlaying(bool value) {
  // Checked is set directly and repainted only when it differs. A call from the box's own
  // OnChange, where the box already holds the value, therefore paints nothing.
  if (PlayingBox.Checked != value) {
    PlayingBox.Checked = value;
    PlayingBox.Paint();
  }
  FollowBoxes();
  // Unlike the other handlers, this raises OnChange even while Loading.
  Changed();
}

void TlvGLNBPlayerSetting::SetEnabled(bool value) {
  // Enabled must be stored before FollowBoxes, which reads it.
  Enabled = value;
  FollowBoxes();
}

void TlvGLNBPlayerSetting::Changed() {
  if (OnChange) OnChange(*this);
}

TlvPlayerSettingValues TlvGLNBPlayerSetting::ControlValues() const {
  // In the field order of TlvPlayerSettingValues: name, computer, skill, long, open, playing.
  return {NameEdit.Text, ComputerBox.Checked, SkillBar.Position, LengthBar.Position, OpenBar.Position,
          PlayingBox.Checked};
}

void TlvGLNBPlayerSetting::ShowStored() {
  // Loading keeps the controls' change handlers (other than SetPlaying) from raising OnChange
  // while the stored values go in.
  Loading = true;
  NameEdit.SetText(Stored.Name);
  ComputerBox.SetChecked(Stored.Computer);
  SkillBar.SetPosition(Stored.Skill);
  LengthBar.SetPosition(Stored.Long);
  OpenBar.SetPosition(Stored.Open);
  // The playing box is set last, so FollowBoxes enables the row after the final computer and
  // playing values.
  SetPlaying(Stored.Playing);
  ApplyToSeat();
  Loading = false;
}

void TlvGLNBPlayerSetting::ApplyToSeat() {
  const TlvPlayerSettingValues v = ControlValues();
  if (Player) {
    Player->SetName(v.Name);
    Player->SetComputer(v.Computer);
    Player->Playing = v.Playing;
    // The skill 2..10 becomes 20..100 percent; 6 gives 60. The Long slider is negated, so a Long
    // of 3 gives a LengthWeight of -3.
    Player->SkillPercent = v.Skill * 10;
    Player->LengthWeight = -v.Long;
    Player->OpenWeight = v.Open;
  }
  if (ScoreColumn) {
    // A seat that does not play has its score column hidden, and the heading takes the new name.
    ScoreColumn->ShowColumn(v.Playing);
    ScoreColumn->SetName(v.Name);
  }
}

}  // namespace glyphora
