// The book's dictionary: choosing it (loading it into the game engine, the edition that
// follows it, and what every page then shows), the fallback past a damaged one, edits
// and a played word the dictionary lacks.
#include <stdexcept>
#include <vector>

#include "book/lvGLBook.h"
#include "book/lvGLBookContents.h"
#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookDictionaryStatistics.h"
#include "book/lvGLBookHelpLeft.h"
#include "book/lvGLBookHelpRight.h"
#include "book/lvGLBookVexletSolution.h"
#include "book/lvGLBookVexletSolutionHelp.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"

namespace glyphora {

void TGLBook::ApplyDictionary() {
  Immediate = true;
  if (LoadingFrames > 0) {
    LoadingFrames = 0;
    LoadSelected();
  }
  DictionarySelect->RestoreSelection();
  Immediate = false;
}

void TGLBook::SelectDictionary(const std::string& title) {
  Immediate = true;
  DictionarySelect->SelectByTitle(title);
  Immediate = false;
}

std::string TGLBook::DictionaryTitle() const { return DictionarySelect->SelectedTitle(); }

void TGLBook::DictionarySelected() {
  if (Immediate) {
    LoadSelected();
    return;
  }
  // Chosen on the page: the loading mark is drawn first, then the dictionary loads.
  DictionarySelect->ShowLoading(DictionarySelect->Selected);
  LoadingFrames = 2;
}

// The selected dictionary, or when it does not load the next of its edition, then any
// other; each one passed over is marked on the page and told once.
void TGLBook::LoadSelected() {
  std::vector<TlvLexiconFileInfo>& entries = DictionarySelect->Entries;
  const int chosen = DictionarySelect->Selected;
  if (chosen < 0 || !Host.Engine || !Host.Language) return;
  // The solver's thread reads the edition's tables: it stops before they change, and
  // the letters typed in the old edition go.
  Solution->ClearClick();
  // The entries after the chosen one in the book's order, then those before it: first
  // those of its edition, then the others.
  const int count = static_cast<int>(entries.size());
  std::vector<int> order = {chosen};
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 1; k < count; ++k) {
      const int i = (chosen + k) % count;
      if ((entries[i].Edition == entries[chosen].Edition) == (pass == 0)) order.push_back(i);
    }
  // The dictionary held before is tried last: it loaded once.
  if (LoadedEntry >= 0) order.push_back(LoadedEntry);
  std::string firstProblem;
  for (int i : order) {
    TlvLexiconFileInfo& info = entries[i];
    if (info.Unusable && i != LoadedEntry) continue;
    try {
      Host.Language->SetEdition(info.Edition);
      Host.Engine->LoadLexicon(info.FileName);
    } catch (const std::exception& e) {
      const std::string why = e.what();
      info.Unusable = true;
      info.Problem = why.find(info.FileName) == std::string::npos ? info.FileName + ": " + why : why;
      if (firstProblem.empty()) firstProblem = info.Problem;
      if (Host.Tell) Host.Tell("passing over a dictionary that does not load: " + info.Problem);
      continue;
    }
    LoadedEntry = i;
    if (i != chosen) DictionarySelect->MarkSelected(i);
    DictionarySelect->Loaded(i);
    DictionaryApplied();
    return;
  }
  throw std::runtime_error("No dictionary in " + (Env.Folders.Program / "Lexicons").string() + " loads: " + firstProblem);
}

// The engine holds the selected dictionary: every page takes it.
void TGLBook::DictionaryApplied() {
  TlvLexicon& lexicon = Host.Engine->Lexicon;
  TlvLexiconFileInfo& info = DictionarySelect->Entries[LoadedEntry];
  info.WordCount = lexicon.WordCount();
  DictionarySelect->RefreshRows();
  lexicon.SetCharSet(Host.Language->EditionLetterSet);
  const std::string title = DictionarySelect->TitleUtf8(info);
  for (TlvGLBookPage* page : std::initializer_list<TlvGLBookPage*>{Contents.get(), SolutionHelp.get(), Solution.get(),
                                                                  HelpLeft.get(), HelpRight.get()})
    page->Header = title;
  Solution->DictionaryApplied(lexicon.LexFileName().empty() ? info.FileName : lexicon.LexFileName());
  Groups.SetLexicon(&lexicon);
  Statistics->ShowLexicon(title);
  WordsByLetter->SetTools();
  WordsByLength->SetTools();
  PagesCounted = false;
  NumberPages();
  // An open spread that shows the dictionary is drawn again for it.
  if (PagesOpen && !TurnPage.Turning && (CurrentSpread == -1 || CurrentSpread == 4 || CurrentSpread == 5)) {
    ShowSpread(CurrentSpread);
    TurnPage.ShowBackPages();
  }
}

// An added or deleted word: the engine's lexicon has already been rewritten and
// reloaded; the counts, the word lists and the selection page follow it.
void TGLBook::WordsChanged() {
  if (LoadedEntry < 0) return;
  // The first edit of a shipped dictionary moved it to the person's own copy.
  if (Host.Engine && !Host.Engine->Lexicon.LexFileName().empty())
    DictionarySelect->Entries[LoadedEntry].FileName = Host.Engine->Lexicon.LexFileName();
  DictionaryApplied();
}

void TGLBook::ShowMissingWord(const std::string& wordUtf8) {
  if (!Host.Language) return;
  const TlvLanguageManager& language = *Host.Language;
  std::string display = language.Utf8ToDisplay(wordUtf8);
  for (char& c : display) c = static_cast<char>(language.DisplayLowCase(static_cast<uint8_t>(c)));
  Statistics->SetWordText(language.EncodeWord(display));
  if (AtRest && !OpenPending) OpenBook(1);
}

}  // namespace glyphora
