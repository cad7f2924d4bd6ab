#pragma once
// One scored move, its cross words, and the bounded list of the best moves of a search.
//
// Word holds one byte per square from the first letter: a board letter as its lower-case
// code, a tile placed from the rack as (upper-case code | 0x80), a blank placed as
// (lower-case code | 0x80). RETINAS laid with a blank standing for the I reads
// {0xD2, 0xC5, 0xD4, 0xE9, 0xCE, 0xC1, 0xD3}; its DisplayWord is "RETiNAS".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lvStream.h"

namespace glyphora {

class TlvLanguageManager;
class TlvRandom;

struct TlvWordInfo {
  std::string Word;  // the cross word as found on the board, the new letter in upper case
  int32_t X = 0;     // first square
  int32_t Y = 0;
  int32_t Base = 0;  // sum of the values of its letters already on the board
};

class TlvScanResult {
 public:
  uint8_t Direction = 0;  // 0 across (row fixed), 1 down (column fixed)
  std::string Word;
  int32_t X = 0;  // column of the first letter
  int32_t Y = 0;  // row of the first letter
  int32_t Score = 0;
  int32_t Rating = 0;
  bool AllTiles = false;
  std::vector<TlvWordInfo> CrossWords;
  int32_t TilesUsed = 0;

  void CopyFrom(const TlvScanResult& other) { *this = other; }
  // Letter codes, upper case but a blank placed by this move: "RETiNAS".
  std::string DisplayWord() const;
  // "%3d", a tab, DisplayWord, then " " + each cross word in lower case: " 66\tRETINAS".
  std::string MoveText() const;
  // "(H8 across) - 66 RETINAS", in the interface language, as UTF-8.
  std::string LongText(const TlvLanguageManager& language) const;

  void SaveToStream(TlvWriteStream& stream) const;
  void LoadFromStream(TlvReadStream& stream);  // appends the cross words read
};

// The best results of a search, highest rating first; equal ratings keep arrival order.
class TlvScanResultsList {
 public:
  static constexpr int Capacity = 22;

  void Clear();
  int Count() const { return static_cast<int>(Items.size()); }
  const TlvScanResult& Item(int i) const { return *Items[i]; }
  TlvScanResult& Item(int i) { return *Items[i]; }
  // Would a result of this rating be kept? (The list is full and rates it no higher.)
  bool WouldDiscard(int32_t rating) const { return Count() >= Capacity && LowestRating >= rating; }
  void AddResult(std::unique_ptr<TlvScanResult> result);
  // An empty result to fill in and add: one the list dropped earlier when there is one,
  // so a search allocates nothing once its first results are made.
  std::unique_ptr<TlvScanResult> NewResult();
  // Counts a result that WouldDiscard without building it.
  void CountDiscarded() { ++Offered; }
  // A uniform random index among the leading results that share the best rating.
  int ChooseIndex(TlvRandom& random) const;

  int32_t BestRating = -1;
  int32_t LowestRating = -1;
  int32_t Offered = 0;

 private:
  void Drop(std::unique_ptr<TlvScanResult> result);
  std::vector<std::unique_ptr<TlvScanResult>> Items;
  std::vector<std::unique_ptr<TlvScanResult>> Spare;  // dropped results, at most Capacity + 1
};

}  // namespace glyphora
