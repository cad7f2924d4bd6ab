/*
 * Builds the dictionary book's pages and drives its flight, covers and leaf each frame. The
 * constructor connects every page's callbacks back to the book, so pages ask the book to navigate,
 * turn, close, print or open the notebook, and each page's rendered picture goes to the shared
 * turning leaf. OpenBook and CloseBook are put off while the tile box moves, and Advance retries
 * them each frame. The cover then swings in StepCover, and once it reaches 90 degrees the pages
 * open and StepPages ticks them. Advance also loads a chosen dictionary after a count of frames
 * and spreads the word survey over frames.
 */
#include "book/lvGLBook.h"

#include <cmath>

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
#include "engine/lvLanguageManager.h"
#include "render/lvGLCamera.h"
#include "render/lvGLQuaternion.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

TGLBook::TGLBook(TlvGLBookEnvironment& env, TlvBookHost& host, TlvInputHub& hub, uint64_t seed)
    : Cursor(hub), Groups(env.Language), Env(env), Host(host), CoverRandom(seed) {
  SetPosition(RestPosition);
  SetRotation(RestRotation);
  PathPoints[0] = PathPoints[3] = RestPosition;
  SetSpeed(0.5f);
  // Runs at the end of every move, whichever way the book flew, and works out from the pose
  // whether it is back at rest.
  OnMoveEnd = [this](TGLItemBase&) { Arrived(); };

  Banner = std::make_unique<TlvGLBookBanner>(env);
  Contents = std::make_unique<TlvGLBookContents>(env);
  DictionarySelect = std::make_unique<TlvGLBookDictionarySelect>(env);
  Statistics = std::make_unique<TlvGLBookDictionaryStatistics>(env, Groups);
  WordsByLetter = std::make_unique<TlvGLBookWordsByLetter>(env, Groups);
  WordsByLength = std::make_unique<TlvGLBookWordsByLength>(env, Groups);
  SolutionHelp = std::make_unique<TlvGLBookVexletSolutionHelp>(env);
  // XOR with a nonzero constant gives the solution page a seed that differs from CoverRandom's.
  Solution = std::make_unique<TlvGLBookVexletSolution>(env, seed ^ 0x50F7E5ull);
  HelpLeft = std::make_unique<TlvGLBookHelpLeft>(env);
  HelpRight = std::make_unique<TlvGLBookHelpRight>(env);

  for (TlvGLBookPage* page : AllPages()) {
    // All pages share one TurnPage, and a rendered picture becomes the leaf's left or right face,
    // so a page's drawing reaches the screen only through the leaf.
    page->TurnPage = &TurnPage;
    page->OnNavigate = [this](TlvGLBookPage& sender, int direction, int target) { Navigate(sender, direction, target); };
    page->OnRender = [this](TlvGLBookPage&, const TlvBitmap& picture, bool isRight) {
      TurnPage.PutWhole(isRight ? TlvGLBookTurnPage::Right : TlvGLBookTurnPage::Left, picture);
    };
    page->OnClose = [this](TlvGLBookPage&) { CloseBook(); };
    page->OnOpenNotebook = [this](TlvGLBookPage&) {
      if (Host.OpenNotebook) Host.OpenNotebook();
    };
  }
  Contents->OnSelect = [this](TlvGLBookButton& entry) { ContentsSelect(entry.Tag); };
  Solution->OnPrint = [this](const TlvBasicBoard& board, const std::string& rack, const std::string& caption) {
    TlvPrintBoard print(Env.Language);
    print.Board = &board;
    print.Rack = rack;
    print.Caption = caption;
    print.Target = Host.PrintTarget;
    std::string error;
    const TlvPrintOutcome outcome = print.Print(error);
    // An error is reported through Host.Tell with a prefix, and the outcome goes back to the page
    // either way.
    if (!error.empty() && Host.Tell) Host.Tell("printing the puzzle: " + error);
    return outcome;
  };
  DictionarySelect->OnSelect = [this](TlvGLBookPage&) { DictionarySelected(); };
  Statistics->OnShowLetter = [this](uint8_t letter) {
    // The pointer is hidden and the target spread's pages are made current before the list loads
    // its group, then the turn starts; the pointer returns when the leaf's turn is done.
    Cursor.SetVisible(false);
    SetSpreadPages(2);
    WordsByLetter->ShowLetter(letter);
    StartTurn(2);
  };
  Statistics->OnShowLength = [this](int length) {
    Cursor.SetVisible(false);
    SetSpreadPages(3);
    WordsByLength->ShowLength(length);
    StartTurn(2);
  };
  Statistics->OnFind = [this](const std::string& code, const std::string& found) { Found(code, found); };
  Statistics->OnWordAdded = [this](TlvGLBookPage&) { WordsChanged(); };
  Statistics->OnWordDeleted = [this](TlvGLBookPage&) { WordsChanged(); };
  for (TGLBookWordsBase* list : {static_cast<TGLBookWordsBase*>(WordsByLetter.get()),
                                 static_cast<TGLBookWordsBase*>(WordsByLength.get())}) {
    list->OnTurn = [this](int direction) { StartTurn(direction); };
    list->OnShowPointer = [this] { Cursor.SetVisible(true); };
  }
  TurnPage.OnTurnDone = [this](TlvGLBookTurnPage&) {
    // Both word lists finish their turn, whichever one turned.
    WordsByLetter->FinishTurn();
    WordsByLength->FinishTurn();
    Cursor.SetVisible(true);
  };
  // The destructor clears this handler again, so the language cannot call a destroyed book.
  if (Host.Language) Host.Language->OnEditionChange = [this](TlvLanguageManager&) { EditionChanged(); };
  DictionarySelect->ScanLexicons(Host.Tell);
  NumberPages();
}

