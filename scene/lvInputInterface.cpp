/*
 * Routes window events to the single enabled input hook and keeps relative mouse mode in step with
 * whether any hook is enabled. Hooks register with the hub when built and unregister when
 * destroyed. SetEnabled switches every hook off before enabling one. Deliver hands each event kind
 * to its handler and reports what is left of a key.
 */
#include "scene/lvInputInterface.h"

#include <algorithm>

namespace glyphora {

bool TlvInputHub::Dispatch(const TlvEvent& event, int* keyLeft) {
  // With no taker the key comes back unchanged.
  if (keyLeft) *keyLeft = event.Key;
  if (!WindowActive) return false;
  // The first enabled hook in registration order takes the event.
  for (TlvInputInterface* hook : Hooks)
    if (hook->Enabled) {
      const int left = hook->Deliver(event);
      if (keyLeft) *keyLeft = left;
      return true;
    }
  return false;
}

void TlvInputHub::EndCaptures() {
  for (TlvInputInterface* hook : Hooks) hook->Enabled = false;
}

bool TlvInputHub::AnyEnabled() const {
  return std::any_of(Hooks.begin(), Hooks.end(), [](const TlvInputInterface* h) { return h->Enabled; });
}

TlvInputInterface::TlvInputInterface(TlvInputHub& hub) : Hub(hub) { Hub.Hooks.push_back(this); }

TlvInputInterface::~TlvInputInterface() {
  Hub.Hooks.erase(std::remove(Hub.Hooks.begin(), Hub.Hooks.end(), this), Hub.Hooks.end());
  // Relative mode is dropped only when this hook was the last one enabled.
  if (Enabled && !Hub.AnyEnabled() && Hub.SetRelativeMouse) Hub.SetRelativeMouse(false);
}

void TlvInputInterface::SetEnabled(bool value) {
  if (value == Enabled) return;
  // All hooks, this one included, go off first, so at most one stays enabled.
  if (value) Hub.EndCaptures();
  Enabled = value;
  if (Hub.SetRelativeMouse) Hub.SetRelativeMouse(Hub.AnyEnabled());
}

int TlvInputInterface::Deliver(const TlvEvent& e) {
  switch (e.Kind) {
    case TlvEvent::KeyDown: {
      int key = e.Key;
      if (OnKeyDown) OnKeyDown(key, e.Shift);
      return key;
    }
    case TlvEvent::KeyUp: {
      int key = e.Key;
      if (OnKeyUp) OnKeyUp(key, e.Shift);
      return key;
    }
    case TlvEvent::TextInput: {
      std::string text = e.Text;
      if (OnKeyPress) OnKeyPress(text);
      break;
    }
    case TlvEvent::MouseMove:
      // Zero steps are ignored, so button events, which pass LastDX and LastDY as coordinates,
      // still see the last real step.
      if (e.DX != 0 || e.DY != 0) {
        LastDX = e.DX;
        LastDY = e.DY;
        if (OnMouseMove) OnMouseMove(e.Shift, e.DX, e.DY);
      }
      break;
    case TlvEvent::MouseDown:
    case TlvEvent::MouseUp: {
      // Event keys count buttons from 1; handlers get 0 for the left button.
      const int button = e.Key - 1;
      const bool down = e.Kind == TlvEvent::MouseDown;
      if (button == 0) LeftDown = down;
      auto& handler = down ? OnMouseDown : OnMouseUp;
      if (handler) handler(button, e.Shift, LastDX, LastDY);
      break;
    }
    case TlvEvent::MouseWheel: {
      bool handled = false;
      // e.Y is multiplied by 120 before it reaches the handler, and the handled flag it sets is
      // not read.
      if (OnMouseWheel) OnMouseWheel(e.Shift, e.Y * 120, handled);
      break;
    }
    default:
      break;
  }
  // Text, mouse and wheel events leave no key.
  return 0;
}

}  // namespace glyphora
