#pragma once
// The lines of a text between its line breaks: "a\nb\n" -> "a", "b", "".

#include <string>
#include <vector>

namespace glyphora {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace glyphora
