#pragma once
// ABOUT GLYPHORA 3D: the program's version, its maker and the credits; "System >"
// leads to the system information page. Every line is centred.

#include <string>

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBAboutPage : public TlvGLNBPage {
 public:
  TlvGLNBAboutPage(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  // The program's version as four numbers, e.g. "0.1.0.0".
  static std::string FileVersion();

  TNotify OnReturn;
  TNotify OnSystem;
  TlvGLNBLabel* VersionLabel = nullptr;
  TlvGLNBButton* SystemButton = nullptr;
};

}  // namespace glyphora
