// Keyboard: which keyboard layout is active, whether it types the edition's letters,
// and the built-in key maps used when it does not.
#include "engine/lvLanguageManager.h"

namespace glyphora {
namespace {

// Windows primary language id of languages 1..14 (EN, FR, GE, SP, IT, NL, SW, PL, HU,
// DK, CZ, RU, GR, NO).
constexpr int kPrimaryLanguage[kInterfaceLanguageCount] = {9,  12, 7, 10, 16, 19, 29,
                                                           21, 14, 6, 5,  25, 8,  20};

// Row: keyboard language 1..14; column: edition 1..15; 1 = the keyboard types the
// edition's letters directly.
constexpr bool kSuits[kInterfaceLanguageCount][kEditionCount] = {
    // EN FR GE SP IT NL SW PL HU DK CZ RU GR NO LT
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // EN
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // FR
    {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // GE
    {1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // SP
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // IT
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // NL
    {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1},  // SW
    {1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1},  // PL
    {1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1},  // HU
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1},  // DK
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1},  // CZ
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},  // RU
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},  // GR
    {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1},  // NO
};

}  // namespace

void TlvLanguageManager::DetectKeyboard() {
  const int primary = Env.KeyboardPrimaryLanguage ? Env.KeyboardPrimaryLanguage() : 0;
  KeyboardLanguage = 0;
  for (int language = 1; language <= kInterfaceLanguageCount; ++language) {
    if (primary != 0 && kPrimaryLanguage[language - 1] == primary) KeyboardLanguage = language;
  }
}

bool TlvLanguageManager::KeyboardSuits(int edition) const {
  return KeyboardLanguage >= 1 && KeyboardLanguage <= kInterfaceLanguageCount && edition >= 1 &&
         edition <= kEditionCount && kSuits[KeyboardLanguage - 1][edition - 1];
}

}  // namespace glyphora
