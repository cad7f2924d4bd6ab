#pragma once
// A seat's word list: each move's position, word (with " *" when all seven tiles went
// down), cross words and score, several sheets long.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TGLPlayer;

class TlvGLNBPlayerWordList : public TlvGLNBPage {
 public:
  TlvGLNBPlayerWordList(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  void SetPlayer(int seat);
  void SeatChanged(TGLPlayer& seat);

  TNotify OnReturn;

 private:
  TlvNotebookHost& Host;
};

}  // namespace glyphora
