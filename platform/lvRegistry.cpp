/*
 * Maps backslash key paths onto sections of INI-style files under the user or machine settings
 * folder, and reads and writes typed values there with defaults. OpenKey uses Locate to find the
 * file and section, then keeps a parsed copy of the file along with the file, section and path.
 * Reads look only at that copy. Each write reloads the file, sets the value, saves it and then
 * replaces the copy. Every problem goes through Report to the location's shared notices.
 */
#include "platform/lvRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace glyphora {

void TlvSettingsNotices::Report(const std::string& message) {
  // insert().second is false for a message already told, so an identical text is printed once;
  // texts that differ at all are each told.
  if (!Reported.insert(message).second) return;
  if (Sink) Sink(message);
  else std::fprintf(stderr, "Glyphora3D: %s\n", message.c_str());
}

TlvSettingsLocation TlvSettingsLocation::FromEnvironment() {
  TlvSettingsLocation where;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg) where.UserFolder = xdg;
  else if (home && *home) where.UserFolder = std::filesystem::path(home) / ".config";
  else where.UserFolder = ".config";
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  // Takes only the part before the first colon, so "/a:/b" gives "/a"; an unset, empty or
  // leading-colon value leaves an empty string and so /etc/xdg.
  std::string first = dirs ? std::string(dirs).substr(0, std::string(dirs).find(':')) : std::string();
  where.MachineFolder = first.empty() ? std::filesystem::path("/etc/xdg") : std::filesystem::path(first);
  return where;
}

TlvRegistry::TlvRegistry(const TlvSettingsLocation& where, TlvRegistryRoot root)
    : Where(where), Root(root) {}

TlvRegistry::~TlvRegistry() { CloseKey(); }

bool TlvRegistry::Locate(const std::string& path, std::filesystem::path& file,
                         std::string& section) const {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  // Empty pieces from doubled or trailing backslashes are dropped, so
  // "Software\Maker\Prog\Player1" has four parts and "Software\Maker\" only two, which fails.
  if (parts.size() < 3 || !SameTextNoCase(parts[0], "Software")) return false;
  for (const auto& p : parts)
    if (p == "." || p == ".." || p.find('/') != std::string::npos) return false;
  const auto& base = Root == TlvRegistryRoot::CurrentUser ? Where.UserFolder : Where.MachineFolder;
  file = base / parts[1] / (parts[2] + ".conf");
  if (parts.size() == 3) {
    section = parts[2];
  } else {
    section = parts[3];
    // Deeper subkeys keep their backslashes in the section name: Software\M\P\A\B gives section
    // "A\B" of M/P.conf.
    for (size_t i = 4; i < parts.size(); ++i) section += "\\" + parts[i];
  }
  return true;
}

bool TlvRegistry::OpenKey(const std::string& path, bool canCreate) {
  CloseKey();
  std::filesystem::path file;
  std::string section;
  if (!Locate(path, file, section)) return false;
  TlvIniFile doc;
  try {
    doc = TlvIniFile::Load(file);
  } catch (const ElvRegistryError& e) {
    Report(std::string(e.what()) + "; the defaults are used and the file is left alone");
    return false;
  }
  for (const auto& problem : doc.Problems) Report(problem + " (line ignored)");
  if (!doc.FindSection(section)) {
    if (!canCreate || Root == TlvRegistryRoot::LocalMachine) return false;
    doc.AddSection(section);
    try {
      doc.Save(file);
    } catch (const ElvRegistryError& e) {
      Report(std::string(e.what()) + "; settings are not saved");
      return false;
    }
  }
  // State is set only after every step succeeded, so a failed open leaves the object closed,
  // because CloseKey ran first.
  Doc = std::move(doc);
  File = file;
  Section = section;
  KeyPath = path;
  Open = true;
  return true;
}

void TlvRegistry::CloseKey() {
  Open = false;
  Doc = TlvIniFile();
}

