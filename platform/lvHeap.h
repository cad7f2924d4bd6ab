#pragma once
// How the C library's heap treats memory freed while frames are drawn.

#include <cstddef>

namespace glyphora {

// A software GL driver takes the memory for a frame's binned triangles from the heap in
// blocks of 64 KB and frees all of them when the frame is done. Left to itself the C
// library gives the top of the heap back to the system whenever more than 128 KB lie
// free there, and the next frame touches every page of it afresh: a busy frame then
// spends longer in page faults than in drawing. The programs keep this much freed memory
// for the next frame instead; call once at start, before any threads.
constexpr std::size_t kHeapKeptFree = std::size_t{64} << 20;
void KeepFreedHeapForFrames();

// The first frame of a busy scene still finds too little free heap and grows it, paying a
// page fault for every new page while the frame waits. This takes `bytes` of heap in the
// driver's block size, touches and frees it, so that those frames find it in place: call
// at the end of start-up, after the allocations that stay.
constexpr std::size_t kHeapBlock = std::size_t{64} << 10;
void PrepareHeapForFrames(std::size_t bytes);

}  // namespace glyphora
