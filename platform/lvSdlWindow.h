#pragma once
// The program's window on SDL2, its OpenGL context, and the event queue.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/lvBitmap.h"
#include "platform/lvDisplay.h"
#include "platform/lvEvents.h"

struct SDL_Window;

namespace glyphora {

// SDL's video and timer subsystems for the lifetime of the object.
class TlvSdlSession {
 public:
  // clickThrough: a click that gives a window the focus also counts as a click in it
  // (otherwise the window system's focusing click is dropped).
  explicit TlvSdlSession(bool clickThrough = false);
  ~TlvSdlSession();
  TlvSdlSession(const TlvSdlSession&) = delete;
  TlvSdlSession& operator=(const TlvSdlSession&) = delete;
  bool Ok() const { return Good; }
  std::string Error() const { return Message; }

 private:
  bool Good = false;
  std::string Message;
};

class TlvWindow {
 public:
  // A hidden, resizable window ready for OpenGL.
  TlvWindow(const std::string& title, int width, int height);
  ~TlvWindow();
  TlvWindow(const TlvWindow&) = delete;
  TlvWindow& operator=(const TlvWindow&) = delete;

  bool Exists() const { return Window != nullptr; }
  SDL_Window* Handle() const { return Window; }
  uint32_t Id() const;

  // A compatibility context, double-buffered, depth 16 bits or more; false when
  // none can be had (nothing is left behind).
  bool CreateGLContext();
  void DestroyGLContext();
  bool HasGLContext() const { return Context != nullptr; }
  // Makes this window's context the current one again (another window, such as the
  // error dialog, may have taken it); false when there is none or it fails.
  bool MakeGLCurrent();
  void SwapBuffers();
  // Waits for vertical retrace between swaps or not (the render thread paces frames).
  void SetSwapInterval(int interval);

  void Show();
  void Hide();
  void Raise();
  void Minimise();
  bool IsMinimised() const;
  void SetMinimumSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetTitle(const std::string& title);
  // Relative mouse mode: the cursor is hidden and held in the window; motion arrives as steps.
  void SetRelativeMouse(bool on);

  // For windows that are not the game's main window (the screen saver's).
  void SetBorderless(bool on);
  void SetAlwaysOnTop(bool on);
  void SetResizable(bool on);
  // Covers the whole desktop (no display mode change) or not.
  void SetFullScreenDesktop(bool on);
  void SetPosition(int x, int y);
  void SetSize(int width, int height);
  // Takes the keyboard focus, and holds every key while grabbed.
  void FocusInput();
  void GrabKeyboard(bool on);
  // The window system's id of the window (an X11 window id), 0 when there is none.
  unsigned long NativeId() const;

 private:
  SDL_Window* Window = nullptr;
  void* Context = nullptr;
};

// The hidden system pointer: the scene draws its own cursors.
void ShowSystemPointer(bool show);
// The clipboard's text (UTF-8), or "" when it holds none.
std::string ClipboardText();
// The window system's reason for the last failure, e.g. of CreateGLContext.
std::string WindowSystemError();
// Milliseconds since the program's SDL session began.
uint32_t TickCount();
void SleepMs(uint32_t ms);

// The main thread's event queue. Post and RunOnMainThread may be called from any thread.
class TlvEventQueue {
 public:
  TlvEventQueue();
  // Waits up to timeoutMs for the next event; false on time-out.
  bool Wait(TlvEvent& event, int timeoutMs);
  bool Poll(TlvEvent& event);
  void Post(int code, void* data = nullptr);
  // Puts an input event (mouse move with DX/DY, button down or up, key down or up with
  // a virtual key, typed text) into the window system's queue, as if the user made it.
  void PushInput(const TlvEvent& event, uint32_t windowId);
  // Runs fn on the main thread (when it next takes events) and waits until it has
  // returned; returns false without running it once Cancel() was called.
  bool RunOnMainThread(const std::function<void()>& fn);
  // Releases every waiting RunOnMainThread and refuses new ones.
  void Cancel();
  // Called by the main loop for User events with the RunOnMainThread code.
  static constexpr int kRunCode = 0x7FFF0001;
  void Dispatch(const TlvEvent& event);

 private:
  struct TCall;
  uint32_t UserType = 0;
  std::mutex Lock;
  std::condition_variable Done;
  bool Cancelled = false;
};

}  // namespace glyphora
