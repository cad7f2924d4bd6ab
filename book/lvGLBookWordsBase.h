#pragma once
// A spread of the book that prints the whole dictionary a group at a time (words by
// first letter, or by number of tiles), 144 words a spread in two columns of 36 on each
// page, with the first and last word of each page at its top as in a printed
// dictionary. The left page is this object; it owns the right page (SecondPage). Tabs at
// the bottom corners name the neighbouring groups and jump there.
//
// Page numbers: the series starts at FirstPageNumber; every group takes an even number
// of pages (two for an empty group), and GroupPages holds each group's first page.

#include <memory>
#include <string>
#include <vector>

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvBookWordGroups;

class TGLBookWordsBase : public TlvGLBookPage {
 public:
  static constexpr int WordsPerColumn = 36, WordsPerPage = 72, ColumnWidth = 117;

  TGLBookWordsBase(TlvGLBookEnvironment& env, TlvBookWordGroups& groups);
  ~TGLBookWordsBase() override;

  // A new dictionary: back to the start; its pages are counted again (CountPages) once
  // the book's survey of it is done.
  void SetTools();
  void CountPages();
  void RenderSpread();

  void NextSpread();
  void PrevSpread();
  void JumpForward();
  void JumpBack();
  void FinishTurn();

  // Groups of the series, in order.
  virtual int GroupCount() const = 0;
  virtual int32_t GroupSize(int group) = 0;
  virtual std::vector<std::string> GroupWords(int group, int32_t first, int32_t count) = 0;
  virtual std::string GroupName(int group) const = 0;  // "A", "7"
  virtual bool Bracketed() const { return false; }    // digraphs underlined

  std::unique_ptr<TlvGLBookPage> SecondPage;
  TlvGLBookLabel* PrevTab = nullptr;  // on this page
  TlvGLBookLabel* NextTab = nullptr;  // on the second page
  int FirstPageNumber = 5;
  int PageCount = 0;
  std::vector<int> GroupPages;
  int Group = 0;      // the group shown
  int PageIndex = 0;  // the left page's index in its group (0, 2, 4, ...)
  bool AtLastPage = false;
  bool AtFirstGroup = true;
  bool AtLastGroup = false;
  std::string MarkedWord;  // letter codes
  bool MarkOnce = false;
  // The word drawn marked on the spread shown (UTF-8), and whether in red (the nearest
  // word, shown once); "" when the spread shows no marked word.
  std::string DrawnMark;
  bool DrawnMarkRed = false;
  // A jump asks the book to turn the leaf (direction 1 back, 2 forwards), or only to
  // show the pointer again when there is nowhere to jump.
  std::function<void(int direction)> OnTurn;
  std::function<void()> OnShowPointer;

 protected:
  // Loads a group (tabs, titles) at its first spread, or at its last one.
  void OpenGroup(int group, bool atLastSpread);
  TlvBookWordGroups& Groups;

 private:
  void DrawPage(TlvGLBookPage& page, int index, const std::vector<std::string>& words);
  void DrawWord(TlvBitmap& page, int x, int y, const std::string& word, bool marked);
};

}  // namespace glyphora
