// The settings dialog's window and its modal event loop.
#include <cstdio>
#include <exception>

#include "platform/lvImageFiles.h"
#include "platform/lvPictureWindow.h"
#include "platform/lvSdlWindow.h"
#include "platform/lvX11Windows.h"
#include "screensaver/scrConfigure.h"

namespace glyphora {

TfrmConfigure::TResult TfrmConfigure::ShowModal(TlvEventQueue& queue, TlvX11Windows* x11, int timeoutMs,
                                                const std::string& pngFile) {
  TlvPictureWindow window("scrConfigure", Left, Top, Width, Height, {});
  TlvBitmap shown = Picture();
  window.Paint(shown);
  // X11 cannot switch the parent window off while the dialog is up: the dialog is its
  // modal dialog instead, kept above it.
  if (ParentWindow && x11) x11->SetDialogOwner(window.Handle(), ParentWindow);
  window.Raise();
  window.GetPosition(WindowX, WindowY);
  ShowSystemPointer(true);
  if (!pngFile.empty()) {
    try {
      SavePng(shown, pngFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "glyphora-saver: the screenshot was not written: %s\n", e.what());
    }
  }
  const uint32_t start = TickCount();
  Result = mrNone;
  while (Result == mrNone) {
    if (timeoutMs > 0 && TickCount() - start >= static_cast<uint32_t>(timeoutMs)) {
      btnCancelClick();
      break;
    }
    TlvEvent e;
    if (!queue.Wait(e, 50)) continue;
    if (e.Kind == TlvEvent::User) {
      queue.Dispatch(e);
      continue;
    }
    if (e.Kind == TlvEvent::Quit) {
      btnCancelClick();
      break;
    }
    if (e.Window != window.Id()) continue;
    const int lastLeft = Left, lastTop = Top;
    const bool lastBackground = ShowBackground, lastDateTime = ShowDateTime;
    const TControl lastHot = Hot, lastPressed = Pressed;
    // The cursor on the screen when the event happened (asking for it now would give
    // where it is now, past events still waiting).
    const int sx = WindowX + e.X, sy = WindowY + e.Y;
    switch (e.Kind) {
      case TlvEvent::Moved:
        WindowX = e.X;
        WindowY = e.Y;
        break;
      case TlvEvent::MouseDown:
        if (e.Key == 1) {
          MouseDown(e.X, e.Y, sx, sy);
          window.Raise();  // brought to the front
        }
        break;
      case TlvEvent::MouseMove:
        MouseMove(e.X, e.Y, sx, sy);
        break;
      case TlvEvent::MouseUp:
        if (e.Key == 1) MouseUp(e.X, e.Y);
        break;
      case TlvEvent::KeyDown:
        KeyDown(e.Key);
        break;
      case TlvEvent::Exposed:
        window.Paint(Picture());
        break;
      default:
        break;
    }
    if (Left != lastLeft || Top != lastTop) window.Move(Left, Top);
    if (ShowBackground != lastBackground || ShowDateTime != lastDateTime || Hot != lastHot || Pressed != lastPressed)
      window.Paint(Picture());
  }
  return Result;
}

TfrmConfigure::TResult ShowConfigure(const TlvResources& resources, TlvFontRenderer& fonts,
                                     const TlvSettingsLocation& settings, TlvEventQueue& queue,
                                     unsigned long parentWindow, int timeoutMs, const std::string& pngFile) {
  int sw = 0, sh = 0;
  ScreenSize(sw, sh);
  TfrmConfigure form(resources, fonts, settings, sw, sh);
  form.ParentWindow = parentWindow;
  TlvX11Windows x11;
  return form.ShowModal(queue, x11.Ok() ? &x11 : nullptr, timeoutMs, pngFile);
}

}  // namespace glyphora
