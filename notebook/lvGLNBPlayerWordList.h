#pragma once
// A seat's word list: each move's position, word (with " *" when all seven tiles went
// down), cross words and score, several sheets long (lvGLNBWordListSheet.h). The
// seat's name heads the page where its score column stands; it and "Scores" lead back
// to the score sheet.

#include <vector>

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"
#include "notebook/lvGLNBSheetLine.h"

namespace glyphora {

class TGLPlayer;

class TlvGLNBPlayerWordList : public TlvGLNBPage {
 public:
  static constexpr int FirstLine = 1;
  static constexpr int LinesPerSheet = 31;

  TlvGLNBPlayerWordList(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  // Shows that seat (1..4); another seat than before is laid out again.
  void SetPlayer(int seat);
  // A seat's history changed: the list follows when it is the seat shown.
  void SeatChanged(TGLPlayer& seat);
  // Lays the seat's moves out again, stays on the sheet when it still exists, draws.
  void Rebuild();
  void SetSheet(int sheet);
  void Paint() override;  // the sheet shown
  // What the sheet shown says, line by line.
  std::vector<TlvSheetLine> SheetLines() const;

  int Player = 0;  // the seat shown, 0 before the first
  int Sheet = 1;
  int SheetCount = 1;
  TlvGLNBButton* Heading = nullptr;
  TlvGLNBButton* PreviousButton = nullptr;
  TlvGLNBButton* ScoresButton = nullptr;
  TlvGLNBButton* NextButton = nullptr;

  TNotify OnReturn;

 private:
  TGLPlayer* Seat() const;
  void ShowHeading();
  void DrawSheet();

  TlvNotebookHost& Host;
  TlvGLNBSheetWriter Writer;
};

}  // namespace glyphora
