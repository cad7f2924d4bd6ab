#pragma once
// The language of the active keyboard layout, as a Windows primary language id
// (9 English, 12 French, 7 German, 10 Spanish, 16 Italian, 19 Dutch, 29 Swedish,
// 21 Polish, 14 Hungarian, 6 Danish, 5 Czech, 25 Russian, 8 Greek, 20 Norwegian);
// 0 when the layout is none of these. The shell hands ActiveKeyboardPrimaryLanguage to
// the language manager (TlvLanguageEnvironment::KeyboardPrimaryLanguage).
//
// Sources, first that answers wins:
//   1. the X keyboard extension: the layout of the active group, from the rules' layout
//      list ("us,de" with group 1 -> "de") or else the group's name ("German");
//   2. the XKB_DEFAULT_LAYOUT variable ("de", "gr,us" -> "gr");
//   3. the locale: LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" -> 7).

#include <optional>
#include <string>
#include <string_view>

namespace glyphora {

// "de", "de(nodeadkeys)", "German", "English (UK)" -> 7, 7, 7, 9; unknown -> 0.
int PrimaryLanguageOfLayout(std::string_view layout);
// "de_DE.UTF-8", "el_GR", "nb_NO.UTF-8" -> 7, 8, 20; "C", "POSIX", "" -> 0.
int PrimaryLanguageOfLocale(std::string_view locale);

struct TlvKeyboardSources {
  std::optional<std::string> XkbLayout;  // from the X server; empty optional: no display
  std::string XkbDefaultLayout;          // XKB_DEFAULT_LAYOUT
  std::string Locale;                    // the first set of LC_ALL, LC_MESSAGES, LANG
};

// Applies the order above to gathered sources.
int PrimaryLanguageFrom(const TlvKeyboardSources& sources);

// Asks the X server (when DISPLAY names one that answers) and the environment.
TlvKeyboardSources CurrentKeyboardSources();
int ActiveKeyboardPrimaryLanguage();

}  // namespace glyphora
