#pragma once
// A settings file: named sections of typed values, kept in the order they were read.
// Section and value names match without regard to case and keep the case they were
// written with. Example file:
//
//   [Glyphora3D]
//   Install language = int:3
//   Support keyboard = bool:1
//   Lexicon = str:English
//
//   [Player1]
//   Name = str:Player 1
//
// String values escape "\\", "\n" and "\r" with a backslash. Blank lines and lines that
// start with "#" or ";" are ignored.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lvNoCase.h"

namespace glyphora {

// Bad data in a settings file, or a value read with the wrong type. The message names
// the file, and the line or the value.
class ElvRegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TlvIniType { Int, Bool, Str };

struct TlvIniValue {
  std::string Name;
  TlvIniType Type = TlvIniType::Str;
  std::string Text;  // the value as written after "type:" (unescaped for strings)
};

struct TlvIniSection {
  std::string Name;
  std::vector<TlvIniValue> Values;

  const TlvIniValue* Find(const std::string& name) const;
  // Replaces the value of that name (keeping its place and spelling) or appends it.
  void Set(const std::string& name, TlvIniType type, const std::string& text);
};

class TlvIniFile {
 public:
  // Reads the file; a missing file gives an empty document. A malformed line raises
  // ElvRegistryError naming the file and the line number.
  static TlvIniFile Load(const std::filesystem::path& file);
  static TlvIniFile Parse(const std::string& text, const std::string& fileName);

  // Writes the document to a temporary file beside the target, flushes it to disk and
  // renames it over the target, so a crash leaves either the old or the new file.
  // Creates missing folders. Raises ElvRegistryError when the folder is not writable.
  void Save(const std::filesystem::path& file) const;
  std::string Format() const;

  TlvIniSection* FindSection(const std::string& name);
  const TlvIniSection* FindSection(const std::string& name) const;
  TlvIniSection& AddSection(const std::string& name);  // the existing one when present

  static const char* TypeName(TlvIniType type);

 private:
  std::vector<TlvIniSection> Sections;
};

}  // namespace glyphora
