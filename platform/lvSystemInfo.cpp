/*
 * Reads os-release, uname and /proc/meminfo into TlvSystemFacts; the parsers take a file's text
 * rather than its path, and a file that cannot be read becomes empty text, which they turn into ""
 * or 0.
 */
#include "platform/lvSystemInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace glyphora {

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A shell-style value: "a \"b\"" or 'a b' or a bare word.
std::string Unquote(const std::string& value) {
  if (value.empty() || (value[0] != '"' && value[0] != '\'')) return value;
  const char quote = value[0];
  std::string out;
  // Copies up to the matching closing quote, or to the end when there is none; inside double
  // quotes a backslash keeps the next character, so "a \"b\"" gives a "b".
  for (size_t i = 1; i < value.size() && value[i] != quote; ++i) {
    if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

std::string OsReleasePrettyName(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  const std::string key = "PRETTY_NAME=";
  while (std::getline(lines, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    return Unquote(value);
  }
  return {};
}

uint64_t MemInfoKB(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Matching the key with its colon keeps "MemTotal" from matching a longer name that begins
    // with it; the stream then skips the spaces and stops before "kB".
    if (line.compare(0, key.size() + 1, key + ":") != 0) continue;
    std::istringstream value(line.substr(key.size() + 1));
    uint64_t kb = 0;
    return value >> kb ? kb : 0;
  }
  return 0;
}

std::string GroupThousands(uint64_t n) {
  std::string digits = std::to_string(n);
  // Inserting from the right leaves earlier positions valid: 1234567 takes a comma at 4, then at
  // 1; three digits or fewer take none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

TlvSystemFacts TlvSystemFacts::Read() {
  TlvSystemFacts facts;
  std::string release = ReadFile("/etc/os-release");
  if (release.empty()) release = ReadFile("/usr/lib/os-release");
  facts.OsName = OsReleasePrettyName(release);
  utsname names{};
  if (uname(&names) == 0) facts.OsVersion = names.release;
  const std::string memory = ReadFile("/proc/meminfo");
  facts.TotalKB = MemInfoKB(memory, "MemTotal");
  facts.AvailableKB = MemInfoKB(memory, "MemAvailable");
  return facts;
}

}  // namespace glyphora
