/*
 * Works out the language of the active keyboard as a Windows primary language id. It asks the X
 * server first, then the XKB_DEFAULT_LAYOUT variable, then the locale variables.
 * CurrentKeyboardSources gathers the raw strings, and PrimaryLanguageFrom picks the first usable
 * one. The parsers cut that string down to a bare code or first word and look it up in fixed
 * lower-case tables, and any miss yields 0.
 */
#include "platform/lvKeyboardLayout.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace glyphora {
namespace {

// One table row: a lower-case name and the language id it maps to.
struct NameToLanguage {
  std::string_view Name;
  int Primary;
};

// XKB layout codes.
constexpr NameToLanguage kLayouts[] = {
    {"us", 9},  {"gb", 9},  {"au", 9},  {"fr", 12}, {"de", 7},  {"at", 7},
    {"es", 10}, {"it", 16}, {"nl", 19}, {"se", 29}, {"pl", 21}, {"hu", 14},
    {"dk", 6},  {"cz", 5},  {"ru", 25}, {"gr", 8},  {"no", 20}};
// XKB group names ("German", "English (US)"): their first word.
constexpr NameToLanguage kGroupNames[] = {
    {"english", 9},  {"french", 12}, {"german", 7},    {"spanish", 10}, {"italian", 16},
    {"dutch", 19},   {"swedish", 29}, {"polish", 21},  {"hungarian", 14}, {"danish", 6},
    {"czech", 5},    {"russian", 25}, {"greek", 8},    {"norwegian", 20}};
// Locale language codes.
constexpr NameToLanguage kLocales[] = {
    {"en", 9},  {"fr", 12}, {"de", 7},  {"es", 10}, {"it", 16}, {"nl", 19}, {"sv", 29},
    {"pl", 21}, {"hu", 14}, {"da", 6},  {"cs", 5},  {"ru", 25}, {"el", 8},  {"nb", 20},
    {"nn", 20}, {"no", 20}};

// Linear search for an exact, case-sensitive match. It returns 0 when the name is absent, which
// callers treat as "not found" inside if-initialisers.
template <size_t N>
int Lookup(const NameToLanguage (&table)[N], std::string_view name) {
  for (const NameToLanguage& entry : table) {
    if (entry.Name == name) return entry.Primary;
  }
  return 0;
}

// Lowers ASCII letters. Each byte is passed to tolower as unsigned, so bytes above 127 never reach
// it as negative values.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Entry `index` of a comma-separated list, or the first one when there are fewer.
std::string_view ListEntry(std::string_view list, int index) {
  std::vector<std::string_view> entries;
  size_t start = 0;
  // Using <= keeps a trailing empty entry, so "us," gives {"us", ""}. An empty list gives one
  // empty entry, so entries is never empty and front() below is always valid.
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    const size_t end = comma == std::string_view::npos ? list.size() : comma;
    entries.push_back(list.substr(start, end - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // A negative or too large index falls back to the first entry: group 2 of "us,de" gives "us".
  if (index >= 0 && index < static_cast<int>(entries.size())) return entries[index];
  return entries.front();
}

// An unset variable and an empty one both come back as an empty string.
std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The active group's layout: from the rules' layout list on the root window, else the
// group's name. Empty when the server answers neither.
std::string LayoutFromServer(Display* display) {
  // Group 0 is used when the state query fails.
  int group = 0;
  XkbStateRec state;
  if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) group = state.group;

  std::string layout;
  // An only-if-exists lookup: the result is None when no client has created the atom, and then the
  // rules property is skipped.
  const Atom rulesAtom = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (rulesAtom != None) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads at most 1024 32-bit units of the property, typed as a string.
    if (XGetWindowProperty(display, DefaultRootWindow(display), rulesAtom, 0, 1024, False,
                           XA_STRING, &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
      // Fields separated by NUL: rules, model, layout, variant, options.
      std::string_view fields(reinterpret_cast<const char*>(data), count);
      // Skips the rules and model fields. For "evdev\0pc105\0us,de\0\0", fields starts at "us,de"
      // afterwards; too few fields leave it empty.
      for (int field = 0; field < 2 && !fields.empty(); ++field) {
        const size_t nul = fields.find('\0');
        fields = nul == std::string_view::npos ? std::string_view() : fields.substr(nul + 1);
      }
      const std::string_view layouts = fields.substr(0, fields.find('\0'));
      if (!layouts.empty()) layout = std::string(ListEntry(layouts, group));
      XFree(data);
    }
  }
  if (!layout.empty()) return layout;

  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr) return {};
  // group is range-checked against XkbNumKbdGroups before it indexes groups.
  if (XkbGetNames(display, XkbGroupNamesMask, keyboard) == Success && keyboard->names != nullptr &&
      group >= 0 && group < XkbNumKbdGroups && keyboard->names->groups[group] != None) {
    if (char* name = XGetAtomName(display, keyboard->names->groups[group])) {
      layout = name;
      XFree(name);
    }
  }
  // Frees the fetched names together with the keyboard description.
  XkbFreeKeyboard(keyboard, 0, True);
  return layout;
}

}  // namespace

// Cuts at the first '(' or space, so "de(nodeadkeys)" becomes "de" and "English (UK)" becomes
// "english". Layout codes are tried before group-name words.
int PrimaryLanguageOfLayout(std::string_view layout) {
  std::string name = Lower(Trim(layout));
  const size_t variant = name.find_first_of("( ");
  if (variant != std::string::npos) name.resize(variant);
  if (const int primary = Lookup(kLayouts, name)) return primary;
  return Lookup(kGroupNames, name);
}

// Cuts at the territory, codeset or modifier: "nb_NO.UTF-8" becomes "nb" and maps to 20. "C"
// becomes "c", which no table holds, so it maps to 0.
int PrimaryLanguageOfLocale(std::string_view locale) {
  std::string name = Lower(Trim(locale));
  const size_t end = name.find_first_of("_.@");
  if (end != std::string::npos) name.resize(end);
  return Lookup(kLocales, name);
}

// A non-empty server answer decides even when it maps to 0; only an absent or empty one falls
// through. The variable is tested after trimming, and only its first entry counts: "gr,us" gives
// "gr", which maps to 8.
int PrimaryLanguageFrom(const TlvKeyboardSources& sources) {
  if (sources.XkbLayout && !sources.XkbLayout->empty()) {
    return PrimaryLanguageOfLayout(*sources.XkbLayout);
  }
  if (!Trim(sources.XkbDefaultLayout).empty()) {
    return PrimaryLanguageOfLayout(ListEntry(sources.XkbDefaultLayout, 0));
  }
  return PrimaryLanguageOfLocale(sources.Locale);
}

TlvKeyboardSources CurrentKeyboardSources() {
  TlvKeyboardSources sources;
  // The server is asked only when DISPLAY is set and the display opens; otherwise XkbLayout stays
  // an empty optional.
  if (!EnvironmentValue("DISPLAY").empty()) {
    if (Display* display = XOpenDisplay(nullptr)) {
      sources.XkbLayout = LayoutFromServer(display);
      XCloseDisplay(display);
    }
  }
  sources.XkbDefaultLayout = EnvironmentValue("XKB_DEFAULT_LAYOUT");
  // The first non-empty of the three wins. When all are empty, Locale stays empty and maps to 0.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    sources.Locale = EnvironmentValue(name);
    if (!sources.Locale.empty()) break;
  }
  return sources;
}

int ActiveKeyboardPrimaryLanguage() { return PrimaryLanguageFrom(CurrentKeyboardSources()); }

}  // namespace glyphora
