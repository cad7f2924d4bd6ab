#pragma once
// Scoring of one placement, shared by the line search and the check of a human's word.

#include <array>
#include <cstdint>

namespace glyphora {

class TlvLanguageManager;

// Values and play biases of the current edition, by letter code (either case); '?' is
// the blank. Letters outside the edition are worth 0.
struct TlvTileValues {
  void Load(const TlvLanguageManager& language);
  std::array<int16_t, 256> Value{};
  std::array<int8_t, 256> Bias{};
};

// One square of a placement, in word order.
struct TlvScorePosition {
  uint8_t Ch = 0;           // as in TlvScanResult::Word
  uint8_t LetterFactor = 1; // of the square's premium (used for new tiles only)
  uint8_t WordFactor = 1;
  bool OldBlank = false;    // an earlier tile that is a blank
  bool HasCross = false;    // the new tile forms a cross word
  int32_t CrossBase = 0;    // value of the cross word's earlier letters
};

struct TlvScoreOutcome {
  int32_t Score = 0;
  bool AllTiles = false;
  int32_t Bias = 0;   // sum of the play biases of the new tiles
  int32_t Tiles = 0;  // new tiles
  int32_t Cross = 0;  // cross words formed
};

// Scores the placement: cross words count their word factor times (base + the new
// letter's value times its letter factor); the main word counts every letter, new ones
// with their letter factors, times the product of the new tiles' word factors; a move of
// at least allTilesCount tiles earns the bonus. When a blank and a rack tile stand for
// the same letter, the blank takes the square where it costs the fewest points (Ch is
// rewritten accordingly).
TlvScoreOutcome ScorePositions(TlvScorePosition* positions, int count, const TlvTileValues& values,
                               int32_t allTilesCount, int32_t allTilesBonus);

}  // namespace glyphora
