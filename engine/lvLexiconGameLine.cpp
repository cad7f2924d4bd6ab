/*
 * Lists the dictionary words that fit one board line from a given start cell. ScanLine asks
 * FitStart whether the start is allowed and how long a word must be to reach a letter or a
 * neighbour contact. It then walks the lexicon's node array from the start cell's letter, or from
 * each letter the rack can lay first, and Fit passes each word that is long enough and ends before
 * an open cell to AddWord.
 */
#include "engine/lvLexiconGameLine.h"

#include <cstdio>

namespace glyphora {

void TlvLexiconGameLine::SetLexicon(const TlvLexicon* lexicon) {
  LexiconRef = lexicon;
  Rack.Lexicon = lexicon;
}

// No-go cells in a neighbour line become empty, so that only marks other than these count as
// contact in FitStart; the copy is cut to 255 cells like Line.
std::string TlvLexiconGameLine::Neighbour(std::string_view line) const {
  std::string text(line.substr(0, 255));
  for (char& c : text)
    if (c == LexNoGo) c = LexEmpty;
  return text;
}

bool TlvLexiconGameLine::IsOpen(int cell) const {
  return cell > static_cast<int>(Line.size()) || Line[cell - 1] == LexEmpty || Line[cell - 1] == LexNoGo;
}

void TlvLexiconGameLine::ScanLine(int s) {
  if (!LexiconRef || Rack.SortedLetters.empty()) return;
  StartPos = s;
  bool fromLetter = false;
  const int minLength = FitStart(s, fromLetter);
  if (minLength == 0) return;
  if (fromLetter)
    FitFromLetter(minLength);
  else
    FitFromEmpty(minLength);
}

int TlvLexiconGameLine::FitStart(int s, bool& fromLetter) const {
  const int length = static_cast<int>(Line.size());
  // A start is refused off the line, on a no-go cell, or right after a letter, since a word there
  // would extend the letters before it.
  if (s < 1 || s > length || Line[s - 1] == LexNoGo) return 0;
  if (s > 1 && Line[s - 2] != LexEmpty && Line[s - 2] != LexNoGo) return 0;

  fromLetter = Line[s - 1] != LexEmpty;
  if (fromLetter) {
    // The word must reach the first empty cell after the letters.
    for (int i = 1;; ++i) {
      if (s + i > length || Line[s + i - 1] == LexNoGo) return 0;
      // With the line "ca t" and start 1, cell 3 is the first empty cell at i = 2, so the word
      // needs 3 letters. A run of letters that ends at the line's end or at a no-go cell leaves no
      // cell for a tile.
      if (Line[s + i - 1] == LexEmpty) return i + 1;
    }
  }
  // The word must reach the first cell that touches a letter.
  for (int i = 1;; ++i) {
    const int p = s + i - 1;
    // A word from an empty cell needs one rack tile per cell up to its contact, so a contact
    // further away than the rack has tiles refuses the start.
    if (p > length || i > static_cast<int>(Rack.Rack.size()) || Line[p - 1] == LexNoGo) return 0;
    if (!LexLineIntersect) return i;
    const bool above = !LineAbove.empty() && p <= static_cast<int>(LineAbove.size()) && LineAbove[p - 1] != LexEmpty;
    const bool below = !LineBelow.empty() && p <= static_cast<int>(LineBelow.size()) && LineBelow[p - 1] != LexEmpty;
    if (above || below) return i;
    if (p + 1 <= length && Line[p] != LexEmpty) return i + 1;
  }
}

void TlvLexiconGameLine::FitFromLetter(int minLength) {
  Rack.ResetUse();
  const uint8_t letter = static_cast<uint8_t>(Line[StartPos - 1]);
  if (!LexiconRef->HasFirstLetter(letter)) return;
  Fit(LexiconRef->FirstNodeOf(letter), minLength);
}

void TlvLexiconGameLine::FitFromEmpty(int minLength) {
  Rack.ResetUse();
  const std::string& candidates = Rack.HasWild ? LexiconRef->FirstLetters() : Rack.DistinctLetters;
  for (char c : candidates) {
    const uint8_t letter = static_cast<uint8_t>(c);
    if (letter == static_cast<uint8_t>(Rack.WildChar) || !LexiconRef->HasFirstLetter(letter)) continue;
    Fit(LexiconRef->FirstNodeOf(letter), minLength);
  }
}

// The node loop: walks the subtree of one first letter, skipping every subtree whose
// letter does not fit the cell or the rack.
void TlvLexiconGameLine::Fit(int32_t i, int minLength) {
  const TlvLexNode* node = LexiconRef->Nodes();
  const int length = static_cast<int>(Line.size());
  uint8_t w[256];
  do {
    const TlvLexNode& n = node[i];
    const int d = n.Depth;
    const int p = StartPos + d - 1;
    uint8_t x = n.Letter;
    bool pruned = p > length;
    if (!pruned) {
      const char cell = Line[p - 1];
      if (cell == LexEmpty) pruned = !Rack.UseTile(x, d);
      else pruned = static_cast<uint8_t>(cell) != x;
    }
    if (!pruned && (Rack.UsedCount > MaxTiles || d > MaxLength)) pruned = true;
    // A pruned node is skipped together with its whole subtree through Next; a kept node is
    // followed into its first child, which is the next node.
    if (pruned) {
      i = n.Next;
    } else {
      w[d - 1] = x;
      // p never passes the line's 255 cells, so d fits in w. A word counts only when it reaches
      // its contact and the cell after it is past the end, empty or no-go.
      if (n.WordEnd && d >= minLength && IsOpen(p + 1)) AddWord(w, d);
      ++i;
    }
  } while (i != 0 && node[i].Depth != 1);
}

void TlvLexiconGameLine::AddWord(const uint8_t* word, int length) {
  std::string w(reinterpret_cast<const char*>(word), length);
  if (LexAddPosition) {
    char prefix[16];
    // Start 3 gives a space, 3 and a tab before the word; start 12 gives 12 and a tab.
    std::snprintf(prefix, sizeof prefix, "%2d\t", StartPos);
    w.insert(0, prefix);
  }
  Words.push_back(std::move(w));
}

}  // namespace glyphora
