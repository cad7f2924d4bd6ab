#pragma once
// Pointer and keyboard hooks on the main window's events. The mouse does not move a
// screen cursor: while a hook is enabled the window is in relative mouse mode (the
// stand-in for pinning the cursor to the window's centre) and every movement arrives
// as a step (DX, DY). At most one hook is enabled at a time: enabling one turns every
// other off. Events reach the enabled hook only while the window is active.
//
// Buttons: 0 left, 1 right, 2 middle.

#include <functional>
#include <string>
#include <vector>

#include "platform/lvEvents.h"

namespace glyphora {

class TlvInputInterface;

// The window's side: owns nothing, knows the hooks.
class TlvInputHub {
 public:
  // Switches relative mouse mode on or off (the window supplies it; none in tests).
  std::function<void(bool on)> SetRelativeMouse;
  bool WindowActive = true;

  // Hands a window event to the enabled hook; true when a hook took it. For a key,
  // *keyLeft (when given) receives the key as the hook left it: 0 when it consumed it.
  bool Dispatch(const TlvEvent& event, int* keyLeft = nullptr);
  // Every enabled hook turns itself off.
  void EndCaptures();
  bool AnyEnabled() const;

 private:
  friend class TlvInputInterface;
  std::vector<TlvInputInterface*> Hooks;
};

class TlvInputInterface {
 public:
  explicit TlvInputInterface(TlvInputHub& hub);
  ~TlvInputInterface();
  TlvInputInterface(const TlvInputInterface&) = delete;
  TlvInputInterface& operator=(const TlvInputInterface&) = delete;

  void SetEnabled(bool value);
  // Returns the key as the handlers left it (0: consumed), or 0 for other events.
  int Deliver(const TlvEvent& event);

  bool Enabled = false;
  int LastDX = 0, LastDY = 0;
  bool LeftDown = false;  // the left button's state as last reported
  std::function<void(int& key, unsigned shift)> OnKeyDown;
  std::function<void(int& key, unsigned shift)> OnKeyUp;
  std::function<void(std::string& text)> OnKeyPress;  // typed text, UTF-8
  std::function<void(int button, unsigned shift, int x, int y)> OnMouseDown;
  std::function<void(int button, unsigned shift, int x, int y)> OnMouseUp;
  std::function<void(unsigned shift, int dx, int dy)> OnMouseMove;
  std::function<void(unsigned shift, int delta, bool& handled)> OnMouseWheel;

 private:
  TlvInputHub& Hub;
};

}  // namespace glyphora
