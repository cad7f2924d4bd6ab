#include "shell/lvResourceList.h"

#include <sstream>

namespace glyphora {

std::string ListResources(const TlvResources& resources) {
  std::ostringstream out;
  for (const TlvResourceEntry& e : resources.Entries()) {
    if (!e.Name || !*e.Name) continue;
    out << e.Name << " " << e.Kind << " " << e.Size;
    if (std::string(e.Kind) == "3DF" && e.Size >= 8) {
      auto u16 = [&](int i) { return e.Data[2 * i] | (e.Data[2 * i + 1] << 8); };
      out << " faces=" << u16(0) << " vertices=" << u16(1) << " normals=" << u16(2) << " texcoords=" << u16(3);
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace glyphora
