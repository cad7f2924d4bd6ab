// The line walk for any x86-64 processor: bits counted in plain arithmetic.
#include "engine/lvSearchWalk.h"

#include "engine/lvSearchWalk_body.h"

namespace glyphora {

void WalkLine(TlvVexletEngine& engine, TlvSearchContext& context, const TlvLineScan& scan) {
  WalkLineWith<false>(engine, context, scan);
}

bool ProcessorCountsBits() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("popcnt");
#else
  return false;
#endif
}

}  // namespace glyphora
