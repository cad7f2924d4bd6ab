// The tests' X11 helper: windows of their own for the saver to draw in, and looks at
// the screen.
#include "tests/screensaver/saver_fixture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace glyphora {

namespace {
::Display* D(void* d) { return static_cast<::Display*>(d); }
// Returning 0 swallows every X error, so a request on a window that has just gone away does not
// end the process through Xlib's default handler.
int IgnoreErrors(::Display*, XErrorEvent*) { return 0; }
}  // namespace

TTestX11::TTestX11(const char* name) {
  // With no name and no DISPLAY there is nothing to open, so Display stays null and the object
  // holds no connection.
  if (!name && !std::getenv("DISPLAY")) return;
  // The server may be busy ending the clients of the test before: try for a while.
  for (int attempt = 0; attempt < 40 && !Display; ++attempt) {
    // Up to 40 tries, 50 ms apart: about two seconds before giving up with Display null.
    Display = XOpenDisplay(name);
    if (!Display) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!Display) return;
  XSetErrorHandler(IgnoreErrors);  // a window the saver made may vanish while we look
}

TTestX11::~TTestX11() {
  // Closing the connection also lets the server destroy the windows this client created.
  if (Display) XCloseDisplay(D(Display));
}

// Needs an open Display; reports the default screen's size in pixels.
void TTestX11::ScreenSize(int& w, int& h) const {
  w = DisplayWidth(D(Display), DefaultScreen(D(Display)));
  h = DisplayHeight(D(Display), DefaultScreen(D(Display)));
}

unsigned long TTestX11::CreateWindow(int x, int y, int w, int h, unsigned long parent) {
  ::Display* d = D(Display);
  // An id of 0 stands for the root window of the default screen.
  if (parent == 0) parent = DefaultRootWindow(d);
  XSetWindowAttributes a{};
  a.background_pixel = BlackPixel(d, DefaultScreen(d));
  // Override-redirect keeps a window manager from moving or reparenting the window, so it appears
  // exactly at x, y.
  a.override_redirect = True;
  const Window win = XCreateWindow(d, parent, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                   0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &a);
  // Structure events are selected before mapping, so the MapNotify cannot be missed.
  XSelectInput(d, win, StructureNotifyMask);
  XMapWindow(d, win);
  // Events for other windows are dropped, and the loop blocks until this window is mapped.
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify && e.xmap.window == win) break;
  }
  // Deselecting stops structure events for this window from piling up in the queue afterwards.
  XSelectInput(d, win, NoEventMask);
  XSync(d, False);
  return win;
}

unsigned long TTestX11::TransientFor(unsigned long id) {
  Window owner = 0;
  // Gives 0 when the window has no WM_TRANSIENT_FOR hint.
  return XGetTransientForHint(D(Display), id, &owner) ? owner : 0;
}

void TTestX11::DestroyWindow(unsigned long id) {
  // XSync waits until the server has destroyed the window, so the next check no longer sees it.
  XDestroyWindow(D(Display), id);
  XSync(D(Display), False);
}

std::vector<unsigned long> TTestX11::Children(unsigned long id) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int n = 0;
  std::vector<unsigned long> out;
  // A failed query or a window with no children gives an empty vector; the list Xlib returns is
  // freed with XFree.
  if (XQueryTree(D(Display), id, &root, &parent, &children, &n) && children) {
    out.assign(children, children + n);
    XFree(children);
  }
  return out;
}

// Depth-first search from the root for the first viewable window whose WM_NAME equals title; x, y
// become its origin in root coordinates. A match that is not viewable is skipped, but its children
// are still searched. Returns 0 if nothing matches, leaving x and y unchanged.
unsigned long TTestX11::FindWindow(const std::string& title, int& x, int& y) {
  ::Display* d = D(Display);
  std::vector<Window> todo{DefaultRootWindow(d)};
  while (!todo.empty()) {
    const Window w = todo.back();
    todo.pop_back();
    char* name = nullptr;
    XWindowAttributes a{};
    if (XFetchName(d, w, &name) && name) {
      const bool match = title == name;
      XFree(name);
      if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        return w;
      }
    }
    for (unsigned long c : Children(w)) todo.push_back(c);
  }
  return 0;
}

// Reads the root window's pixels. If XGetImage fails, the bitmap is returned as constructed.
TlvBitmap TTestX11::Grab(int x, int y, int w, int h) {
  ::Display* d = D(Display);
  TlvBitmap out(w, h, 24);
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
  if (!image) return out;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7. For example, p =
      // 0x1A1A33 gives (26, 26, 51).
      const unsigned long p = XGetPixel(image, c, r);
      out.SetRGB(c, r, static_cast<uint8_t>((p >> 16) & 0xFF), static_cast<uint8_t>((p >> 8) & 0xFF),
                 static_cast<uint8_t>(p & 0xFF));
    }
  XDestroyImage(image);
  return out;
}

}  // namespace glyphora
