#pragma once
// VIDEO AND SOUND: the full-screen mode (tried for ten seconds with "Test"), the
// lighting (gamma) of red, green and blue, the music and effects volumes and the
// music track. "Apply" stores them; leaving the page any other way reverts.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBVideoAudio : public TlvGLNBPage {
 public:
  TlvGLNBVideoAudio(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  void UpdateFrame();
  void Revert();
  void ApplyChanges();

  TNotify OnReturn;

 private:
  TlvNotebookHost& Host;
};

}  // namespace glyphora
