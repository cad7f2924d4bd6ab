/*
 * Pages through a dictionary listing a spread (two pages, 144 words) at a time, with groups
 * supplied by subclasses through GroupCount, GroupSize, GroupWords and GroupName. OpenGroup
 * chooses the group, tab captions and titles; RenderSpread fetches the spread's words and draws
 * both pages through DrawPage and DrawWord, then sets the At flags that NextSpread and PrevSpread
 * read. SetTools resets for a new dictionary, and CountPages has to run after it before the page
 * numbers are right. Tab clicks jump groups with hot tracking off until FinishTurn.
 */
#include "book/lvGLBookWordsBase.h"

#include <algorithm>

#include "book/lvBookWordGroups.h"
#include "book/lvGLBookTurnPage.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {

namespace {

constexpr TlvColor kTabColour{202, 136, 49};
constexpr TlvColor kBlack{0, 0, 0};

// A hot-tracked tab at the foot of the page; its caption and visibility are set later by
// OpenGroup.
TlvGLBookLabel& AddTab(TlvGLBookPage& page, TlvGLBookFontUtils& fonts, int left, const char* hint) {
  TlvGLBookLabel& tab = page.Controls.Add<TlvGLBookLabel>(fonts);
  tab.FontHeight = -15;
  tab.FontColor = kTabColour;
  tab.Left = left;
  tab.Top = 493;
  tab.Width = 20;
  tab.Height = 10;
  tab.Alignment = 1;
  tab.HotTrack = true;
  tab.Hint = hint;
  return tab;
}

// A word as printed: in Greek a small sigma that ends the word takes its final form (the
// tiles and the dictionary have one sigma).
std::string Printed(const TlvLanguageManager& language, std::string utf8) {
  if (language.Edition == 13 && utf8.size() >= 2 && utf8.compare(utf8.size() - 2, 2, "\xCF\x83") == 0)
    utf8.replace(utf8.size() - 2, 2, "\xCF\x82");
  return utf8;
}

}  // namespace

TGLBookWordsBase::TGLBookWordsBase(TlvGLBookEnvironment& env, TlvBookWordGroups& groups)
    : TlvGLBookPage(env, false), SecondPage(std::make_unique<TlvGLBookPage>(env, true)), Groups(groups) {
  AddNavButtons(nbContents | nbPrevious);
  SecondPage->AddNavButtons(nbClose | nbNext);
  ShowTitle = SecondPage->ShowTitle = false;  // the words fill the page from its header down
  PrevTab = &AddTab(*this, Fonts, 0, "previous group");
  NextTab = &AddTab(*SecondPage, Fonts, 236, "next group");
  PrevTab->OnClick = [this](TlvGLGUI&) { JumpBack(); };
  NextTab->OnClick = [this](TlvGLGUI&) { JumpForward(); };
}

TGLBookWordsBase::~TGLBookWordsBase() = default;

void TGLBookWordsBase::SetTools() {
  AtLastPage = false;
  AtFirstGroup = true;
  AtLastGroup = false;
  Group = 0;
  PageIndex = 0;
  MarkedWord.clear();
  MarkOnce = false;
  // The pages are counted once the dictionary's survey is done (the book's numbering).
  GroupPages.clear();
  PageCount = 0;
}

void TGLBookWordsBase::CountPages() {
  // Every group takes an even number of pages, 2*((n-1)/72/2)+2 for n words: 150 words give
  // 149/72=2, 2/2=1, so 4 pages; 144 words give 2; an empty group also 2.
  GroupPages.assign(static_cast<size_t>(GroupCount()), 0);
  int p = FirstPageNumber;
  for (int g = 0; g < GroupCount(); ++g) {
    GroupPages[g] = p;
    const int32_t n = GroupSize(g);
    p += n > 0 ? 2 * ((n - 1) / WordsPerPage / 2) + 2 : 2;
  }
  PageCount = p - FirstPageNumber;
}

