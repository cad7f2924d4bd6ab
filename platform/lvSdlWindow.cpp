/*
 * Wraps SDL2 for the program: a session that starts and stops SDL, a window with an OpenGL
 * context, a few global helpers, and an event queue that turns SDL events into TlvEvent values.
 * Keys are mapped both ways between SDL keycodes and the program's virtual key numbers, so input
 * pushed through PushInput reads back the same after Translate. The queue also carries calls from
 * other threads to the thread that takes its events: RunOnMainThread posts a user event and blocks
 * until Dispatch has run the call there or Cancel releases it.
 */
#include "platform/lvSdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace glyphora {

namespace {

// Keys other than letters, digits and F1..F12, as (SDL key, virtual key); the first entry of
// a virtual key is the one a pushed event uses.
struct TKeyPair {
  SDL_Keycode Sdl;
  int Virtual;
};
// VirtualKey and KeycodeOf both search this table in order, so SDLK_KP_ENTER reads as Return, but
// a pushed Return becomes SDLK_RETURN.
constexpr TKeyPair kKeys[] = {
    {SDLK_BACKSPACE, vk::Back}, {SDLK_TAB, vk::Tab},     {SDLK_RETURN, vk::Return},     {SDLK_KP_ENTER, vk::Return},
    {SDLK_ESCAPE, vk::Escape},  {SDLK_SPACE, vk::Space}, {SDLK_LEFT, vk::Left},         {SDLK_UP, vk::Up},
    {SDLK_RIGHT, vk::Right},    {SDLK_DOWN, vk::Down},   {SDLK_DELETE, vk::Delete},     {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},         {SDLK_COMMA, 188},       {SDLK_MINUS, 189},             {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},          {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219},       {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},   {SDLK_QUOTE, 222},       {SDLK_HOME, vk::Home},         {SDLK_END, vk::End},
    {SDLK_PAGEUP, vk::PageUp},  {SDLK_PAGEDOWN, vk::PageDown}, {SDLK_PRINTSCREEN, vk::Snapshot},
};

int VirtualKey(SDL_Keycode k) {
  // Letters and digits depend on contiguous SDL keycodes; SDLK_a..z give upper-case 'A'..'Z', so
  // SDLK_c gives 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  // F keys map by offset, so SDLK_F3 gives vk::F1 + 2.
  if (k >= SDLK_F1 && k <= SDLK_F12) return vk::F1 + (k - SDLK_F1);
  for (const TKeyPair& p : kKeys)
    if (p.Sdl == k) return p.Virtual;
  // Gives 0 for any key not covered, such as Shift alone or the keypad digits, which lie outside
  // SDLK_0..SDLK_9.
  return 0;
}

SDL_Keycode KeycodeOf(int key) {
  if (key >= 'A' && key <= 'Z') return SDLK_a + (key - 'A');
  if (key >= '0' && key <= '9') return SDLK_0 + (key - '0');
  if (key >= vk::F1 && key < vk::F1 + 12) return SDLK_F1 + (key - vk::F1);
  for (const TKeyPair& p : kKeys)
    if (p.Virtual == key) return p.Sdl;
  // Gives SDLK_UNKNOWN for a virtual key with no entry, and the pushed key event then carries that
  // code.
  return SDLK_UNKNOWN;
}

unsigned ShiftOf(Uint16 mod) {
  unsigned s = 0;
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_ALT) s |= ssAlt;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  return s;
}

