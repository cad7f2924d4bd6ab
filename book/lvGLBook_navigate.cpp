// Moving between the book's spreads: which spread follows which, the contents page's
// entries, the page turn and the page numbers.
#include "book/lvGLBook.h"
#include "book/lvGLBookBanner.h"
#include "book/lvGLBookContents.h"
#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookDictionaryStatistics.h"
#include "book/lvGLBookHelpLeft.h"
#include "book/lvGLBookHelpRight.h"
#include "book/lvGLBookVexletSolution.h"
#include "book/lvGLBookVexletSolutionHelp.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {

namespace {
// Spread numbers for the book's six spreads; 1 has no name and is folded into kDictionary by
// SetSpreadPages.
constexpr int kBanner = -1, kDictionary = 0, kByLetter = 2, kByLength = 3, kSolver = 4, kHelp = 5;
}  // namespace

// Picks a spread's left and right page and hands them to the cursor; spread 1 gives the dictionary
// pages and is stored as kDictionary. An unknown number returns before touching CurrentSpread or
// the cursor.
void TGLBook::SetSpreadPages(int spread) {
  TlvGLBookPage* left = nullptr;
  TlvGLBookPage* right = nullptr;
  switch (spread) {
    case kBanner: left = Banner.get(); right = Contents.get(); break;
    case kDictionary:
    case 1: left = DictionarySelect.get(); right = Statistics.get(); break;
    case kByLetter: left = WordsByLetter.get(); right = WordsByLetter->SecondPage.get(); break;
    case kByLength: left = WordsByLength.get(); right = WordsByLength->SecondPage.get(); break;
    case kSolver: left = SolutionHelp.get(); right = Solution.get(); break;
    case kHelp: left = HelpLeft.get(); right = HelpRight.get(); break;
    default: return;
  }
  CurrentSpread = spread == 1 ? kDictionary : spread;
  Cursor.SetLeftPage(left);
  Cursor.SetRightPage(right);
}

void TGLBook::ShowSpread(int spread) {
  // Accepts -1 to 5; 1 passes this check and shows the dictionary.
  if (spread < kBanner || spread > kHelp) return;
  // The solver's board takes the game's layout as it is now.
  if (spread == kSolver && Host.Engine && Host.Engine->Board) Solution->Board->CopyLayout(*Host.Engine->Board);
  SetSpreadPages(spread);
  // The word lists are shown through ShowLetter and ShowLength instead of the two Render calls
  // below. Groups.Finish runs before NumberPages, whose page counts need finished groups.
  // Numbering is tried again on each visit while PagesCounted stays false, which happens when the
  // lexicon or the groups are not ready.
  if (spread == kByLetter || spread == kByLength) {
    Groups.Finish();
    if (!PagesCounted) NumberPages();
    // Opens at the first listed letter, or at letter 0 when none is listed; the length list opens
    // at 2.
    if (spread == kByLetter) WordsByLetter->ShowLetter(Groups.ListedLetters().empty() ? 0 : Groups.ListedLetters()[0]);
    else WordsByLength->ShowLength(2);
    return;
  }
  Cursor.LeftPage->Render();
  Cursor.RightPage->Render();
}

// Compares addresses with each spread's pages; any page that matches none of them counts as kHelp.
int TGLBook::SpreadOf(const TlvGLBookPage& page) const {
  if (&page == Banner.get() || &page == Contents.get()) return kBanner;
  if (&page == DictionarySelect.get() || &page == Statistics.get()) return kDictionary;
  if (&page == WordsByLetter.get() || &page == WordsByLetter->SecondPage.get()) return kByLetter;
  if (&page == WordsByLength.get() || &page == WordsByLength->SecondPage.get()) return kByLength;
  if (&page == SolutionHelp.get() || &page == Solution.get()) return kSolver;
  return kHelp;
}

void TGLBook::StartTurn(int direction) {
  Cursor.SetVisible(false);
  // The effect plays at the book's Position before the leaf starts to turn.
  if (Host.PlayEffect) Host.PlayEffect(3, Position);
  TurnPage.StartTurn(direction);
}

