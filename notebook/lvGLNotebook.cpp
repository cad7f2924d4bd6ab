/*
 * Builds the notebook and every page, then turns the pages' events into moves between pages and
 * into flights between the table and the camera. ShowPage makes one page current by sending each
 * of its controls' paints through CopyToPage into PageImage and the page texture. Only the current
 * page is connected this way. OpenNotebook and CloseNotebook wait while the tile box moves, and
 * Advance retries them on every drawn frame. Arrived, called when a flight ends, decides whether
 * the notebook is at rest and whether the pointer works. Game start and end switch the menus into
 * and out of game mode.
 */
#include "notebook/lvGLNotebook.h"

#include <cmath>

#include "notebook/lvGLNBAboutPage.h"
#include "notebook/lvGLNBBoardLayout.h"
#include "notebook/lvGLNBDebugPage.h"
#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBMainMenu.h"
#include "notebook/lvGLNBOptions.h"
#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBPlayerSettings.h"
#include "notebook/lvGLNBPlayerWordList.h"
#include "notebook/lvGLNBSettingsMenu.h"
#include "notebook/lvGLNBSlotPages.h"
#include "notebook/lvGLNBSlots.h"
#include "notebook/lvGLNBSystemInfo.h"
#include "notebook/lvGLNBVideoAudio.h"
#include "render/lvGLCamera.h"
#include "render/lvGLTextures.h"
#include "scene/lvBoardDesigner.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLPicking.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

TGLNotebook::TGLNotebook(TlvGLNBEnvironment& env, TlvNotebookHost& host, TlvInputHub& hub)
    : Cursor(hub), Env(env), Host(host) {
  SetPosition(RestPosition);
  SetRotation(RestRotation);
  // The path's first and fourth points both start at the rest position.
  PathPoints[0] = PathPoints[3] = RestPosition;
  SetSpeed(0.5f);
  PageImage = env.Fonts.MakePaperBitmap();
  // Each finished flight updates AtRest, the pointer and the scores page through Arrived.
  OnMoveEnd = [this](TGLItemBase&) { Arrived(); };

  MainMenu = std::make_unique<TlvGLNBMainMenu>(env);
  InstructionsPage = std::make_unique<TlvGLNBInstructionsPage>(env);
  SettingsMenu = std::make_unique<TlvGLNBSettingsMenu>(env);
  AboutPage = std::make_unique<TlvGLNBAboutPage>(env, host);
  SystemInfo = std::make_unique<TlvGLNBSystemInfo>(env, host);
  VideoAudio = std::make_unique<TlvGLNBVideoAudio>(env, host);
  Options = std::make_unique<TlvGLNBOptions>(env, host);
  if (env.DebugSwitch) DebugPage = std::make_unique<TlvGLNBDebugPage>(env, host);
  // The settings rows show and hide the score columns, so the scores come first.
  Scores = std::make_unique<TlvGLNBPlayerScores>(env, host);
  PlayerSettings = std::make_unique<TlvGLNBPlayerSettings>(env, host, Scores.get());
  WordList = std::make_unique<TlvGLNBPlayerWordList>(env, host);
  // The slots need the options, and all four slot pages share the one slot store, so Options and
  // Slots come before them.
  Slots = std::make_unique<TlvGLNBSlots>(env, host, *Options);
  SaveGame = std::make_unique<TlvGLNBSavePage>(env, *Slots, TlvSlotKind::Game);
  LoadGame = std::make_unique<TlvGLNBLoadPage>(env, *Slots, TlvSlotKind::Game);
  BoardLayout = std::make_unique<TlvGLNBBoardLayout>(env);
  SaveBoard = std::make_unique<TlvGLNBSavePage>(env, *Slots, TlvSlotKind::Board);
  LoadBoard = std::make_unique<TlvGLNBLoadPage>(env, *Slots, TlvSlotKind::Board);

  for (TlvGLNBPage* page : AllPages()) {
    // Every page's close leads to ClosePage, which may switch to the scores page before the flight
    // back.
    page->OnClose = [this](TlvGLGUI&) { ClosePage(); };
    page->OnOpenBook = [this](TlvGLGUI&) {
      if (OnOpenBook) OnOpenBook();
    };
  }
  MainMenu->OnMenuSelect = [this](TlvGLNBButton& entry) { MenuSelect(entry.Tag); };
  InstructionsPage->OnReturn = [this](TlvGLGUI&) { ShowPage(*MainMenu); };
  SettingsMenu->OnReturn = [this](TlvGLGUI&) { ShowPage(*MainMenu); };
  SettingsMenu->OnSelect = [this](TlvGLNBButton& entry) {
    switch (entry.Tag) {
      case 1: ShowPage(*PlayerSettings); break;
      case 2: ShowPage(*BoardLayout); break;
      case 3: ShowPage(*VideoAudio); break;
      case 4: ShowPage(*Options); break;
      case 5: if (DebugPage) ShowPage(*DebugPage); break;
      default: break;
    }
  };
  PlayerSettings->OnReturn = [this](TlvGLGUI&) { ShowPage(*SettingsMenu); };
  VideoAudio->OnReturn = [this](TlvGLGUI&) { ShowPage(*SettingsMenu); };
  VideoAudio->NotebookPosition = [this] { return Position; };
  Options->OnReturn = [this](TlvGLGUI&) { ShowPage(*SettingsMenu); };
  if (DebugPage) DebugPage->OnReturn = [this](TlvGLGUI&) { ShowPage(*SettingsMenu); };
  AboutPage->OnReturn = [this](TlvGLGUI&) { ShowPage(*MainMenu); };
  AboutPage->OnSystem = [this](TlvGLGUI&) { ShowPage(*SystemInfo); };
  SystemInfo->OnReturn = [this](TlvGLGUI&) { ShowPage(*AboutPage); };
  Scores->OnMenu = [this](TlvGLGUI&) { ShowPage(*MainMenu); };
  Scores->OnPlayerClick = [this](int seat) {
    WordList->SetPlayer(seat);
    ShowPage(*WordList);
  };
  WordList->OnReturn = [this](TlvGLGUI&) {
    ShowPage(*Scores);
    Scores->RedrawAll();
  };
  LinkSlotPages();

  if (Host.Players) {
    Host.Players->OnGameStart = [this](TGLPlayers&) { GameStarted(); };
    Host.Players->OnGameEnd = [this](TGLPlayers&) { GameEnded(); };
    // Seats 1 to 4 share one handler, so both a move and a score adjustment refresh the scores and
    // the word list of that seat.
    for (int seat = 1; seat <= 4; ++seat) {
      TGLPlayer& player = Host.Players->PlayerAt(seat);
      auto changed = [this](TGLPlayer& sender) {
        Scores->SeatChanged(sender);
        WordList->SeatChanged(sender);
      };
      player.OnMoveMade = changed;
      player.OnScoreAdjusted = changed;
    }
  }
}

