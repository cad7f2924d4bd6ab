// The error dialog's window and its modal event loop.
#include <cstdio>
#include <exception>

#include "platform/lvImageFiles.h"
#include "platform/lvPictureWindow.h"
#include "platform/lvSdlWindow.h"
#include "shell/lvMessageDlg.h"
#include "shell/lvShellTexts.h"

namespace glyphora {

TfrmMessageDialog::TResult TfrmMessageDialog::ShowModal(TlvEventQueue& queue, int timeoutMs,
                                                        const std::string& pngFile) {
  // FormShow paints the up button into the splash before the first Picture call. ShapeMask gives
  // the window its cut top corners.
  FormShow();
  TlvPictureWindow window(texts::AppTitle, Left, Top, Width, Height, ShapeMask());
  TlvBitmap shown = Picture();
  window.Paint(shown);
  window.Raise();
  ShowSystemPointer(true);
  // A failed screenshot is only reported on stderr, and the dialog is still shown.
  if (!pngFile.empty()) {
    try {
      SavePng(shown, pngFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Glyphora3D: the screenshot was not written: %s\n", e.what());
    }
  }
  // TickCount values are unsigned 32-bit, so the subtraction stays correct across a wraparound.
  const uint32_t start = TickCount();
  int lastLeft = Left, lastTop = Top;
  bool lastPressed = OKPressed;
  Result = mrNone;
  while (Result == mrNone) {
    if (timeoutMs > 0 && TickCount() - start >= static_cast<uint32_t>(timeoutMs)) {
      Result = mrCancel;
      break;
    }
    TlvEvent e;
    // With no event within 50 ms the loop returns to the timeout check, so the timeout is checked
    // at least that often.
    if (!queue.Wait(e, 50)) continue;
    // User events reach their handlers even while the dialog is modal. Events for other windows
    // are dropped.
    if (e.Kind == TlvEvent::User) {
      queue.Dispatch(e);
      continue;
    }
    if (e.Window != window.Id()) continue;
    int sx = 0, sy = 0;
    // The cursor's screen position is read for every event, because dragging works in screen
    // coordinates.
    GlobalMousePosition(sx, sy);
    switch (e.Kind) {
      case TlvEvent::MouseDown:
        if (e.Key == 1) {
          MouseDown(e.X, e.Y, sx, sy);
          window.Raise();
        }
        break;
      case TlvEvent::MouseMove:
        window.SetHandCursor(OverButton(e.X, e.Y));
        MouseMove(e.X, e.Y, sx, sy);
        break;
      case TlvEvent::MouseUp:
        if (e.Key == 1) MouseUp(e.X, e.Y);
        break;
      case TlvEvent::Quit:
        Result = mrCancel;
        break;
      case TlvEvent::Exposed:
        window.Paint(Picture());
        break;
      default:
        break;
    }
    // The mouse handlers only change fields. The window is moved and repainted here, once the loop
    // sees that those fields changed.
    if (Left != lastLeft || Top != lastTop) {
      window.Move(Left, Top);
      lastLeft = Left;
      lastTop = Top;
    }
    if (OKPressed != lastPressed) {
      window.Paint(Picture());
      lastPressed = OKPressed;
    }
  }
  return Result;
}

}  // namespace glyphora
