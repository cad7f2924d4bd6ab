#pragma once
// Fits dictionary words into one board line: which words can be laid from the rack
// starting at a given cell, touching the neighbour lines? Cross words and scores are the
// move search's business.
//
// Line strings hold one character per cell: a lower-case letter code, LexEmpty (space)
// or LexNoGo ("#"). Neighbour strings may also hold "*" (a start square of this line with
// no letter beside it); anything but LexEmpty there counts as contact. With a line
// " c t" (cells 1..4), rack "aet" and start 1, "cat"-like words must cover cell 2, and a
// two-letter word ending before the "t" in cell 4 is refused: a word never stops right
// before a letter.
//
// Result words (MarkTiles on) have one byte per cell from StartPos: a letter already on
// the line as it is, a rack tile as (upper-case code | 0x80), a blank as
// (lower-case code | 0x80).

#include <string>
#include <vector>

#include "engine/lvLexiconChars.h"
#include "lexicon/lvLexicon.h"

namespace glyphora {

class TlvLexiconGameLine {
 public:
  void SetLexicon(const TlvLexicon* lexicon);
  const TlvLexicon* Lexicon() const { return LexiconRef; }
  void SetRack(std::string_view letters) { Rack.SetRack(letters); }
  const std::string& RackString() const { return Rack.Rack; }
  void SetLine(std::string_view line) { Line.assign(line.substr(0, 255)); }
  void SetLineAbove(std::string_view line) { LineAbove = Neighbour(line); }
  void SetLineBelow(std::string_view line) { LineBelow = Neighbour(line); }

  // Appends every word that fits from cell `start` (1-based) to Words, in dictionary order.
  void ScanLine(int start);
  // The shortest word a fit from cell `start` may give, 0 when the start is refused;
  // `fromLetter` tells whether the start cell holds a letter.
  int FitStart(int start, bool& fromLetter) const;

  bool LexLineIntersect = true;
  char LexEmpty = ' ';
  char LexNoGo = '#';
  bool LexAddPosition = true;
  bool Stacking = false;
  std::string Line, LineAbove, LineBelow;
  int StartPos = 0;
  int MaxTiles = 256;
  int MaxLength = 256;
  std::vector<std::string> Words;
  TlvLexiconChars Rack;

 private:
  std::string Neighbour(std::string_view line) const;
  bool IsOpen(int cell) const;  // 1-based; past the end counts as open
  void FitFromLetter(int minLength);
  void FitFromEmpty(int minLength);
  void Fit(int32_t first, int minLength);
  void AddWord(const uint8_t* word, int length);

  const TlvLexicon* LexiconRef = nullptr;
};

}  // namespace glyphora
