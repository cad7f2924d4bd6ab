/*
 * Looks up a built-in interface text by binary search over the generated table, which must stay
 * sorted by id; an unknown id gives an empty view.
 */
#include "engine/lvInterfaceTexts.h"

#include <algorithm>

namespace glyphora {

std::string_view BuiltInText(int id) {
  const std::span<const TlvInterfaceTextEntry> table = BuiltInTextTable();
  const auto it = std::lower_bound(table.begin(), table.end(), id,
                                   [](const TlvInterfaceTextEntry& e, int v) { return e.Id < v; });
  return (it != table.end() && it->Id == id) ? it->Text : std::string_view();
}

}  // namespace glyphora