const TlvIniValue* TlvRegistry::Lookup(const std::string& name) const {
  if (!Open) return nullptr;
  const TlvIniSection* s = Doc.FindSection(Section);
  return s ? s->Find(name) : nullptr;
}

void TlvRegistry::Report(const std::string& message) const {
  if (Where.Notices) Where.Notices->Report(message);
}

void TlvRegistry::WrongType(const TlvIniValue& v, const char* wanted) const {
  Report(File.string() + ": key \"" + KeyPath + "\" value \"" + v.Name + "\" is " +
         TlvIniFile::TypeName(v.Type) + ":" + v.Text + ", expected " + wanted + "; the default is used");
}

bool TlvRegistry::ReadBool(const std::string& name, bool def) const {
  const TlvIniValue* v = Lookup(name);
  if (!v) return def;
  if (v->Type == TlvIniType::Str) {
    WrongType(*v, "bool");
    return def;
  }
  // Any type other than Str is parsed as a decimal number, so an Int reads as a Boolean and any
  // nonzero value gives true.
  return std::stoll(v->Text) != 0;
}

int TlvRegistry::ReadInteger(const std::string& name, int def) const {
  const TlvIniValue* v = Lookup(name);
  if (!v) return def;
  if (v->Type == TlvIniType::Str) {
    WrongType(*v, "int");
    return def;
  }
  return static_cast<int>(std::stoll(v->Text));
}

int TlvRegistry::ReadInteger(const std::string& name, int def, int low, int high) const {
  const int value = ReadInteger(name, def);
  if (value >= low && value <= high) return value;
  // Here value is below low or above high; with 0..15, 99 gives 15 and -3 gives 0. A default
  // outside the range is clamped silently, since ReportValue finds no stored value.
  const int nearest = value < low ? low : high;
  ReportValue(name, "outside " + std::to_string(low) + ".." + std::to_string(high) + "; " + std::to_string(nearest) +
                        " is used");
  return nearest;
}

void TlvRegistry::ReportValue(const std::string& name, const std::string& why) const {
  const TlvIniValue* v = Lookup(name);
  if (!v) return;
  Report(File.string() + ": key \"" + KeyPath + "\" value \"" + v->Name + "\" is " + TlvIniFile::TypeName(v->Type) +
         ":" + v->Text + ", " + why);
}

std::string TlvRegistry::ReadString(const std::string& name, const std::string& def) const {
  const TlvIniValue* v = Lookup(name);
  if (!v) return def;
  if (v->Type != TlvIniType::Str) {
    WrongType(*v, "str");
    return def;
  }
  return v->Text;
}

void TlvRegistry::Write(const std::string& name, TlvIniType type, const std::string& text) {
  LastWriteFailed = false;
  // LastWriteFailed is cleared first, so it reflects only this call; writes on a closed key or the
  // machine root are ignored and are not counted as failures.
  if (!Open || Root == TlvRegistryRoot::LocalMachine) return;
  try {
    // Reloading instead of saving Doc keeps values that another object wrote to the same file
    // since this key opened.
    TlvIniFile doc = TlvIniFile::Load(File);
    doc.AddSection(Section).Set(name, type, text);
    doc.Save(File);
    // Doc is replaced only after Save succeeded, so after a failure reads return the values from
    // before.
    Doc = std::move(doc);
  } catch (const ElvRegistryError& e) {
    LastWriteFailed = true;
    Report(std::string(e.what()) + "; settings are not saved");
  }
}

void TlvRegistry::WriteBool(const std::string& name, bool value) {
  Write(name, TlvIniType::Bool, value ? "1" : "0");
}

void TlvRegistry::WriteInteger(const std::string& name, int value) {
  Write(name, TlvIniType::Int, std::to_string(value));
}

void TlvRegistry::WriteString(const std::string& name, const std::string& value) {
  Write(name, TlvIniType::Str, value);
}

}  // namespace glyphora
