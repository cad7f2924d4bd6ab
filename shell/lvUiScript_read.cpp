// Reading a script of input: its commands, checked line by line, and the key names.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/lvLanguageManager.h"
#include "platform/lvEvents.h"
#include "shell/lvUiScript.h"

namespace glyphora {

namespace {

// Strips spaces, tabs and carriage returns, so CRLF files read like LF files. An all-blank line
// gives an empty string.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The next word of the text, or the text between quotes; "at" moves past it.
std::string NextToken(const std::string& text, size_t& at) {
  // Skips spaces only. A quoted token with no closing quote takes the rest of the text. For
  // example, from at 0 in "\"A B\" 3" it returns A B and leaves at on 5.
  at = text.find_first_not_of(' ', at);
  if (at == std::string::npos) return {};
  if (text[at] == '"') {
    const size_t end = text.find('"', at + 1);
    const std::string token = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    at = end == std::string::npos ? text.size() : end + 1;
    return token;
  }
  const size_t end = text.find(' ', at);
  const std::string token = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  at = end == std::string::npos ? text.size() : end;
  return token;
}

// Accepts only a base-10 string that strtol consumes to its end, within -100000..100000000. "12x"
// and "" are rejected.
bool WholeNumber(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -100000 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}


}  // namespace

// Modifier prefixes are split off at each '+': "Ctrl+Shift+F5" gives shift Ctrl|Shift and key
// F(5). A '+' in the last position stays part of the key name, and an unknown prefix rejects the
// whole name.
bool UiKeyByName(const std::string& text, int& key, unsigned& shift) {
  shift = 0;
  std::string name = text;
  for (;;) {
    const size_t plus = name.find('+');
    if (plus == std::string::npos || plus + 1 >= name.size()) break;
    const std::string mod = name.substr(0, plus);
    if (mod == "Ctrl") shift |= ssCtrl;
    else if (mod == "Shift") shift |= ssShift;
    else if (mod == "Alt") shift |= ssAlt;
    else return false;
    name = name.substr(plus + 1);
  }
  static const std::map<std::string, int> named = {
      {"Escape", vk::Escape}, {"Esc", vk::Escape},     {"Enter", vk::Return},   {"Return", vk::Return},
      {"Tab", vk::Tab},       {"Space", vk::Space},    {"Backspace", vk::Back}, {"Delete", vk::Delete},
      {"Home", vk::Home},     {"End", vk::End},        {"Left", vk::Left},      {"Right", vk::Right},
      {"Up", vk::Up},         {"Down", vk::Down},      {"PageUp", vk::PageUp},  {"PageDown", vk::PageDown}};
  if (auto it = named.find(name); it != named.end()) {
    key = it->second;
    return true;
  }
  // Only F1 to F12 are function keys. "F13" falls through and is rejected, while a lone "F" is
  // handled as a letter below.
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    if (WholeNumber(name.substr(1), n) && n >= 1 && n <= 12) {
      key = vk::F(n);
      return true;
    }
  }
  // A single letter or digit maps to its upper-case character code, so "a" gives 'A'.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    key = std::toupper(static_cast<unsigned char>(name[0]));
    return true;
  }
  return false;
}

