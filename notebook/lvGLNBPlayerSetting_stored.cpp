// A seat's row of PLAYER SETTINGS: its stored values, their checks and the settings key.
#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBPage.h"
#include "notebook/lvGLNBPlayerSetting.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"

namespace glyphora {

std::string TlvGLNBPlayerSetting::KeyPath() const { return settings::PlayerKeyPrefix + std::to_string(Seat); }

TlvPlayerSettingValues TlvGLNBPlayerSetting::Defaults() const {
  TlvPlayerSettingValues v;
  v.Name = Env.Text(109) + std::to_string(Seat);
  v.Computer = Seat != 1;
  v.Skill = settings::PlayerSkillDefault;
  return v;
}

void TlvGLNBPlayerSetting::ReadRegistry() {
  TlvPlayerSettingValues v = Defaults();
  TlvRegistry reg(Env.Settings);
  if (reg.OpenKey(KeyPath(), false)) {
    v.Name = reg.ReadString(settings::PlayerName, v.Name);
    v.Computer = reg.ReadBool(settings::PlayerComputer, v.Computer);
    v.Skill = reg.ReadInteger(settings::PlayerSkill, v.Skill);
    v.Long = reg.ReadInteger(settings::PlayerLong, v.Long);
    v.Open = reg.ReadInteger(settings::PlayerOpen, v.Open);
    v.Playing = reg.ReadBool(settings::PlayerPlaying, v.Playing);
  }
  Validate(v);
  Stored = v;
}

void TlvGLNBPlayerSetting::Validate(TlvPlayerSettingValues& v) const {
  std::filesystem::path file;
  std::string section;
  TlvRegistry(Env.Settings).Locate(KeyPath(), file, section);
  auto report = [&](const char* name, const std::string& was, const std::string& why, const std::string& used) {
    if (Env.Settings.Notices)
      Env.Settings.Notices->Report(file.string() + ": key \"" + KeyPath() + "\" value \"" + name + "\" is " + was +
                                   ", " + why + "; " + used + " is used");
  };
  auto range = [&](const char* name, int& value, int min, int max) {
    const int valid = std::clamp(value, min, max);
    if (valid == value) return;
    report(name, std::to_string(value),
           "outside " + std::to_string(min) + ".." + std::to_string(max), std::to_string(valid));
    value = valid;
  };
  range(settings::PlayerSkill, v.Skill, 2, 10);
  range(settings::PlayerLong, v.Long, -5, 5);
  range(settings::PlayerOpen, v.Open, -5, 5);

  // A name holds what its edit could hold: printable characters, no blanks at its ends,
  // narrower than the field.
  std::u32string chars;
  for (char32_t c : Utf8ToU32(v.Name))
    if (c >= 32 && c != 127) chars.push_back(c);
  while (!chars.empty() && chars.back() == U' ') chars.pop_back();
  while (!chars.empty() && chars.front() == U' ') chars.erase(chars.begin());
  std::string why = U32ToUtf8(chars) == v.Name ? "" : "not a name the field can hold";
  while (!chars.empty() && Fonts.TextWidth(NameEdit, U32ToUtf8(chars)) >= NameEdit.Width) {
    chars.pop_back();
    why = "too wide for the name field";
  }
  while (!chars.empty() && chars.back() == U' ') chars.pop_back();
  std::string name = U32ToUtf8(chars);
  if (name.empty()) {
    name = Defaults().Name;
    why = "empty";
  }
  if (name != v.Name) {
    report(settings::PlayerName, "\"" + v.Name + "\"", why, "\"" + name + "\"");
    v.Name = name;
  }
}

void TlvGLNBPlayerSetting::SaveAndApply() {
  const TlvPlayerSettingValues v = ControlValues();
  TlvRegistry reg(Env.Settings);
  if (reg.OpenKey(KeyPath(), true)) {
    reg.WriteString(settings::PlayerName, v.Name);
    reg.WriteBool(settings::PlayerComputer, v.Computer);
    reg.WriteInteger(settings::PlayerSkill, v.Skill);
    reg.WriteInteger(settings::PlayerLong, v.Long);
    reg.WriteInteger(settings::PlayerOpen, v.Open);
    reg.WriteBool(settings::PlayerPlaying, v.Playing);
  }
  ApplyToSeat();
  Stored = v;
}

}  // namespace glyphora
