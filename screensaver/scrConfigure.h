#pragma once
// The screen saver's settings dialog TfrmConfigure: a borderless window of 340 x 165,
// centred on the screen and on top, dragged by the left button anywhere but on its
// controls and never off the screen:
//
//   +-----------------------------------------+  0
//   |             ConfigureLogo picture         |
//   +-----------------------------------------+  120  panel (215, 215, 200)
//   | [x] Show background     [  OK  ][Cancel]|  check boxes at (16, 125) and (16, 144),
//   | [x] Show date & time                     |  105 x 15 each
//   +-----------------------------------------+  165
//
// OK stores both boxes in the settings and closes; Cancel (also Escape, or closing the
// window) closes and stores nothing. Enter is OK. Painted with our fonts into a picture.

#include <string>

#include "platform/lvBitmap.h"
#include "platform/lvFontRenderer.h"
#include "platform/lvRegistry.h"
#include "platform/lvResources.h"

namespace glyphora {

class TlvEventQueue;
class TlvX11Windows;

struct TscrRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
};

class TfrmConfigure {
 public:
  enum TResult { mrNone, mrOK, mrCancel };
  enum TControl { ctNone, ctShowBackground, ctShowDateTime, ctOK, ctCancel };
  static constexpr int Width = 340, Height = 165;
  static constexpr TscrRect LogoRect{0, 0, 340, 120};
  static constexpr TscrRect ShowBackgroundRect{16, 125, 105, 15};
  static constexpr TscrRect ShowDateTimeRect{16, 144, 105, 15};
  static constexpr TscrRect OKRect{180, 131, 75, 23};
  static constexpr TscrRect CancelRect{259, 131, 75, 23};

  // FormCreate: size, centred on a screen of that size, the stored settings in the boxes.
  TfrmConfigure(const TlvResources& resources, TlvFontRenderer& fonts, const TlvSettingsLocation& settings,
                int screenWidth, int screenHeight);

  // The whole window as it looks now.
  TlvBitmap Picture() const;
  TControl HitTest(int x, int y) const;

  // Mouse in window coordinates and the cursor on the screen.
  void MouseDown(int x, int y, int screenX, int screenY);
  void MouseMove(int x, int y, int screenX, int screenY);
  void MouseUp(int x, int y);
  void KeyDown(int key);
  // Keeps a window of size (w, h) at (left, top) on a screen of (sw, sh).
  static void ClampToScreen(int& left, int& top, int w, int h, int sw, int sh);

  // btnOKClick: the boxes into the settings, then close with OK.
  void btnOKClick();
  void btnCancelClick() { Result = mrCancel; }

  // ShowConfigure's modal part: shows the dialog (kept above parentWindow when given),
  // runs its own event loop until it closes (or timeoutMs > 0 has passed: Cancel), and
  // writes its first picture as PNG when pngFile is not empty.
  TResult ShowModal(TlvEventQueue& queue, TlvX11Windows* x11, int timeoutMs, const std::string& pngFile);

  unsigned long ParentWindow = 0;
  bool ShowBackground = true;  // cbShowBackground.Checked
  bool ShowDateTime = true;    // cbShowDateTime.Checked
  bool Dragging = false;
  int DragX = 0, DragY = 0;    // DragPoint
  int Left = 0, Top = 0;
  int WindowX = 0, WindowY = 0;  // where the window system last said the window is
  TControl Hot = ctNone, Pressed = ctNone;
  TResult Result = mrNone;

 private:
  void Activate(TControl control);
  const TlvResources& Resources;
  TlvFontRenderer& Fonts;
  TlvSettingsLocation Settings;
  int ScreenWidth, ScreenHeight;
  TlvBitmap Logo, BoxOff, BoxOn;  // imLogo and the check boxes' glyphs
};

// ShowConfigure(ParentWindow): the dialog for that parent (0: none), modal, then freed.
TfrmConfigure::TResult ShowConfigure(const TlvResources& resources, TlvFontRenderer& fonts,
                                     const TlvSettingsLocation& settings, TlvEventQueue& queue,
                                     unsigned long parentWindow, int timeoutMs, const std::string& pngFile);

}  // namespace glyphora
