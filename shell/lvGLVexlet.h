#pragma once
// The game's main window: it creates every program object in the binding order
// (the deferred start, stages -1..-23), drives the frame callback the render thread
// paces, handles activation, the window-level keys and developer mode, and shuts the
// program down in order (with the error dialog when an error ends it).
//
// The table scene (board, players and racks, tile box, tiles, arrow, state machine,
// blank entry, word engine) is made in its stages by TlvTableScene; the sound system at
// stage -4 and the introduction at stage -19 (lvGLVexlet_sound.cpp, lvGLVexlet_intro.cpp).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "book/lvGLBook.h"
#include "book/lvGLBookFontUtils.h"
#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "lexicon/lvRandom.h"
#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNotebook.h"
#include "platform/lvFontRenderer.h"
#include "platform/lvRegistry.h"
#include "platform/lvResources.h"
#include "platform/lvSdlDisplay.h"
#include "platform/lvSdlWindow.h"
#include "platform/lvSingleInstance.h"
#include "render/lv3DObjectLoader.h"
#include "render/lvGLCamera.h"
#include "render/lvGLFade.h"
#include "render/lvGLFloor.h"
#include "render/lvGLOverlay.h"
#include "render/lvGLPencil.h"
#include "render/lvGLTextures.h"
#include "render/lvGLThread.h"
#include "render/lvGLVideoModeManager.h"
#include "render/lvGLWatch.h"
#include "render/lvOpenGL.h"
#include "scene/lvGLIntro.h"
#include "scene/lvTableScene.h"
#include "shell/lvCommandLine.h"
#include "shell/lv3DSound.h"
#include "shell/lvGameSession.h"
#include "shell/lvUiScript.h"
#include "platform/lvDataFolders.h"

namespace glyphora {

// What the program is started with; owned by main and handed to the window.
struct TlvProgramContext {
  TlvSettingsLocation Settings;
  // The folder of the executable (Program), and where saves, edited dictionaries and
  // screenshots go and are read first (User: the same folder when it can be written).
  TlvDataFolders Folders;
  TlvCommandLine Options;
  const TlvResources& Resources;
  TlvSingleInstance* Instance = nullptr;
};

class TfrmGLVexlet {
 public:
  // Private messages of the form.
  static constexpr int WM_DEFERRED_START = 0x83E8;
  static constexpr int WM_END_CAPTURES = 0x83E9;

  TfrmGLVexlet(TlvProgramContext& context, TlvEventQueue& queue);
  ~TfrmGLVexlet();  // FormDestroy: frees the objects in the fixed order
  TfrmGLVexlet(const TfrmGLVexlet&) = delete;
  TfrmGLVexlet& operator=(const TfrmGLVexlet&) = delete;

  // The message loop; returns the process exit code (1 after an error).
  int Run();

  void FormCreate();
  void HandleDeferredStart();
  void SetActive(bool value);
  void FormResize();
  void ShutDown(const std::exception* error);
  void AppException(const std::exception& error);
  bool HandleFunctionKey(int key, unsigned shift);
  void FormKeyDown(int key, unsigned shift);
  void RenderFrame();
  void StepLoadingLabel();
  void InitGLState();
  void PositionLights();
  bool IntroRunning() const;

  // Form state.
  std::unique_ptr<TGLOverlay> LoadingLabel;
  std::string LoadingCaption;
  bool MinimisedBySystem = false;
  bool Active = false;
  std::unique_ptr<TGLCamera> Camera;
  std::unique_ptr<TGLThread> RenderThread;
  bool ScreenshotPending = false;
  int Stage = 0;
  int SlowFrames = 0;

