#pragma once
// The line walk of the fast scan, compiled twice: once for any x86-64 processor, and once
// for those with a bit-count instruction, which the child index's steps use at every
// tile. TlvSearchContext::ScanLine picks the copy (TlvVexletEngine::CountBitsByInstruction);
// both give the same candidates in the same order.

#include <cstdint>

namespace glyphora {

class TlvVexletEngine;
struct TlvSearchContext;
struct TlvMirrorRecord;

// One line to walk: row (direction 0) or column `Line`. Alone: it holds no letter and no
// cross word, so its words are the rack's own. Record: keep its candidates there for the
// mirror line; Replay: take that record's candidates instead of walking.
struct TlvLineScan {
  int Line = 0;
  uint8_t Direction = 0;
  bool Alone = false;
  TlvMirrorRecord* Record = nullptr;
  const TlvMirrorRecord* Replay = nullptr;
};

// Walks the line and adds its results to engine.Results.
void WalkLine(TlvVexletEngine& engine, TlvSearchContext& context, const TlvLineScan& scan);
// The same with the bit-count instruction; only where ProcessorCountsBits().
void WalkLineCountingBits(TlvVexletEngine& engine, TlvSearchContext& context, const TlvLineScan& scan);
// Does the processor running us have the bit-count instruction?
bool ProcessorCountsBits();

}  // namespace glyphora
