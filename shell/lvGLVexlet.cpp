/*
 * Runs the program's main window. FormCreate seeds the random generators and sets up the window,
 * the display mode, the language manager, the OpenGL context and a loading caption. It then posts
 * WM_DEFERRED_START, so the rest of start-up runs from the event loop in HandleDeferredStart. Run
 * loops until Closed, dispatching queued events and polling raise requests, the video mode manager
 * and the sound's stream news. Focus and minimise events go through SetActive, which pauses or
 * resumes music and effects and switches display modes. ShutDown closes once and in order,
 * FormDestroy frees the objects by their dependencies, and PrintStats sums up the draw times for
 * --stats.
 */
#include "shell/lvGLVexlet.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/lvKeyboardLayout.h"
#include "platform/lvPictureWindow.h"
#include "platform/lvSettingsNames.h"
#include "render/lvGLBitmapOps.h"
#include "shell/lvMessageDlg.h"
#include "shell/lvShellTexts.h"

namespace glyphora {

TfrmGLVexlet::TfrmGLVexlet(TlvProgramContext& context, TlvEventQueue& queue) : Context(context), Queue(queue) {}

TfrmGLVexlet::~TfrmGLVexlet() { FormDestroy(); }

void TfrmGLVexlet::FormCreate() {
  const TlvCommandLine& o = Context.Options;
  // The clock's tick count is the seed unless --seed gave one, and both generators get the same
  // seed so that a given seed replays a game. Random takes it cast to unsigned.
  const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  Random.seed(static_cast<unsigned>(o.SeedGiven ? o.Seed : now));
  GameRandom.Seed(o.SeedGiven ? o.Seed : now);
  // 320x240 is also the smallest size that --windowed accepts.
  Window = std::make_unique<TlvWindow>(texts::AppTitle, 320, 240);
  if (!Window->Exists()) throw std::runtime_error("the main window could not be created");
  Window->SetMinimumSize(320, 240);
  SlowFrames = 0;
  MinimisedBySystem = false;
  Active = false;
  ShowSystemPointer(false);

  Display = std::make_unique<TlvSdlDisplay>(*Window);
  VideoModeManager = std::make_unique<TlvVideoModeManager>(*Display, Context.Settings, [] { return TickCount(); });
  // A window takes its size from the command line and is placed from the screen's current mode.
  // Otherwise the program goes full screen, with 320x240 kept as the windowed size.
  if (o.Windowed) {
    VideoModeManager->WindowedWidth = o.WindowWidth;
    VideoModeManager->WindowedHeight = o.WindowHeight;
    TlvDisplayMode screen = Display->CurrentMode();
    VideoModeManager->PlaceWindow(screen.Width, screen.Height);
    Window->Show();
  } else {
    VideoModeManager->WindowedWidth = 320;
    VideoModeManager->WindowedHeight = 240;
    VideoModeManager->SetFullScreen(true);
  }

  TlvLanguageEnvironment env;
  {
    TlvRegistry machine(Context.Settings, TlvRegistryRoot::LocalMachine);
    if (machine.OpenKey(settings::RootKey, false)) {
      // A value outside 1..14 is only reported here; env keeps what was read.
      env.InstallLanguage = machine.ReadInteger(settings::InstallLanguage, settings::InstallLanguageDefault);
      // A language number of none of the fourteen counts as English, and is told.
      if (env.InstallLanguage < 1 || env.InstallLanguage > 14)
        machine.ReportValue(settings::InstallLanguage, "is not a language 1..14; English (1) is used");
    }
    TlvRegistry user(Context.Settings);
    if (user.OpenKey(settings::RootKey, false))
      env.SupportKeyboard = user.ReadBool(settings::SupportKeyboard, settings::SupportKeyboardDefault);
  }
  // The keyboard language is asked through a callback each time, not read once here.
  env.KeyboardPrimaryLanguage = [] { return ActiveKeyboardPrimaryLanguage(); };
  LanguageManager = std::make_unique<TlvLanguageManager>(env);

  // The caption is drawn with OpenGL here, so the context is made now; stage -1
  // checks it and closes silently when there is none.
  OpenGL = std::make_unique<TOpenGLInstance>(*Window);
  Fonts = std::make_unique<TlvFontRenderer>();
  // Text 0 is the caption, with texts::Loading when it is empty. The trailing space separates it
  // from the dots that StepLoadingLabel adds.
  std::string loading = LanguageManager->LoadTextUtf8(0);
  LoadingCaption = (loading.empty() ? std::string(texts::Loading) : loading) + " ";
  if (OpenGL->Ready) {
    LoadingLabel = std::make_unique<TGLOverlay>();
    DrawLoadingCaption();
  }
  // Start-up continues only when the loop takes this event, so the caption is already on screen.
  Queue.Post(WM_DEFERRED_START);
  ScreenshotPending = false;
}

void TfrmGLVexlet::DrawLoadingCaption() {
  if (!LoadingLabel || !OpenGL || !OpenGL->Ready) return;
  const int w = Window->ClientWidth(), h = Window->ClientHeight();
  // The font height scales with the width: -21 at 1024 pixels and -42 at 2048.
  TlvFontSpec font{"Arial", MulDiv(-21, w, 1024), false, false};
  LoadingLabel->SetPicture(Fonts->RenderLine(font, LoadingCaption));
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The label is centred in the client area.
  LoadingLabel->Draw((w - LoadingLabel->Width()) / 2, (h - LoadingLabel->Height()) / 2, w, h);
  Window->SwapBuffers();
}

void TfrmGLVexlet::StepLoadingLabel() {
  LoadingCaption += ".";
  DrawLoadingCaption();
}

int TfrmGLVexlet::Run() {
  try {
    // A failure here goes through AppException to ShutDown, which sets Closed, so the loop below
    // does not run.
    FormCreate();
  } catch (const std::exception& e) {
    AppException(e);
  }
  while (!Closed) {
    TlvEvent e;
    // The timeout of 20 lets the polls below run even when no event arrives.
    if (Queue.Wait(e, 20)) Dispatch(e);
    if (Context.Instance && Context.Instance->PollRaiseRequest() && Window) Window->Raise();
    if (VideoModeManager) VideoModeManager->Poll();
    if (Sound) Sound->Poll();
  }
  Queue.Cancel();
  // The render thread is joined before PrintStats reads its draw times.
  if (RenderThread) RenderThread->Join();
  if (Context.Options.Stats) PrintStats();
  return ExitCode;
}

void TfrmGLVexlet::Dispatch(const TlvEvent& e) {
  switch (e.Kind) {
    case TlvEvent::User:
      // kRunCode events are handed back to the queue's own Dispatch.
      if (e.Code == TlvEventQueue::kRunCode) Queue.Dispatch(e);
      else if (e.Code == WM_DEFERRED_START) HandleDeferredStart();
      break;
    case TlvEvent::Quit:
      ShutDown(nullptr);
      break;
    case TlvEvent::KeyDown: {
      // The enabled hook hears a key first; what it leaves goes on to the window.
      if (!Active) break;
      // Any key or click first dismisses the caption.
      DismissCaption();
      int left = e.Key;
      if (TableScene) TableScene->InputHub.Dispatch(e, &left);
      // The hub gets left by address, and only a key it leaves non-zero reaches FormKeyDown.
      if (left != 0) FormKeyDown(left, e.Shift);
      break;
    }
    case TlvEvent::MouseDown:
      DismissCaption();
      if (Active && TableScene) TableScene->InputHub.Dispatch(e);
      break;
    case TlvEvent::KeyUp:
    case TlvEvent::TextInput:
    case TlvEvent::MouseUp:
    case TlvEvent::MouseMove:
    case TlvEvent::MouseWheel:
      if (Active && TableScene) TableScene->InputHub.Dispatch(e);
      break;
    case TlvEvent::Minimised:
      SetActive(false);
      break;
    case TlvEvent::Restored:
    case TlvEvent::FocusGained:
      if (TableScene) TableScene->InputHub.WindowActive = true;
      // Activation waits for the end of start-up and does not happen once the window has closed.
      if (StartDone && !Active && !Closed) SetActive(true);
      break;
    case TlvEvent::FocusLost:
      // The pointer's hooks hear nothing while another window has the focus, unless a
      // script or the robot drives the program: their input is meant for this window.
      if (TableScene && Context.Options.UiScript.empty() && !Context.Options.Robot)
        TableScene->InputHub.WindowActive = false;
      // AppDeactivate: in full screen the application is minimised (and so suspended).
      if (!MinimisedBySystem && VideoModeManager && VideoModeManager->FullScreen && Active) Window->Minimise();
      break;
    case TlvEvent::Resized:
      FormResize();
      break;
    default:
      break;
  }
}

void TfrmGLVexlet::SetActive(bool value) {
  // A repeated value does nothing. A request to activate without a ready context takes the
  // deactivating path below.
  if (value == Active) return;
  if (value && OpenGL && OpenGL->Ready) {
    if (VideoModeManager && VideoModeManager->FullScreen) VideoModeManager->ApplySettings();
    if (Sound) {
      Sound->ResumeMusic();
      // Effects stay off while the intro runs.
      if (!IntroRunning()) Sound->SetEffectsEnabled(true);
    }
    Active = true;
    // FormResize needs Active, so it comes after Active is set.
    FormResize();
    return;
  }
  Active = false;
  if (Sound) {
    Sound->PauseMusic();
    Sound->SetEffectsEnabled(false);
  }
  if (VideoModeManager && VideoModeManager->FullScreen) VideoModeManager->RestoreDesktop();
}

void TfrmGLVexlet::FormResize() {
  if (!Active || !VideoModeManager || !OpenGL || !OpenGL->Ready) return;
  // Keeping h at least 1 keeps the aspect division from dividing by zero.
  const int w = Window->ClientWidth(), h = std::max(1, Window->ClientHeight());
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // In full screen the manager's aspect ratio is used in place of the client size.
  double aspect = VideoModeManager->FullScreen ? VideoModeManager->AspectRatio : static_cast<double>(w) / h;
  // The depth range is 5 to 1000, with a 40 degree field of view when there is no camera yet.
  gluPerspective(Camera ? Camera->FieldOfView : 40.0, aspect, 5, 1000);
  glMatrixMode(GL_MODELVIEW);
}

void TfrmGLVexlet::AppException(const std::exception& error) {
  LoadingLabel.reset();
  SetActive(false);
  ShutDown(&error);
}

void TfrmGLVexlet::ShutDown(const std::exception* error) {
  // ShutDown acts only once; Closed marks that it has run.
  if (Closed) return;
  Active = false;
  // Inside a frame the render thread waits for it, and this draw's time is mostly the
  // closing's (the music's fade among it): the figures of --stats leave it out.
  if (InFrame && RenderThread) ClosingDraw = static_cast<long>(RenderThread->DrawTimesUs.size());
  if (RenderThread) RenderThread->Terminate();
  if (OpenGL && OpenGL->Ready) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Window->SwapBuffers();
  }
  Sound.reset();             // the music fades out first
  VideoModeManager.reset();  // desktop mode and gamma return
  Queue.Post(WM_END_CAPTURES);
  if (Session && !Context.Options.Report.empty()) {
    try {
      // A report that cannot be written is printed and makes the exit code 1, and the closing goes
      // on.
      Session->WriteReport(Context.Options.Report, RenderThread ? RenderThread->FramesPerSecond.load() : 0.0);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      ExitCode = 1;
    }
  }
  if (error) {
    ExitCode = 1;
    // Stage tells which start-up stage was running when the error came.
    std::fprintf(stderr, "Glyphora 3D Exception : %d: %s\n", Stage, error->what());
    try {
      int sw = 0, sh = 0;
      ScreenSize(sw, sh);
      if (!Fonts) Fonts = std::make_unique<TlvFontRenderer>();
      std::string info = LanguageManager ? LanguageManager->LoadTextUtf8(126) : std::string();
      TfrmMessageDialog dialog(Context.Resources, *Fonts, sw, sh, info.empty() ? texts::ErrorInfo : info);
      dialog.SetError(Stage, error->what());
      if (Window) Window->Hide();
      // A script has nobody to press OK: its dialog closes by itself after a while.
      const int timeout = Context.Options.DialogTimeoutMs > 0 ? Context.Options.DialogTimeoutMs
                          : Context.Options.UiScript.empty() ? 0 : 3000;
      dialog.ShowModal(Queue, timeout, Context.Options.Screenshot);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "The error dialog could not be shown: %s\n", e.what());
    }
  } else {
    // Only a closing without an error writes IntroOpenNotebook as false.
    TlvRegistry reg(Context.Settings);
    if (reg.OpenKey(settings::RootKey, true)) reg.WriteBool(settings::IntroOpenNotebook, false);
  }
  if (Window) Window->Hide();
  Closed = true;
}

