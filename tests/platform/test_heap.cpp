// Memory freed after a frame stays with the program for the next one instead of going
// back to the system (where the next frame would fault every page in again).
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/lvHeap.h"

namespace glyphora {
namespace {

// A frame's worth of 64 KB blocks (16 MB) taken from the heap, touched and freed again;
// what the heap's end moved back by when they were freed.
std::ptrdiff_t HeapGivenBackAfterAFrame() {
  std::vector<void*> blocks;
  for (int i = 0; i < 256; ++i) {
    void* block = std::malloc(kHeapBlock);
    std::memset(block, 1, kHeapBlock);
    blocks.push_back(block);
  }
  char* const end = static_cast<char*>(sbrk(0));
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  return end - static_cast<char*>(sbrk(0));
}

TEST(Heap, AFramesFreedBlocksAreKeptForTheNext) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer brings its own heap";
#endif
  // The C library's own setting gives them back (this is what the programs change).
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  EXPECT_GT(HeapGivenBackAfterAFrame(), 4 << 20);
  KeepFreedHeapForFrames();
  EXPECT_EQ(HeapGivenBackAfterAFrame(), 0);
}

// The first busy frame after start-up finds its blocks without growing the heap.
TEST(Heap, APreparedHeapHoldsTheFirstFramesBlocks) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer brings its own heap";
#endif
  KeepFreedHeapForFrames();
  PrepareHeapForFrames(std::size_t{20} << 20);
  char* const end = static_cast<char*>(sbrk(0));
  std::vector<void*> blocks;
  for (int i = 0; i < 256; ++i) blocks.push_back(std::malloc(kHeapBlock));
  EXPECT_EQ(static_cast<char*>(sbrk(0)), end) << "the heap grew for 16 MB of blocks";
  for (void* block : blocks) std::free(block);
}

}  // namespace
}  // namespace glyphora
