/*
 * Reads, edits and writes the settings file, a text format of "[section]" headers and "Name =
 * type:value" lines. Parse keeps comments, blank lines and lines it rejects word for word in their
 * places, and collects the rejections in Problems instead of failing, so Format writes back what
 * it could not read. Section and value names are matched without regard to case. Save writes the
 * text to a temporary file beside the target, or beside a link's final target, and renames it
 * over, so readers see either the old file or the new one.
 */
#include "platform/lvIniFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyphora {

namespace {

// Leading spaces and tabs are removed; at the end, carriage returns go too. All-blank input gives
// "".
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Only backslash, line feed and carriage return are escaped, which is just enough to keep a string
// on one line that Unescape reads back.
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

// Example: the characters a, \, n, b become "a", a line feed, and "b". Any other escape, or a
// backslash at the end, throws with the place.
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
  // One leading minus sign is allowed, and "-" alone is rejected.
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  // The digits are checked first, so strtoll sees only plain numbers. ERANGE catches values past
  // long long, and the bounds catch those past 32 bits: "2147483648" is rejected.
  return errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
}

// "Name = type:value" -> the value; raises naming the place when the line is not one.
TlvIniValue ParseValueLine(const std::string& raw, const std::string& where) {
  const std::string line = Trim(raw);
  // The first "=" splits the line, so a string value may itself contain "=".
  size_t eq = raw.find('=');
  if (eq == std::string::npos)
    throw ElvRegistryError(where + ": expected \"Name = type:value\", found \"" + line + "\"");
  std::string name = Trim(raw.substr(0, eq));
  std::string rest = raw.substr(eq + 1);
  size_t b = rest.find_first_not_of(" \t");
  rest = (b == std::string::npos) ? std::string() : rest.substr(b);
  size_t colon = rest.find(':');
  std::string type = colon == std::string::npos ? rest : rest.substr(0, colon);
  // Only the text after the colon, with nothing trimmed, becomes the value of a string; int and
  // bool values are trimmed below.
  std::string value = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
  if (name.empty()) throw ElvRegistryError(where + ": value without a name");
  if (colon == std::string::npos)
    throw ElvRegistryError(where + ": value \"" + name + "\" has no type (int:, bool: or str:)");
  if (type == "int") {
    value = Trim(value);
    if (!ValidInt(value))
      throw ElvRegistryError(where + ": value \"" + name + "\" = \"" + value + "\" is not a 32-bit integer");
    return {name, TlvIniType::Int, value};
  }
  if (type == "bool") {
    value = Trim(value);
    if (value != "0" && value != "1")
      throw ElvRegistryError(where + ": value \"" + name + "\" = \"" + value + "\" is not a Boolean (0 or 1)");
    return {name, TlvIniType::Bool, value};
  }
  if (type == "str") return {name, TlvIniType::Str, Unescape(value, where)};
  throw ElvRegistryError(where + ": value \"" + name + "\" has unknown type \"" + type + "\"");
}

}  // namespace

const TlvIniValue* TlvIniSection::Find(const std::string& name) const {
  for (const auto& e : Entries)
    if (e.IsValue && SameTextNoCase(e.Value.Name, name)) return &e.Value;
  return nullptr;
}

void TlvIniSection::Set(const std::string& name, TlvIniType type, const std::string& text) {
  for (auto& e : Entries) {
    // An existing name is updated in place, keeping its position in the file.
    if (e.IsValue && SameTextNoCase(e.Value.Name, name)) {
      e.Value.Type = type;
      e.Value.Text = text;
      return;
    }
  }
  // After the last value, so comments and blank lines that lead into the next section
  // stay before it; in a section without values, first.
  size_t at = 0;
  // Example: for the entries value, comment, value, blank, comment, "at" is 3, so the new value
  // goes after the second value and before the lines that lead into the next section.
  for (size_t i = 0; i < Entries.size(); ++i)
    if (Entries[i].IsValue) at = i + 1;
  Entries.insert(Entries.begin() + static_cast<std::ptrdiff_t>(at), TlvIniEntry{true, {name, type, text}, {}});
}

const char* TlvIniFile::TypeName(TlvIniType type) {
  switch (type) {
    case TlvIniType::Int: return "int";
    case TlvIniType::Bool: return "bool";
    case TlvIniType::Str: return "str";
  }
  // Reached only for a value outside the enumeration.
  return "str";
}

TlvIniFile TlvIniFile::Parse(const std::string& source, const std::string& fileName) {
  TlvIniFile doc;
  TlvIniSection* section = nullptr;
  // Byte-order marks at the start (an editor may have added more than one) are skipped.
  size_t bom = 0;
  while (source.compare(bom, 3, "\xEF\xBB\xBF") == 0) bom += 3;
  // The marks are left out of the text that is parsed, so none of them lands in Leading or in a
  // name.
  std::istringstream in(source.substr(bom));
  std::string raw;
  int lineNo = 0;
  auto keep = [&](const std::string& text) {
    // Lines before the first header belong to the file; later ones belong to the current section.
    if (section) section->Entries.push_back({false, {}, text});
    else doc.Leading.push_back(text);
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    while (!raw.empty() && raw.back() == '\r') raw.pop_back();  // CR LF and stray CRs
    const std::string where = fileName + ":" + std::to_string(lineNo);
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') {
      keep(raw);
      continue;
    }
    try {
      if (line.front() == '[') {
        // "[]" and unclosed headers are rejected; the size check needs at least one character
        // between the brackets.
        if (line.back() != ']' || line.size() < 3)
          throw ElvRegistryError(where + ": bad section line \"" + line + "\"");
        // A repeated header, in any case, continues the first section with that name instead of
        // adding another.
        section = &doc.AddSection(line.substr(1, line.size() - 2));
        continue;
      }
      if (!section) throw ElvRegistryError(where + ": value \"" + line + "\" before any [section]");
      TlvIniValue value = ParseValueLine(raw, where);
      // In the file's order; a name given twice keeps its first place and the last value.
      if (section->Find(value.Name)) section->Set(value.Name, value.Type, value.Text);
      else section->Entries.push_back({true, std::move(value), {}});
    } catch (const ElvRegistryError& e) {
      // A rejected line becomes a verbatim entry, so Save writes it back unchanged.
      doc.Problems.push_back(e.what());
      keep(raw);
    }
  }
  return doc;
}