void TGLBookWordsBase::OpenGroup(int group, bool atLastSpread) {
  // std::max keeps the upper bound at 0 or more, so the clamp's bounds stay ordered when there are
  // no groups.
  Group = std::clamp(group, 0, std::max(0, GroupCount() - 1));
  const bool hasPrev = Group > 0, hasNext = Group + 1 < GroupCount();
  PrevTab->Caption = hasPrev ? GroupName(Group - 1) : "";
  NextTab->Caption = hasNext ? GroupName(Group + 1) : "";
  PrevTab->Visible = hasPrev;
  NextTab->Visible = hasNext;
  Title = SecondPage->Title = GroupCount() > 0 ? "( " + GroupName(Group) + " )" : "";
  const int32_t n = GroupCount() > 0 ? GroupSize(Group) : 0;
  // The last spread's left page: for 150 words, 149/144=1, so PageIndex is 2.
  PageIndex = atLastSpread && n > 0 ? 2 * ((n - 1) / (2 * WordsPerPage)) : 0;
}

void TGLBookWordsBase::RenderSpread() {
  // With no groups nothing is drawn, and all flags are true so the navigation goes nowhere.
  if (GroupCount() == 0) {
    AtLastPage = AtFirstGroup = AtLastGroup = true;
    return;
  }
  const int32_t size = GroupSize(Group);
  // One call fetches both pages' words from offset 72*PageIndex; DrawPage gives the first 72 to
  // the left page and the rest to the right.
  const std::vector<std::string> words = GroupWords(Group, WordsPerPage * PageIndex, 2 * WordsPerPage);
  // Cleared first; DrawWord sets it again only if the marked word is among those drawn.
  DrawnMark.clear();
  DrawnMarkRed = false;
  DrawPage(*this, PageIndex, words);
  DrawPage(*SecondPage, PageIndex + 1, words);
  // For 150 words: at PageIndex 0, 144 >= 150 is false; at PageIndex 2, 288 >= 150 is true.
  AtLastPage = (PageIndex + 2) * WordsPerPage >= size;
  AtFirstGroup = PageIndex == 0 && Group == 0;
  AtLastGroup = AtLastPage && Group == GroupCount() - 1;
  // A mark shown once lasts for one render only; the next spread drawn shows nothing marked.
  if (MarkOnce) {
    MarkOnce = false;
    MarkedWord.clear();
  }
}

