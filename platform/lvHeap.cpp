#include "platform/lvHeap.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace glyphora {

void KeepFreedHeapForFrames() { mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeptFree)); }

void PrepareHeapForFrames(std::size_t bytes) {
  std::vector<void*> blocks;
  blocks.reserve(bytes / kHeapBlock);
  for (std::size_t taken = 0; taken + kHeapBlock <= bytes; taken += kHeapBlock) {
    void* block = std::malloc(kHeapBlock);
    if (!block) break;
    std::memset(block, 0, kHeapBlock);
    blocks.push_back(block);
  }
  // Freed from the last: each joins the free top of the heap, which KeepFreedHeapForFrames
  // lets the heap keep.
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
}

}  // namespace glyphora
