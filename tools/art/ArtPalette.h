#pragma once
// The palette of the look (README.md explains the choices). All pictures take their
// colours from here so that later pictures match.

#include "tools/art/ArtCanvas.h"

namespace glyphora::art::palette {

// Wood and cloth.
inline constexpr TRgb kHoneyWood = Rgb255(198, 140, 82);
inline constexpr TRgb kHoneyWoodDark = Rgb255(128, 78, 40);
inline constexpr TRgb kWalnut = Rgb255(92, 58, 34);
inline constexpr TRgb kWalnutDark = Rgb255(52, 32, 20);
inline constexpr TRgb kCarpet = Rgb255(156, 50, 58);
inline constexpr TRgb kCarpetDark = Rgb255(104, 30, 38);
inline constexpr TRgb kFelt = Rgb255(30, 92, 62);

// Light.
inline constexpr TRgb kSpotWarm = Rgb255(255, 246, 226);
inline constexpr TRgb kShadow = Rgb255(14, 12, 11);

// Tiles, ink and paper.
inline constexpr TRgb kTileCream = Rgb255(236, 231, 198);
inline constexpr TRgb kInk = Rgb255(34, 30, 28);
inline constexpr TRgb kIvory = Rgb255(244, 239, 224);

// Board squares.
inline constexpr TRgb kSquarePlain = Rgb255(212, 204, 178);
inline constexpr TRgb kSquareDoubleLetter = Rgb255(146, 196, 228);
inline constexpr TRgb kSquareTripleLetter = Rgb255(38, 98, 178);
inline constexpr TRgb kSquareDoubleWord = Rgb255(236, 156, 146);
inline constexpr TRgb kSquareTripleWord = Rgb255(192, 44, 40);
inline constexpr TRgb kStarGold = Rgb255(214, 160, 40);

// Metals and lacquer.
inline constexpr TRgb kGoldLight = Rgb255(255, 232, 160);
inline constexpr TRgb kGold = Rgb255(214, 168, 74);
inline constexpr TRgb kGoldDark = Rgb255(96, 64, 22);
inline constexpr TRgb kLacquer = Rgb255(16, 16, 19);
inline constexpr TRgb kPencilGreen = Rgb255(26, 88, 58);

// The error dialog (its window is dark green with a green 118 border).
inline constexpr TRgb kDialogGreen = Rgb255(0, 64, 0);
inline constexpr TRgb kDialogBorder = Rgb255(0, 118, 0);

// The screen saver: its night-blue clear colour (0.1, 0.1, 0.2), the glow of its
// background disc, the emblem's silver, and the dialog's panel (13162455) and buttons.
inline constexpr TRgb kSaverNight = Rgb255(26, 26, 51);
inline constexpr TRgb kSaverGlow = Rgb255(84, 96, 204);
inline constexpr TRgb kSaverSilver = Rgb255(200, 208, 228);
inline constexpr TRgb kSaverPanel = Rgb255(215, 215, 200);
// The four globes of the logo, in quadrant order (red, green, blue, yellow).
inline constexpr TRgb kGlobeColours[4] = {Rgb255(220, 40, 40), Rgb255(40, 190, 60), Rgb255(50, 80, 230),
                                          Rgb255(230, 210, 40)};

// Rack button plates: exchange or pass, hint, done.
inline constexpr TRgb kButtonColours[3] = {Rgb255(128, 64, 64), Rgb255(64, 64, 128), Rgb255(64, 96, 64)};

}  // namespace glyphora::art::palette
