#pragma once
// The spiral notebook: the game's menus and settings as pages of a notebook lying on
// the table. A click on it at rest (pick name 3001) or F5 flies it in front of the
// camera and opens its cover on the main menu; the page pointer then moves over the
// page. Closing a page (Escape, a right click, the "X") sends it back to the table;
// during a game it keeps its cover open there and reopens on the latest scores.
//
// Every page is made once, here. Only the page shown draws: its controls paint into
// PageImage and the page texture, each into its own rectangle.

#include <cstdint>
#include <memory>

#include <GL/gl.h>

#include "notebook/lvGLNBCursor.h"
#include "notebook/lvGLNBFrontCover.h"
#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"
#include "render/lvGLBase.h"

namespace glyphora {

class TlvTextures;
class Tlv3DObjectLoader;
class TlvGLNBMainMenu;
class TlvGLNBSettingsMenu;
class TlvGLNBInstructionsPage;
class TlvGLNBOptions;
class TlvGLNBVideoAudio;
class TlvGLNBAboutPage;
class TlvGLNBSystemInfo;
class TlvGLNBDebugPage;
class TlvGLNBPlayerSettings;
class TlvGLNBPlayerScores;
class TlvGLNBPlayerWordList;
class TlvGLNBSlots;
class TlvGLNBSavePage;
class TlvGLNBLoadPage;
class TlvGLNBBoardLayout;

class TGLNotebook : public TGLItemBase {
 public:
  static constexpr TVector3 RestPosition{10.5f, 0.125f, -10.5f};
  static constexpr TVector3 RestRotation{0, -15, 0};

  // The pages and the pointer; the players' four seat events and the game's start and
  // end are the notebook's from now on.
  TGLNotebook(TlvGLNBEnvironment& env, TlvNotebookHost& host, TlvInputHub& hub);
  ~TGLNotebook() override;

  // The notebook's model, cover, pick box and page texture (needs a GL context).
  void BuildLooks(const TlvTextures& textures, Tlv3DObjectLoader& loader);

  void ShowPage(TlvGLNBPage& page);
  void OpenNotebook();
  void CloseNotebook();
  // Once per frame and once per picking pass.
  void Draw(bool picking);
  // The frame's work without OpenGL: pending flights, page updates, motion, the cover.
  void Advance();
  void Picked(uint32_t hitName);
  void GameStarted();
  void GameEnded();
  // Brings the notebook up on the main menu (at the end of a game).
  void ShowMainMenu();
  // The state machine waits while the notebook is in front of the camera.
  bool OutOfTheWay() const { return AtRest || Closing; }
  bool GameRunning() const;
  // The layout designer on or off at the table (the scene's designer follows).
  void SetDesignMode(bool value);

  TlvGLNBFrontCover Cover;
  TlvGLNBPage* CurrentPage = nullptr;
  std::unique_ptr<TlvGLNBMainMenu> MainMenu;
  std::unique_ptr<TlvGLNBInstructionsPage> InstructionsPage;
  std::unique_ptr<TlvGLNBSettingsMenu> SettingsMenu;
  std::unique_ptr<TlvGLNBAboutPage> AboutPage;
  std::unique_ptr<TlvGLNBSystemInfo> SystemInfo;
  std::unique_ptr<TlvGLNBVideoAudio> VideoAudio;
  std::unique_ptr<TlvGLNBOptions> Options;
  std::unique_ptr<TlvGLNBDebugPage> DebugPage;  // only with the developer switch
  std::unique_ptr<TlvGLNBPlayerSettings> PlayerSettings;
  std::unique_ptr<TlvGLNBPlayerScores> Scores;
  std::unique_ptr<TlvGLNBPlayerWordList> WordList;
  std::unique_ptr<TlvGLNBSlots> Slots;  // what the slot pages save and load
  std::unique_ptr<TlvGLNBSavePage> SaveGame;
  std::unique_ptr<TlvGLNBLoadPage> LoadGame;
  std::unique_ptr<TlvGLNBBoardLayout> BoardLayout;
  std::unique_ptr<TlvGLNBSavePage> SaveBoard;
  std::unique_ptr<TlvGLNBLoadPage> LoadBoard;
  TGLNBCursor Cursor;
  GLuint ModelList = 0, PickList = 0, PageTexture = 0;
  TlvBitmap PageImage;  // what the page texture holds
  bool AtRest = true;
  bool Opening = false, Closing = false;
  bool OpenPending = false, ClosePending = false;
  bool DesignMode = false;  // the layout designer runs at the table (SetDesignMode)
  // A dictionary book opens on its contents (F6 on a page; the book comes later).
  std::function<void()> OnOpenBook;

 private:
  void CopyToPage(const TlvBitmap& bitmap, const TlvRect& rect);
  void ClosePage();
  void MenuSelect(int tag);
  void LayoutAction(int tag);
  void LinkSlotPages();
  void Arrived();
  bool BoxMoving() const;
  std::vector<TlvGLNBPage*> AllPages() const;

  TlvGLNBEnvironment& Env;
  TlvNotebookHost& Host;
  bool PuttingPage = false;  // ShowPage paints the whole page before one upload
};

}  // namespace glyphora
