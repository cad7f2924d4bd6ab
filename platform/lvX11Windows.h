#pragma once
// Windows of other programs on the X display. The screen saver draws inside a window it
// is given (a settings dialog's preview area, the screen saver daemon's window), so it
// asks whether that window exists, how big it is and what its parent is, puts its own
// window inside it, and follows it until it goes away. Ids are X11 window ids, e.g.
// 0x1a00003 (= 27262979).
//
// A followed window can vanish at any moment, and then X reports errors about it and
// about our window inside it. Such errors are not fatal: they mark the window gone
// (Poll tells). Every other X error goes on to the handler that was there before.

#include <SDL_video.h>

namespace glyphora {

class TlvWindow;

class TlvX11Windows {
 public:
  // Opens a connection of its own to $DISPLAY; Ok() is false without one. A window put
  // inside another must be destroyed before this object.
  TlvX11Windows();
  ~TlvX11Windows();
  TlvX11Windows(const TlvX11Windows&) = delete;
  TlvX11Windows& operator=(const TlvX11Windows&) = delete;

  bool Ok() const { return Display != nullptr; }

  // Errors about followed windows come late: when a connection next talks to the
  // window system, even at the very end. So the handler stays for the rest of the run,
  // and is best installed before the window layer starts, which puts back at its end
  // the handler it found.
  static void InstallErrorHandler();
  unsigned long Root() const;

  bool Exists(unsigned long id);
  // The inside size of the window; false when it does not exist.
  bool Size(unsigned long id, int& width, int& height);
  // Its parent window; 0 when it does not exist (the root window has none).
  unsigned long Parent(unsigned long id);

  // Puts the hidden window inside `parent` at its top-left corner with the parent's
  // size, so that showing it shows it there. When the parent is the root window, the
  // window goes below every other one (it is the desktop's background). False when
  // the window system is not X11 or the parent does not exist.
  bool Embed(TlvWindow& window, unsigned long parent);
  // Follows the window from now on: its end and its size.
  void Watch(unsigned long id);

  struct TNews {
    bool Gone = false;  // the followed window (or ours inside it) no longer exists
    bool Resized = false;
    int Width = 0, Height = 0;
  };
  // What became of the followed window since the last call (never blocks).
  TNews Poll();

  // Keeps the shown dialog window above `owner` as its modal dialog (transient for it).
  void SetDialogOwner(SDL_Window* dialog, unsigned long owner);

 private:
  void* Display = nullptr;  // Display*
  unsigned long Followed = 0;
  void* Embedded = nullptr;  // the connection of the window put inside another (Display*)
};

}  // namespace glyphora
