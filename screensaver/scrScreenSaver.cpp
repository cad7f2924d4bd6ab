/*
 * Answers the command line's mode. Change password and configure are handled without a window;
 * preview and run go through TscrSaverShell. Run takes the one-copy lock in run mode, makes the
 * window, calls OnSaverCreate, shows the window, loops until closing, then calls OnSaverDestroy
 * and shows the pointer again.
 */
#include "screensaver/scrScreenSaver.h"

#include <cstdio>
#include <exception>

#include "platform/lvPictureWindow.h"
#include "screensaver/scrSaverShell.h"

namespace glyphora {

int RunScreenSaver(const TscrCommandLine& options, const TscrCallbacks& callbacks, TscrShellContext& context) {
  switch (options.Mode) {
    case TscrSaverMode::ChangePassword:
      std::puts(kPasswordText);
      return 0;
    case TscrSaverMode::Configure: {
      // The dialog belongs to the parent of the window given (none when it has none,
      // it does not exist, or its parent is the whole screen).
      unsigned long parent = 0;
      if (options.Window != 0) {
        TlvX11Windows x11;
        parent = x11.Parent(options.Window);
        if (parent == x11.Root()) parent = 0;
      }
      if (callbacks.OnConfigure) callbacks.OnConfigure(parent);
      return 0;
    }
    case TscrSaverMode::Preview:
    case TscrSaverMode::Run:
      break;
  }
  // Only preview and run reach this point.
  TscrSaverShell shell(options, callbacks, context);
  return shell.Run();
}

TscrSaverShell::TscrSaverShell(const TscrCommandLine& options, const TscrCallbacks& callbacks,
                               TscrShellContext& context)
    : Options(options), Callbacks(callbacks), Context(context), RunMode(options.Mode == TscrSaverMode::Run) {}

// SaverWindow holds a reference to Window, so it is released first; X11 goes last, after the
// window it watched.
TscrSaverShell::~TscrSaverShell() {
  FpsLabel.reset();
  SaverWindow.reset();
  Window.reset();
  X11.reset();
}

int TscrSaverShell::Run() {
  if (RunMode) {
    Instance = std::make_unique<TlvSingleInstance>("Quillmere Software - Screen Saver", Context.InstanceFolder);
    // A second run-mode start signals the first copy and exits with 0. Preview takes no lock, so
    // several previews can run alongside.
    if (!Instance->First()) {
      Instance->SignalFirst();
      return 0;
    }
  }
  // A failing MakeWindow returns its 1 or 2 at once, and OnSaverCreate is never called.
  if (int code = MakeWindow()) return code;
  try {
    // If creation raises, the program returns 1 without calling OnSaverDestroy.
    if (Callbacks.OnSaverCreate) Callbacks.OnSaverCreate(*SaverWindow);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glyphora-saver: %s\n", e.what());
    return 1;
  }
  Window->Show();
  if (RunMode) {
    Window->Raise();
    Window->FocusInput();
    Window->GrabKeyboard(true);
    ShowSystemPointer(false);
  }
  // The start position is taken after the window is shown and raised, so the 5-pixel test measures
  // from there.
  TakeStartCursor();
  Loop();
  // This runs however the loop ended: input, a signal, the followed window going away, or
  // --frames.
  if (Callbacks.OnSaverDestroy) Callbacks.OnSaverDestroy(*SaverWindow);
  if (RunMode) ShowSystemPointer(true);
  if (Options.Stats) PrintStats();
  return 0;
}

int TscrSaverShell::MakeWindow() {
  int width = 0, height = 0;
  if (RunMode) {
    if (Options.Windowed) {
      width = Options.WindowWidth;
      height = Options.WindowHeight;
    } else {
      ScreenSize(width, height);
    }
    Window = std::make_unique<TlvWindow>("Screen Saver", width, height);
    if (!Window->Exists()) {
      std::fprintf(stderr, "glyphora-saver: the window could not be made: %s\n", WindowSystemError().c_str());
      return 1;
    }
    Window->SetResizable(false);
    if (!Options.Windowed) {
      Window->SetBorderless(true);
      Window->SetPosition(0, 0);
      Window->SetAlwaysOnTop(true);
      Window->SetFullScreenDesktop(true);
    }
  } else {
    // Preview needs an X11 connection to find the target; with Options.Root the target is the root
    // window.
    X11 = std::make_unique<TlvX11Windows>();
    if (!X11->Ok()) {
      std::fprintf(stderr, "glyphora-saver: no X11 display to find the window in\n");
      return 1;
    }
    Target = Options.Root ? X11->Root() : Options.Window;
    if (!X11->Size(Target, width, height)) {
      std::fprintf(stderr, "glyphora-saver: window %lu (0x%lx) does not exist\n", Target, Target);
      return 2;
    }
    Window = std::make_unique<TlvWindow>("Preview", width, height);
    if (!Window->Exists()) {
      std::fprintf(stderr, "glyphora-saver: the window could not be made: %s\n", WindowSystemError().c_str());
      return 1;
    }
    Window->SetBorderless(true);
    // The target is watched before the embedding, and Loop polls it for size changes and for its
    // going away.
    X11->Watch(Target);
    if (!X11->Embed(*Window, Target)) {
      std::fprintf(stderr, "glyphora-saver: could not draw inside window %lu (0x%lx); it may have gone\n", Target,
                   Target);
      return 2;
    }
  }
  SaverWindow = std::make_unique<TscrSaverWindow>(*Window);
  // The hook routes each swap the animation makes through the shell's counting, fps overlay and
  // screenshot.
  SaverWindow->BeforeSwap = [this] { BeforeSwap(); };
  return 0;
}

}  // namespace glyphora
