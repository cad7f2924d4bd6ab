#pragma once
// The screen saver's shell: the mode the command line asks for, the window of that mode
// with the input that ends it, and the timer that drives the picture. It knows nothing
// of the drawing: the animation hands it callbacks.
//
//   run       a window over the whole screen, on top, the pointer hidden; a key, a mouse
//             button, or the pointer more than 5 pixels away (across or up and down)
//             from where it was when the window came up ends it. A second start only
//             brings the first one forward.
//   preview   a window inside the given one, of its size, following its size; input
//             does not end it; it ends when that window goes away.
//   configure OnConfigure with the parent of the given window (or none).
//   change password: passwords and locking belong to the desktop's screen locker; says
//             so and ends.
// SIGTERM, SIGINT and SIGHUP end the window modes in order (the desktop's screen saver
// daemon ends its saver with SIGTERM). Passwords are never asked for.

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/lvFontRenderer.h"
#include "platform/lvSdlWindow.h"
#include "screensaver/scrCommandLine.h"

namespace glyphora {

// The window the shell made, as the animation sees it.
class TscrSaverWindow {
 public:
  explicit TscrSaverWindow(TlvWindow& window) : Window(window) {}
  int Width() const { return Window.ClientWidth(); }
  int Height() const { return Window.ClientHeight(); }
  // The shell's work on a finished picture (count, screenshot, frame rate), then the swap.
  void SwapBuffers() {
    if (BeforeSwap) BeforeSwap();
    Window.SwapBuffers();
  }
  TlvWindow& Window;
  std::function<void()> BeforeSwap;
};

struct TscrCallbacks {
  // The window exists, hidden: make the context and everything drawn. Raising ends the
  // program (exit code 1, the message on stderr).
  std::function<void(TscrSaverWindow&)> OnSaverCreate;
  // One timer tick: at most one picture, finished with TscrSaverWindow::SwapBuffers.
  std::function<void(TscrSaverWindow&)> OnSaverTimer;
  std::function<void(TscrSaverWindow&)> OnSaverDestroy;
  // The window drawn inside changed its size (and ours with it).
  std::function<void(TscrSaverWindow&)> OnSaverResize;
  int TimerInterval = 1;  // ms; ticks come no faster than the options' --max-fps allows
  std::function<void(unsigned long parentWindow)> OnConfigure;
};

struct TscrShellContext {
  TlvEventQueue& Queue;
  TlvFontRenderer& Fonts;
  std::chrono::steady_clock::time_point ProgramStart;
  std::filesystem::path InstanceFolder;  // where the one-copy lock lives; empty: the default
};

// Runs the mode of the command line to its end; returns the exit code: 0, 1 when the
// window or the picture could not be made, 2 for a window that does not exist.
int RunScreenSaver(const TscrCommandLine& options, const TscrCallbacks& callbacks, TscrShellContext& context);

// The line /a prints.
inline constexpr const char* kPasswordText =
    "glyphora-saver: passwords and locking belong to the desktop's screen locker; set them there";

}  // namespace glyphora
