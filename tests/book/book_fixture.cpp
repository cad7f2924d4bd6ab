/*
 * Builds a windowless dictionary book with its fonts, settings and temporary folders, and drives
 * it through the same input hook a window would use. The constructor sets the folders before it
 * creates Fonts and then Env, because Env is built from *Fonts, Language and Settings.
 * Dictionaries are written with AddDictionary or AddTyped before MakeBook, since the book applies
 * one when it is made. Frame, Settle, Click, Key and Type all dereference Book, so they need
 * MakeBook first. The free helpers make sorted word lists and count pixels in a page picture.
 */
#include "tests/book/book_fixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "lexicon/lvLexiconFile.h"
#include "platform/lvIniFile.h"
#include "resources/GameResources.h"

namespace glyphora::test {

namespace {

// Only the install language follows the argument. The keyboard hook always reports the same value,
// so key handling does not depend on the machine the tests run on.
TlvLanguageEnvironment LanguageOf(int language) {
  TlvLanguageEnvironment env;
  env.InstallLanguage = language;
  env.KeyboardPrimaryLanguage = [] { return 9; };  // an English keyboard
  return env;
}

}  // namespace

BookRig::BookRig(int interfaceLanguage) : Language(LanguageOf(interfaceLanguage)), Resources(GameResources()) {
  Settings.UserFolder = Dir.Path / "config";
  Settings.MachineFolder = Dir.Path / "machine";
  // The Lexicons folder must exist before AddDictionary writes into it.
  std::filesystem::create_directories(Dir.Path / "Lexicons");
  Fonts = std::make_unique<TlvGLBookFontUtils>(Renderer, Resources);
  Env = std::make_unique<TlvGLBookEnvironment>(TlvGLBookEnvironment{*Fonts, Language, Settings, {Dir.Path, Dir.Path}});
  Host.Language = &Language;
  Host.Engine = &Engine;
  // Each line the book tells is collected in Told. The lambda captures this, so it is only valid
  // while the rig lives.
  Host.Tell = [this](const std::string& line) { Told.push_back(line); };
}

// The book is released explicitly before the other members are destroyed.
BookRig::~BookRig() { Book.reset(); }

std::string BookRig::AddDictionary(const std::string& file, const std::string& title, const std::string& description,
                                   std::vector<std::string> words) {
  // Sorted and de-duplicated before the lexicon image is built, so {"cd", "ab", "cd"} is written
  // as {"ab", "cd"}.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  const std::string path = (Dir.Path / "Lexicons" / file).string();
  WriteFile(path, BuildLexiconImage(title, description, words));
  return path;
}

std::string BookRig::AddTyped(const std::string& file, const std::string& title, int edition,
                              const std::vector<std::string>& typed) {
  TlvLanguageManager coding;
  coding.SetEdition(edition);
  std::vector<std::string> words;
  // Each typed word is turned into the edition's display code page, then encoded for the edition.
  // A separate language manager is used, so the rig's own edition is untouched.
  for (const std::string& t : typed) words.push_back(coding.EncodeWord(coding.Utf8ToDisplay(t)));
  // Titles are stored in the edition's code page, as the dictionaries have them.
  return AddDictionary(file, coding.Utf8ToDisplay(title), "v1 (" + TlvLanguageManager::EditionCode(edition) + ")",
                       words);
}

TGLBook& BookRig::MakeBook() {
  Book = std::make_unique<TGLBook>(*Env, Host, Hub, 7);
  // Applying the dictionary right away means the engine's lexicon title can be checked as soon as
  // MakeBook returns.
  Book->ApplyDictionary();
  return *Book;
}

void BookRig::Frame() {
  // One frame runs the book's general step, then position, rotation, cover and page steps, in that
  // order.
  Book->Advance();
  Book->AdvancePosition();
  Book->AdvanceRotation();
  Book->StepCover();
  Book->StepPages();
}

void BookRig::Settle(int limit) {
  for (int i = 0; i < limit; ++i) {
    // Returns as soon as nothing is moving, no open or close is pending, no cover or leaf is
    // animating, no loading frames remain and the groups are ready. Otherwise it gives up after
    // limit frames and returns anyway, so a book that never settles shows up in the caller's later
    // checks.
    if (!(Book->Moving || Book->OpenPending || Book->ClosePending || Book->CoverOpening || Book->CoverClosing ||
          Book->TurnPage.Turning || Book->LoadingFrames > 0 || !Book->Groups.Ready()))
      return;
    Frame();
  }
}

void BookRig::Click(const TlvGLGUI& control, int button) {
  TGLBookCursor& cursor = Book->Cursor;
  const auto& right = cursor.RightPage->Controls.Items;
  // side is 1 when the control sits on the right page, otherwise 0.
  const int side = std::find(right.begin(), right.end(), &control) != right.end() ? 1 : 0;
  // The mouse's step from where the pointer is to the control's middle.
  const float x = TGLBookCursor::PosXOf(side, control.Left + control.Width / 2);
  const float z = TGLBookCursor::PosZOf(control.Top + control.Height / 2);
  // The pointer moves by relative steps of 50 per book unit from its current position: a distance
  // of 0.2 becomes a move of 10. lround keeps small offsets from truncating to zero.
  cursor.Input->OnMouseMove(0, static_cast<int>(std::lround((x - cursor.PosX) * 50)),
                            static_cast<int>(std::lround((z - cursor.PosZ) * 50)));
  cursor.Input->OnMouseDown(button, 0, 0, 0);
  cursor.Input->OnMouseUp(button, 0, 0, 0);
}

void BookRig::Key(int key, unsigned shift) {
  // Copies are passed because the handlers take the key by reference and may clear it.
  int down = key, up = key;
  Book->Cursor.Input->OnKeyDown(down, shift);
  Book->Cursor.Input->OnKeyUp(up, shift);
}

void BookRig::Type(const std::string& text) {
  // A copy is passed because OnKeyPress takes the text by non-const reference.
  std::string t = text;
  Book->Cursor.Input->OnKeyPress(t);
}

std::string BookRig::Setting(const std::string& name) const {
  // A missing or unparsable file, a missing section or a missing key all end in the empty string.
  try {
    const TlvIniFile ini = TlvIniFile::Load(Settings.UserFolder / "Quillmere Software" / "Glyphora3D.conf");
    const TlvIniSection* section = ini.FindSection("Glyphora3D");
    if (const TlvIniValue* v = section ? section->Find(name) : nullptr) return v->Text;
  } catch (const std::exception&) {
  }
  return {};
}

std::vector<std::string> ManyWords(int count, int maxLength) {
  std::set<std::string> words;
  // Writes n in base 5 with digits 'a' to 'e', least significant first, at least two letters and
  // at most maxLength. For example, n = 0 gives "aa" and n = 7 gives "cb". The set drops the
  // duplicates that the length cap produces and returns the words in ascending order.
  for (int n = 0; static_cast<int>(words.size()) < count; ++n) {
    std::string w;
    for (int v = n, i = 0; i < maxLength && (i < 2 || v > 0); ++i, v /= 5) w.push_back(static_cast<char>('a' + v % 5));
    words.insert(w);
  }
  return {words.begin(), words.end()};
}

int CountColour(const TlvBitmap& picture, const TlvRect& rect, TlvColor colour) {
  int n = 0;
  for (int y = rect.Top; y < rect.Top + rect.Height; ++y)
    for (int x = rect.Left; x < rect.Left + rect.Width; ++x) {
      // Pixels outside the picture are skipped, so a rectangle may overhang the edges.
      if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
      const uint8_t* p = picture.Pixel(x, y);
      // The colour is given as R, G, B, but pixels are stored as B, G, R.
      if (p[2] == colour.R && p[1] == colour.G && p[0] == colour.B) ++n;
    }
  return n;
}

int CountInk(const TlvBitmap& picture, const TlvRect& rect) {
  int n = 0;
  for (int y = rect.Top; y < rect.Top + rect.Height; ++y)
    for (int x = rect.Left; x < rect.Left + rect.Width; ++x)
      if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() && picture.Pixel(x, y)[2] < 128) ++n;
  return n;
}

}  // namespace glyphora::test