bool Translate(const SDL_Event& e, uint32_t userType, TlvEvent& out) {
  // Resets every field first, so any field a case does not set keeps its default.
  out = TlvEvent{};
  switch (e.type) {
    case SDL_QUIT: out.Kind = TlvEvent::Quit; return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.Kind = e.type == SDL_KEYDOWN ? TlvEvent::KeyDown : TlvEvent::KeyUp;
      out.Key = VirtualKey(e.key.keysym.sym);
      out.Shift = ShiftOf(e.key.keysym.mod);
      out.Window = e.key.windowID;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.Kind = e.type == SDL_MOUSEBUTTONDOWN ? TlvEvent::MouseDown : TlvEvent::MouseUp;
      // Left gives 1, right gives 2, and every other button, whether middle or extra, gives 3.
      out.Key = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 3;
      out.X = e.button.x;
      out.Y = e.button.y;
      // Button and motion events carry no modifier keys, so the current keyboard state is read
      // instead.
      out.Shift = ShiftOf(SDL_GetModState());
      out.Window = e.button.windowID;
      return true;
    case SDL_MOUSEMOTION:
      out.Kind = TlvEvent::MouseMove;
      out.X = e.motion.x;
      out.Y = e.motion.y;
      out.DX = e.motion.xrel;
      out.DY = e.motion.yrel;
      out.Shift = ShiftOf(SDL_GetModState());
      out.Window = e.motion.windowID;
      return true;
    case SDL_MOUSEWHEEL:
      out.Kind = TlvEvent::MouseWheel;
      // Only the vertical wheel amount is kept, so horizontal scrolling alone gives a wheel event
      // with Y 0.
      out.Y = e.wheel.y;
      out.Window = e.wheel.windowID;
      return true;
    case SDL_TEXTINPUT:
      out.Kind = TlvEvent::TextInput;
      out.Text = e.text.text;
      out.Window = e.text.windowID;
      return true;
    case SDL_WINDOWEVENT:
      out.Window = e.window.windowID;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.Kind = TlvEvent::FocusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.Kind = TlvEvent::FocusLost; return true;
        case SDL_WINDOWEVENT_MINIMIZED: out.Kind = TlvEvent::Minimised; return true;
        case SDL_WINDOWEVENT_RESTORED: out.Kind = TlvEvent::Restored; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.Kind = TlvEvent::Resized; return true;
        case SDL_WINDOWEVENT_EXPOSED: out.Kind = TlvEvent::Exposed; return true;
        case SDL_WINDOWEVENT_MOVED:
          out.Kind = TlvEvent::Moved;
          out.X = e.window.data1;
          out.Y = e.window.data2;
          return true;
        // Closing the window is reported as Quit, the same as the application's quit request.
        case SDL_WINDOWEVENT_CLOSE: out.Kind = TlvEvent::Quit; return true;
        // Other window events return false, so Wait and Poll skip them and go on to the next SDL
        // event.
        default: return false;
      }
    default:
      // The user event type is known only at run time from SDL_RegisterEvents, so it cannot be a
      // case label.
      if (e.type == userType) {
        out.Kind = TlvEvent::User;
        out.Code = e.user.code;
        out.Data = e.user.data1;
        return true;
      }
      return false;
  }
}

}  // namespace

TlvSdlSession::TlvSdlSession(bool clickThrough) {
  // Keeps a fullscreen window from minimising when focus moves to another window.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (clickThrough) SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Good records success, so the destructor calls SDL_Quit only for a session that started SDL.
  Good = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
  if (!Good) Message = SDL_GetError();
}

TlvSdlSession::~TlvSdlSession() {
  if (Good) SDL_Quit();
}

TlvWindow::TlvWindow(const std::string& title, int width, int height) {
  // These attributes have to be set before the window and its context are created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The window is created hidden and becomes visible through Show or PlaceWindow. Window is null
  // when creation fails, which Id, CreateGLContext and NativeId check.
  Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
}

TlvWindow::~TlvWindow() {
  DestroyGLContext();
  if (Window) SDL_DestroyWindow(Window);
}

uint32_t TlvWindow::Id() const { return Window ? SDL_GetWindowID(Window) : 0; }

bool TlvWindow::CreateGLContext() {
  if (!Window) return false;
  if (Context) return true;
  Context = SDL_GL_CreateContext(Window);
  if (!Context) return false;
  if (SDL_GL_MakeCurrent(Window, static_cast<SDL_GLContext>(Context)) != 0) {
    DestroyGLContext();
    return false;
  }
  int depth = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  // A context with fewer than 16 depth bits is destroyed and refused, so a true result means the
  // depth buffer is at least the size requested.
  if (depth < 16) {
    DestroyGLContext();
    return false;
  }
  return true;
}