TGLNotebook::~TGLNotebook() {
  // The designer's callbacks and the controls' paint handlers capture this notebook, so they are
  // cleared before it goes away.
  if (TlvBoardDesigner* designer = Host.Scene ? Host.Scene->Designer : nullptr) {
    designer->OnSymmetryChange = nullptr;
    designer->RestoreLayout = nullptr;
    designer->OnEscape = nullptr;
  }
  for (TlvGLNBPage* page : AllPages())
    for (TlvGLGUI* c : page->Controls.Items) c->OnPaint = nullptr;
  // Display lists exist only after BuildLooks, so a zero list is never deleted.
  if (ModelList) glDeleteLists(ModelList, 1);
  if (PickList) glDeleteLists(PickList, 1);
}

std::vector<TlvGLNBPage*> TGLNotebook::AllPages() const {
  std::vector<TlvGLNBPage*> pages = {MainMenu.get(), InstructionsPage.get(), SettingsMenu.get(), AboutPage.get(),
                                     SystemInfo.get(), VideoAudio.get(),     Options.get(),      PlayerSettings.get(),
                                     Scores.get(),     WordList.get(),     SaveGame.get(),     LoadGame.get(),
                                     BoardLayout.get(), SaveBoard.get(),   LoadBoard.get()};
  if (DebugPage) pages.push_back(DebugPage.get());
  return pages;
}

bool TGLNotebook::GameRunning() const { return Host.Players && Host.Players->GameRunning; }

bool TGLNotebook::BoxMoving() const {
  const TGLTileBox* box = Host.Scene ? Host.Scene->Box : nullptr;
  // The box counts as moving only while Moving is set and either GoingTo or AtPosition is nonzero.
  return box && box->Moving && (box->GoingTo != 0 || box->AtPosition != 0);
}

