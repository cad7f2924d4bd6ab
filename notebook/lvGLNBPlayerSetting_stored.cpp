// A seat's row of PLAYER SETTINGS: its stored values, their checks and the settings key.
#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBPage.h"
#include "notebook/lvGLNBPlayerSetting.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"

namespace glyphora {

// The seat number is appended to the prefix, so seat 2's key ends in "2".
std::string TlvGLNBPlayerSetting::KeyPath() const { return settings::PlayerKeyPrefix + std::to_string(Seat); }

TlvPlayerSettingValues TlvGLNBPlayerSetting::Defaults() const {
  TlvPlayerSettingValues v;
  // The default name is interface text 109 followed by the seat number. Only seat 1 defaults to a
  // person; the others are computers, with Long and Open at 0 and Playing on.
  v.Name = Env.Text(109) + std::to_string(Seat);
  v.Computer = Seat != 1;
  v.Skill = settings::PlayerSkillDefault;
  return v;
}

void TlvGLNBPlayerSetting::ReadRegistry() {
  TlvPlayerSettingValues v = Defaults();
  TlvRegistry reg(Env.Settings);
  // The key is opened without being created. A missing key leaves all defaults, and nothing is
  // reported.
  if (reg.OpenKey(KeyPath(), false)) {
    v.Name = reg.ReadString(settings::PlayerName, v.Name);
    v.Computer = reg.ReadBool(settings::PlayerComputer, v.Computer);
    // Each integer is read with its slider's range.
    v.Skill = reg.ReadInteger(settings::PlayerSkill, v.Skill, 2, 10);
    v.Long = reg.ReadInteger(settings::PlayerLong, v.Long, -5, 5);
    v.Open = reg.ReadInteger(settings::PlayerOpen, v.Open, -5, 5);
    v.Playing = reg.ReadBool(settings::PlayerPlaying, v.Playing);
    std::string why;
    const std::string name = NearestName(v.Name, why);
    // A name is reported only when it had to change, together with the reason and the name used
    // instead.
    if (name != v.Name) {
      reg.ReportValue(settings::PlayerName, why + "; \"" + name + "\" is used");
      v.Name = name;
    }
  }
  Stored = v;
}

std::string TlvGLNBPlayerSetting::NearestName(const std::string& name, std::string& why) const {
  // What the name edit could hold: printable characters, no blanks at the ends,
  // narrower than the field.
  std::u32string chars;
  // Control characters, below 32 and 127, are dropped.
  for (char32_t c : Utf8ToU32(name))
    if (c >= 32 && c != 127) chars.push_back(c);
  auto trim = [&chars] {
    while (!chars.empty() && chars.back() == U' ') chars.pop_back();
    while (!chars.empty() && chars.front() == U' ') chars.erase(chars.begin());
  };
  trim();
  // An empty reason means nothing has changed so far.
  why = U32ToUtf8(chars) == name ? "" : "not a name the field can hold";
  // The last character is cut until the name is narrower than the field. The name is trimmed again
  // afterwards, since a cut may end on a blank: "Ann Marie" cut to "Ann " becomes "Ann".
  while (!chars.empty() && Fonts.TextWidth(NameEdit, U32ToUtf8(chars)) >= NameEdit.Width) {
    chars.pop_back();
    why = "too wide for the name field";
  }
  trim();
  // A name left empty takes the seat's default, and "empty" replaces any earlier reason.
  if (chars.empty()) {
    why = "empty";
    return Defaults().Name;
  }
  return U32ToUtf8(chars);
}

void TlvGLNBPlayerSetting::SaveAndApply() {
  const TlvPlayerSettingValues v = ControlValues();
  TlvRegistry reg(Env.Settings);
  // This time the key is opened with creation, so a seat without a key gets one.
  if (reg.OpenKey(KeyPath(), true)) {
    reg.WriteString(settings::PlayerName, v.Name);
    reg.WriteBool(settings::PlayerComputer, v.Computer);
    reg.WriteInteger(settings::PlayerSkill, v.Skill);
    reg.WriteInteger(settings::PlayerLong, v.Long);
    reg.WriteInteger(settings::PlayerOpen, v.Open);
    reg.WriteBool(settings::PlayerPlaying, v.Playing);
  }
  ApplyToSeat();
  // Stored is updated after the write, so a later ShowStored shows these values.
  Stored = v;
}

}  // namespace glyphora