void TGLBookWordsBase::DrawPage(TlvGLBookPage& page, int index, const std::vector<std::string>& words) {
  // The group's first page plus the page's index; before CountPages has filled GroupPages the
  // series start is used instead.
  page.PageNumber = (Group < static_cast<int>(GroupPages.size()) ? GroupPages[Group] : FirstPageNumber) + index;
  TlvBitmap bitmap(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  page.DrawBackground(bitmap);
  const bool right = page.IsRightPage;
  const int margin = right ? 1 : 20;
  const size_t first = static_cast<size_t>(right ? WordsPerPage : 0);
  // A right page with 72 words or fewer in the spread gets only its background.
  if (first < words.size()) {
    const size_t last = std::min(words.size(), first + WordsPerPage) - 1;
    const TlvBookFont head{"Arial", -11, fsBold};
    auto shown = [&](const std::string& w) {
      return Printed(Env.Language, Env.Language.DisplayToUtf8(Env.Language.DecodeWord(w, false)));
    };
    // Headers: the page's first word in a box aligned one way, its last word in a box aligned the
    // other way, each cut to 100 pixels with an ellipsis.
    Fonts.DrawInBox(bitmap, head, {margin, 5, 100, 13}, Fonts.FitWithEllipsis(head, shown(words[first]), 100), 0, kBlack);
    Fonts.DrawInBox(bitmap, head, {right ? 136 : 155, 5, 100, 13}, Fonts.FitWithEllipsis(head, shown(words[last]), 100),
                    2, kBlack);
    for (size_t k = first; k <= last; ++k) {
      const int slot = static_cast<int>(k - first);
      // Slot 40 falls in column 40/36=1 at x margin+117, row 40%36=4 at y 21+52=73.
      const int x = margin + ColumnWidth * (slot / WordsPerColumn), y = 21 + 13 * (slot % WordsPerColumn);
      DrawWord(bitmap, x, y, words[k], !MarkedWord.empty() && words[k] == MarkedWord);
    }
  }
  page.RenderPicture(bitmap);
}

// A word in its column box; the by-length pages underline a digraph tile's two letters
// so the tiles can be counted. The marked word is bold, underlined and green (red when
// it is the nearest word shown once).
void TGLBookWordsBase::DrawWord(TlvBitmap& page, int x, int y, const std::string& word, bool marked) {
  const TlvLanguageManager& language = Env.Language;
  TlvBookFont font{"Arial", -11, 0};
  TlvColor colour = kBlack;
  if (marked) {
    font.Style = fsBold | fsUnderline;
    // The colour follows MarkOnce, and DrawnMark records the marked word in UTF-8 for whoever
    // reads it after the render.
    colour = MarkOnce ? TlvColor{192, 0, 0} : TlvColor{0, 128, 0};
    DrawnMark = Printed(language, language.DisplayToUtf8(language.DecodeWord(word, false)));
    DrawnMarkRed = MarkOnce;
  }
  // Only Bracketed subclasses get digraphs in parentheses; without any '(' the word is drawn as
  // one string fitted to ColumnWidth-2.
  const std::string display = language.DecodeWord(word, Bracketed());
  const int top = y + (13 - Fonts.TextHeight(font)) / 2;
  if (display.find('(') == std::string::npos) {
    Fonts.DrawText(page, font, x, top,
                   Fonts.FitWithEllipsis(font, Printed(language, language.DisplayToUtf8(display)), ColumnWidth - 2),
                   colour);
    return;
  }
  int pen = x;
  size_t at = 0;
  // Otherwise the word is drawn in runs: a bracketed part without its parentheses and underlined,
  // or plain text up to the next '('. Each run is advanced by the width DrawText returns. For
  // "(ch)a", "ch" is drawn underlined, then at=4 and "a" is drawn plain, and npos ends the loop.
  while (at < display.size()) {
    const bool digraph = display[at] == '(';
    const size_t end = digraph ? display.find(')', at) : display.find('(', at);
    const std::string part = digraph ? display.substr(at + 1, end - at - 1)
                                     : display.substr(at, end == std::string::npos ? std::string::npos : end - at);
    TlvBookFont f = font;
    if (digraph) f.Style |= fsUnderline;
    pen += Fonts.DrawText(page, f, pen, top, language.DisplayToUtf8(part), colour);
    if (end == std::string::npos) break;
    at = digraph ? end + 1 : end;
  }
}

// Inside a group it moves two pages; at a group's last spread it opens the next group's first;
// after the last group it does nothing.
void TGLBookWordsBase::NextSpread() {
  if (!AtLastPage) {
    PageIndex += 2;
    RenderSpread();
  } else if (Group + 1 < GroupCount()) {
    OpenGroup(Group + 1, false);
    RenderSpread();
  }
}

void TGLBookWordsBase::PrevSpread() {
  if (PageIndex > 0) {
    PageIndex -= 2;
    RenderSpread();
  } else if (Group > 0) {
    // Going back into the previous group starts at its last spread, so the pages run on without a
    // gap.
    OpenGroup(Group - 1, true);
    RenderSpread();
  }
}

void TGLBookWordsBase::JumpForward() {
  // With nowhere to jump, only the pointer is shown again. Otherwise the tab stops hot tracking
  // while the leaf turns, and FinishTurn switches it back on.
  if (Group + 1 >= GroupCount()) {
    if (OnShowPointer) OnShowPointer();
    return;
  }
  NextTab->SetHotTrack(false);
  OpenGroup(Group + 1, false);
  RenderSpread();
  if (OnTurn) OnTurn(2);
}

void TGLBookWordsBase::JumpBack() {
  if (Group == 0) {
    if (OnShowPointer) OnShowPointer();
    return;
  }
  PrevTab->SetHotTrack(false);
  OpenGroup(Group - 1, false);
  RenderSpread();
  if (OnTurn) OnTurn(1);
}

void TGLBookWordsBase::FinishTurn() {
  PrevTab->SetHotTrack(true);
  NextTab->SetHotTrack(true);
}

}  // namespace glyphora