void TGLNotebook::CopyToPage(const TlvBitmap& bitmap, const TlvRect& rect) {
  // The part of the bitmap that lies on the page.
  const int x0 = std::max(0, rect.Left), y0 = std::max(0, rect.Top);
  // The rectangle is clipped to the page. A bitmap at Left -5 and 20 wide on a 512-wide page
  // copies columns 0 to 14 from its own columns 5 to 19.
  const int x1 = std::min(PageImage.Width(), rect.Left + bitmap.Width());
  const int y1 = std::min(PageImage.Height(), rect.Top + bitmap.Height());
  if (x1 <= x0 || y1 <= y0) return;
  const int bpp = bitmap.BytesPerPixel();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = bitmap.Pixel(x - rect.Left, y - rect.Top);
      uint8_t* q = PageImage.Pixel(x, y);
      q[0] = p[0];
      q[1] = p[1];
      // A bitmap with fewer than 3 bytes per pixel repeats its first byte in the third channel.
      q[2] = bpp >= 3 ? p[2] : p[0];
    }
  // While ShowPage repaints the whole page, uploads wait for its single full upload. Otherwise
  // only the changed rectangle is sent, at its place on the page.
  if (PageTexture && !PuttingPage) UpdateTexture(PageTexture, PageImage.Crop(x0, y0, x1 - x0, y1 - y0), x0, y0);
}

void TGLNotebook::ShowPage(TlvGLNBPage& page) {
  // Showing the current page again does nothing, so its picture is not repainted.
  if (&page == CurrentPage) return;
  if (CurrentPage)
    for (TlvGLGUI* c : CurrentPage->Controls.Items) c->OnPaint = nullptr;
  // The old page's controls are detached first so they can no longer paint over the new page, and
  // the picture starts as blank paper.
  PageImage = Env.Fonts.MakePaperBitmap();
  CurrentPage = &page;
  // Every control paints into the picture, which then goes into the texture at once.
  PuttingPage = true;
  for (TlvGLGUI* c : page.Controls.Items) {
    c->OnPaint = [this](TlvGLGUI&, const TlvBitmap& bitmap, const TlvRect& rect) { CopyToPage(bitmap, rect); };
    c->Refresh();
  }
  PuttingPage = false;
  if (PageTexture) UpdateTexture(PageTexture, PageImage, 0, 0);
  Cursor.Page = &page;
}

void TGLNotebook::OpenNotebook() {
  const bool arrowEnabled = !Host.Arrow || Host.Arrow->Enabled;
  // The first call disables the arrow. When Advance retries a deferred open, OpenPending lets it
  // past this check.
  if (!arrowEnabled && !OpenPending) return;
  SetDesignMode(false);
  Opening = true;
  if (Host.Arrow) Host.Arrow->SetEnabled(false);
  // While the tile box moves, the open waits and Advance calls this again each frame.
  if (BoxMoving()) {
    OpenPending = true;
    return;
  }
  OpenPending = false;
  Cursor.SetInputActive(true);
  if (Host.Camera) {
    TQuaternion look = StartFlightToView(RestPosition, Host.Camera->Position, Host.Camera->Target, 12);
    look.RotateAbout(0, static_cast<float>(-M_PI / 2));
    TVector3 angles;
    look.ToEuler(angles);
    // The flight turns the view a quarter turn further, and the Euler angles are converted from
    // radians to degrees for TurnTo.
    TurnTo({angles.X * 57.29578f, angles.Y * 57.29578f, angles.Z * 57.29578f}, false);
  }
  AtRest = false;
  if (Scores) Scores->NotebookAtRest = false;
  // Only a closed cover is reset to the main menu, so reopening during a game keeps the page in
  // view.
  if (Cover.Closed) {
    ShowPage(*MainMenu);
    Cover.SetClosed(false);
  }
}

void TGLNotebook::CloseNotebook() {
  Closing = true;
  // The pointer goes off at once, even when the flight back is deferred.
  Cursor.SetActive(false);
  if (BoxMoving()) {
    ClosePending = true;
    return;
  }
  ClosePending = false;
  if (Host.Arrow) Host.Arrow->SetEnabled(true);
  StartPath(true);
  TurnTo(RestRotation, false);
  const bool onDebug = DebugPage && CurrentPage == DebugPage.get();
  // The cover stays open on the table during a game, on the debug page or in design mode.
  if (!GameRunning() && !onDebug && !DesignMode) Cover.SetClosed(true);
}

