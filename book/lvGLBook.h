#pragma once
// The dictionary book. It lies closed on the table (pick name 3000); a click on it or F6
// flies it in front of the camera, where its covers swing open (during the flight or
// after it, one time in two each) on a spread of two pages. Spreads, in book order:
//
//   -1 banner and contents        2 words by first letter (as many spreads as needed)
//    0 dictionary selection and   3 words by length
//      statistics (also 1)        4 the puzzle solver ("Glyphora Solution")
//                                 5 help
//
// Buttons, Page Up /
// Page Down, Home and the wheel turn to other spreads with an animated leaf; Escape, a
// right click or the close button send the book back to the table.
//
// The book also owns which dictionary the game uses: its selection page lists the
// Lexicons folder; choosing one (or ApplyDictionary before a game) loads it into the
// game engine, switches the edition (and so the tile set) to the dictionary's, and
// hands it to the statistics and word list pages, which survey it over a few frames.

#include <cstdint>
#include <memory>
#include <string>

#include <GL/gl.h>

#include "book/lvBookWordGroups.h"
#include "book/lvGLBookCursor.h"
#include "book/lvGLBookHost.h"
#include "book/lvGLBookPage.h"
#include "book/lvGLBookTurnPage.h"
#include "lexicon/lvRandom.h"
#include "render/lvGLBase.h"
#include "scene/lvGLPicking.h"

namespace glyphora {

class TlvTextures;
class Tlv3DObjectLoader;
class TlvGLBookBanner;
class TlvGLBookContents;
class TlvGLBookDictionarySelect;
class TlvGLBookDictionaryStatistics;
class TlvGLBookWordsByLetter;
class TlvGLBookWordsByLength;
class TlvGLBookHelpLeft;
class TlvGLBookHelpRight;
class TlvGLBookVexletSolution;
class TlvGLBookVexletSolutionHelp;
class TlvBasicBoard;

class TGLBook : public TGLItemBase {
 public:
  static constexpr TVector3 RestPosition{-10.25f, 0.5f, -30.25f};
  static constexpr TVector3 RestRotation{0, -30, 0};
  static constexpr uint32_t kPickName = kPickBook;
  static constexpr double kSurveyMsPerFrame = 12;  // the statistics' share of a frame

  // Makes every page and lists the Lexicons folder (raises "No dictionaries found" when
  // it holds no dictionary). The book becomes the language's edition-change handler.
  TGLBook(TlvGLBookEnvironment& env, TlvBookHost& host, TlvInputHub& hub, uint64_t seed);
  ~TGLBook() override;

  // The models, pick box and page textures (needs a GL context).
  void BuildLooks(const TlvTextures& textures, Tlv3DObjectLoader& loader);

  void OpenBook(int spread);
  void CloseBook();
  void ShowSpread(int spread);
  // Once per frame and once per picking pass.
  void Draw(bool picking);
  // The frame's work without OpenGL: pending flights, a chosen dictionary, the survey.
  void Advance();
  // The cover's opening and closing for this frame.
  void StepCover();
  // While the pages are open: the leaf's turn and each open page's tick.
  void StepPages();
  void Picked(uint32_t hitName);
  // The state machine waits while the book is in front of the camera.
  bool OutOfTheWay() const { return AtRest || CoverClosing; }

  // The remembered dictionary becomes the game's (before a game starts, and at start-up).
  void ApplyDictionary();
  // The dictionary with that title (UTF-8 or its own code page), else the first listed.
  void SelectDictionary(const std::string& title);
  std::string DictionaryTitle() const;  // in the dictionary's code page
  // A played word the dictionary lacks (display text, UTF-8): into the word field, and
  // the book opens on its statistics page.
  void ShowMissingWord(const std::string& wordUtf8);
  void EditionChanged();
  // The hint button: the book opens on the solver's spread with the game's position and
  // the rack (letter codes, "?" a blank), which it solves at once.
  void ShowHint(const TlvBasicBoard& gameBoard, const std::string& rack);

  TlvGLBookTurnPage TurnPage;
  TGLBookCursor Cursor;
  TlvBookWordGroups Groups;
  std::unique_ptr<TlvGLBookBanner> Banner;
  std::unique_ptr<TlvGLBookContents> Contents;
  std::unique_ptr<TlvGLBookDictionarySelect> DictionarySelect;
  std::unique_ptr<TlvGLBookDictionaryStatistics> Statistics;
  std::unique_ptr<TlvGLBookWordsByLetter> WordsByLetter;
  std::unique_ptr<TlvGLBookWordsByLength> WordsByLength;
  std::unique_ptr<TlvGLBookVexletSolutionHelp> SolutionHelp;
  std::unique_ptr<TlvGLBookVexletSolution> Solution;
  std::unique_ptr<TlvGLBookHelpLeft> HelpLeft;
  std::unique_ptr<TlvGLBookHelpRight> HelpRight;

  GLuint SpineList = 0, FrontCoverList = 0, BackCoverList = 0, PickList = 0;
  GLuint FrontCoverTexture = 0;
  TlvBitmap FrontCoverPicture;  // "BookFront", on which the edition's plate is drawn
  float CoverAngle = 0, CoverSpeed = 5;
  bool CoverClosed = true, CoverOpening = false, CoverClosing = false, PagesOpen = false;
  bool OpenCoverInFlight = false;
  bool AtRest = true;
  bool OpenPending = false, ClosePending = false;
  int PendingSpread = -1;
  int CurrentSpread = -1;
  bool LeafShown = false;   // the leaf is drawn this frame
  int LoadingFrames = 0;    // a chosen dictionary loads once its mark has been drawn
  int LoadedEntry = -1;     // the selection entry the engine holds
  bool PagesCounted = false;

 private:
  void Arrived();
  bool BoxMoving() const;
  bool GameRunning() const;
  void Navigate(TlvGLBookPage& sender, int direction, int target);
  void StartTurn(int direction);
  void ContentsSelect(int tag);
  // The spread's two pages become the pointer's (and active); a word list is not drawn.
  void SetSpreadPages(int spread);
  int SpreadOf(const TlvGLBookPage& page) const;
  void NumberPages();
  void DictionarySelected();
  void LoadSelected();
  void DictionaryApplied();
  void WordsChanged();
  void Found(const std::string& code, const std::string& found);
  std::vector<TlvGLBookPage*> AllPages() const;

  TlvGLBookEnvironment& Env;
  TlvBookHost& Host;
  TlvRandom CoverRandom;
  bool Immediate = false;  // a selection made through the book's own calls loads at once
};

}  // namespace glyphora
