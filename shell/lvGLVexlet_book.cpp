// The dictionary book in the main window: made at stage -7 (it lists the dictionaries
// and loads the stored one into the engine), linked to the table, the pointer and the
// notebook once they exist.
#include <chrono>
#include <iostream>
#include <thread>

#include "book/lvGLBookDictionarySelect.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLStateEngine.h"
#include "shell/lvGLVexlet.h"
#include "shell/lvGameSession.h"

namespace glyphora {

// The table's scene object comes first (its input hub carries the book's pointer); its
// parts are made in their own stages.
void TfrmGLVexlet::CreateBook() {
  // The loader and table scene are made here rather than in a later stage because the book's
  // constructor below takes the scene's InputHub.
  Loader = std::make_unique<Tlv3DObjectLoader>(Context.Resources);
  TableScene = std::make_unique<TlvTableScene>(GameRandom, *LanguageManager, *Engine, Context.Resources, *Textures,
                                               *Loader, *Fonts);
  BookFonts = std::make_unique<TlvGLBookFontUtils>(*Fonts, Context.Resources);
  BookEnv = std::make_unique<TlvGLBookEnvironment>(
      TlvGLBookEnvironment{*BookFonts, *LanguageManager, Context.Settings, Context.Folders});
  BookHost.Language = LanguageManager.get();
  BookHost.Engine = Engine.get();
  // Each line the book tells goes to standard error with the program's prefix.
  BookHost.Tell = [](const std::string& line) { std::cerr << "Glyphora3D: " << line << "\n"; };
  const TlvCommandLine& options = Context.Options;
  if (!options.PrintTo.empty()) {
    // The suffix picks the format: "out.pdf" (7 characters, ends in ".pdf") gives a PDF file,
    // while "out.png" or the bare ".pdf" (only 4 characters) gives a PNG file.
    const bool pdf = options.PrintTo.size() > 4 && options.PrintTo.substr(options.PrintTo.size() - 4) == ".pdf";
    BookHost.PrintTarget = {pdf ? TlvPrintTarget::PdfFile : TlvPrintTarget::PngFile, options.PrintTo, options.PrintMono};
  } else if (options.PrintToBitmapFile) {
    BookHost.PrintTarget = {TlvPrintTarget::BmpFile, (Context.Folders.User / "GlyphoraSolution.bmp").string()};
  }
  // With a positive pace, every lexicon edit step sleeps that many milliseconds; zero or less
  // leaves the steps unpaced.
  if (const int pace = Context.Options.EditPaceMs; pace > 0)
    Engine->Lexicon.BetweenEditSteps = [pace] { std::this_thread::sleep_for(std::chrono::milliseconds(pace)); };
  // The book gets one draw from the window's own generator, so the game's choices in GameRandom
  // are untouched.
  Book = std::make_unique<TGLBook>(*BookEnv, BookHost, TableScene->InputHub, Random());
  Book->BuildLooks(*Textures, *Loader);
  const int edition = Context.Options.Edition;
  if (edition == 0) {
    Book->ApplyDictionary();
  } else {
    // --edition: the stored dictionary when it is of that edition, else its first one.
    TlvGLBookDictionarySelect& select = *Book->DictionarySelect;
    std::string stored;
    TlvRegistry user(Context.Settings);
    // When the settings key cannot be opened, no stored title is read.
    if (user.OpenKey(settings::RootKey, false)) stored = user.ReadString(settings::Lexicon, "");
    const int at = select.FindTitle(stored);
    std::string title;
    // The stored title wins only when it is listed and of the asked edition; otherwise the loop
    // takes the first entry of that edition in list order.
    if (at >= 0 && select.Entries[at].Edition == edition) title = stored;
    for (size_t i = 0; title.empty() && i < select.Entries.size(); ++i)
      if (select.Entries[i].Edition == edition) title = select.TitleUtf8(select.Entries[i]);
    // Nothing of that edition listed ends start-up with an error naming the edition's code and the
    // Lexicons folder.
    if (title.empty())
      throw std::runtime_error("No dictionary of the edition " + TlvLanguageManager::EditionCode(edition) + " in " +
                               (Context.Folders.Program / "Lexicons").string());
    Book->SelectDictionary(title);
  }
  // Read back from the book, so it names the dictionary actually loaded.
  DictionaryTitle = Book->DictionaryTitle();
}

// Must run after the arrow, camera and notebook exist: the arrow is dereferenced here and the
// notebook is used by the callbacks.
void TfrmGLVexlet::LinkBook() {
  TGLArrow& arrow = *TableScene->Arrow;
  TlvGameScene& scene = TableScene->Scene;
  BookHost.Scene = &scene;
  BookHost.Camera = Camera.get();
  BookHost.Arrow = &arrow;
  BookHost.ApplyEdition = [this] { TableScene->ApplyEdition(); };
  BookHost.OpenNotebook = [this] { Notebook->OpenNotebook(); };
  Book->Cursor.ArrowList = arrow.DrawList;
  arrow.OnBookKey = [this] { Book->OpenBook(-1); };
  arrow.OnClick = [this](const TGLHitItem* hit) {
    // A click that hits nothing is ignored; otherwise the book sees the name before the notebook.
    if (!hit) return;
    Book->Picked(hit->Name);
    Notebook->Picked(hit->Name);
  };
  scene.BookOutOfTheWay = [this] { return Book->OutOfTheWay(); };
  scene.OnMissingWord = [this](const std::string& word) { Book->ShowMissingWord(word); };
  scene.OnHint = [this](const std::string& rack) {
    // Without a board the hint request is dropped.
    if (Engine->Board) Book->ShowHint(*Engine->Board, rack);
  };
  NotebookHost.SelectDictionary = [this] {
    Book->ApplyDictionary();
    DictionaryTitle = Book->DictionaryTitle();
    // The new title also reaches a running session.
    if (Session) Session->DictionaryTitle = DictionaryTitle;
  };
  Notebook->OnOpenBook = [this] { Book->OpenBook(-1); };
}

bool TfrmGLVexlet::BookIdle() const {
  // Any movement, pending open or close, cover motion, page turn, loading frame or unready group
  // makes the book busy.
  return !(Book->Moving || Book->OpenPending || Book->ClosePending || Book->CoverOpening || Book->CoverClosing ||
           Book->TurnPage.Turning || Book->LoadingFrames > 0 || !Book->Groups.Ready());
}

}  // namespace glyphora
