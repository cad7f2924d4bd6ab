#include "engine/lvScoring.h"

#include <algorithm>

#include "engine/lvLanguageManager.h"

namespace glyphora {

void TlvTileValues::Load(const TlvLanguageManager& language) {
  Value.fill(0);
  Bias.fill(0);
  for (int row = 1; row <= language.TileRowCount(); ++row) {
    const TlvTileDefinition& def = language.TileRow(row);
    const uint8_t upper = row == 1 ? '?' : def.Code;
    Value[upper] = def.Value;
    Bias[upper] = def.PlayBias;
    if (row > 1) {
      Value[LowCaseLetter(upper)] = def.Value;
      Bias[LowCaseLetter(upper)] = def.PlayBias;
    }
  }
}

namespace {
bool IsNew(uint8_t ch) { return ch & 0x80; }
bool IsBlank(uint8_t ch) { return (ch & 0xA0) == 0xA0; }

// When the word holds a blank and a rack tile of the same letter, puts the blanks where
// they lose the fewest points: a square's loss is the letter's value times its letter
// factor, times the word factor, plus the same again in its cross word.
void PlaceBlanks(TlvScorePosition* pos, int count, const TlvTileValues& values) {
  int wordFactor = 1;
  for (int i = 0; i < count; ++i)
    if (IsNew(pos[i].Ch)) wordFactor *= pos[i].WordFactor;
  for (int i = 0; i < count; ++i) {
    if (!IsBlank(pos[i].Ch)) continue;
    const uint8_t letter = pos[i].Ch & 0x5F;
    int same[15], n = 0, blanks = 0;
    for (int j = 0; j < count && n < 15; ++j)
      if (IsNew(pos[j].Ch) && (pos[j].Ch & 0x5F) == letter) {
        same[n++] = j;
        blanks += IsBlank(pos[j].Ch);
      }
    if (blanks == n) continue;  // no rack tile of this letter: nothing to choose
    auto loss = [&](int j) {
      const int f = pos[j].LetterFactor;
      return values.Value[letter] * (f * wordFactor + (pos[j].HasCross ? pos[j].WordFactor * f : 0));
    };
    // Cheapest squares first; on equal cost the later square, as the greedy fit placed it.
    std::stable_sort(same, same + n, [&](int a, int b) { return loss(a) != loss(b) ? loss(a) < loss(b) : a > b; });
    for (int k = 0; k < n; ++k) {
      const uint8_t upper = letter | 0x80;
      pos[same[k]].Ch = k < blanks ? static_cast<uint8_t>(upper | 0x20) : upper;
    }
  }
}
}  // namespace

TlvScoreOutcome ScorePositions(TlvScorePosition* pos, int count, const TlvTileValues& values,
                               int32_t allTilesCount, int32_t allTilesBonus) {
  TlvScoreOutcome out;
  int blanks = 0, tiles = 0;
  for (int i = 0; i < count; ++i)
    if (IsNew(pos[i].Ch)) {
      ++tiles;
      blanks += IsBlank(pos[i].Ch);
    }
  if (blanks > 0 && blanks < tiles) PlaceBlanks(pos, count, values);

  int32_t main = 0, wordFactor = 1, crossTotal = 0;
  for (int i = 0; i < count; ++i) {
    const TlvScorePosition& p = pos[i];
    if (IsNew(p.Ch)) {
      const uint8_t key = IsBlank(p.Ch) ? '?' : (p.Ch & 0x5F);
      const int32_t v = values.Value[key];
      out.Bias += values.Bias[key];
      out.Tiles += 1;
      wordFactor *= p.WordFactor;
      if (p.HasCross) {
        crossTotal += p.WordFactor * (p.CrossBase + v * p.LetterFactor);
        out.Cross += 1;
      }
      main += v * p.LetterFactor;
    } else {
      main += p.OldBlank ? values.Value['?'] : values.Value[p.Ch & 0x5F];
    }
  }
  out.Score = crossTotal + wordFactor * main;
  out.AllTiles = out.Tiles >= allTilesCount;
  if (out.AllTiles) out.Score += allTilesBonus;
  return out;
}

}  // namespace glyphora
