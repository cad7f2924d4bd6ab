/*
 * Builds one group for each letter in Groups.ListedLetters(), in that order, and looks up sizes
 * and words in Groups by the letter code. GroupOf passes a letter through ListingLetter before
 * searching, so ShowLetter and ShowWord land on the group the letter is listed under, or group 0
 * when it is not listed.
 */
#include "book/lvGLBookWordsByLetter.h"

#include "book/lvBookWordGroups.h"
#include "engine/lvDigraphOrder.h"
#include "engine/lvLanguageManager.h"
#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

int TlvGLBookWordsByLetter::GroupCount() const { return static_cast<int>(Groups.ListedLetters().size()); }

int32_t TlvGLBookWordsByLetter::GroupSize(int group) {
  return Groups.LetterCount(static_cast<uint8_t>(Groups.ListedLetters()[group]));
}

std::vector<std::string> TlvGLBookWordsByLetter::GroupWords(int group, int32_t first, int32_t count) {
  return Groups.LetterWords(static_cast<uint8_t>(Groups.ListedLetters()[group]), first, count);
}

std::string TlvGLBookWordsByLetter::GroupName(int group) const {
  const TlvLanguageManager& language = Env.Language;
  const uint8_t letter = static_cast<uint8_t>(Groups.ListedLetters()[group]);
  const std::string display = language.DisplayToUtf8(language.CodeToDisplay(UpCaseLetter(letter)));
  // The group's name is the first code point of the upper-cased letter's UTF-8 display form.
  return U32ToUtf8(Utf8ToU32(display).substr(0, 1));
}

uint8_t TlvGLBookWordsByLetter::CurrentLetter() const {
  const std::string& letters = Groups.ListedLetters();
  // 0 when Group is past the list, as when no letters are listed.
  return Group < static_cast<int>(letters.size()) ? static_cast<uint8_t>(letters[Group]) : 0;
}

int TlvGLBookWordsByLetter::GroupOf(uint8_t letter) const {
  const size_t at = Groups.ListedLetters().find(static_cast<char>(ListingLetter(Env.Language, letter)));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

void TlvGLBookWordsByLetter::ShowLetter(uint8_t letter) {
  if (letter == '#') {
    OpenGroup(GroupCount() - 1, true);
  } else {
    const int group = GroupOf(letter);
    OpenGroup(group < 0 ? 0 : group, false);
  }
  RenderSpread();
}

void TlvGLBookWordsByLetter::ShowWord(const std::string& word) {
  MarkedWord = word;
  // An empty word clears the mark and leaves the spread as it is.
  if (word.empty()) return;
  const int group = GroupOf(static_cast<uint8_t>(word[0]));
  OpenGroup(group < 0 ? 0 : group, false);
  const int32_t index = group < 0 ? 0 : Groups.LetterIndexOf(CurrentLetter(), word);
  // Word index 200 gives 200/72=2, then 2/2=1, so PageIndex 2, the spread with words 144 to 287;
  // an index below 0 counts as 0.
  PageIndex = 2 * (std::max(0, index) / WordsPerPage / 2);
  RenderSpread();
}

void TlvGLBookWordsByLetter::ShowWordOnce(const std::string& word) {
  // Set before ShowWord, so RenderSpread draws the word in red and then clears the mark.
  MarkOnce = true;
  ShowWord(word);
}

}  // namespace glyphora
