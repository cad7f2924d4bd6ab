#pragma once
// SCORES: a hand-written score sheet with a column per seat, several sheets long (the
// sheet's geometry is lvGLNBScoreSheet.h). A seat's heading button carries its name and
// leads to its word list; the columns of seats that do not play are hidden.
//
// Columns follow the seats through SeatChanged (their OnMoveMade and OnScoreAdjusted):
// on the last sheet only the newest entry is written; a history that needs a new sheet
// turns the sheet over while the notebook lies on the table.

#include <array>
#include <vector>

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"
#include "notebook/lvGLNBScoreSheet.h"

namespace glyphora {

class TGLPlayer;
class TlvGLNBPlayerScores;

// One seat's column: x (n - 1) * 128, 128 wide, from line 1; its heading on the title line.
class TlvGLNBPlayerScore : public TlvGLNBGUI {
 public:
  // seat: 1..4; player: the seat, or none (a column that stays blank).
  TlvGLNBPlayerScore(TlvGLGUIList* list, TlvGLNBFontUtils& fonts, TlvGLNBPlayerScores& page, int seat,
                     TGLPlayer* player);

  void Paint() override;  // a full redraw of the page's sheet
  // Writes the column's lines of the page's sheet: all of them, or the newest entry.
  void Draw(bool full);
  // The lines Draw would write (what the column says).
  std::vector<TlvSheetLine> SheetLines(bool full) const;
  int Entries() const;
  // Shows or hides the column with its heading.
  void ShowColumn(bool value);
  void SetName(const std::string& name);

  int Seat;
  TGLPlayer* Player;
  TlvGLNBButton& Heading;
  std::function<void(TlvGLNBPlayerScore& column)> OnPlayerClick;

 private:
  TlvGLNBPlayerScores& Page;
  TlvGLNBSheetWriter Writer;
};

class TlvGLNBPlayerScores : public TlvGLNBPage {
 public:
  static constexpr int FirstLine = TlvScoreSheet::FirstLine;
  static constexpr int LinesPerSheet = TlvScoreSheet::LinesPerSheet;

  TlvGLNBPlayerScores(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  TlvGLNBPlayerScore& ColumnOf(int seat) { return *Columns.at(static_cast<size_t>(seat - 1)); }
  void RedrawAll();
  void SetSheet(int sheet);
  void ShowFirstSheet();
  void ShowLastSheet();
  // A seat's move or score changed (its OnMoveMade and OnScoreAdjusted).
  void SeatChanged(TGLPlayer& seat);
  // The largest need of sheets over the four columns.
  int CountSheets() const;

  int Sheet = 1;
  int SheetCount = 1;
  bool NotebookAtRest = true;  // kept up to date by the notebook
  std::array<TlvGLNBPlayerScore*, 4> Columns{};
  TlvGLNBButton* PreviousButton = nullptr;
  TlvGLNBButton* MenuButton = nullptr;
  TlvGLNBButton* NextButton = nullptr;

  TNotify OnMenu;
  std::function<void(int seat)> OnPlayerClick;

 private:
  void ShowTurnButtons();
};

}  // namespace glyphora
