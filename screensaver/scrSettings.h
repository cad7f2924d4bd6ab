#pragma once
// The screen saver's two settings, in the section [Quillmere Software] of
// "$XDG_CONFIG_HOME/Quillmere Software/Quillmere Software.conf":
//   scrShowBackground = bool:1     the scrolling background disc behind the logo
//   scrShowDateTime = bool:1       the day, date and time in the lower left corner
// Both default to true; a file that cannot be read (or a value of the wrong kind) is
// told once on stderr and gives the defaults.

#include "platform/lvRegistry.h"

namespace glyphora {

struct TscrSettings {
  bool ShowBackground = true;
  bool ShowDateTime = true;
};

// Opens the key without creating it and reads each value that exists.
TscrSettings LoadSettings(const TlvSettingsLocation& where);
// Opens the key, creating it when missing, and writes both; false when that failed
// (told on stderr; the file is as it was).
bool SaveSettings(const TlvSettingsLocation& where, const TscrSettings& settings);

}  // namespace glyphora
