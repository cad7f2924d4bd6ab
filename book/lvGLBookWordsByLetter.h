#pragma once
// The words of the dictionary by first letter: a group per letter the statistics page
// lists (SP CH words stand under C, in their printed-dictionary place).

#include "book/lvGLBookWordsBase.h"

namespace glyphora {

class TlvGLBookWordsByLetter : public TGLBookWordsBase {
 public:
  using TGLBookWordsBase::TGLBookWordsBase;

  // The first spread of the letter's group; '#' (35) the last spread of the last letter.
  void ShowLetter(uint8_t letter);
  // The spread that holds the word, the word marked (bold, underlined, green).
  void ShowWord(const std::string& word);
  // The same with the word in red, once (a nearest word, not the one looked for).
  void ShowWordOnce(const std::string& word);
  uint8_t CurrentLetter() const;

  int GroupCount() const override;
  int32_t GroupSize(int group) override;
  std::vector<std::string> GroupWords(int group, int32_t first, int32_t count) override;
  std::string GroupName(int group) const override;

 private:
  int GroupOf(uint8_t letter) const;  // -1 when the letter is not listed
};

}  // namespace glyphora
