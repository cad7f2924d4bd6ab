#pragma once
// A settings file: named sections of typed values, kept in the order they were read.
// Section and value names match without regard to case and keep the case they were
// written with. Example file:
//
//   # my settings
//   [Glyphora3D]
//   Install language = int:3
//   Support keyboard = bool:1
//   Lexicon = str:English
//
//   [Player1]
//   Name = str:Player 1
//
// String values escape "\\", "\n" and "\r" with a backslash. Blank lines and lines that
// start with "#" or ";" are kept as they are when the file is written again, and so is
// a line that cannot be read (it is reported in Problems and otherwise ignored), so a
// rewrite loses nothing a person wrote. A UTF-8 byte-order mark at the start is skipped.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lvNoCase.h"

namespace glyphora {

// A settings file that cannot be read or written, or a value read with the wrong type.
// The message names the file, and the line or the value, and why.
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

// One line of a section: a value, or a line kept verbatim (comment, blank, unreadable).
struct TlvIniEntry {
  bool IsValue = true;
  TlvIniValue Value;
  std::string Verbatim;
};

struct TlvIniSection {
  std::string Name;
  std::vector<TlvIniEntry> Entries;

  const TlvIniValue* Find(const std::string& name) const;
  // Replaces the value of that name (keeping its place and spelling) or appends it
  // after the last value of the section.
  void Set(const std::string& name, TlvIniType type, const std::string& text);
};

class TlvIniFile {
 public:
  // Reads the file; a missing file gives an empty document. A file that exists but
  // cannot be read (no permission, not a regular file, larger than kMaxBytes) raises
  // ElvRegistryError saying why: such a file must not be written over.
  static TlvIniFile Load(const std::filesystem::path& file);
  static TlvIniFile Parse(const std::string& text, const std::string& fileName);
  static constexpr size_t kMaxBytes = 1 << 20;

  // Writes the document to a temporary file beside the target, flushes it to disk and
  // renames it over the target, so a crash leaves either the old or the new file.
  // A symbolic link is followed (its target is replaced, the link stays) and the
  // target's permission bits are kept. Temporary files of writers that were killed are
  // removed. Creates missing folders. Raises
  // ElvRegistryError saying why when it cannot be written; the old file is then untouched.
  void Save(const std::filesystem::path& file) const;
  std::string Format() const;

  TlvIniSection* FindSection(const std::string& name);
  const TlvIniSection* FindSection(const std::string& name) const;
  TlvIniSection& AddSection(const std::string& name);  // the existing one when present

  static const char* TypeName(TlvIniType type);

  // Lines that could not be read, as "file:line: why".
  std::vector<std::string> Problems;

 private:
  std::vector<std::string> Leading;  // lines before the first section, kept verbatim
  std::vector<TlvIniSection> Sections;
};

}  // namespace glyphora
