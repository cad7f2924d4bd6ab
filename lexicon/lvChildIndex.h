#pragma once
// Direct steps from a node near the top of the word tree to its children, which the node
// array only reaches by reading their siblings one by one (Next). The nodes of depth
// 1..Depth() + 1 are numbered level by level in tree order, after the root's number 0.
// Each node down to depth Depth() carries the letters of its children as ranks (bit r:
// the r-th letter the words use) and the number of its first child, so the child of
// letter rank r is number First + (children below r); the deepest level has numbers and
// nodes only. For the words ab, abc, b (letters a b c, ranks 0 1 2):
//   0: root  kids {a, b}  first 1
//   1: a     kids {b}     first 3          2: b  kids {}
//   3: ab    kids {c}     first 4
//   4: abc
// Each number also carries its node's word end and longest word, so a walk down the
// indexed levels need not read the node array.
// Built only when the words use at most 32 letters and the nodes number fewer than 2^24;
// Depth() is 0 otherwise.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyphora {

struct TlvLexNode;

class TlvChildIndex {
 public:
  static constexpr int kMaxDepth = 4;
  static constexpr int32_t kNone = -1;

  // Indexes nodes 1..end-1 of the 1-based array; `rank` gives each letter's rank (0xFF for
  // letters the words do not use) and `letters` how many there are. Levels are dropped
  // from the bottom while the index would take more than `budget` bytes.
  void Build(const TlvLexNode* node, int32_t end, const std::array<uint8_t, 128>& rank, int letters, size_t budget);

  int Depth() const { return DepthValue; }
  // The numbers run on through the levels: the root is 0, level 1 follows, and so on.
  // The number of the child of letter x below number `at` (of a level up to Depth());
  // kNone when there is none.
  int32_t Child(int32_t at, uint8_t x) const {
    const int r = x < 128 ? Rank[x] : kNoRank;
    if (r == kNoRank) return kNone;
    const uint32_t kids = Entries[at].Kids;
    if (!(kids >> r & 1)) return kNone;
    return Entries[at].First + CountBits(kids & ((1u << r) - 1));
  }
  // The children's letters (as ranks) of number `at` (of a level up to Depth()), and the
  // number of the first.
  uint32_t Kids(int32_t at) const { return Entries[at].Kids; }
  int32_t First(int32_t at) const { return Entries[at].First; }
  // The node index of number `at` (root excepted), and that node's WordEnd and Longest.
  int32_t NodeAt(int32_t at) const { return static_cast<int32_t>(Node[at] & kNodeMask); }
  bool WordEndAt(int32_t at) const { return Node[at] >> 24 & 1; }
  uint8_t LongestAt(int32_t at) const { return static_cast<uint8_t>(Node[at] >> 25); }
  uint8_t LetterOf(int rank) const { return Letter[rank]; }
  int Letters() const { return LetterCount; }
  // Letter x as a set of one rank; 0 for a letter no word uses.
  uint32_t Bit(uint8_t x) const {
    const int r = x < 128 ? Rank[x] : kNoRank;
    return r == kNoRank ? 0 : 1u << r;
  }
  size_t Bytes() const;

  // The number of bits set, without a call into the compiler's library where the target
  // has no instruction for it.
  static int CountBits(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
  }

 private:
  static constexpr uint8_t kNoRank = 0xFF;
  static constexpr uint32_t kNodeMask = (1u << 24) - 1;
  struct Entry {
    uint32_t Kids;
    int32_t First;
  };
  int DepthValue = 0;
  int LetterCount = 0;
  std::vector<Entry> Entries;  // levels 0..Depth()
  std::vector<uint32_t> Node;  // levels 0..Depth() + 1: node index | WordEnd << 24 | Longest << 25
  std::array<uint8_t, 128> Rank{};
  std::array<uint8_t, 32> Letter{};
};

}  // namespace glyphora
