// The line walk compiled for processors with the bit-count instruction. Every header is
// read before the target changes, so the inline functions they define keep the plain
// target wherever the compiler emits them on their own: only the walk's own functions,
// private to this file, may hold the instruction.
#include <algorithm>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/lvLanguageManager.h"
#include "engine/lvSearchContext.h"
#include "engine/lvSearchPending.h"
#include "engine/lvSearchWalk.h"
#include "engine/lvVexletEngine.h"

#if defined(__x86_64__) || defined(__i386__)
#pragma GCC push_options
#pragma GCC target("popcnt")
#define GLYPHORA_WALK_COUNTS_BITS 1
#endif

#include "engine/lvSearchWalk_body.h"

namespace glyphora {

void WalkLineCountingBits(TlvVexletEngine& engine, TlvSearchContext& context, const TlvLineScan& scan) {
#ifdef GLYPHORA_WALK_COUNTS_BITS
  WalkLineWith<true>(engine, context, scan);
#else
  WalkLineWith<false>(engine, context, scan);
#endif
}

}  // namespace glyphora

#ifdef GLYPHORA_WALK_COUNTS_BITS
#pragma GCC pop_options
#endif
