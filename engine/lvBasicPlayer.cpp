/*
 * Runs the engine's move search for one seat and keeps that seat's move history, running total and
 * best move. FindMove and PlayHumanWord fill Engine.Results and pass the chosen result to
 * RecordMove, which stores its own copy. Passes and extra score entries go into the same Moves
 * list. SaveHistory and LoadHistory write and read that list together with the best move.
 */
#include "engine/lvBasicPlayer.h"

#include "engine/lvVexletEngine.h"

namespace glyphora {

TlvBasicPlayer::TlvBasicPlayer(TlvVexletEngine& engine) : Engine(engine) { Reset(); }

void TlvBasicPlayer::Reset() {
  Total = 0;
  Passed = false;
  Moves.clear();
  Best = std::make_unique<TlvScanResult>();
}

const TlvScanResult* TlvBasicPlayer::FindMove(std::string_view rack) {
  Engine.FindMoves(rack);
  TlvScanResultsList& results = Engine.Results;
  if (results.Count() == 0) {
    RecordPass();
    return nullptr;
  }
  // If a partial search picked a one-tile move, the line across that tile is scanned as well. The
  // last character with bit 0x80 set gives the tile's offset: a move at X = 4 in direction 0 with
  // the bit at index 2 scans column 6, and the choice is then made again.
  int a = results.ChooseIndex(Engine.Random);
  const TlvScanResult& chosen = results.Item(a);
  if (Engine.SkillPercent < 100 && chosen.TilesUsed == 1) {
    // A partial search may have skipped the line through the single tile: scan it too.
    int last = 0;
    for (int i = 0; i < static_cast<int>(chosen.Word.size()); ++i)
      if (static_cast<uint8_t>(chosen.Word[i]) & 0x80) last = i;
    if (chosen.Direction == 0)
      Engine.ScanColumn(chosen.X + last);
    else
      Engine.ScanRow(chosen.Y + last);
    a = results.ChooseIndex(Engine.Random);
  }
  return RecordMove(results.Item(a));
}

const TlvScanResult* TlvBasicPlayer::PlayHumanWord(const TlvPersonPlayWord& record) {
  Engine.EvaluatePlayedWord(record);
  if (Engine.Results.Count() == 0) return nullptr;
  return RecordMove(Engine.Results.Item(Engine.Results.ChooseIndex(Engine.Random)));
}

// Best changes only for the first entry or a strictly higher score, so ties keep the earlier move.
// The returned pointer stays valid while its entry exists, because the copy is held by a
// unique_ptr and does not move when Moves grows.
const TlvScanResult* TlvBasicPlayer::RecordMove(const TlvScanResult& result) {
  auto copy = std::make_unique<TlvScanResult>();
  copy->CopyFrom(result);
  Total += copy->Score;
  if (Moves.empty() || Best->Score < copy->Score) Best->CopyFrom(*copy);
  Moves.push_back({copy->MoveText(), std::move(copy)});
  return Moves.back().Result.get();
}

void TlvBasicPlayer::RecordPass() {
  Passed = true;
  Moves.push_back({std::string(), nullptr});
}

void TlvBasicPlayer::AddScoreEntry(const std::string& text, int32_t points) {
  // Zero points add no entry; other amounts count toward Total but never toward Best.
  if (points == 0) return;
  auto result = std::make_unique<TlvScanResult>();
  result->Score = points;
  Total += points;
  Moves.push_back({text, std::move(result)});
}

const TlvScanResult* TlvBasicPlayer::Entry(int i) const {
  // Out-of-range indexes and passes both give nullptr.
  if (i < 0 || i >= static_cast<int>(Moves.size())) return nullptr;
  return Moves[i].Result.get();
}

void SaveHistory(TlvWriteStream& stream, const std::vector<TlvMoveEntry>& moves, const TlvScanResult& best) {
  stream.WriteInt32(static_cast<int32_t>(moves.size()));
  for (const TlvMoveEntry& entry : moves) {
    stream.WriteShortString(entry.Text);
    if (!entry.Text.empty()) {
      // An entry with text but no result writes an empty result, so the reader, which expects a
      // result after every non-empty text, stays in step.
      if (entry.Result)
        entry.Result->SaveToStream(stream);
      else
        TlvScanResult().SaveToStream(stream);
    }
  }
  best.SaveToStream(stream);
}

void LoadHistory(TlvReadStream& stream, std::vector<TlvMoveEntry>& moves, TlvScanResult& best) {
  const int32_t count = stream.ReadInt32();
  // Every entry takes at least its length byte, so a count larger than the bytes left cannot be
  // valid. Entries are appended to moves, which is not cleared first.
  if (count < 0 || static_cast<size_t>(count) > stream.Remaining()) throw EStreamReadError();
  for (int32_t i = 0; i < count; ++i) {
    TlvMoveEntry entry;
    entry.Text = stream.ReadShortString();
    if (!entry.Text.empty()) {
      entry.Result = std::make_unique<TlvScanResult>();
      entry.Result->LoadFromStream(stream);
    }
    moves.push_back(std::move(entry));
  }
  best = TlvScanResult();
  best.LoadFromStream(stream);
}

void TlvBasicPlayer::SaveToStream(TlvWriteStream& stream) const { SaveHistory(stream, Moves, *Best); }

void TlvBasicPlayer::LoadFromStream(TlvReadStream& stream) {
  Best = std::make_unique<TlvScanResult>();
  LoadHistory(stream, Moves, *Best);
}

}  // namespace glyphora
