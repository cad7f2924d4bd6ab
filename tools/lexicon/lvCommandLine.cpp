/*
 * Splits a lexicon command's arguments into a help request, known "--name value" options and
 * positional arguments. Parse never throws; it records the first problem in Problem and stops
 * there. Number then reads one option as a bounded integer and reports through the same field. The
 * caller checks Problem after each call.
 */
#include "tools/lexicon/lvCommandLine.h"

#include <algorithm>

namespace glyphora {

TlvCommandLine TlvCommandLine::Parse(const std::vector<std::string>& args,
                                     const std::vector<std::string>& options, std::size_t positionals) {
  TlvCommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help may appear anywhere and turns off the count check below.
    if (a == "--help" || a == "-h") {
      line.Help = true;
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      std::string name = a.substr(2);
      if (std::find(options.begin(), options.end(), name) == options.end()) {
        line.Problem = "unknown option " + a;
      } else if (i + 1 >= args.size()) {
        line.Problem = a + " needs a value";
      } else {
        // A repeated option keeps its last value.
        line.Options[name] = args[++i];
      }
    } else {
      line.Positional.push_back(a);
    }
    if (!line.Problem.empty()) return line;
  }
  // The exact count is required, so both extra and missing arguments are reported.
  if (!line.Help && line.Positional.size() != positionals)
    line.Problem = "expected " + std::to_string(positionals) + " argument(s), got " +
                   std::to_string(line.Positional.size());
  return line;
}

std::optional<int> TlvCommandLine::Number(const std::string& name, int fallback, int min, int max) {
  auto it = Options.find(name);
  // An absent option gives the fallback without any range check.
  if (it == Options.end()) return fallback;
  const std::string& text = it->second;
  // At most nine digits fit in an int for stoi, and no sign is accepted, so "-3" or "12345678901"
  // is refused.
  bool digits = !text.empty() && text.size() <= 9 &&
                std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  int value = digits ? std::stoi(text) : -1;
  if (!digits || value < min || value > max) {
    Problem = "--" + name + " needs a number from " + std::to_string(min) + " to " + std::to_string(max);
    return std::nullopt;
  }
  return value;
}

}  // namespace glyphora
