#pragma once
// SCORES: a hand-written score sheet with a column per seat, several sheets long;
// a seat's heading leads to its word list.

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TGLPlayer;

class TlvGLNBPlayerScores : public TlvGLNBPage {
 public:
  TlvGLNBPlayerScores(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  void RedrawAll();
  void ShowFirstSheet();
  void ShowLastSheet();
  // A seat's move or score changed (its OnMoveMade and OnScoreAdjusted).
  void SeatChanged(TGLPlayer& seat);
  bool NotebookAtRest = true;  // kept up to date by the notebook

  TNotify OnMenu;
  std::function<void(int seat)> OnPlayerClick;

 private:
  TlvNotebookHost& Host;
};

}  // namespace glyphora