void TlvWindow::DestroyGLContext() {
  if (!Context) return;
  SDL_GL_MakeCurrent(Window, nullptr);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(Context));
  Context = nullptr;
}

void TlvWindow::SwapBuffers() {
  if (Context) SDL_GL_SwapWindow(Window);
}

std::string ClipboardText() {
  if (!SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocates the clipboard copy, so it is freed after being copied into the std::string.
  SDL_free(text);
  return out;
}

bool TlvWindow::MakeGLCurrent() {
  return Window && Context && SDL_GL_MakeCurrent(Window, static_cast<SDL_GLContext>(Context)) == 0;
}

void TlvWindow::SetSwapInterval(int interval) {
  if (Context) SDL_GL_SetSwapInterval(interval);
}

void TlvWindow::Show() { SDL_ShowWindow(Window); }
void TlvWindow::Hide() { SDL_HideWindow(Window); }

void TlvWindow::Raise() {
  // A minimised window is restored first so that raising it brings it back on screen.
  if (IsMinimised()) SDL_RestoreWindow(Window);
  SDL_RaiseWindow(Window);
}

void TlvWindow::Minimise() { SDL_MinimizeWindow(Window); }
bool TlvWindow::IsMinimised() const { return (SDL_GetWindowFlags(Window) & SDL_WINDOW_MINIMIZED) != 0; }
void TlvWindow::SetMinimumSize(int width, int height) { SDL_SetWindowMinimumSize(Window, width, height); }

int TlvWindow::ClientWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(Window, &w, &h);
  return w;
}

int TlvWindow::ClientHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(Window, &w, &h);
  return h;
}

void TlvWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(Window, title.c_str()); }

void TlvWindow::SetRelativeMouse(bool on) { SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE); }

