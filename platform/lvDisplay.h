#pragma once
// What the video mode manager needs from the display: its modes, switching the
// window into a full-screen mode and back, window placement and the gamma ramp.
// lvSdlDisplay.h implements it on SDL2; tests use a scripted stand-in.

#include <array>
#include <cstdint>
#include <vector>

namespace glyphora {

struct TlvDisplayMode {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
  int RefreshRate = 0;  // 0: unknown
};

using TlvGammaRamp = std::array<std::array<uint16_t, 256>, 3>;  // red, green, blue

class TlvDisplay {
 public:
  virtual ~TlvDisplay() = default;
  // Every mode the display offers, in its own order (duplicates possible).
  virtual std::vector<TlvDisplayMode> Modes() = 0;
  // The mode of the desktop when the program started, and the screen's size now.
  virtual TlvDisplayMode DesktopMode() = 0;
  virtual TlvDisplayMode CurrentMode() = 0;
  // Whether a full-screen switch to the mode would succeed (nothing changes).
  virtual bool TestMode(const TlvDisplayMode& mode) = 0;
  // Switches the display for full screen; false when it failed (nothing changed).
  virtual bool SwitchMode(const TlvDisplayMode& mode) = 0;
  // Leaves full screen: the desktop's own mode returns.
  virtual void RestoreMode(const TlvDisplayMode& desktop) = 0;
  // Full screen: borderless at (0, 0) with that size, on top, shown. Windowed: with a
  // frame, centred in an area of the given size, not on top.
  virtual void PlaceWindow(bool fullScreen, int areaWidth, int areaHeight, int windowWidth,
                           int windowHeight) = 0;
  virtual bool GetGammaRamp(TlvGammaRamp& ramp) = 0;
  virtual bool SetGammaRamp(const TlvGammaRamp& ramp) = 0;
};

}  // namespace glyphora
