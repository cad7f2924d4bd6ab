#pragma once
// The error dialog shown before the program ends through an error: a borderless,
// always-on-top window with curved top corners over the splash picture (darkened by
// half), the title, the info line and the details ("Glyphora 3D Exception : -6", two
// line breaks, the message; or the no-acceleration text for stage 14), an OK button and
// a close button. It can be dragged, but never off the screen.

#include <string>
#include <vector>

#include "platform/lvBitmap.h"
#include "platform/lvFontRenderer.h"
#include "platform/lvResources.h"

namespace glyphora {

class TlvEventQueue;

struct TlvScreenRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

class TfrmMessageDialog {
 public:
  enum TResult { mrNone, mrOK, mrCancel };
  static constexpr int Width = 500, Height = 369;
  static constexpr int SplashLeft = 10, SplashTop = 38;

  // FormCreate: size and place (centred on a screen of that size), load the pictures;
  // infoText is interface text 1126 in UTF-8.
  TfrmMessageDialog(const TlvResources& resources, TlvFontRenderer& fonts, int screenWidth, int screenHeight,
                    std::string infoText);

  // Stores the error and fills the labels; stage 14 shows the no-acceleration text.
  void SetError(int stage, const std::string& message);
  // FormShow: the OK button up.
  void FormShow();
  // The whole window as it looks now (FormPaint over the splash and labels).
  TlvBitmap Picture() const;
  // Non-zero bytes inside the window's shape: rounded top corners (11 x 11 ellipses).
  std::vector<uint8_t> ShapeMask() const;

  // Mouse in window coordinates plus the cursor on the screen.
  void MouseDown(int x, int y, int screenX, int screenY);
  void MouseMove(int x, int y, int screenX, int screenY);
  void MouseUp(int x, int y);
  bool OverButton(int x, int y) const;

  // Keeps a window of size (w, h) at (left, top) fully on a screen of (sw, sh).
  static void ClampToScreen(int& left, int& top, int w, int h, int sw, int sh);

  // Shows the dialog and runs its own event loop until OK or close (or timeoutMs > 0
  // has passed). Writes the dialog's picture as PNG when pngFile is not empty.
  TResult ShowModal(TlvEventQueue& queue, int timeoutMs, const std::string& pngFile);

  int Stage = 0;
  std::string Info;
  std::string Details;
  bool HasError = false;
  TlvScreenRect OKRect;     // picture (splash) coordinates
  TlvScreenRect CloseRect;  // window coordinates
  bool OKPressed = false;
  bool Dragging = false;
  int DragX = 0, DragY = 0;
  int Left = 0, Top = 0;
  TResult Result = mrNone;

 private:
  void DrawButton(const char* name);
  const TlvResources& Resources;
  TlvFontRenderer& Fonts;
  int ScreenWidth, ScreenHeight;
  TlvBitmap Splash;
};

}  // namespace glyphora
