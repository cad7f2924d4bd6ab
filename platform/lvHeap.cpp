#include "platform/lvHeap.h"

#include <malloc.h>

namespace glyphora {

void KeepFreedHeapForFrames() { mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeptFree)); }

}  // namespace glyphora
