/*
 * Builds the index from the pre-order node array in three steps. It groups the top levels by depth
 * while linking each node to its parent, then picks how many levels fit the budget, then lays
 * those levels out as running numbers. A build that gives up leaves Depth() at 0.
 */
#include "lexicon/lvChildIndex.h"

#include "lexicon/lvLexicon.h"

namespace glyphora {

void TlvChildIndex::Build(const TlvLexNode* node, int32_t end, const std::array<uint8_t, 128>& rank, int letters,
                          size_t budget) {
  Entries.clear();
  Node.clear();
  DepthValue = 0;
  // Kids masks have 32 bits, and a node index shares its word with flags starting at bit 24.
  if (letters > 32 || end <= 1 || end > static_cast<int32_t>(kNodeMask)) return;
  Rank = rank;
  LetterCount = letters;
  for (int c = 0; c < 128; ++c)
    if (rank[c] != kNoRank) Letter[rank[c]] = static_cast<uint8_t>(c);
  // Numbers within each level first; levels kMaxDepth + 1 down may be dropped below.
  struct Item {
    int32_t Node;
    uint32_t Kids;
    int32_t First;  // within the next level
  };
  std::vector<Item> levels[kMaxDepth + 2];
  levels[0].push_back(Item{0, 0, 0});
  int32_t current[kMaxDepth + 2] = {};  // the number of the last node met on each level
  for (int32_t i = 1; i < end; ++i) {
    const int d = node[i].Depth;
    if (d > kMaxDepth + 1) continue;
    const int32_t ord = static_cast<int32_t>(levels[d].size());
    levels[d].push_back(Item{i, 0, 0});
    current[d] = ord;
    // In pre-order a node's parent is the last node already met one level up, and siblings sit
    // next to each other in their level. That is why First plus a bit count reaches any child.
    Item& parent = levels[d - 1][current[d - 1]];
    if (parent.Kids == 0) parent.First = ord;
    parent.Kids |= 1u << rank[node[i].Letter];
  }
  auto bytes = [&](int depth) {
    size_t total = 0;
    // Levels down to depth take an Entry and a node word each; the level below takes only a node
    // word.
    for (int d = 0; d <= depth; ++d) total += levels[d].size() * (sizeof(Entry) + sizeof(uint32_t));
    return total + levels[depth + 1].size() * sizeof(uint32_t);
  };
  int depth = kMaxDepth;
  while (depth > 0 && bytes(depth) > budget) --depth;
  if (depth == 0) return;
  size_t count = 0;
  for (int d = 0; d <= depth + 1; ++d) count += levels[d].size();
  Entries.reserve(count - levels[depth + 1].size());
  Node.reserve(count);
  int32_t levelStart = 0;
  // levelStart turns per-level positions into running numbers. In the header's example level 2
  // starts at 3, so ab's position 0 becomes First 3 of a.
  for (int d = 0; d <= depth + 1; ++d) {
    const int32_t nextStart = levelStart + static_cast<int32_t>(levels[d].size());
    for (const Item& item : levels[d]) {
      // The root's number carries no flags.
      const uint32_t flags = item.Node == 0 ? 0 : (node[item.Node].WordEnd ? 1u << 24 : 0) | uint32_t{node[item.Node].Longest} << 25;
      Node.push_back(static_cast<uint32_t>(item.Node) | flags);
      if (d <= depth) Entries.push_back(Entry{item.Kids, nextStart + item.First});
    }
    levelStart = nextStart;
  }
  DepthValue = depth;
}

size_t TlvChildIndex::Bytes() const { return Entries.capacity() * sizeof(Entry) + Node.capacity() * sizeof(uint32_t); }

}  // namespace glyphora
