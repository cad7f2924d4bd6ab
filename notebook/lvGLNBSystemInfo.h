#pragma once
// SYSTEM INFORMATION: the operating system, the memory, and the OpenGL vendor,
// renderer and version of this machine.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBSystemInfo : public TlvGLNBPage {
 public:
  TlvGLNBSystemInfo(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  TNotify OnReturn;
};

}  // namespace glyphora
