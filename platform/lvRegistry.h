#pragma once
// Settings access with a default for every value. One key is open at a time; reads
// return the stored value when a key is open and the value exists, else the default;
// writes happen only while a key is open.
//
// A key path "Software\<Maker>\<Program>[\<Subkey>]" lives in the file
// "<root folder>/<Maker>/<Program>.conf": the program key is the section [<Program>],
// a subkey is the section [<Subkey>]. For example "Software\Quillmere Software\Glyphora3D\Player1"
// under the user root is the section [Player1] of
// "$XDG_CONFIG_HOME/Quillmere Software/Glyphora3D.conf". The machine root
// ("/etc/xdg") is read only. File format: platform/lvIniFile.h.
//
// Typical reader:
//   TlvRegistry reg(where);
//   if (reg.OpenKey(settings::RootKey, false)) fps = reg.ReadInteger("Max fps", 30);
//
// Integers and Booleans are both stored as numbers, so each reads the other
// (a Boolean is an integer 0 or 1; an integer reads as true when not 0).
//
// Settings never stop the program: a file that cannot be read, a line that cannot be
// read, a string read as a number (or a number as a string) and a write that fails are
// each reported once through the location's notices (one line on stderr naming the
// file, the key and the value, and why), and the read gives its default. A file that
// exists but cannot be read is never written over.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/lvIniFile.h"

namespace glyphora {

// Problems with the settings files, each told once. By default a line on stderr.
class TlvSettingsNotices {
 public:
  void Report(const std::string& message);
  std::function<void(const std::string& line)> Sink;  // replaces stderr (tests)
  std::set<std::string> Reported;
};

// Where the settings roots lie on this machine.
struct TlvSettingsLocation {
  std::filesystem::path UserFolder;     // $XDG_CONFIG_HOME, default ~/.config
  std::filesystem::path MachineFolder;  // /etc/xdg
  // Shared by every copy of the location, so a problem is told once per program run.
  std::shared_ptr<TlvSettingsNotices> Notices = std::make_shared<TlvSettingsNotices>();

  // From the environment: XDG_CONFIG_HOME, else HOME/.config; machine: the first
  // folder of XDG_CONFIG_DIRS, else /etc/xdg.
  static TlvSettingsLocation FromEnvironment();
};

enum class TlvRegistryRoot { CurrentUser, LocalMachine };

class TlvRegistry {
 public:
  explicit TlvRegistry(const TlvSettingsLocation& where,
                       TlvRegistryRoot root = TlvRegistryRoot::CurrentUser);
  ~TlvRegistry();
  TlvRegistry(const TlvRegistry&) = delete;
  TlvRegistry& operator=(const TlvRegistry&) = delete;

  // Closes any open key, then opens the path; a missing key is created (an empty
  // section written at once) only when canCreate and the root is writable. Returns
  // and remembers whether the key is open. Paths outside "Software\<Maker>\<Program>"
  // never open.
  bool OpenKey(const std::string& path, bool canCreate);
  void CloseKey();
  bool KeyOpen() const { return Open; }

  bool ReadBool(const std::string& name, bool def) const;
  int ReadInteger(const std::string& name, int def) const;
  std::string ReadString(const std::string& name, const std::string& def) const;
  // An integer that must lie in low..high: a stored value outside it gives the nearest
  // end of the range and is reported (a gamma of 99 in 0..15 reads as 15).
  int ReadInteger(const std::string& name, int def, int low, int high) const;
  // Reports, once, that the stored value cannot be used as it is; why says what is used
  // instead, e.g. "not an installed font; \"Liberation Sans\" is used". Nothing when
  // the value is missing.
  void ReportValue(const std::string& name, const std::string& why) const;

  // Each write re-reads the file and replaces it atomically with the new value in it,
  // so two registry objects on one file do not undo each other's writes. A write that
  // fails is reported and leaves the file as it was; LastWriteFailed tells callers.
  void WriteBool(const std::string& name, bool value);
  void WriteInteger(const std::string& name, int value);
  void WriteString(const std::string& name, const std::string& value);
  bool LastWriteFailed = false;

  // The file and section of a key path; false for a path outside the scheme.
  bool Locate(const std::string& path, std::filesystem::path& file, std::string& section) const;

 private:
  const TlvIniValue* Lookup(const std::string& name) const;
  void WrongType(const TlvIniValue& v, const char* wanted) const;
  void Report(const std::string& message) const;
  void Write(const std::string& name, TlvIniType type, const std::string& text);

  TlvSettingsLocation Where;
  TlvRegistryRoot Root;
  bool Open = false;
  std::filesystem::path File;
  std::string Section;
  std::string KeyPath;
  TlvIniFile Doc;
};

}  // namespace glyphora
