#include "platform/lvIniFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace glyphora {

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& s, const std::string& where) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (i + 1 >= s.size()) throw ElvRegistryError(where + ": a string ends with a lone backslash");
    char n = s[++i];
    if (n == '\\') out += '\\';
    else if (n == 'n') out += '\n';
    else if (n == 'r') out += '\r';
    else throw ElvRegistryError(where + ": unknown escape \\" + std::string(1, n));
  }
  return out;
}

bool ValidInt(const std::string& s) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  return errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
}

}  // namespace

const TlvIniValue* TlvIniSection::Find(const std::string& name) const {
  for (const auto& v : Values)
    if (SameTextNoCase(v.Name, name)) return &v;
  return nullptr;
}

void TlvIniSection::Set(const std::string& name, TlvIniType type, const std::string& text) {
  for (auto& v : Values) {
    if (SameTextNoCase(v.Name, name)) {
      v.Type = type;
      v.Text = text;
      return;
    }
  }
  Values.push_back({name, type, text});
}

const char* TlvIniFile::TypeName(TlvIniType type) {
  switch (type) {
    case TlvIniType::Int: return "int";
    case TlvIniType::Bool: return "bool";
    case TlvIniType::Str: return "str";
  }
  return "str";
}

TlvIniFile TlvIniFile::Parse(const std::string& text, const std::string& fileName) {
  TlvIniFile doc;
  TlvIniSection* section = nullptr;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string where = fileName + ":" + std::to_string(lineNo);
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3)
        throw ElvRegistryError(where + ": bad section line \"" + line + "\"");
      section = &doc.AddSection(line.substr(1, line.size() - 2));
      continue;
    }
    if (!section) throw ElvRegistryError(where + ": value \"" + line + "\" before any [section]");
    size_t eq = raw.find('=');
    if (eq == std::string::npos)
      throw ElvRegistryError(where + ": expected \"Name = type:value\", found \"" + line + "\"");
    std::string name = Trim(raw.substr(0, eq));
    std::string rest = raw.substr(eq + 1);
    size_t b = rest.find_first_not_of(" \t");
    rest = (b == std::string::npos) ? std::string() : rest.substr(b);
    if (!rest.empty() && rest.back() == '\r') rest.pop_back();
    size_t colon = rest.find(':');
    std::string type = colon == std::string::npos ? rest : rest.substr(0, colon);
    std::string value = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    if (name.empty()) throw ElvRegistryError(where + ": value without a name");
    if (colon == std::string::npos)
      throw ElvRegistryError(where + ": value \"" + name + "\" has no type (int:, bool: or str:)");
    if (type == "int") {
      value = Trim(value);
      if (!ValidInt(value))
        throw ElvRegistryError(where + ": value \"" + name + "\" = \"" + value + "\" is not a 32-bit integer");
      section->Set(name, TlvIniType::Int, value);
    } else if (type == "bool") {
      value = Trim(value);
      if (value != "0" && value != "1")
        throw ElvRegistryError(where + ": value \"" + name + "\" = \"" + value + "\" is not a Boolean (0 or 1)");
      section->Set(name, TlvIniType::Bool, value);
    } else if (type == "str") {
      section->Set(name, TlvIniType::Str, Unescape(value, where));
    } else {
      throw ElvRegistryError(where + ": value \"" + name + "\" has unknown type \"" + type + "\"");
    }
  }
  return doc;
}

TlvIniFile TlvIniFile::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), file.string());
}

std::string TlvIniFile::Format() const {
  std::string out;
  for (size_t s = 0; s < Sections.size(); ++s) {
    if (s) out += "\n";
    out += "[" + Sections[s].Name + "]\n";
    for (const auto& v : Sections[s].Values) {
      std::string text = v.Type == TlvIniType::Str ? Escape(v.Text) : v.Text;
      out += v.Name + " = " + TypeName(v.Type) + ":" + text + "\n";
    }
  }
  return out;
}

void TlvIniFile::Save(const std::filesystem::path& file) const {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string tmp = file.string() + ".tmp" + std::to_string(::getpid());
  std::string text = Format();
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    throw ElvRegistryError(file.string() + ": cannot write settings (" + std::strerror(errno) + ")");
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      throw ElvRegistryError(file.string() + ": cannot write settings (" + std::strerror(err) + ")");
    }
    done += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    throw ElvRegistryError(file.string() + ": cannot replace settings (" + std::strerror(err) + ")");
  }
}

TlvIniSection* TlvIniFile::FindSection(const std::string& name) {
  for (auto& s : Sections)
    if (SameTextNoCase(s.Name, name)) return &s;
  return nullptr;
}

const TlvIniSection* TlvIniFile::FindSection(const std::string& name) const {
  for (const auto& s : Sections)
    if (SameTextNoCase(s.Name, name)) return &s;
  return nullptr;
}

TlvIniSection& TlvIniFile::AddSection(const std::string& name) {
  if (TlvIniSection* s = FindSection(name)) return *s;
  Sections.push_back({name, {}});
  return Sections.back();
}

}  // namespace glyphora
