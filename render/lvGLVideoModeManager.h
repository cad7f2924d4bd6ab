#pragma once
// Owns the display: the offered full-screen modes, switching into the chosen mode and
// back to the desktop, the windowed/full-screen toggle with window placement, the
// 10-second test-and-revert switch and the gamma ramp. Settings live under
// "...\Glyphora3D\Video Audio": "Video width", "Video height", "Gamma red/green/blue".
//
// Modes are those the display offers of at least 640 x 480 (X11 has no 16-bit modes,
// so the original 16-bit filter became "at the display's own depth"); the list text is
// "%d x %d", e.g. "1024 x 768".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lvDisplay.h"
#include "platform/lvRegistry.h"

namespace glyphora {

struct TlvVideoDeviceMode {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
};

// Gamma entry i of a channel set to g (0..15, 10 neutral):
// round((i / 255) ^ ((20 - g) / 10) x 255), clamped to 0..255, shifted left by 8;
// an exponent of 0 gives 255 for every i. Halves round to even.
uint16_t GammaEntry(int i, int g);

class TlvVideoModeManager {
 public:
  // now(): milliseconds, for the revert timer.
  TlvVideoModeManager(TlvDisplay& display, const TlvSettingsLocation& settings, std::function<uint32_t()> now);
  ~TlvVideoModeManager();  // restores the desktop
  TlvVideoModeManager(const TlvVideoModeManager&) = delete;
  TlvVideoModeManager& operator=(const TlvVideoModeManager&) = delete;

  int ModeCount() const { return static_cast<int>(Modes.size()); }
  const TlvVideoDeviceMode* ModeAt(int index) const;  // none when out of range
  std::string ModeText(int index) const;              // empty when out of range
  int FindMode(int width, int height) const;          // -1 when none
  int CurrentModeIndex();
  // The screen's mode now.
  TlvDisplayMode ScreenMode() { return Display.CurrentMode(); }

  void SetFullScreen(bool value);
  void PlaceWindow(int width, int height);
  void SetDisplayMode(const TlvVideoDeviceMode* mode, bool tentative);
  void RestoreDesktop();
  void SetGamma(int red, int green, int blue);
  // The stored mode and gammas back in force; a stored gamma outside 0..15 counts as
  // the nearest end of that range (and is reported).
  void ApplySettings();
  // Writes the screen size and the three gammas, creating the key.
  void SaveSettings();
  // Call regularly from the main loop: fires the revert timer when it is due.
  void Poll();

  float AspectRatio = 4.0f / 3.0f;
  std::vector<TlvVideoDeviceMode> Modes;
  std::optional<uint32_t> RevertDeadline;  // the running 10-second timer
  bool FullScreen = false;
  int ModeWidth = 0, ModeHeight = 0, ModeBits = 0;
  int WindowedWidth = 400, WindowedHeight = 300;
  int GammaRed = 10, GammaGreen = 10, GammaBlue = 10;
  TlvGammaRamp SavedRamp{};
  bool HaveSavedRamp = false;
  int RefreshRate = 0;
  TlvDisplayMode DesktopMode;

 private:
  TlvDisplay& Display;
  TlvSettingsLocation Settings;
  std::function<uint32_t()> Now;
};

}  // namespace glyphora