TGLBook::~TGLBook() {
  if (Host.Language) Host.Language->OnEditionChange = nullptr;
  // Only display lists that were made (nonzero) are deleted, so a book whose looks were never
  // built deletes none.
  for (GLuint list : {SpineList, FrontCoverList, BackCoverList, PickList})
    if (list) glDeleteLists(list, 1);
}

std::vector<TlvGLBookPage*> TGLBook::AllPages() const {
  return {Banner.get(),        Contents.get(),       DictionarySelect.get(), Statistics.get(),
          WordsByLetter.get(), WordsByLetter->SecondPage.get(), WordsByLength.get(),
          WordsByLength->SecondPage.get(), SolutionHelp.get(), Solution.get(), HelpLeft.get(), HelpRight.get()};
}

bool TGLBook::GameRunning() const { return Host.Scene && Host.Scene->Players && Host.Scene->Players->GameRunning; }

bool TGLBook::BoxMoving() const {
  const TGLTileBox* box = Host.Scene ? Host.Scene->Box : nullptr;
  // A moving box blocks the book only while it is going to, or is at, a position other than 0.
  return box && box->Moving && (box->GoingTo != 0 || box->AtPosition != 0);
}

void TGLBook::OpenBook(int spread) {
  if (Host.Arrow) Host.Arrow->SetEnabled(false);
  if (BoxMoving()) {
    // The opening is remembered and Advance retries it each frame until the box stops; the arrow
    // has already been disabled.
    PendingSpread = spread;
    OpenPending = true;
    return;
  }
  // No other dictionary can be chosen while a game is running.
  DictionarySelect->SetSelectEnabled(!GameRunning());
  OpenPending = false;
  ShowSpread(spread);
  TurnPage.ShowBackPages();
  if (Host.Camera) {
    TQuaternion look = StartFlightToView(RestPosition, Host.Camera->Position, Host.Camera->Target, 12);
    // The view orientation is turned a quarter turn about axes 0 and 2, and the Euler angles are
    // converted from radians to degrees (57.29578 = 180 / pi) for TurnTo.
    look.RotateAbout(0, static_cast<float>(-M_PI / 2));
    look.RotateAbout(2, static_cast<float>(-M_PI / 2));
    TVector3 angles;
    look.ToEuler(angles);
    TurnTo({angles.X * 57.29578f, angles.Y * 57.29578f, angles.Z * 57.29578f}, false);
  }
  CoverOpening = true;
  CoverClosing = false;
  // Below(2) == 1 makes about half of the openings swing the cover during the flight.
  OpenCoverInFlight = CoverRandom.Below(2) == 1;
  AtRest = false;
  Cursor.SetInputActive(true);
}

