#pragma once
// SYSTEM INFORMATION: this machine's operating system and version, its physical
// memory, the OpenGL vendor, renderer and version, and the display's mode. A line
// whose value is unknown is left out; the others keep their places.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"
#include "platform/lvSystemInfo.h"

namespace glyphora {

class TlvGLNBSystemInfo : public TlvGLNBPage {
 public:
  // The machine's facts are read once, when the page is made (or given).
  TlvGLNBSystemInfo(TlvGLNBEnvironment& env, TlvNotebookHost& host);
  TlvGLNBSystemInfo(TlvGLNBEnvironment& env, TlvNotebookHost& host, const TlvSystemFacts& facts);

  TNotify OnReturn;

 private:
  void AddHeading(int text, int line);
  void AddValue(const std::string& text, int line);
  void AddMemoryRow(int text, uint64_t kb, int line);
};

}  // namespace glyphora
