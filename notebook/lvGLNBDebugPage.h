#pragma once
// DEBUG TOOLS (developer switch only): frame rate, idle and draw time, and switches
// for flight paths, the free camera, the camera's body, the pointer's probes, the
// unthrottled frame rate and full screen.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBDebugPage : public TlvGLNBPage {
 public:
  TlvGLNBDebugPage(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  void UpdateFrame();

  TNotify OnReturn;

 private:
  TlvNotebookHost& Host;
};

}  // namespace glyphora