void TfrmGLVexlet::FormDestroy() {
  // Each reset swallows any exception, so one failing destructor does not keep the rest from being
  // freed.
  auto quietly = [](auto& object) {
    try {
      object.reset();
    } catch (...) {
    }
  };
  // The render thread is stopped and joined before anything it draws is freed.
  if (RenderThread) {
    RenderThread->Terminate();
    Queue.Cancel();
    RenderThread->Join();
  }
  quietly(RenderThread);
  quietly(Session);
  // The error dialog may have left another context current: the GL objects below are
  // freed in the program's own context (destruction only frees, it never uploads).
  if (OpenGL) OpenGL->MakeCurrent();
  // The notebook's and the book's pages and pointers, then the table scene (blank entry, tiles, board,
  // players, arrow, tile box, state machine), while the textures and the context exist.
  quietly(Notebook);
  quietly(Book);
  quietly(TableScene);
  quietly(Caption);
  quietly(Camera);
  quietly(Textures);
  quietly(Floor);
  quietly(Pencil);
  quietly(Watch);
  // DemoGame is waited for before Intro and the objects after it are freed.
  if (DemoGame.valid()) DemoGame.wait();
  quietly(Intro);
  quietly(Fade);
  // Then the OpenGL instance, which releases the context.
  quietly(LoadingLabel);
  // The OpenGL instance goes after every object that holds GL objects, and before the window it
  // was made on.
  quietly(OpenGL);
  quietly(Sound);
  quietly(Engine);
  quietly(LanguageManager);
  quietly(NotebookEnv);
  quietly(NotebookFonts);
  quietly(BookEnv);
  quietly(BookFonts);
  quietly(VideoModeManager);
  quietly(Display);
  quietly(Window);
  // The system pointer, hidden in FormCreate, comes back.
  ShowSystemPointer(true);
}

