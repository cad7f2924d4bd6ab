#pragma once
// DEBUG TOOLS (developer switch only): frame rate, idle and draw time, and switches
// for flight paths, the free camera, the camera's body, the pointer's probes, the
// unthrottled frame rate and full screen. Each switch acts when it changes; they start
// as the program starts (all off but "Full Screen"), without acting. A switch whose
// object is missing is disabled.

#include <array>

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBDebugPage : public TlvGLNBPage {
 public:
  enum TSwitch { sPaths, sFreeCamera, sShowCamera, sDebugArrow, sMaxFrameRate, sFullScreen };

  TlvGLNBDebugPage(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  // Every frame while shown: the render thread's frame rate, idle and draw time.
  void UpdateFrame();

  TNotify OnReturn;
  std::array<TlvGLNBLabel*, 3> Figures{};  // frames per second, idle ms, draw ms
  std::array<TlvGLNBLabel*, 6> Labels{};
  std::array<TlvGLNBCheckBox*, 6> Boxes{};

 private:
  void Switch(TSwitch which, bool on);
  bool CanSwitch(TSwitch which) const;

  TlvNotebookHost& Host;
};

}  // namespace glyphora
