#pragma once
// One seat's row of PLAYER SETTINGS (seat n on lines 7n - 4 to 7n - 1):
//
//   line 1   [x] Player 1                          Computer [ ]
//   line 2              Easy  - ----o---- +  Hard
//   line 3              Long  - ----o---- +  Short
//   line 4              Open  - ----o---- +  Closed
//
// The playing box switches the rest of the row on or off; the sliders (skill 2..10,
// long -5..5, open -5..5) only count for a computer. The stored values are the seat's
// applied settings, read from its settings key "...\Glyphora3D\Player<n>":
//
//   [Player2]
//   Name = str:Player 2     Computer = bool:1     Skill = int:6
//   Long = int:0            Open = int:0          Playing = bool:1
//
// A stored value the row cannot show (a skill of 99, a Long of -40, an empty name or
// one too wide for its field) gives way to the nearest value it can (or the default),
// and the settings notices tell the file, key and value once.

#include <functional>
#include <string>

#include "notebook/lvGLNBGUIControls.h"

namespace glyphora {

class TGLPlayer;
class TlvGLNBPlayerScore;
struct TlvGLNBEnvironment;

struct TlvPlayerSettingValues {
  std::string Name;  // UTF-8
  bool Computer = false;
  int Skill = 6;  // 2..10
  int Long = 0;   // -5..5
  int Open = 0;   // -5..5
  bool Playing = true;
};

class TlvGLNBPlayerSetting : public TlvGLNBGUI {
 public:
  // seat: 1..4; player: the seat the row applies to (none in tests);
  // scoreColumn: the seat's column on the scores page (none in tests).
  TlvGLNBPlayerSetting(TlvGLGUIList* list, TlvGLNBEnvironment& env, int seat, TGLPlayer* player,
                       TlvGLNBPlayerScore* scoreColumn);

  // The settings key of the seat: "Software\Quillmere Software\Glyphora3D\Player<n>".
  std::string KeyPath() const;
  TlvPlayerSettingValues Defaults() const;
  // Reads the six values (defaults where missing) into the stored values.
  void ReadRegistry();
  // Puts the stored values into the controls and applies them to the seat.
  void ShowStored();
  // The controls' values to the seat and its score column.
  void ApplyToSeat();
  // Writes the controls' values to the seat's key, applies them, and stores them.
  void SaveAndApply();
  // Ticks or clears the playing box without its event, then enables the row to match
  // and raises OnChange.
  void SetPlaying(bool value);
  // A disabled row (during a game) takes no input; enabling it again follows the boxes.
  void SetEnabled(bool value) override;
  TlvPlayerSettingValues ControlValues() const;

  int Seat;
  TGLPlayer* Player;
  TlvGLNBPlayerScore* ScoreColumn;
  TlvPlayerSettingValues Stored;
  bool Loading = false;

  TlvGLNBCheckBox& PlayingBox;
  TlvGLNBEdit& NameEdit;
  TlvGLNBLabel& ComputerLabel;
  TlvGLNBCheckBox& ComputerBox;
  TlvGLNBTrackBar& SkillBar;
  TlvGLNBTrackBar& LengthBar;
  TlvGLNBTrackBar& OpenBar;
  // The end labels, left then right, of the skill, long and open sliders.
  TlvGLNBLabel* EndLabels[3][2];
  TNotify OnChange;

 private:
  // A slider at x 160, 200 wide, on that line, with its end labels (interface texts).
  void PlaceBar(TlvGLNBTrackBar& bar, TlvGLGUIList* list, int line, int min, int max, int leftText, int rightText,
                int index);
  // Enables the controls after the row's enabled state and its two boxes.
  void FollowBoxes();
  void SetSlidersEnabled(bool value);
  void Changed();
  // The nearest name the edit can hold (the default for none), and why it differs.
  std::string NearestName(const std::string& name, std::string& why) const;

  TlvGLNBEnvironment& Env;
};

}  // namespace glyphora
