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
// (a Boolean is an integer 0 or 1; an integer reads as true when not 0). A string read
// as a number, or a number read as a string, raises ElvRegistryError naming the file,
// the key and the value.

#include <filesystem>
#include <string>

#include "platform/lvIniFile.h"

namespace glyphora {




// Where the settings roots lie on this machine.
struct TlvSettingsLocation {
  std::filesystem::path UserFolder;     // $XDG_CONFIG_HOME, default ~/.config
  std::filesystem::path MachineFolder;  // /etc/xdg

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

  // Each write re-reads the file and replaces it atomically with the new value in it,
  // so two registry objects on one file do not undo each other's writes.
  void WriteBool(const std::string& name, bool value);
  void WriteInteger(const std::string& name, int value);
  void WriteString(const std::string& name, const std::string& value);

  // The file and section of a key path; false for a path outside the scheme.
  bool Locate(const std::string& path, std::filesystem::path& file, std::string& section) const;

 private:
  const TlvIniValue* Lookup(const std::string& name) const;
  [[noreturn]] void WrongType(const TlvIniValue& v, const char* wanted) const;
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