void TlvWindow::SetBorderless(bool on) { SDL_SetWindowBordered(Window, on ? SDL_FALSE : SDL_TRUE); }
void TlvWindow::SetAlwaysOnTop(bool on) { SDL_SetWindowAlwaysOnTop(Window, on ? SDL_TRUE : SDL_FALSE); }
void TlvWindow::SetResizable(bool on) { SDL_SetWindowResizable(Window, on ? SDL_TRUE : SDL_FALSE); }
void TlvWindow::SetFullScreenDesktop(bool on) { SDL_SetWindowFullscreen(Window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }
void TlvWindow::SetPosition(int x, int y) { SDL_SetWindowPosition(Window, x, y); }
void TlvWindow::SetSize(int width, int height) { SDL_SetWindowSize(Window, width, height); }
void TlvWindow::FocusInput() { SDL_SetWindowInputFocus(Window); }
void TlvWindow::GrabKeyboard(bool on) { SDL_SetWindowKeyboardGrab(Window, on ? SDL_TRUE : SDL_FALSE); }

unsigned long TlvWindow::NativeId() const {
  if (!Window) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Returns 0 unless the window runs under X11, for example under Wayland.
  if (!SDL_GetWindowWMInfo(Window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

void ShowSystemPointer(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
std::string WindowSystemError() { return SDL_GetError(); }
uint32_t TickCount() { return SDL_GetTicks(); }
void SleepMs(uint32_t ms) { SDL_Delay(ms); }

// Lives on the stack of RunOnMainThread, and Dispatch reaches it through the event's data pointer.
// Finished is written only under Lock.
struct TlvEventQueue::TCall {
  const std::function<void()>* Fn;
  bool Finished = false;
};

// Reserves one event type of its own, so Translate can tell this queue's user events from any
// others.
TlvEventQueue::TlvEventQueue() { UserType = SDL_RegisterEvents(1); }

bool TlvEventQueue::Wait(TlvEvent& event, int timeoutMs) {
  SDL_Event e;
  while (SDL_WaitEventTimeout(&e, timeoutMs)) {
    if (Translate(e, UserType, event)) return true;
    // After the first event that translates to nothing, the rest are taken without waiting, so the
    // timeout limits only the first wait.
    timeoutMs = 0;
  }
  return false;
}

bool TlvEventQueue::Poll(TlvEvent& event) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (Translate(e, UserType, event)) return true;
  return false;
}

void TlvEventQueue::Post(int code, void* data) {
  SDL_Event e{};
  e.type = UserType;
  e.user.code = code;
  e.user.data1 = data;
  SDL_PushEvent(&e);
}

void TlvEventQueue::PushInput(const TlvEvent& in, uint32_t windowId) {
  SDL_Event e{};
  switch (in.Kind) {
    case TlvEvent::MouseMove:
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = windowId;
      e.motion.xrel = in.DX;
      e.motion.yrel = in.DY;
      break;
    case TlvEvent::MouseDown:
    case TlvEvent::MouseUp:
      e.type = in.Kind == TlvEvent::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = windowId;
      // Reverses Translate's button mapping: 1 is left, 2 is right, and anything else is the
      // middle button.
      e.button.button = in.Key == 1 ? SDL_BUTTON_LEFT : in.Key == 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
      e.button.state = in.Kind == TlvEvent::MouseDown ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      break;
    case TlvEvent::KeyDown:
    case TlvEvent::KeyUp:
      e.type = in.Kind == TlvEvent::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.windowID = windowId;
      e.key.state = in.Kind == TlvEvent::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = KeycodeOf(in.Key);
      // Each modifier flag maps to its left-side SDL modifier, which ShiftOf reads back as the
      // same flag.
      e.key.keysym.mod = static_cast<Uint16>(((in.Shift & ssShift) ? KMOD_LSHIFT : 0) |
                                             ((in.Shift & ssCtrl) ? KMOD_LCTRL : 0) | ((in.Shift & ssAlt) ? KMOD_LALT : 0));
      break;
    case TlvEvent::MouseWheel:
      e.type = SDL_MOUSEWHEEL;
      e.wheel.windowID = windowId;
      e.wheel.y = in.Y;
      e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      break;
    case TlvEvent::TextInput:
      e.type = SDL_TEXTINPUT;
      e.text.windowID = windowId;
      // SDL_strlcpy copies at most the buffer size less one byte, so longer text is cut and stays
      // terminated.
      SDL_strlcpy(e.text.text, in.Text.c_str(), sizeof e.text.text);
      break;
    default:
      return;
  }
  SDL_PushEvent(&e);
}

bool TlvEventQueue::RunOnMainThread(const std::function<void()>& fn) {
  TCall call{&fn};
  {
    std::lock_guard<std::mutex> g(Lock);
    // After Cancel nothing is posted, and the call returns false without waiting.
    if (Cancelled) return false;
  }
  Post(kRunCode, &call);
  std::unique_lock<std::mutex> g(Lock);
  // Waits until Dispatch marks the call finished or Cancel wakes every waiter. call lives on this
  // stack, which is why Dispatch must not touch it after a cancel.
  Done.wait(g, [&] { return call.Finished || Cancelled; });
  // Returns false when the queue was cancelled before fn finished.
  return call.Finished;
}

void TlvEventQueue::Dispatch(const TlvEvent& event) {
  if (event.Kind != TlvEvent::User || event.Code != kRunCode) return;
  auto* call = static_cast<TCall*>(event.Data);
  {
    std::lock_guard<std::mutex> g(Lock);
    if (Cancelled) return;  // the poster has been released and its call is gone
  }
  (*call->Fn)();
  std::lock_guard<std::mutex> g(Lock);
  call->Finished = true;
  // Wakes every waiter; each one checks its own Finished flag, so other pending calls keep
  // waiting.
  Done.notify_all();
}

void TlvEventQueue::Cancel() {
  std::lock_guard<std::mutex> g(Lock);
  // Cancelled is never cleared, so every later RunOnMainThread returns false at once.
  Cancelled = true;
  Done.notify_all();
}

}  // namespace glyphora
