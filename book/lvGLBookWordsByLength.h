#pragma once
// The words of the dictionary by number of tiles: a group for each length 2..15, also
// when it is empty; a digraph tile's two letters are underlined.

#include "book/lvGLBookWordsBase.h"

namespace glyphora {

class TlvGLBookWordsByLength : public TGLBookWordsBase {
 public:
  static constexpr int kShortest = 2, kLongest = 15;

  using TGLBookWordsBase::TGLBookWordsBase;

  // The first spread of the length's group; 16 or more the last spread of length 15.
  void ShowLength(int length);
  int CurrentLength() const { return kShortest + Group; }

  int GroupCount() const override { return kLongest - kShortest + 1; }
  int32_t GroupSize(int group) override;
  std::vector<std::string> GroupWords(int group, int32_t first, int32_t count) override;
  std::string GroupName(int group) const override { return std::to_string(kShortest + group); }
  bool Bracketed() const override { return true; }
};

}  // namespace glyphora
