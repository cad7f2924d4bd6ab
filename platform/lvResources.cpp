/*
 * Looks up resources by a linear scan of the table, comparing kind and name without regard to
 * case; the first matching entry wins. Get returns a view of that entry's Data and Size.
 */
#include "platform/lvResources.h"

#include "platform/lvNoCase.h"

namespace glyphora {

const TlvResourceEntry* TlvResources::Find(const std::string& kind, const std::string& name) const {
  for (const auto& e : Table)
    if (SameTextNoCase(e.Kind, kind) && SameTextNoCase(e.Name, name)) return &e;
  return nullptr;
}

bool TlvResources::Has(const std::string& kind, const std::string& name) const {
  return Find(kind, name) != nullptr;
}

std::span<const uint8_t> TlvResources::Get(const std::string& kind, const std::string& name) const {
  const TlvResourceEntry* e = Find(kind, name);
  if (!e) throw ElvResourceError("Resource \"" + name + "\" of type " + kind + " not found");
  return {e->Data, e->Size};
}

}  // namespace glyphora