void TGLBook::CloseBook() {
  // The pointer is hidden even when the close is put off.
  Cursor.SetVisible(false);
  if (BoxMoving()) {
    ClosePending = true;
    return;
  }
  ClosePending = false;
  if (Host.Arrow) Host.Arrow->SetEnabled(true);
  StartPath(true);
  TurnTo(RestRotation, false);
  CoverClosing = true;
  CoverOpening = false;
}

void TGLBook::Arrived() {
  // IsAt checks both position and rotation; input stops only back at rest, and otherwise the book
  // has arrived in front of the camera and the pointer shows.
  AtRest = IsAt(RestPosition, RestRotation);
  if (AtRest) Cursor.SetInputActive(false);
  else Cursor.SetVisible(true);
}

void TGLBook::Picked(uint32_t hitName) {
  if (hitName == kPickName) OpenBook(-1);
}

void TGLBook::Advance() {
  if (OpenPending) OpenBook(PendingSpread);
  if (ClosePending) CloseBook();
  // Counts down once a frame and loads on the frame it reaches 0, e.g. 2 loads on the second
  // Advance; at 0 nothing happens.
  if (LoadingFrames > 0 && --LoadingFrames == 0) LoadSelected();
  if (!Groups.Ready()) Groups.Step(kSurveyMsPerFrame);
  if (Groups.Ready() && !PagesCounted) {
    NumberPages();
    if (!Statistics->CountsShown) Statistics->ShowCounts();
  }
}

void TGLBook::StepCover() {
  if (CoverClosed && CoverOpening) {
    // After the flight the cover opens at 5 degrees a frame; when it opens in flight it waits for
    // Position.Y > 1 and then spreads 90 degrees over the frames left, e.g. 30 frames gives 3
    // degrees each, with max(1u) guarding against division by zero.
    if (!Moving) {
      CoverSpeed = 5;
      CoverClosed = false;
    } else if (OpenCoverInFlight && Position.Y > 1) {
      CoverSpeed = 90.0f / static_cast<float>(std::max(1u, TurnFramesLeft));
      CoverClosed = false;
    }
  }
  if (CoverOpening && !CoverClosed) CoverAngle += CoverSpeed;
  if (CoverClosing) {
    CoverAngle -= CoverSpeed;
    // Closing shuts the pages at once, before the cover's angle reaches 0.
    PagesOpen = false;
  }
  // Overshoot is clamped to the end angle, and only the motion under way ends.
  if (CoverAngle <= 0 && CoverClosing) {
    CoverAngle = 0;
    CoverClosing = false;
    CoverClosed = true;
  }
  if (CoverAngle >= 90 && CoverOpening) {
    CoverAngle = 90;
    CoverOpening = false;
    PagesOpen = true;
  }
}

void TGLBook::StepPages() {
  // Reset each frame, so it is true only on frames when the pages are open and the leaf advanced.
  LeafShown = false;
  if (!PagesOpen) return;
  LeafShown = TurnPage.AdvanceLeaf();
  // Only the pointer's two pages tick, and a missing one is skipped.
  for (TlvGLBookPage* page : {Cursor.LeftPage, Cursor.RightPage})
    if (page) page->PageTick();
}

}  // namespace glyphora
