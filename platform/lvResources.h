#pragma once
// Resources compiled into a program, looked up by kind and name. Names match without
// regard to case ("3DWatch" finds "3dwatch"). Kinds are upper-case words:
// "3DF" (meshes), "JPEG", "BITMAP" (Windows BMP), "LAYOUT", "SOUND".
//
// The build embeds every file resources/<kind>/<Name>.<ext> (and the generated
// stand-ins of the same layout) as one entry; see resources/CMakeLists.txt.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace glyphora {

struct TlvResourceEntry {
  const char* Kind;
  const char* Name;
  const uint8_t* Data;
  size_t Size;
};

// A missing resource; the message names kind and name.
class ElvResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TlvResources {
 public:
  explicit TlvResources(std::span<const TlvResourceEntry> table) : Table(table) {}

  bool Has(const std::string& kind, const std::string& name) const;
  // The bytes of the resource; raises ElvResourceError when there is none.
  std::span<const uint8_t> Get(const std::string& kind, const std::string& name) const;
  std::span<const TlvResourceEntry> Entries() const { return Table; }

 private:
  const TlvResourceEntry* Find(const std::string& kind, const std::string& name) const;
  std::span<const TlvResourceEntry> Table;
};

}  // namespace glyphora
