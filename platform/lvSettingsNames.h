#pragma once
// Every settings key and value name of the game, with its default, in one place.
// Owners read with these names; nothing here caches a value.

namespace glyphora::settings {

// Key paths (user root unless noted). The machine root holds "Install language" and a
// fallback "Lexicon" under the same program key.
inline constexpr const char* RootKey = "Software\\Quillmere Software\\Glyphora3D";
inline constexpr const char* VideoAudioKey = "Software\\Quillmere Software\\Glyphora3D\\Video Audio";
// Player n (1..4): RootKey + "\\Player" + n.
inline constexpr const char* PlayerKeyPrefix = "Software\\Quillmere Software\\Glyphora3D\\Player";
inline constexpr const char* ScreenSaverKey = "Software\\Quillmere Software\\Quillmere Software";

// Root key values and their defaults.
inline constexpr const char* InstallLanguage = "Install language";  // int 1, machine root, read only
inline constexpr int InstallLanguageDefault = 1;
inline constexpr const char* SupportKeyboard = "Support keyboard";  // bool true, read only
inline constexpr bool SupportKeyboardDefault = true;
inline constexpr const char* Lexicon = "Lexicon";                   // str "", machine root fallback
inline constexpr const char* MaxFps = "Max fps";                    // int 30, read only
inline constexpr int MaxFpsDefault = 30;
inline constexpr const char* IntroOpenNotebook = "Intro open notebook";  // bool true
inline constexpr bool IntroOpenNotebookDefault = true;
inline constexpr const char* ShowIntro = "Show intro";              // bool false
inline constexpr const char* UseTileBox1 = "Use tile box 1";        // bool true
inline constexpr const char* UseTileBox2 = "Use tile box 2";        // bool false
inline constexpr const char* TrackPlayers = "Track players";        // bool false
inline constexpr const char* ConcealTiles = "Conceal tiles";        // bool false
inline constexpr const char* ShowWatch = "Show watch";              // bool true
inline constexpr const char* ShowTime = "Show time";                // bool true
inline constexpr const char* TileFont = "Tile font";                // str "Arial"
inline constexpr const char* TileFontDefault = "Arial";
inline constexpr const char* TileUppercase = "Tile uppercase";      // bool true

// Player n values: "Name" (text 1109 + n), "Computer" (false for 1, true for 2..4),
// "Skill" 6, "Long" 0, "Open" 0, "Playing" true.
inline constexpr const char* PlayerName = "Name";
inline constexpr const char* PlayerComputer = "Computer";
inline constexpr const char* PlayerSkill = "Skill";
inline constexpr int PlayerSkillDefault = 6;
inline constexpr const char* PlayerLong = "Long";
inline constexpr const char* PlayerOpen = "Open";
inline constexpr const char* PlayerPlaying = "Playing";

// "Video Audio" values: width and height default to the desktop's, gammas 10,
// volumes 10 (written only when the key already exists).
inline constexpr const char* VideoWidth = "Video width";
inline constexpr const char* VideoHeight = "Video height";
inline constexpr const char* GammaRed = "Gamma red";
inline constexpr const char* GammaGreen = "Gamma green";
inline constexpr const char* GammaBlue = "Gamma blue";
inline constexpr int GammaDefault = 10;
inline constexpr const char* MusicVolume = "Music volume";
inline constexpr const char* EffectsVolume = "Effects volume";
inline constexpr int VolumeDefault = 10;

// Screen saver values, both bool true.
inline constexpr const char* ScrShowBackground = "scrShowBackground";
inline constexpr const char* ScrShowDateTime = "scrShowDateTime";

}  // namespace glyphora::settings