void TGLNotebook::Arrived() {
  Opening = Closing = false;
  // At rest only when both position and rotation match the rest pose. The pointer works only away
  // from rest, in front of the camera.
  AtRest = IsAt(RestPosition, RestRotation);
  if (Scores) Scores->NotebookAtRest = AtRest;
  if (!AtRest) Cursor.SetActive(true);
}

void TGLNotebook::ClosePage() {
  const bool onDebug = DebugPage && CurrentPage == DebugPage.get();
  // During a game the notebook goes back showing the last score sheet, except from the debug page.
  if (GameRunning() && !onDebug) {
    ShowPage(*Scores);
    Scores->ShowLastSheet();
  }
  CloseNotebook();
}

void TGLNotebook::MenuSelect(int tag) {
  switch (tag) {
    case 1: ShowPage(*InstructionsPage); break;
    case 2: ShowPage(*SettingsMenu); break;
    case 3:
      // Tag 3 aborts a running game. Otherwise the dictionary, options and player rows are
      // prepared, and the notebook leaves for the table only if StartGame succeeds.
      if (GameRunning()) {
        if (Host.Players) Host.Players->AbortGame();
      } else {
        if (Host.SelectDictionary) Host.SelectDictionary();
        Options->LoadOptions();
        PlayerSettings->ShowAll();
        if (Host.Players && Host.Players->StartGame()) {
          Scores->ShowFirstSheet();
          ShowPage(*Scores);
          CloseNotebook();
        }
      }
      break;
    case 4:
      Scores->ShowFirstSheet();
      ShowPage(*Scores);
      Scores->RedrawAll();
      break;
    case 5:
      // Tag 5 saves during a game and loads outside one.
      if (GameRunning()) ShowPage(*SaveGame);
      else ShowPage(*LoadGame);
      break;
    case 7: ShowPage(*AboutPage); break;
    case 8:
      if (Host.ExitProgram) Host.ExitProgram();
      break;
    default: break;
  }
}

void TGLNotebook::GameStarted() {
  // The introduction's music (or none) gives way to the play list's first track.
  if (Host.TrackCaption && Host.PlayTrack) {
    const std::string caption = Host.TrackCaption();
    // Only the intro music or silence gives way to track 0. Any other track the player chose keeps
    // playing.
    if (caption == "Intro" || caption.empty()) Host.PlayTrack(0);
  }
  MainMenu->SetInGame(true);
  PlayerSettings->SetInGame(true);
  SettingsMenu->SetInGame(true);
}

void TGLNotebook::GameEnded() {
  MainMenu->SetInGame(false);
  PlayerSettings->SetInGame(false);
  SettingsMenu->SetInGame(false);
}

void TGLNotebook::ShowMainMenu() {
  ShowPage(*MainMenu);
  // The notebook flies up only from rest or while closing. If it is open or already opening, only
  // the page changes.
  if (AtRest || Closing) OpenNotebook();
}

void TGLNotebook::Picked(uint32_t hitName) {
  if (hitName == kPickNotebook) OpenNotebook();
}

void TGLNotebook::Advance() {
  if (OpenPending) OpenNotebook();
  if (ClosePending) CloseNotebook();
  if (VideoAudio && CurrentPage == VideoAudio.get()) VideoAudio->UpdateFrame();
  if (DebugPage && CurrentPage == DebugPage.get()) DebugPage->UpdateFrame();
}

void TGLNotebook::Draw(bool picking) {
  Picking = picking;
  // A picking pass does not run Advance, so the frame's work is done once per frame.
  if (!picking) Advance();
  glPushMatrix();
  ApplyPosition();
  ApplyRotation();
  if (picking) {
    // The pick box is drawn only at rest, so the notebook can be clicked only while it lies on the
    // table.
    if (AtRest && PickList) {
      glLoadName(kPickNotebook);
      glCallList(PickList);
    }
  } else {
    if (ModelList) glCallList(ModelList);
    Cover.Draw();
    Cursor.Draw();
  }
  glPopMatrix();
}

}  // namespace glyphora