TlvIniFile TlvIniFile::Load(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    // A missing file, or a missing folder on the way to it, gives an empty document; other stat
    // failures throw.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    throw ElvRegistryError(file.string() + ": cannot read settings (" + std::strerror(errno) + ")");
  }
  if (S_ISDIR(st.st_mode)) throw ElvRegistryError(file.string() + ": cannot read settings (is a directory)");
  if (!S_ISREG(st.st_mode)) throw ElvRegistryError(file.string() + ": cannot read settings (not a regular file)");
  // Checked before the file is opened and again while reading, since the file can grow in between.
  if (static_cast<size_t>(st.st_size) > kMaxBytes)
    throw ElvRegistryError(file.string() + ": cannot read settings (larger than " + std::to_string(kMaxBytes) +
                           " bytes)");
  // With O_NONBLOCK, the open does not wait if the path has turned into a FIFO since stat.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw ElvRegistryError(file.string() + ": cannot read settings (" + std::strerror(errno) + ")");
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read cut short by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw ElvRegistryError(file.string() + ": cannot read settings (" + std::strerror(err) + ")");
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kMaxBytes) {
      ::close(fd);
      throw ElvRegistryError(file.string() + ": cannot read settings (larger than " + std::to_string(kMaxBytes) +
                             " bytes)");
    }
  }
  ::close(fd);
  return Parse(text, file.string());
}

std::string TlvIniFile::Format() const {
  std::string out;
  for (const auto& line : Leading) out += line + "\n";
  // Starts false, so no blank line is added before the first section.
  bool lastWasValue = false;  // the last line written was a header or a value
  for (size_t s = 0; s < Sections.size(); ++s) {
    // Sections are parted by one blank line unless the file has its own lines there.
    if (s > 0 && lastWasValue) out += "\n";
    out += "[" + Sections[s].Name + "]\n";
    lastWasValue = true;
    for (const auto& e : Sections[s].Entries) {
      lastWasValue = e.IsValue;
      if (!e.IsValue) {
        out += e.Verbatim + "\n";
        continue;
      }
      const TlvIniValue& v = e.Value;
      // Int and bool texts are written as they are; only strings are escaped.
      const std::string text = v.Type == TlvIniType::Str ? Escape(v.Text) : v.Text;
      out += v.Name + " = " + TypeName(v.Type) + ":" + text + "\n";
    }
  }
  return out;
}

namespace {

// The file a write must replace: a symbolic link's final target (a dangling link's
// target too), else the file itself.
std::filesystem::path WriteTarget(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  // At most 40 links are followed, so a loop of links ends with an error.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec)) return target;
    std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) return target;
    // A relative link target is taken from the link's own folder.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  throw ElvRegistryError(file.string() + ": cannot write settings (too many levels of symbolic links)");
}

// Removes the temporary files "<target>.tmp<pid>" that writers left when they were
// killed mid-write (their process no longer exists).
void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + ".tmp";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // At most nine digits, so the number always fits in pid_t and cannot make stol throw.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // The file is removed only when the process is known not to exist: kill with signal 0 failing
    // with ESRCH. The current process's own file is kept.
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
  }
}

}  // namespace

void TlvIniFile::Save(const std::filesystem::path& file) const {
  const std::filesystem::path target = WriteTarget(file);
  RemoveStaleTemporaries(target);
  auto fail = [&](const char* what, int err) {
    throw ElvRegistryError(file.string() + ": " + what + " (" + std::strerror(err) + ")");
  };
  std::error_code ec;
  // An error here is ignored; the open below fails if the folder is still missing.
  std::filesystem::create_directories(target.parent_path(), ec);
  mode_t mode = 0644;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) fail("cannot write settings", S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    // An existing file's permission bits are kept; a new file gets 0644.
    mode = st.st_mode & 07777;
  }
  const std::string tmp = target.string() + ".tmp" + std::to_string(::getpid());
  const std::string text = Format();
  // Created as 0600 so that nothing can read it while it is being written; fchmod sets the final
  // mode afterwards.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) fail("cannot write settings", errno);
  auto abandon = [&](const char* what, int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    fail(what, err);
  };
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon("cannot write settings", errno);
    }
    // Partial writes are resumed from where they stopped.
    done += static_cast<size_t>(n);
  }
  if (::fchmod(fd, mode) != 0) abandon("cannot write settings", errno);
  // The data is on disk before the rename, so the name never points at an unwritten file after a
  // crash.
  if (::fsync(fd) != 0) abandon("cannot write settings", errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    fail("cannot write settings", err);
  }
  // The temporary file lies in the target's own folder, so the rename replaces the target in one
  // step.
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    fail("cannot replace settings", err);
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
  // A name that already exists, in any case, returns its section, so there is never more than one
  // section per name.
  if (TlvIniSection* s = FindSection(name)) return *s;
  Sections.push_back({name, {}});
  return Sections.back();
}

}  // namespace glyphora
