#pragma once
// ABOUT GLYPHORA 3D: the program's version, its makers and credits; "System >" leads
// to the system information page.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBAboutPage : public TlvGLNBPage {
 public:
  TlvGLNBAboutPage(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  TNotify OnReturn;
  TNotify OnSystem;
};

}  // namespace glyphora