// Returns every command, or stops at the first bad line, sets error with a "file:line: " prefix
// and returns an empty list.
std::vector<TlvUiCommand> ReadUiScript(const std::string& file, std::string& error) {
  std::vector<TlvUiCommand> commands;
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot be read";
    return {};
  }
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    const std::string text = Trim(raw);
    // Blank lines and lines starting with '#' are skipped, but line still counts them, so reported
    // line numbers match the file.
    if (text.empty() || text[0] == '#') continue;
    const std::string where = file + ":" + std::to_string(line) + ": ";
    // The command name runs up to the first space, and the trimmed remainder is parsed according
    // to that name.
    const size_t space = text.find(' ');
    TlvUiCommand c;
    c.Line = line;
    c.Name = text.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : Trim(text.substr(space + 1));
    int number = 0;
    unsigned shift = 0;
    if (c.Name == "expect-setting") {
      size_t at = 0;
      const std::string section = NextToken(rest, at), key = NextToken(rest, at);
      // The value is the untouched remainder after the two tokens and may be empty. Only a pair of
      // surrounding quotes is removed.
      const std::string value = at < rest.size() ? Trim(rest.substr(at)) : std::string();
      if (section.empty() || key.empty()) {
        error = where + "expect-setting wants SECTION KEY VALUE";
        return {};
      }
      const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
      c.Args = {section, key, quoted ? value.substr(1, value.size() - 2) : value};
    } else if (c.Name == "wait-idle" || c.Name == "wait-turn" || c.Name == "release" || c.Name == "wait-solver" ||
               c.Name == "expect-solver-position") {
    } else if (c.Name == "time") {
      // time takes an optional free-text argument.
      if (!rest.empty()) c.Args = {rest};
    } else if (c.Name == "expect-count") {
      size_t at = 0;
      const std::string label = NextToken(rest, at), count = NextToken(rest, at);
      // Exactly two tokens: a label and a count made only of digits and commas.
      if (label.empty() || count.empty() || count.find_first_not_of("0123456789,") != std::string::npos ||
          at < rest.size()) {
        error = where + "expect-count wants a letter or length and a count, not \"" + rest + "\"";
        return {};
      }
      c.Args = {label, count};
    } else if (c.Name == "expect-edition") {
      // An edition code that EditionFromCode maps to 0 is rejected.
      if (TlvLanguageManager::EditionFromCode(rest) == 0) {
        error = where + "expect-edition wants an edition code (EN, FR, ... LT), not \"" + rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "pick" || c.Name == "press-button") {
      // pick accepts 0..6 and press-button 0..2. The original text is stored, not the parsed
      // number.
      if (!WholeNumber(rest, number) || number < 0 || number > (c.Name == "pick" ? 6 : 2)) {
        error = where + c.Name + " wants " + (c.Name == "pick" ? "a rack slot 0..6" : "a button 0..2") + ", not \"" +
                rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "click-solver-rack") {
      if (!WholeNumber(rest, number) || number < 0 || number > 6) {
        error = where + "click-solver-rack wants a rack cell 0..6, not \"" + rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "glide" || c.Name == "click-square" || c.Name == "right-click-square" ||
               c.Name == "expect-layout" || c.Name == "click-solver-cell") {
      size_t at = 0;
      // All three tokens are stored, but the third is only checked for expect-layout and may be
      // empty for the other commands.
      const std::string row = NextToken(rest, at), column = NextToken(rest, at), value = NextToken(rest, at);
      int r = 0, col = 0, v = 0;
      const bool wantsValue = c.Name == "expect-layout";
      if (!WholeNumber(row, r) || !WholeNumber(column, col) || r < 0 || r > 14 || col < 0 || col > 14 ||
          (wantsValue && (!WholeNumber(value, v) || v < 0 || v > 10))) {
        error = where + c.Name + " wants a row and a column 0..14" + (wantsValue ? " and a value 0..10" : "") +
                ", not \"" + rest + "\"";
        return {};
      }
      c.Args = {row, column, value};
    } else if (c.Name == "click-slot") {
      if (!WholeNumber(rest, number) || number < 1 || number > 10) {
        error = where + "click-slot wants a slot 1..10, not \"" + rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "key") {
      // The key name is checked here, but the text itself is stored as the argument, not the
      // parsed code and modifiers.
      if (!UiKeyByName(rest, number, shift)) {
        error = where + "no key called \"" + rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "wait" || c.Name == "wheel") {
      // wait must not be negative; wheel may be.
      if (!WholeNumber(rest, number) || (c.Name == "wait" && number < 0)) {
        error = where + c.Name + " wants a whole number, not \"" + rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "expect-checked" || c.Name == "expect-game") {
      // The last space-separated word is the state. "Show hints yes" gives {"Show hints", "yes"},
      // while expect-game must be that single word.
      const size_t last = rest.rfind(' ');
      const std::string state = last == std::string::npos ? rest : rest.substr(last + 1);
      const bool ok = c.Name == "expect-game" ? (state == "running" || state == "stopped") && last == std::string::npos
                                              : (state == "yes" || state == "no") && last != std::string::npos;
      if (!ok) {
        error = where + (c.Name == "expect-game" ? "expect-game wants running or stopped"
                                                  : "expect-checked wants TEXT yes or TEXT no");
        return {};
      }
      c.Args = {c.Name == "expect-game" ? std::string() : Trim(rest.substr(0, last)), state};
    } else if (c.Name == "expect-seats") {
      // One to four characters, each h, c or -.
      if (rest.empty() || rest.size() > 4 || rest.find_first_not_of("hc-") != std::string::npos) {
        error = where + "expect-seats wants one of h, c, - per seat, not \"" + rest + "\"";
        return {};
      }
      c.Args = {rest};
    } else if (c.Name == "type" || c.Name == "click" || c.Name == "right-click" || c.Name == "screenshot" ||
               c.Name == "expect-page" || c.Name == "expect-message" || c.Name == "tick" ||
               c.Name == "expect-page-message" || c.Name == "expect-caption" || c.Name == "wait-dictionary" ||
               c.Name == "expect-marked") {
      // Every command here except type needs a non-empty text.
      if (rest.empty() && c.Name != "type") {
        error = where + c.Name + " wants a text";
        return {};
      }
      c.Args = {rest};
    } else {
      error = where + "unknown command \"" + c.Name + "\"";
      return {};
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

}  // namespace glyphora