  // Program objects, in creation order.
  std::unique_ptr<TlvWindow> Window;
  std::unique_ptr<TlvSdlDisplay> Display;
  std::unique_ptr<TlvVideoModeManager> VideoModeManager;
  std::unique_ptr<TlvLanguageManager> LanguageManager;
  std::unique_ptr<TOpenGLInstance> OpenGL;
  std::unique_ptr<TlvTextures> Textures;
  std::unique_ptr<TGLFloor> Floor;
  std::unique_ptr<TGLPencil> Pencil;
  std::unique_ptr<TGLWatch> Watch;
  std::unique_ptr<TGLFade> Fade;
  std::unique_ptr<TGLIntro> Intro;
  std::future<TlvDemoGame> DemoGame;  // the introduction's finished game, being played out
  TlvRandom GameRandom;  // every random choice of the game (--seed)
  std::unique_ptr<TlvVexletEngine> Engine;
  TlvRandom MusicRandom;  // the play list's shuffle, apart from the game's choices
  std::unique_ptr<Tlv3DSound> Sound;
  std::string DictionaryTitle;
  std::unique_ptr<TlvTableScene> TableScene;
  std::unique_ptr<TlvGLBookFontUtils> BookFonts;
  std::unique_ptr<TlvGLBookEnvironment> BookEnv;
  TlvBookHost BookHost;
  std::unique_ptr<TGLBook> Book;
  std::unique_ptr<TlvGLNBFontUtils> NotebookFonts;
  std::unique_ptr<TlvGLNBEnvironment> NotebookEnv;
  TlvNotebookHost NotebookHost;
  std::unique_ptr<TGLNotebook> Notebook;
  std::unique_ptr<TlvUiScript> Script;
  std::string ScriptShot;  // a screenshot the script asked for, written with the next frame
  std::unique_ptr<TlvGameSession> Session;
  std::unique_ptr<TGLOverlay> Caption;  // a short message over the scene
  long CaptionFrames = 0;
  std::string CaptionText;
  static constexpr long kCaptionFrames = 150, kCaptionFadeFrames = 30;
  bool MainMenuPending = false;  // a game has ended: the notebook comes once its end is told
  bool EndPending = false;  // an automated game has ended: one more frame, then close

  // Run statistics for --stats.
  long FramesDrawn = 0;
  uint32_t FirstFrameTick = 0;
  double FirstFrameCpuMs = 0;  // process CPU time (all threads) when the first frame began
  double LastFrameCpuMs = 0;
  std::vector<double> FrameCpuMs;  // each frame's processor time after the first (with --stats)
  bool InFrame = false;            // RenderFrame is running (the render thread waits for it)
  long ClosingDraw = -1;           // the draw that shut the program down: its time is the closing's

 private:
  void DrawLoadingCaption();
  void Dispatch(const TlvEvent& event);
  void WriteScreenshot(const std::filesystem::path& file, bool png);
  void ReadAndSaveFrame(const std::filesystem::path& file, bool png);
  void SlowFrameGuard();
  void PrintStats() const;
  void FormDestroy();
  // The listed dictionary with that title becomes current (see TlvNotebookHost).
  std::string SelectDictionaryByTitle(const std::string& title);
  // Default.brd beside the program, else the built-in layout (a bad file is named).
  void RestoreLayout();
  void LoadSlotsAtStart();
  void CreateBook();
  void LinkBook();
  bool BookIdle() const;
  void ShowCaption(const std::string& text);
  void DrawCaption();
  void DismissCaption();  // the next key or button press fades the message out
  void GameFrameEnd(double frameMs, bool computerMoved);
  void CreateNotebook();
  void StartScript();
  void OpenNotebookAtStart();
  TlvResourceCount CountResources() const;
  bool TableIdle() const;
  void LinkNotebook();
  void CreateSound();
  void LinkSound();
  // Without the introduction (automated runs): effects on, the play list from its first track.
  void StartSoundWithoutIntro();
  void CreateIntro();
  void StartDemoGame();
  TlvDemoGame TakeDemoGame();
  void DrawIntro();
  void EndFrame(std::chrono::steady_clock::time_point began);
  // Everything on the table, nearest first (RenderFrame's body after the introduction).
  void DrawTableItems();
  // One table drawn into the hidden back buffer during start-up, and one selection pass.
  void WarmUpTableDrawing();

  TlvProgramContext& Context;
  TlvEventQueue& Queue;
  std::unique_ptr<TlvFontRenderer> Fonts;
  std::unique_ptr<Tlv3DObjectLoader> Loader;
  std::mt19937 Random;
  bool Closed = false;
  bool StartDone = false;
  int ExitCode = 0;
  std::string PendingPng;
  std::set<std::string> ScreenshotProblems;  // folders whose pictures failed (told once)
};

}  // namespace glyphora
