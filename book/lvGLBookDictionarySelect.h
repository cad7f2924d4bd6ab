#pragma once
// The dictionary selection page (left page of the first dictionary spread): every
// dictionary of the Lexicons folder with its index letter, title, flag, word count and
// version, ten rows at a time, and the one the game uses ticked. A click on a row's box
// or flag (or its index letter's key: a..z, Shift for A..Z) chooses it and remembers its
// title as the settings' "Lexicon"; OnSelect then lets the book make it current.
//
// Titles are stored in the settings in UTF-8 ("Ελληνικά"); a title stored in the
// dictionary's own code page is recognised as well.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "book/lvGLBookPage.h"
#include "game/lvLexiconShelf.h"

namespace glyphora {

// One row: index letter, check box with the title, flag, word count, version.
struct TLexiconInfoGUI {
  TlvGLBookLabel* Index = nullptr;
  TlvGLBookCheckBox* Box = nullptr;
  TlvGLBookBitmapButton* Flag = nullptr;
  TlvGLBookLabel* Count = nullptr;
  TlvGLBookLabel* Version = nullptr;
};

class TlvGLBookDictionarySelect : public TlvGLBookPage {
 public:
  static constexpr int kRows = 10;

  explicit TlvGLBookDictionarySelect(TlvGLBookEnvironment& env);

  // Fills Entries from the Lexicons folder; raises "No dictionaries found" when it holds
  // no usable dictionary. What is not listed is told through `tell`, one line each.
  void ScanLexicons(const std::function<void(const std::string&)>& tell);
  // The remembered title (the user's, then the machine's), or the first row's.
  void RestoreSelection();
  void SelectByTitle(const std::string& title);
  // Marks the entry selected without OnSelect or the settings (a fallback choice).
  void MarkSelected(int entry);
  // The book has made the entry current: a choice made on the page is remembered now,
  // so a dictionary that did not load is never the remembered one.
  void Loaded(int entry);
  std::string SelectedTitle() const;  // in the dictionary's code page; "" when none
  std::string SelectedTitleUtf8() const;
  bool HasTitle(const std::string& title) const;
  int FindTitle(const std::string& title) const;  // -1 when none
  void RefreshRows();
  void SetSelectEnabled(bool value) { SelectEnabled = value; }
  // The row of the entry shows the loading mark in place of its word count.
  void ShowLoading(int entry);
  void ScrollTo(int top);
  std::string TitleUtf8(const TlvLexiconFileInfo& info) const;

  std::vector<TlvLexiconFileInfo> Entries;
  std::array<TLexiconInfoGUI, kRows> Rows;
  int TopIndex = 0;
  int Selected = -1;
  bool SelectEnabled = true;
  bool RememberChoice = false;  // the selection was made on the page
  TlvGLBookBitmapButton* UpButton = nullptr;
  TlvGLBookBitmapButton* DownButton = nullptr;
  TNotify OnSelect;

 private:
  void ClickRow(int row);
  void Choose(int entry, bool remember);
  void StoreTitle(const std::string& titleUtf8) const;
  std::string FlagOf(const TlvLexiconFileInfo& info) const;
};

}  // namespace glyphora
