#pragma once
// Tables of one search, worked out once per board position and rack: for every square
// and direction the letters its cross word allows, the cross word's base value, and the
// triple-word lookout; the rack as counts; the words and word beginnings the rack can
// spell on its own. The line scan walks the dictionary with them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lvScoring.h"
#include "engine/lvSearchLine.h"
#include "engine/lvSearchPending.h"
#include "game/lvBasicBoard.h"
#include "lexicon/lvChildIndex.h"

namespace glyphora {

class TlvVexletEngine;

// Penalty of a new tile at (row, col) of a move in `direction` for the empty triple-word
// squares it opens across the word: min(0, d - 7) for the nearest one d squares away
// (up or left first; an occupied or no-go first square there ends the look), else 0.
int SquareLookout(const TlvBasicBoard& board, int row, int col, uint8_t direction);

// A set of letter codes 0..127.
struct TlvLetterMask {
  uint64_t Bits[2] = {0, 0};
  bool Has(uint8_t c) const { return (Bits[c >> 6] >> (c & 63)) & 1; }
  void Set(uint8_t c) { Bits[c >> 6] |= uint64_t{1} << (c & 63); }
  void Clear(uint8_t c) { Bits[c >> 6] &= ~(uint64_t{1} << (c & 63)); }
  TlvLetterMask operator&(const TlvLetterMask& o) const { return TlvLetterMask{{Bits[0] & o.Bits[0], Bits[1] & o.Bits[1]}}; }
  bool Any() const { return (Bits[0] | Bits[1]) != 0; }
  // Does the set hold at most n letters?
  bool AtMost(int n) const {
    for (uint64_t b = Bits[0]; b; b &= b - 1)
      if (--n < 0) return false;
    for (uint64_t b = Bits[1]; b; b &= b - 1)
      if (--n < 0) return false;
    return true;
  }
  // The highest letter in the set, -1 when empty.
  int Highest() const {
    if (Bits[1]) return 127 - __builtin_clzll(Bits[1]);
    if (Bits[0]) return 63 - __builtin_clzll(Bits[0]);
    return -1;
  }
  static TlvLetterMask All() { return TlvLetterMask{{~uint64_t{0}, ~uint64_t{0}}}; }
  // The set as the child index's letter ranks.
  uint32_t Ranks(const TlvChildIndex& index) const {
    uint32_t ranks = 0;
    for (int half = 0; half < 2; ++half)
      for (uint64_t b = Bits[half]; b; b &= b - 1) ranks |= index.Bit(static_cast<uint8_t>(half * 64 + __builtin_ctzll(b)));
    return ranks;
  }
};

// A square as a cell of a line of one direction: what a new tile there scores, and the
// cross word it would form.
struct TlvSquareCross {
  TlvLetterMask Allowed = TlvLetterMask::All();  // letters its cross word allows (as node letters)
  uint32_t AllowedRanks = ~0u;                    // the same as the child index's ranks
  int32_t Base = 0;       // value of the cross word's board letters
  int32_t OldValue = 0;   // value of the board letter on the square
  bool Has = false;       // a letter lies next to the square across the move's direction
  uint8_t LetterFactor = 1;
  uint8_t WordFactor = 1;
  int8_t Lookout = 0;  // +5 on a triple word, else the triple-word lookout penalty
  uint8_t Start = 0;   // row (across move) or column (down move) where the cross word begins
  // The board letters of the cross word around the square: Text[0, BeforeLength) before
  // it, then AfterLength after it.
  uint8_t BeforeLength = 0;
  uint8_t AfterLength = 0;
  char Text[kBoardSize - 1];
};

// A word beginning the rack can lay on empty cells: the node of its last letter and the
// letters (as node letters) that lead there, and how the full rack lays it (a real tile
// before a blank, letter by letter), so that a start takes it in a few moves.
// For the rack A A ? and the beginning "ab": Marks 'A'|0x80 'b'|0x80, Tiles 'a' kNoTile,
// BlanksUsed 1, Remaining {a} (one A is left).
struct TlvRackPrefix {
  static constexpr uint8_t kNoTile = 128;  // Tiles[k] of a letter laid as a blank

