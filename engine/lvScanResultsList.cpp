/*
 * Formats, stores and ranks scored moves. A TlvScanResult renders its marked word for display and
 * writes its fields in one fixed order, which LoadFromStream reads back in the same order.
 * TlvScanResultsList keeps at most Capacity results sorted by rating and keeps results it drops in
 * a spare pool that NewResult draws from. ChooseIndex asks the random source for an index among
 * the results tied for the best rating.
 */
#include "engine/lvScanResultsList.h"

#include <cstdio>

#include "engine/lvLanguageManager.h"
#include "lexicon/lvRandom.h"

namespace glyphora {

std::string TlvScanResult::DisplayWord() const {
  std::string w = Word;
  for (char& ch : w) {
    const uint8_t c = static_cast<uint8_t>(ch);
    // A blank (0x80 and 0x20 both set) keeps its lower-case code. Every other byte loses both bits
    // and reads as upper case, so a board letter 0x61 and a tile 0xC1 both show as 0x41.
    ch = static_cast<char>((c & 0xA0) == 0xA0 ? (c & 0x7F) : (c & 0x5F));
  }
  return w;
}

std::string TlvScanResult::MoveText() const {
  char score[16];
  std::snprintf(score, sizeof score, "%3d", Score);
  std::string text = std::string(score) + "\t" + DisplayWord();
  for (const TlvWordInfo& cross : CrossWords) text += " " + LowerWord(cross.Word);
  return text;
}

std::string TlvScanResult::LongText(const TlvLanguageManager& language) const {
  const std::string direction = language.LoadTextUtf8(Direction == 0 ? 36 : 37);
  char position[64];
  std::snprintf(position, sizeof position, "(%c%d %s)", static_cast<char>(65 + X), Y + 1, direction.c_str());
  return std::string(position) + " - " + std::to_string(Score) + " " +
         language.DisplayToUtf8(language.DecodeWord(DisplayWord(), false));
}

void TlvScanResult::SaveToStream(TlvWriteStream& stream) const {
  stream.WriteByte(Direction);
  stream.WriteShortString(Word);
  stream.WriteInt32(X);
  stream.WriteInt32(Y);
  stream.WriteInt32(Score);
  stream.WriteInt32(Rating);
  stream.WriteByte(AllTiles ? 1 : 0);
  stream.WriteInt32(static_cast<int32_t>(CrossWords.size()));
  for (const TlvWordInfo& cross : CrossWords) {
    stream.WriteShortString(cross.Word);
    stream.WriteInt32(cross.X);
    stream.WriteInt32(cross.Y);
    stream.WriteInt32(cross.Base);
  }
}

void TlvScanResult::LoadFromStream(TlvReadStream& stream) {
  Direction = stream.ReadByte();
  Word = stream.ReadShortString();
  X = stream.ReadInt32();
  Y = stream.ReadInt32();
  Score = stream.ReadInt32();
  Rating = stream.ReadInt32();
  AllTiles = stream.ReadByte() != 0;
  const int32_t count = stream.ReadInt32();
  // A negative count, or one above the bytes left, is refused before any cross word is read.
  if (count < 0 || static_cast<size_t>(count) > stream.Remaining()) throw EStreamReadError();
  for (int32_t i = 0; i < count; ++i) {
    TlvWordInfo cross;
    cross.Word = stream.ReadShortString();
    cross.X = stream.ReadInt32();
    cross.Y = stream.ReadInt32();
    cross.Base = stream.ReadInt32();
    CrossWords.push_back(std::move(cross));
  }
  // TilesUsed is not written to the stream, so a loaded result has it 0.
  TilesUsed = 0;
}

void TlvScanResultsList::Drop(std::unique_ptr<TlvScanResult> result) {
  // Spare grows only while it holds at most Capacity results; any further result is freed when
  // this call returns.
  if (Spare.size() <= static_cast<size_t>(Capacity)) Spare.push_back(std::move(result));
}

std::unique_ptr<TlvScanResult> TlvScanResultsList::NewResult() {
  if (Spare.empty()) return std::make_unique<TlvScanResult>();
  std::unique_ptr<TlvScanResult> result = std::move(Spare.back());
  Spare.pop_back();
  result->Direction = 0;
  result->Word.clear();
  result->X = result->Y = result->Score = result->Rating = 0;
  result->AllTiles = false;
  result->CrossWords.clear();
  result->TilesUsed = 0;
  return result;
}

void TlvScanResultsList::Clear() {
  for (auto& item : Items) Drop(std::move(item));
  Items.clear();
  BestRating = -1;
  LowestRating = -1;
  Offered = 0;
}

void TlvScanResultsList::AddResult(std::unique_ptr<TlvScanResult> result) {
  ++Offered;
  if (WouldDiscard(result->Rating)) {
    Drop(std::move(result));
    return;
  }
  if (result->Rating > BestRating) {
    BestRating = result->Rating;
    Items.insert(Items.begin(), std::move(result));
  } else {
    size_t at = Items.size();
    while (at > 0 && Items[at - 1]->Rating < result->Rating) --at;
    Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(at), std::move(result));
  }
  // WouldDiscard admits a newcomer to a full list only above LowestRating, so the result dropped
  // here is never the newcomer.
  if (Count() > Capacity) {
    Drop(std::move(Items.back()));
    Items.pop_back();
  }
  LowestRating = Items.back()->Rating;
}

int TlvScanResultsList::ChooseIndex(TlvRandom& random) const {
  if (Items.empty()) return -1;
  int n = 1;
  while (n < Count() && Items[n]->Rating == Items[0]->Rating) ++n;
  return random.Below(n);
}

}  // namespace glyphora