// Hides the pointer, moves to the spread that the sender's spread and target lead to, and starts a
// turn; `stay` shows the pointer again when the spread ignores the target. Direction 1 or 2 turns
// the leaf; any other direction changes the pages in place and shows the pointer at once.
void TGLBook::Navigate(TlvGLBookPage& sender, int direction, int target) {
  Cursor.SetVisible(false);
  auto stay = [this] { Cursor.SetVisible(true); };
  if (target == btContents) {
    if (SpreadOf(sender) == kBanner) return stay();
    ShowSpread(kBanner);
  } else {
    switch (SpreadOf(sender)) {
      case kBanner:
        if (target != btNext) return stay();
        ShowSpread(kDictionary);
        break;
      case kDictionary:
        if (target == btNext) ShowSpread(kByLetter);
        else if (target == btPrevious) ShowSpread(kBanner);
        else return stay();
        break;
      case kByLetter:
        if (target == btJumpForward || target == btJumpBack) {
          // The list turns the leaf itself, or shows the pointer when it cannot jump.
          if (target == btJumpForward) WordsByLetter->JumpForward();
          else WordsByLetter->JumpBack();
          return;
        }
        if (target == btNext) {
          // At the last group, next leaves the list for the following spread; otherwise it pages
          // within the list. Previous works the same way at the first group.
          if (WordsByLetter->AtLastGroup) ShowSpread(kByLength);
          else WordsByLetter->NextSpread();
        } else if (WordsByLetter->AtFirstGroup) {
          ShowSpread(kDictionary);
        } else {
          WordsByLetter->PrevSpread();
        }
        break;
      case kByLength:
        if (target == btJumpForward || target == btJumpBack) {
          if (target == btJumpForward) WordsByLength->JumpForward();
          else WordsByLength->JumpBack();
          return;
        }
        if (target == btNext) {
          if (WordsByLength->AtLastGroup) ShowSpread(kSolver);
          else WordsByLength->NextSpread();
        } else if (WordsByLength->AtFirstGroup) {
          // Going back from the length list opens the letter list at '#' through SetSpreadPages
          // rather than ShowSpread, so Groups.Finish and numbering are skipped.
          SetSpreadPages(kByLetter);
          WordsByLetter->ShowLetter('#');
        } else {
          WordsByLength->PrevSpread();
        }
        break;
      case kSolver:
        if (target == btNext) {
          ShowSpread(kHelp);
        } else if (target == btPrevious) {
          SetSpreadPages(kByLength);
          // Going back from the solver opens the length list at 16, not at 2 as ShowSpread would.
          WordsByLength->ShowLength(16);
        } else {
          return stay();
        }
        break;
      default:  // help
        if (target != btPrevious) return stay();
        ShowSpread(kSolver);
        break;
    }
  }
  if (direction == 1 || direction == 2) StartTurn(direction);
  else stay();
}

// tag is a spread number from the contents page; the turn always uses direction 2.
void TGLBook::ContentsSelect(int tag) {
  Cursor.SetVisible(false);
  ShowSpread(tag);
  StartTurn(2);
}

// When found equals code, the word is shown and also marked in the length list; otherwise it is
// shown through ShowWordOnce and any old mark is cleared. Either way the book turns to the letter
// list in direction 2.
void TGLBook::Found(const std::string& code, const std::string& found) {
  Cursor.SetVisible(false);
  SetSpreadPages(kByLetter);
  if (found == code) {
    WordsByLetter->ShowWord(found);
    WordsByLength->MarkedWord = found;
  } else {
    WordsByLetter->ShowWordOnce(found);
    WordsByLength->MarkedWord.clear();
  }
  StartTurn(2);
}

// In book order: the dictionary spread is 3 and 4, then the word lists, the solver, help.
void TGLBook::NumberPages() {
  // Numbers follow one another: if the letter list has 10 pages and the length list 6, the lists
  // start at 5 and 15, the solver pages are 21 and 22, and help is 23 and 24. When the pages are
  // not counted, the lists keep their earlier PageCount values.
  PagesCounted = Groups.Lexicon() && Groups.Ready();
  WordsByLetter->FirstPageNumber = 5;
  if (PagesCounted) WordsByLetter->CountPages();
  WordsByLength->FirstPageNumber = WordsByLetter->FirstPageNumber + WordsByLetter->PageCount;
  if (PagesCounted) WordsByLength->CountPages();
  SolutionHelp->PageNumber = WordsByLength->FirstPageNumber + WordsByLength->PageCount;
  Solution->PageNumber = SolutionHelp->PageNumber + 1;
  HelpLeft->PageNumber = Solution->PageNumber + 1;
  HelpRight->PageNumber = HelpLeft->PageNumber + 1;
  // The help pages show their new numbers at their next render.
  if (PagesCounted && (CurrentSpread == kHelp || CurrentSpread == kSolver) && !TurnPage.Turning) {
    Cursor.LeftPage->Render();
    Cursor.RightPage->Render();
    TurnPage.ShowBackPages();
  }
}

void TGLBook::ShowHint(const TlvBasicBoard& gameBoard, const std::string& rack) {
  // A book at rest or closing is opened on the solver; an open one switches spreads without a turn
  // and refreshes the back pages. ShowSpread copies the engine's board layout first, and then the
  // given board and rack are loaded.
  if (AtRest || CoverClosing) {
    OpenBook(kSolver);
  } else {
    ShowSpread(kSolver);
    TurnPage.ShowBackPages();
  }
  Solution->LoadGamePosition(gameBoard, rack);
}

}  // namespace glyphora
