#pragma once
// One walk over a loaded word list that counts its words by first letter and by length
// (the figures of TlvLexicon::CalcStatistics) and marks every 72nd word of each group,
// so that a printed page of a group is found without listing the whole group:
//
//   TlvLexiconSurvey survey;
//   survey.Start(lexicon);
//   while (!survey.Step(1 << 20)) { /* draw a frame */ }
//   survey.LengthWords(7, 144, 72);   // the third page of the words of seven letters
//
// The walk can be spread over frames (Step with a number of nodes). The survey keeps the
// list it was started on alive: an edit of the lexicon gives it a new list, and a survey
// started before the edit goes on describing the old one until it is started again.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lvLexicon.h"

namespace glyphora {

class TlvLexiconSurvey {
 public:
  static constexpr int32_t kMarkEvery = 72;  // the words of one printed page

  void Start(const TlvLexicon& lexicon);
  // Walks up to `nodes` more nodes; true once the whole list is surveyed.
  bool Step(int32_t nodes);
  void Finish() { Step(INT32_MAX); }
  bool Done() const { return Data == nullptr || Position > Data->NodeCount; }
  bool Started() const { return Data != nullptr; }
  // The list surveyed (null before Start).
  const TlvLexiconData* List() const { return Data.get(); }

  // Figures of the surveyed list (complete once Done).
  std::array<int32_t, 128> WordsByFirstLetter{};
  std::array<int32_t, 256> WordsByLength{};
  int32_t MinLength = 2147483647;
  int32_t MaxLength = 0;
  int32_t WordCount = 0;

  // Up to `count` words from the `first`-th (0-based) of the words beginning with the
  // letter, or of the words of that length, in dictionary order. Finishes the survey
  // first when it is still running.
  std::vector<std::string> LetterWords(uint8_t letter, int32_t first, int32_t count);
  std::vector<std::string> LengthWords(int length, int32_t first, int32_t count);
  // The place in its letter group of the first word not below `word` (the group's size
  // when every word is below it); 0 for a letter that begins no word.
  int32_t LetterRank(uint8_t letter, std::string_view word);

 private:
  struct TMark {
    int32_t Node;      // the node where the word ends
    std::string Word;  // the word itself (its letters are the path to the node)
  };
  // Walks on from a mark, calling take(word) for each word of the group until it
  // returns false; `length` 0 takes every word of the mark's first letter.
  template <class F>
  void WalkFrom(const TMark& mark, int length, F&& take) const;
  // `count` words from the `first` of a group, found from its marks (length 0: any).
  std::vector<std::string> WordsFrom(const std::vector<TMark>& marks, int length, int32_t first, int32_t count) const;

  std::shared_ptr<const TlvLexiconData> Data;
  int32_t Position = 1;      // the next node to walk
  std::string Prefix;        // letters of the path to the node before Position
  std::array<std::vector<TMark>, 128> LetterMarks;
  std::array<std::vector<TMark>, 16> LengthMarks;  // lengths 1..15
};

}  // namespace glyphora
