#pragma once
// The engine side of a seat: asks the move search for moves and keeps the history of
// what it played, its running total and its best move.
//
// History record (little-endian): int32 entry count e; e times the entry text (length
// byte + bytes) followed, unless the text is empty (a pass), by a TlvScanResult record;
// then the Best result record. A pass between two moves reads
//   03 00 00 00 | 0A " 12\tCAT" <result> | 00 | 0B " 20\tDOGS" <result> | <best>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lvScanResultsList.h"
#include "engine/lvStream.h"

namespace glyphora {

class TlvVexletEngine;
struct TlvPersonPlayWord;

struct TlvMoveEntry {
  std::string Text;                        // MoveText of the move, "" for a pass
  std::unique_ptr<TlvScanResult> Result;   // none for a pass
};

// The history record on its own, for a saved game's seat record: SaveHistory writes
// the entries and the best move; LoadHistory appends the entries read to `moves` and
// reads `best` in place. Counts the stream cannot hold are a read error.
void SaveHistory(TlvWriteStream& stream, const std::vector<TlvMoveEntry>& moves, const TlvScanResult& best);
void LoadHistory(TlvReadStream& stream, std::vector<TlvMoveEntry>& moves, TlvScanResult& best);

class TlvBasicPlayer {
 public:
  explicit TlvBasicPlayer(TlvVexletEngine& engine);

  void Reset();
  // Searches the rack's moves and records one of the best rated (a pass when none).
  const TlvScanResult* FindMove(std::string_view rack);
  // Checks and scores a human's word; records it when its cross words are valid.
  const TlvScanResult* PlayHumanWord(const TlvPersonPlayWord& record);
  const TlvScanResult* RecordMove(const TlvScanResult& result);
  void RecordPass();
  void AddScoreEntry(const std::string& text, int32_t points);
  const TlvScanResult* Entry(int i) const;

  void SaveToStream(TlvWriteStream& stream) const;
  void LoadFromStream(TlvReadStream& stream);

  TlvVexletEngine& Engine;
  std::vector<TlvMoveEntry> Moves;
  int32_t Total = 0;
  std::unique_ptr<TlvScanResult> Best;
  bool Passed = false;
};

}  // namespace glyphora
