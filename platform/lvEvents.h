#pragma once
// Window events in the game's terms. Keys are Windows virtual-key codes (VK_F1 = 0x70,
// 'A'..'Z', '0'..'9', VK_LEFT = 0x25 ... VK_DOWN = 0x28, VK_ESCAPE = 0x1B), so the
// game's key tables stay as designed.

#include <cstdint>
#include <string>

namespace glyphora {

// Keys held, and for pointer moves the mouse buttons held (left, right, middle).
enum TlvShiftState : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };

namespace vk {
inline constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Escape = 0x1B, Space = 0x20;
inline constexpr int PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24;
inline constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Snapshot = 0x2C, Delete = 0x2E;
inline constexpr int F1 = 0x70;  // F1 + n - 1 for Fn, n = 1..12
inline int F(int n) { return F1 + n - 1; }
}  // namespace vk

struct TlvEvent {
  enum TKind {
    None, Quit, KeyDown, KeyUp, FocusGained, FocusLost, Minimised, Restored, Resized, Exposed, Moved,
    MouseDown, MouseUp, MouseMove, MouseWheel, TextInput, User
  };
  TKind Kind = None;
  int Key = 0;          // virtual key (KeyDown, KeyUp); mouse button 1..3
  unsigned Shift = 0;   // TlvShiftState bits
  int X = 0, Y = 0;     // mouse position in the window; wheel steps in Y; Moved: the window's position
  int DX = 0, DY = 0;   // MouseMove: the step since the last one (relative mode too)
  std::string Text;     // TextInput: the typed text, UTF-8
  int Code = 0;         // User: the posted code
  void* Data = nullptr; // User: the posted pointer
  uint32_t Window = 0;  // the window the event belongs to
};

}  // namespace glyphora