  int32_t Node;
  uint8_t Letters[7];
  uint8_t Longest;         // the node's: the longest word through it
  int32_t Ord;             // the node's number in the child index, where its depth has one
  uint32_t RemainingRanks;  // Remaining as the child index's ranks (0 without an index)
  uint8_t Marks[7];         // the cells' marks as the walk writes them
  uint8_t Mixed;            // blanks laid for a letter a rack tile also stands for
  uint8_t Tiles[7];         // the real tile's letter of each cell, or kNoTile
  uint8_t BlanksUsed;
  TlvLetterMask Remaining;  // letters with a real tile left after it
};

// A word the rack spells alone, as Prefixes[Length][Index] holds it.
struct TlvRackWord {
  uint8_t Length;
  int32_t Index;
};

// The candidates of a line without letters or cross words, kept for one search: on an
// empty board the row and the column through the start square read alike, so the second
// takes the first's candidates, mirrored, without a walk. Those the results had no room
// for when they were found are only counted: the results only get better, so the mirror
// line would not keep them either.
struct TlvMirrorRecord {
  bool Open = false;  // a search is running: a record may be made and replayed
  int Line = -1;      // the line recorded, -1 for none yet
  uint8_t Direction = 0;
  int Discarded = 0;
  std::vector<TlvPendingMove> Moves;
};

struct TlvSearchContext {
  void Prepare(TlvVexletEngine& engine);
  // A search's lines are scanned between these.
  void BeginSearch() {
    Mirror.Open = true;
    Mirror.Line = -1;
  }
  void EndSearch() { Mirror.Open = false; }
  // Scans one line as the reference scan does and adds its results to engine.Results.
  void ScanLine(TlvVexletEngine& engine, int line, uint8_t direction);

  // What the tables were made for.
  const TlvBasicBoard* Board = nullptr;
  uint32_t BoardVersion = 0;
  const void* LexiconData = nullptr;
  std::string Rack;
  int Edition = -1;

  TlvTileValues Values;
  // A new tile's value and play bias by its mark in a walk's word: a blank's (mark & 0xA0 ==
  // 0xA0) or its letter's.
  std::array<int16_t, 256> MarkValue{};
  std::array<int8_t, 256> MarkBias{};
  // Per direction, line by line: Cross[0][row * 15 + col], Cross[1][col * 15 + row].
  std::array<TlvSquareCross, kBoardSquares> Cross[2];
  bool LookoutReady = false;  // the lookouts are made when a rating first needs them
  // The layout the letter and word factors were worked out for, and the squares given a
  // cross word (direction << 8 | index).
  char Premiums[kBoardSquares] = {};
  bool FactorsReady = false;
  std::vector<uint16_t> Crossed;
  uint32_t CrossedLines[2] = {};  // bit i: line i of the direction has a square with a cross word
  void PrepareLookout();
  std::array<uint8_t, 128> RackCount{};  // real tiles by letter code
  TlvLetterMask RackLetters;              // letters with a real tile
  // Letters a blank laid for may trade squares with a rack tile when scored: an upper-case
  // letter, or one the rack holds in either case (made only when the rack has a blank).
  TlvLetterMask Tradable;
  int Blanks = 0;
  int RackTiles = 0;  // tiles that can be laid (letters of codes below 128 and blanks)
  // The first node of each first letter of the dictionary, 0 for the others; and the
  // first letters a word laid from an empty start may take, in order.
  std::array<int32_t, 128> FirstNode{};
  struct FirstTile {
    uint8_t Letter;
    int32_t Node;
  };
  std::vector<FirstTile> FirstTiles;
  TlvLetterMask Placeable;  // letters a rack tile can be laid as (all with a blank)
  // Every word beginning the rack can lay from an empty start, by length, in dictionary
  // order, as far as the board's starts need them: starts that must cover empty cells
  // before they touch anything share them.
  std::vector<TlvRackPrefix> Prefixes[8];
  // Beside each beginning, what a start asks of it first, packed small so that a start
  // reads through them quickly: the letters that can follow as the child index's ranks
  // (low 32 bits) and the longest word through it (bits 32..39); zeros fill the last block
  // of kPrefixBlock. Empty without a child index, and when the rack's words are listed
  // (the opening: its lines take those instead).
  std::vector<uint64_t> PrefixFilter[8];
  // Without the filters: the letters that can follow each beginning.
  std::vector<TlvLetterMask> PrefixChildren[8];
  // The filters of each kPrefixBlock beginnings in a row taken together: the letters
  // any of them can take next, and the longest word through any.
  static constexpr size_t kPrefixBlock = 16;
  std::vector<uint64_t> PrefixBlocks[8];
  int PrefixDepth = 0;  // the longest beginning listed
  // Every word the rack spells alone, in dictionary order: made when a line holds no
  // letter and no cross word (the opening), where they are the line's only candidates.
  std::vector<TlvRackWord> RackWords;
  bool RackWordsReady = false;
  TlvSearchLine Lines[2][kBoardSize];  // rows, then columns
  TlvMirrorRecord Mirror;
  // The line fit's settings the starts were worked out with.
  char LexEmpty = ' ', LexNoGo = '#';
  bool LexLineIntersect = true;

 private:
  void PrepareCross(TlvVexletEngine& engine);
  void PreparePrefixes(TlvVexletEngine& engine, int depth, bool words);
  // Do row `line` and column `line` read alike, cell by cell, starts and scores?
  bool LinesMirror(int line, bool strategy) const;
};

}  // namespace glyphora
