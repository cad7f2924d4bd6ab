#include "platform/lvX11Windows.h"

#include <set>

// Before Xlib, whose macros (None) would clash with the event kinds.
#include "platform/lvSdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace glyphora {

namespace {

// Xlib has one error handler for the whole process, so what it needs lives here.
struct TErrorState {
  XErrorHandler Previous = nullptr;
  std::set<unsigned long> Followed;  // the followed window and ours inside it
  bool FollowedGone = false;
  int Probing = 0;   // a question about a window that may not exist is under way
  bool ProbeFailed = false;
  bool Installed = false;
};
TErrorState Errors;

int OnXError(::Display* display, XErrorEvent* e) {
  if (Errors.Followed.count(e->resourceid)) {
    // BadWindow, BadDrawable, or an extension's (GLX) drawable error: the window is gone.
    if (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code >= 128) Errors.FollowedGone = true;
    return 0;
  }
  if (Errors.Probing) {
    Errors.ProbeFailed = true;
    return 0;
  }
  return Errors.Previous ? Errors.Previous(display, e) : 0;
}

::Display* Dpy(void* d) { return static_cast<::Display*>(d); }

// Runs a request about a window that may not exist; false when X refused it.
template <typename F>
bool Probe(::Display* display, F request) {
  ++Errors.Probing;
  Errors.ProbeFailed = false;
  bool ok = request();
  XSync(display, False);
  ok = ok && !Errors.ProbeFailed;
  --Errors.Probing;
  return ok;
}

}  // namespace

void TlvX11Windows::InstallErrorHandler() {
  if (Errors.Installed) return;
  Errors.Previous = XSetErrorHandler(OnXError);
  Errors.Installed = true;
}

TlvX11Windows::TlvX11Windows() {
  InstallErrorHandler();
  Display = XOpenDisplay(nullptr);
}

TlvX11Windows::~TlvX11Windows() {
  // The errors about our window inside a followed one that went away arrive on the
  // window's own connection; take them now, while they are still known to be harmless.
  if (Embedded) XSync(static_cast<::Display*>(Embedded), False);
  if (Display) XCloseDisplay(Dpy(Display));
}

unsigned long TlvX11Windows::Root() const { return Display ? DefaultRootWindow(Dpy(Display)) : 0; }

bool TlvX11Windows::Exists(unsigned long id) {
  int w = 0, h = 0;
  return Size(id, w, h);
}

bool TlvX11Windows::Size(unsigned long id, int& width, int& height) {
  if (!Display || id == 0) return false;
  XWindowAttributes a{};
  if (!Probe(Dpy(Display), [&] { return XGetWindowAttributes(Dpy(Display), id, &a) != 0; })) return false;
  width = a.width;
  height = a.height;
  return true;
}

unsigned long TlvX11Windows::Parent(unsigned long id) {
  if (!Display || id == 0) return 0;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!Probe(Dpy(Display), [&] { return XQueryTree(Dpy(Display), id, &root, &parent, &children, &count) != 0; })) return 0;
  if (children) XFree(children);
  return parent;
}

bool TlvX11Windows::Embed(TlvWindow& window, unsigned long parent) {
  int w = 0, h = 0;
  if (!Size(parent, w, h)) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window.Handle() || !SDL_GetWindowWMInfo(window.Handle(), &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // The window's own connection, so the request follows the ones that made it.
  ::Display* own = info.info.x11.display;
  const Window child = info.info.x11.window;
  XReparentWindow(own, child, parent, 0, 0);
  XResizeWindow(own, child, static_cast<unsigned>(w), static_cast<unsigned>(h));
  if (parent == Root()) {
    XSetWindowAttributes a{};
    a.override_redirect = True;  // the desktop's background: no frame, never managed
    XChangeWindowAttributes(own, child, CWOverrideRedirect, &a);
    XLowerWindow(own, child);
  }
  XSync(own, False);
  Errors.Followed.insert(child);
  Embedded = own;
  window.SetSize(w, h);
  return true;
}

void TlvX11Windows::Watch(unsigned long id) {
  if (!Display) return;
  Followed = id;
  Errors.Followed.insert(id);
  XSelectInput(Dpy(Display), id, StructureNotifyMask);
  XSync(Dpy(Display), False);
}

TlvX11Windows::TNews TlvX11Windows::Poll() {
  TNews news;
  if (!Display) return news;
  while (XPending(Dpy(Display))) {
    XEvent e;
    XNextEvent(Dpy(Display), &e);
    if (e.type == DestroyNotify && e.xdestroywindow.window == Followed) news.Gone = true;
    if (e.type == ConfigureNotify && e.xconfigure.window == Followed) {
      news.Resized = true;
      news.Width = e.xconfigure.width;
      news.Height = e.xconfigure.height;
    }
  }
  if (Errors.FollowedGone) news.Gone = true;
  return news;
}

void TlvX11Windows::SetDialogOwner(SDL_Window* dialog, unsigned long owner) {
  if (!Display || !dialog || owner == 0) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(dialog, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ::Display* own = info.info.x11.display;
  const Window w = info.info.x11.window;
  if (!Probe(own, [&] { return XSetTransientForHint(own, w, owner) != 0; })) return;
  // A shown window asks the window manager for a new state by a message to the root.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(own, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 1;  // add
  e.xclient.data.l[1] = static_cast<long>(XInternAtom(own, "_NET_WM_STATE_MODAL", False));
  e.xclient.data.l[3] = 1;  // from an application
  XSendEvent(own, DefaultRootWindow(own), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(own, False);
}

}  // namespace glyphora
