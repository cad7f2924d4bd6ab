/*
 * Wraps one SDL window that shows a single picture. The window is hidden at creation and shown by
 * the first Paint, and a hand and an arrow cursor are created up front and freed with it. A
 * non-empty shape asks for a shaped window; if SDL cannot create or shape one, a plain rectangular
 * window is created instead. The methods that touch the window do nothing, or give zeros, when no
 * window exists.
 */
#include "platform/lvPictureWindow.h"

#include <SDL.h>
#include <SDL_shape.h>

namespace glyphora {

TlvPictureWindow::TlvPictureWindow(const char* title, int x, int y, int width, int height,
                                   const std::vector<uint8_t>& shape) {
  // Hidden until Paint, so the window never appears before it has content.
  const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN;
  if (!shape.empty()) {
    Window = SDL_CreateShapedWindow(title, static_cast<unsigned>(x), static_cast<unsigned>(y),
                                    static_cast<unsigned>(width), static_cast<unsigned>(height), flags);
    if (Window) {
      // Every mask pixel is 255 inside the shape and 0 outside in all four channels, so the alpha
      // cutoff of 128 separates them exactly.
      SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      for (int r = 0; r < height; ++r) {
        auto* row = reinterpret_cast<uint8_t*>(mask->pixels) + r * mask->pitch;
        for (int c = 0; c < width; ++c) {
          // shape is read row by row, width bytes per row, so it must hold width*height bytes.
          uint8_t in = shape[static_cast<size_t>(r) * width + c] ? 255 : 0;
          row[c * 4 + 0] = row[c * 4 + 1] = row[c * 4 + 2] = in;
          row[c * 4 + 3] = in;
        }
      }
      SDL_WindowShapeMode mode;
      mode.mode = ShapeModeBinarizeAlpha;
      mode.parameters.binarizationCutoff = 128;
      // A window that cannot be shaped is destroyed, and the rectangular window below takes its
      // place.
      if (SDL_SetWindowShape(Window, mask, &mode) != 0) {
        SDL_DestroyWindow(Window);
        Window = nullptr;
      }
      SDL_FreeSurface(mask);
    }
  }
  if (!Window) Window = SDL_CreateWindow(title, x, y, width, height, flags);
  HandCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  ArrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

TlvPictureWindow::~TlvPictureWindow() {
  if (HandCursor) SDL_FreeCursor(static_cast<SDL_Cursor*>(HandCursor));
  if (ArrowCursor) SDL_FreeCursor(static_cast<SDL_Cursor*>(ArrowCursor));
  if (Window) SDL_DestroyWindow(Window);
}

uint32_t TlvPictureWindow::Id() const { return Window ? SDL_GetWindowID(Window) : 0; }

void TlvPictureWindow::Paint(const TlvBitmap& picture) {
  if (!Window) return;
  SDL_ShowWindow(Window);
  SDL_Surface* surface = SDL_GetWindowSurface(Window);
  if (!surface) return;
  // Wraps the picture's bytes with a row pitch of width times bytes per pixel, in formats matching
  // the bitmap's blue-first byte order. The const_cast only satisfies SDL's signature, since the
  // blit just reads the source.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(picture.Bytes().data()), picture.Width(), picture.Height(), picture.BitsPerPixel(),
      picture.Width() * picture.BytesPerPixel(),
      picture.BitsPerPixel() == 32 ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_BGR24);
  if (src) {
    // Copies the picture to (0,0) without scaling, so the picture should be the window's size.
    SDL_BlitSurface(src, nullptr, surface, nullptr);
    SDL_FreeSurface(src);
  }
  SDL_UpdateWindowSurface(Window);
}

void TlvPictureWindow::Move(int x, int y) {
  if (Window) SDL_SetWindowPosition(Window, x, y);
}

void TlvPictureWindow::GetPosition(int& x, int& y) const {
  x = y = 0;
  if (Window) SDL_GetWindowPosition(Window, &x, &y);
}

void TlvPictureWindow::SetHandCursor(bool hand) {
  SDL_SetCursor(static_cast<SDL_Cursor*>(hand ? HandCursor : ArrowCursor));
}

void TlvPictureWindow::Raise() {
  if (Window) SDL_RaiseWindow(Window);
}

// Gives the size of display 0's desktop mode. m starts zeroed, so a failed query yields 0x0.
void ScreenSize(int& width, int& height) {
  SDL_DisplayMode m{};
  SDL_GetDesktopDisplayMode(0, &m);
  width = m.w;
  height = m.h;
}

void GlobalMousePosition(int& x, int& y) { SDL_GetGlobalMouseState(&x, &y); }

}  // namespace glyphora
