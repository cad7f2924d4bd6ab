/*
 * Reads and writes the screen saver's two flags under one settings key. A missing key or value
 * keeps the struct's default.
 */
#include "screensaver/scrSettings.h"

#include "platform/lvSettingsNames.h"

namespace glyphora {

TscrSettings LoadSettings(const TlvSettingsLocation& where) {
  TscrSettings s;
  TlvRegistry reg(where);
  if (reg.OpenKey(settings::ScreenSaverKey, false)) {
    s.ShowBackground = reg.ReadBool(settings::ScrShowBackground, s.ShowBackground);
    s.ShowDateTime = reg.ReadBool(settings::ScrShowDateTime, s.ShowDateTime);
  }
  return s;
}

bool SaveSettings(const TlvSettingsLocation& where, const TscrSettings& s) {
  TlvRegistry reg(where);
  if (!reg.OpenKey(settings::ScreenSaverKey, true)) return false;
  reg.WriteBool(settings::ScrShowBackground, s.ShowBackground);
  // The second value is not written once the first write has failed.
  if (reg.LastWriteFailed) return false;
  reg.WriteBool(settings::ScrShowDateTime, s.ShowDateTime);
  return !reg.LastWriteFailed;
}

}  // namespace glyphora
