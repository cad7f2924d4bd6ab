// Keyboard: which keyboard layout is active, whether it types the edition's letters,
// and the built-in key maps used when it does not.
#include "engine/lvLanguageManager.h"

#include <string_view>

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

// The unshifted character of each key of the standard keyboard layout of languages
// 1..14, indexed by PC scan code 2..53, in the language's code page. The scan-code rows:
// 2..13 digit row, 14 backspace, 15 tab, 16..27 "q".."]", 28 enter, 29 control,
// 30..41 "a".."`", 42 left shift, 43 "\", 44..53 "z".."/". 0: the key gives no character.
constexpr int kFirstScanCode = 2;
constexpr int kLastScanCode = 53;
constexpr char kKeyMaps[kInterfaceLanguageCount][kLastScanCode - kFirstScanCode + 2] = {
    // EN: 1234567890-=··qwertyuiop[]··asdfghjkl;'`·\zxcvbnm,./
    {"1234567890-=" "\x08\x09" "qwertyuiop[]" "\x0D\x00" "asdfghjkl;'`" "\x00\x5C" "zxcvbnm,./"},
    // FR: &é"'(-è_çà)=··azertyuiop····qsdfghjklmù²·*wxcvbn,;:!
    {"&\xE9\x22'(-\xE8_\xE7\xE0)=" "\x08\x09" "azertyuiop\x00\x00" "\x0D\x00" "qsdfghjklm\xF9\xB2" "\x00*" "wxcvbn,;:!"},
    // GE: 1234567890ß···qwertzuiopü+··asdfghjklöä···yxcvbnm,.-
    {"1234567890\xDF\x00" "\x08\x09" "qwertzuiop\xFC+" "\x0D\x00" "asdfghjkl\xF6\xE4\x00" "\x00\x00" "yxcvbnm,.-"},
    // SP: 1234567890'¡··qwertyuiop····asdfghjklñ···çzxcvbnm,.-
    {"1234567890'\xA1" "\x08\x09" "qwertyuiop\x00\x00" "\x0D\x00" "asdfghjkl\xF1\x00\x00" "\x00\xE7" "zxcvbnm,.-"},
    // IT: 1234567890'ì··qwertyuiopè+··asdfghjklòà\·ùzxcvbnm,.-
    {"1234567890'\xEC" "\x08\x09" "qwertyuiop\xE8+" "\x0D\x00" "asdfghjkl\xF2\xE0\x5C" "\x00\xF9" "zxcvbnm,.-"},
    // NL: 1234567890-=··qwertyuiop[]··asdfghjkl;···\zxcvbnm,./
    {"1234567890-=" "\x08\x09" "qwertyuiop[]" "\x0D\x00" "asdfghjkl;\x00\x00" "\x00\x5C" "zxcvbnm,./"},
    // SW: 1234567890+···qwertyuiopå···asdfghjklöä§·'zxcvbnm,.-
    {"1234567890+\x00" "\x08\x09" "qwertyuiop\xE5\x00" "\x00\x00" "asdfghjkl\xF6\xE4\xA7" "\x00'" "zxcvbnm,.-"},
    // PL: 12345678ńćźę··qwertzuiopżś··asdfghjklłą··óyxcvbnm,.-
    {"12345678\xF1\xE6\x9F\xEA" "\x08\x09" "qwertzuiop\xBF\x9C" "\x0D\x00" "asdfghjkl\xB3\xB9\x00" "\x00\xF3" "yxcvbnm,.-"},
    // HU: 123456789öüó··qwertzuiopőú··asdfghjkléáí·űyxcvbnm,.-
    {"123456789\xF6\xFC\xF3" "\x08\x09" "qwertzuiop\xF5\xFA" "\x0D\x00" "asdfghjkl\xE9\xE1\xED" "\x00\xFB" "yxcvbnm,.-"},
    // DK: 1234567890+···qwertyuiopå···asdfghjklæø½·'zxcvbnm,.-
    {"1234567890+\x00" "\x08\x09" "qwertyuiop\xE5\x00" "\x00\x00" "asdfghjkl\xE6\xF8\xBD" "\x00'" "zxcvbnm,.-"},
    // CZ: ňěščřžýáíéóť··qwertzuiopú)··asdfghjklů§ď··yxcvbnm,.-
    {"\xF2\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xF3\x9D" "\x08\x09" "qwertzuiop\xFA)" "\x0D\x00" "asdfghjkl\xF9\xA7\xEF" "\x00\x00" "yxcvbnm,.-"},
    // RU: 1234567890-=··йцукенгшщзхъ··фывапролджэё·\ячсмитьбю.
    {"1234567890-=" "\x08\x09" "\xE9\xF6\xF3\xEA\xE5\xED\xE3\xF8\xF9\xE7\xF5\xFA" "\x0D\x00" "\xF4\xFB\xE2\xE0\xEF\xF0\xEE\xEB\xE4\xE6\xFD\xB8" "\x00\x5C" "\xFF\xF7\xF1\xEC\xE8\xF2\xFC\xE1\xFE."},
    // GR: 1234567890-=··;ςερτυθιοπ[]··ασδφγηξκλ··`·\ζχψωβνμ,./
    {"1234567890-=" "\x08\x09" ";\xF2\xE5\xF1\xF4\xF5\xE8\xE9\xEF\xF0[]" "\x0D\x00" "\xE1\xF3\xE4\xF6\xE3\xE7\xEE\xEA\xEB\x00\x00`" "\x00\x5C" "\xE6\xF7\xF8\xF9\xE2\xED\xEC,./"},
    // NO: 1234567890+\··qwertyuiopå···asdfghjkløæ|·'zxcvbnm,.-
    {"1234567890+\x5C" "\x08\x09" "qwertyuiop\xE5\x00" "\x00\x00" "asdfghjkl\xF8\xE6|" "\x00'" "zxcvbnm,.-"},
};

// PC scan code of a Windows virtual key on a US keyboard; 0 for keys without a letter.
int ScanCodeOfVirtualKey(int virtualKey) {
  constexpr std::string_view kDigits = "1234567890";
  constexpr std::string_view kRows[3] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr int kRowStart[3] = {16, 30, 44};
  if (virtualKey >= '0' && virtualKey <= '9') {
    return 2 + static_cast<int>(kDigits.find(static_cast<char>(virtualKey)));
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    for (int r = 0; r < 3; ++r) {
      const size_t at = kRows[r].find(static_cast<char>(virtualKey));
      if (at != std::string_view::npos) return kRowStart[r] + static_cast<int>(at);
    }
  }
  switch (virtualKey) {
    case 186: return 39;  // ;
    case 187: return 13;  // =
    case 188: return 51;  // ,
    case 189: return 12;  // -
    case 190: return 52;  // .
    case 191: return 53;  // /
    case 192: return 41;  // `
    case 219: return 26;  // [
    case 220: return 43;  // backslash
    case 221: return 27;  // ]
    case 222: return 40;  // '
    default: return 0;
  }
}

}  // namespace

uint8_t TlvLanguageManager::KeyToChar(int virtualKey) const {
  const int scanCode = ScanCodeOfVirtualKey(virtualKey);
  if (scanCode < kFirstScanCode || scanCode > kLastScanCode) return 0;
  const int map = (Edition >= 1 && Edition <= kInterfaceLanguageCount) ? Edition : 1;
  return static_cast<uint8_t>(kKeyMaps[map - 1][scanCode - kFirstScanCode]);
}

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