void TfrmGLVexlet::PrintStats() const {
  if (!RenderThread) return;
  std::vector<int64_t> t = RenderThread->DrawTimesUs;
  if (ClosingDraw >= 0 && ClosingDraw < static_cast<long>(t.size())) t.erase(t.begin() + ClosingDraw);
  if (t.empty()) return;
  // The first draw is left out when there is more than one: five draws leave four steady ones.
  std::vector<int64_t> steady(t.begin() + std::min<size_t>(t.size() - 1, 1), t.end());
  std::sort(steady.begin(), steady.end());
  // With ten steady draws the median is index 5 and p90 is index 9 of the sorted times.
  double median = steady[steady.size() / 2] / 1000.0;
  double p90 = steady[steady.size() * 9 / 10] / 1000.0;
  double slowest = steady.back() / 1000.0;
  // upper_bound counts only the draws strictly longer than 30000 microseconds.
  const auto over30 = steady.end() - std::upper_bound(steady.begin(), steady.end(), int64_t{30000});
  const char* renderer = OpenGL && OpenGL->Ready ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
  std::printf("renderer: %s\n", renderer ? renderer : "none");
  std::printf("frames: %ld\nfirst frame ms: %.1f\nmedian draw ms: %.2f\np90 draw ms: %.2f\n"
              "slowest draw ms (after the first): %.2f\nstartup to first frame ms: %u\nframes per second: %.1f\n",
              FramesDrawn, t.front() / 1000.0, median, p90, slowest, FirstFrameTick,
              RenderThread->FramesPerSecond.load());
  std::printf("draws over 30 ms (after the first): %ld\n", static_cast<long>(over30));
  // The CPU time between the first and last frame is spread over FramesDrawn - 1 intervals, which
  // needs at least two frames.
  if (FramesDrawn > 1)
    std::printf("cpu ms per frame (all threads): %.2f\n", (LastFrameCpuMs - FirstFrameCpuMs) / (FramesDrawn - 1));
  if (!FrameCpuMs.empty()) {
    std::vector<double> cpu = FrameCpuMs;
    std::sort(cpu.begin(), cpu.end());
    std::printf("median cpu ms per frame: %.2f\nslowest cpu ms per frame (after the first): %.2f\n",
                cpu[cpu.size() / 2], cpu.back());
  }
}

}  // namespace glyphora
