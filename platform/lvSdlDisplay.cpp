/*
 * Implements the display interface with SDL2 calls on whichever display currently holds the
 * window. SDL modes are converted to width, height, bits per pixel and refresh rate. Switching
 * asks SDL for the closest mode and enters exclusive fullscreen only on an exact size match;
 * RestoreMode just leaves fullscreen.
 */
#include "platform/lvSdlDisplay.h"

#include <SDL.h>

namespace glyphora {

namespace {

TlvDisplayMode FromSdl(const SDL_DisplayMode& m) {
  return {m.w, m.h, static_cast<int>(SDL_BITSPERPIXEL(m.format)), m.refresh_rate};
}

}  // namespace

TlvSdlDisplay::TlvSdlDisplay(TlvWindow& window) : Window(window) {}

int TlvSdlDisplay::DisplayIndex() const {
  int i = SDL_GetWindowDisplayIndex(Window.Handle());
  // A negative index means SDL could not find the window's display, and display 0 is used then.
  return i < 0 ? 0 : i;
}

std::vector<TlvDisplayMode> TlvSdlDisplay::Modes() {
  std::vector<TlvDisplayMode> out;
  int d = DisplayIndex();
  for (int i = 0, n = SDL_GetNumDisplayModes(d); i < n; ++i) {
    SDL_DisplayMode m;
    // Stops at the first mode SDL fails to return, so the list holds only the modes before it.
    if (SDL_GetDisplayMode(d, i, &m) != 0) break;
    out.push_back(FromSdl(m));
  }
  return out;
}

TlvDisplayMode TlvSdlDisplay::DesktopMode() {
  SDL_DisplayMode m{};
  SDL_GetDesktopDisplayMode(DisplayIndex(), &m);
  return FromSdl(m);
}

TlvDisplayMode TlvSdlDisplay::CurrentMode() {
  SDL_DisplayMode m{};
  SDL_GetCurrentDisplayMode(DisplayIndex(), &m);
  return FromSdl(m);
}

bool TlvSdlDisplay::TestMode(const TlvDisplayMode& mode) {
  SDL_DisplayMode want{}, got{};
  want.w = mode.Width;
  want.h = mode.Height;
  want.refresh_rate = mode.RefreshRate;
  if (!SDL_GetClosestDisplayMode(DisplayIndex(), &want, &got)) return false;
  // SDL can return a different size as the closest mode; only an exact width and height counts,
  // while the refresh rate and depth may differ.
  return got.w == mode.Width && got.h == mode.Height;
}

bool TlvSdlDisplay::SwitchMode(const TlvDisplayMode& mode) {
  SDL_DisplayMode want{}, got{};
  want.w = mode.Width;
  want.h = mode.Height;
  want.refresh_rate = mode.RefreshRate;
  if (!SDL_GetClosestDisplayMode(DisplayIndex(), &want, &got) || got.w != mode.Width || got.h != mode.Height)
    return false;
  if (SDL_SetWindowDisplayMode(Window.Handle(), &got) != 0) return false;
  return SDL_SetWindowFullscreen(Window.Handle(), SDL_WINDOW_FULLSCREEN) == 0;
}

// The desktop mode argument is not used; leaving exclusive fullscreen lets SDL return the display
// to its desktop mode.
void TlvSdlDisplay::RestoreMode(const TlvDisplayMode&) { SDL_SetWindowFullscreen(Window.Handle(), 0); }

void TlvSdlDisplay::PlaceWindow(bool fullScreen, int areaWidth, int areaHeight, int windowWidth, int windowHeight) {
  SDL_Window* w = Window.Handle();
  if (fullScreen) {
    SDL_SetWindowBordered(w, SDL_FALSE);
    if (SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(w);
    SDL_SetWindowPosition(w, 0, 0);
    SDL_SetWindowSize(w, areaWidth, areaHeight);
    SDL_SetWindowAlwaysOnTop(w, SDL_TRUE);
    SDL_ShowWindow(w);
  } else {
    SDL_SetWindowBordered(w, SDL_TRUE);
    SDL_SetWindowAlwaysOnTop(w, SDL_FALSE);
    SDL_SetWindowSize(w, windowWidth, windowHeight);
    // Centres the window in the area; for example, an area of 1920x1080 and a window of 800x600
    // give position 560,240.
    SDL_SetWindowPosition(w, (areaWidth - windowWidth) / 2, (areaHeight - windowHeight) / 2);
  }
}

bool TlvSdlDisplay::GetGammaRamp(TlvGammaRamp& ramp) {
  return SDL_GetWindowGammaRamp(Window.Handle(), ramp[0].data(), ramp[1].data(), ramp[2].data()) == 0;
}

bool TlvSdlDisplay::SetGammaRamp(const TlvGammaRamp& ramp) {
  return SDL_SetWindowGammaRamp(Window.Handle(), ramp[0].data(), ramp[1].data(), ramp[2].data()) == 0;
}

}  // namespace glyphora
