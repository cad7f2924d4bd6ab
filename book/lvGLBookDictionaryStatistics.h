#pragma once
// The dictionary statistics and tools page (right page of the first dictionary spread):
// how many words begin with each letter and how many have each length, and a word field
// with Add, Delete and Find.
//
// The counts come from the book's word groups, which survey the dictionary over a few
// frames after each change; until they are ready the counts show "...". A letter or a
// length (or its count) clicked opens the word lists there (OnShowLetter, OnShowLength).
// Add and Delete rewrite the dictionary file safely (TlvLexicon::AddWord) and tell the
// book (OnWordAdded, OnWordDeleted), which applies the changed dictionary everywhere.

#include <array>
#include <functional>
#include <string>

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvBookWordGroups;
class TlvLexicon;

class TlvGLBookDictionaryStatistics : public TlvGLBookPage {
 public:
  static constexpr int kLetterSlots = 39;
  static constexpr int kMessageTicks = 45;

  TlvGLBookDictionaryStatistics(TlvGLBookEnvironment& env, TlvBookWordGroups& groups);

  void SetActive(bool value) override;
  void Render() override;
  void PageTick() override;

  // Fills both sections for the groups' dictionary and empties the word field.
  void ShowLexicon(const std::string& titleUtf8);
  // The coded word, decoded into the word field (a played word the dictionary lacks).
  void SetWordText(const std::string& code);
  void ShowMessage(const std::string& text, TlvColor colour);
  // The word field's letters as letter codes, "" when it is empty.
  std::string WordCode() const;
  void AddClick();
  void DeleteClick();
  void FindClick();
  // The counts of the surveyed dictionary into both sections (once the survey is done).
  void ShowCounts();

  TlvGLBookLabel* Heading = nullptr;
  TlvGLBookLabel* Section1 = nullptr;
  TlvGLBookLabel* Section2 = nullptr;
  std::array<TlvGLBookLabel*, kLetterSlots> LetterLabels{};
  std::array<TlvGLBookLabel*, kLetterSlots> LetterCounts{};
  std::array<uint8_t, kLetterSlots> SlotLetter{};  // 0: no letter
  std::array<TlvGLBookLabel*, 16> LengthLabels{};   // 2..15
  std::array<TlvGLBookLabel*, 16> LengthCounts{};
  TlvGLBookImage* KeyMap = nullptr;
  TlvGLBookEdit* WordEdit = nullptr;
  TlvGLBookBitmapButton* KeyboardButton = nullptr;
  TlvGLBookLabel* Message = nullptr;
  TlvGLBookButton* AddButton = nullptr;
  TlvGLBookButton* DeleteButton = nullptr;
  TlvGLBookButton* FindButton = nullptr;
  int MessageTicks = 0;
  bool CountsShown = false;  // the counts of the surveyed dictionary are on the page

  std::function<void(uint8_t letter)> OnShowLetter;
  std::function<void(int length)> OnShowLength;
  // Find: the code looked for and the word found (equal when it is a word).
  std::function<void(const std::string& code, const std::string& found)> OnFind;
  TNotify OnWordAdded;
  TNotify OnWordDeleted;

 private:
  void ShowKeyMap(bool show);
  void Edit(bool add);
  bool OwnCopy(TlvLexicon& lexicon);
  TlvBookWordGroups& Groups;
};

}  // namespace glyphora
