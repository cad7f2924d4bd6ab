#pragma once
// The dictionary book without a window: the plain face, the interface texts, a settings
// folder and a Lexicons folder of the test's own (small dictionaries written by the
// test), the word engine whose lexicon the book applies, and the book itself. The pages
// paint into the book's page pictures (TlvGLBookTurnPage), which tests look at; the
// pointer is played through its input hook as the window would.

#include <memory>
#include <string>
#include <vector>

#include "book/lvGLBook.h"
#include "book/lvGLBookFontUtils.h"
#include "book/lvGLBookPage.h"
#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "platform/lvFontRenderer.h"
#include "platform/lvRegistry.h"
#include "platform/lvResources.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora::test {

struct BookRig {
  // interfaceLanguage 1..14.
  explicit BookRig(int interfaceLanguage = 1);
  ~BookRig();

  // A dictionary in the rig's Lexicons folder; returns its path.
  std::string AddDictionary(const std::string& file, const std::string& title, const std::string& description,
                            std::vector<std::string> words);
  // A dictionary of the edition's words typed as text ("chorro"), coded for the edition.
  std::string AddTyped(const std::string& file, const std::string& title, int edition,
                       const std::vector<std::string>& typed);
  // The book over the folder, its dictionary applied.
  TGLBook& MakeBook();
  // One frame of the book without drawing; Settle runs frames until nothing moves.
  void Frame();
  void Settle(int limit = 600);
  // The pointer: over a control of the open spread, then pressed and released.
  void Click(const TlvGLGUI& control, int button = 0);
  void Key(int key, unsigned shift = 0);
  void Type(const std::string& text);
  std::string Setting(const std::string& name) const;  // the user settings' value, "" when none

  TempDir Dir;
  TlvSettingsLocation Settings;
  TlvLanguageManager Language;
  TlvFontRenderer Renderer;
  TlvResources Resources;
  std::unique_ptr<TlvGLBookFontUtils> Fonts;
  std::unique_ptr<TlvGLBookEnvironment> Env;
  TlvRandom Random{5};
  TlvVexletEngine Engine{Language, Random};
  TlvInputHub Hub;
  TlvBookHost Host;
  std::vector<std::string> Told;  // what the book told about dictionaries
  std::unique_ptr<TGLBook> Book;
};

// Words "a".."e" combined, as many as asked, ascending (a dictionary with many pages).
std::vector<std::string> ManyWords(int count, int maxLength = 7);
// How many pixels of the picture's rectangle have that colour (R, G, B).
int CountColour(const TlvBitmap& picture, const TlvRect& rect, TlvColor colour);
// How many pixels of the rectangle are dark (text drawn on the parchment).
int CountInk(const TlvBitmap& picture, const TlvRect& rect);

}  // namespace glyphora::test
