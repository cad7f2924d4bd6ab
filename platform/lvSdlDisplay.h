#pragma once
// TlvDisplay on SDL2 for one window. X11 offers no 16-bit modes: the modes are those
// the display offers at its own depth.

#include "platform/lvDisplay.h"
#include "platform/lvSdlWindow.h"

namespace glyphora {

class TlvSdlDisplay : public TlvDisplay {
 public:
  explicit TlvSdlDisplay(TlvWindow& window);
  std::vector<TlvDisplayMode> Modes() override;
  TlvDisplayMode DesktopMode() override;
  TlvDisplayMode CurrentMode() override;
  bool TestMode(const TlvDisplayMode& mode) override;
  bool SwitchMode(const TlvDisplayMode& mode) override;
  void RestoreMode(const TlvDisplayMode& desktop) override;
  void PlaceWindow(bool fullScreen, int areaWidth, int areaHeight, int windowWidth, int windowHeight) override;
  bool GetGammaRamp(TlvGammaRamp& ramp) override;
  bool SetGammaRamp(const TlvGammaRamp& ramp) override;

 private:
  int DisplayIndex() const;
  TlvWindow& Window;
};

}  // namespace glyphora
