#pragma once
// The rack's back plate picture, 256 x 32 on black, and its three areas:
//   x   4..103  the player's name (silver "Arial", 18 pixels em height)
//   x 106..148  the clock, 43 x 19 from y 7: "hh:mm:ss" in the "ClockFont" glyphs
//   x 151..255  three button plates 33 x 32 at x 151, 186 and 221
// Each function redraws only its area; the caller uploads the plate (or the area)
// into the rack's plate texture.

#include <string>

#include "platform/lvBitmap.h"
#include "platform/lvFontRenderer.h"

namespace glyphora {

inline constexpr int kPlateWidth = 256, kPlateHeight = 32;
inline constexpr int kNameX = 4, kNameWidth = 100;
inline constexpr int kClockX = 106, kClockY = 7, kClockWidth = 43, kClockHeight = 19;
inline constexpr int kButtonPlateX = 151, kButtonPlateWidth = 33, kButtonPlateStep = 35;

// A black 256 x 32 plate.
TlvBitmap BlankRackPlate();

// Clears the name area and writes the name at (0, 6) within it, cut at its edges. With a
// score (>= 0) the score stands at the area's right end in the same lettering and the
// name is cut 6 pixels before it: "Alice      87".
void DrawNamePlate(TlvBitmap& plate, TlvFontRenderer& fonts, const std::string& nameUtf8, int score = -1);

// text "hh:mm:ss" or empty (clears the area to black). clockFont is the decoded
// "ClockFont" bitmap: glyphs 5 x 11 in rows 0..10, a dark zero at x 0 (used for a
// leading "0"), digit d at x 5 (d + 1), the colon's column at x 55. The area turns
// black with a (64, 64, 64) frame and the glyphs go in from (2, 4): a digit advances
// 6, the colon 2. Example: "09:05:30" starts with the dark zero.
void DrawClock(TlvBitmap& plate, const TlvBitmap& clockFont, const std::string& text);

// The three button plates: (128, 64, 64), (64, 64, 128), (64, 96, 64) while the
// rack is active, all (64, 64, 64) while not.
void DrawButtonPlates(TlvBitmap& plate, bool active);

}  // namespace glyphora
