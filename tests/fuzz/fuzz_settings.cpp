// A settings file as the programs read it: parsed, written out again, and the written
// form must read back to the same text (nothing a person wrote is lost on a rewrite).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/lvIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find('\0') != std::string::npos) return 0;
  const TlvIniFile first = TlvIniFile::Parse(text, "fuzz.conf");
  const std::string written = first.Format();
  const std::string again = TlvIniFile::Parse(written, "fuzz.conf").Format();
  if (again != written) std::abort();
  return 0;
}
