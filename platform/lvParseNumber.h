#pragma once
// Numbers given on a command line.

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace glyphora {

// A whole decimal number that fits a long; no sign of its own beyond a leading minus.
inline bool ParseInt(const std::string& s, long& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0])) || s[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(s.c_str(), &end, 10);
  return *end == '\0' && errno == 0;
}

}  // namespace glyphora
