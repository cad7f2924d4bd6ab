/*
 * Builds the SCORES page from four seat columns side by side and three bottom buttons. Each column
 * passes a click on its heading on to the page's OnPlayerClick as the seat number. Sheet and
 * SheetCount are shared by every column: the columns draw whatever sheet the page holds. SetSheet
 * recounts, clamps and redraws, and it always sets the turn buttons afterwards. SeatChanged keeps
 * the page current as moves arrive.
 */
#include "notebook/lvGLNBPlayerScore.h"

#include <algorithm>

#include "scene/lvGLPlayers.h"

namespace glyphora {

TlvGLNBPlayerScores::TlvGLNBPlayerScores(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env) {
  // The headings stand on the title line: the page's name is kept but not written.
  TitleLabel.Visible = false;
  TitleLabel.Caption = env.Text(44);
  for (int seat = 1; seat <= 4; ++seat) {
    // With no players on the host, every column gets no seat and stays blank.
    TGLPlayer* player = host.Players ? &host.Players->PlayerAt(seat) : nullptr;
    auto& column = Controls.Add<TlvGLNBPlayerScore>(Fonts, *this, seat, player);
    column.OnPlayerClick = [this](TlvGLNBPlayerScore& c) {
      if (OnPlayerClick) OnPlayerClick(c.Seat);
    };
    Columns[static_cast<size_t>(seat - 1)] = &column;
  }
  PreviousButton = &AddBottomButton("< " + env.Text(58), [this](TlvGLGUI&) { SetSheet(Sheet - 1); });
  PreviousButton->Left = 10;
  PreviousButton->Visible = false;
  MenuButton = &AddBottomButton(env.Text(57), [this](TlvGLGUI&) {
    if (OnMenu) OnMenu(*this);
  });
  // Centred on the 512-wide page.
  MenuButton->Left = (512 - MenuButton->Width) / 2;
  NextButton = &AddBottomButton(env.Text(59) + " >", [this](TlvGLGUI&) { SetSheet(Sheet + 1); });
  // Right-aligned, with the same 10 px margin that the Previous button has on the left.
  NextButton->Left = 502 - NextButton->Width;
  NextButton->Visible = false;
}

int TlvGLNBPlayerScores::CountSheets() const {
  int count = 1;
  // Starting from 1 gives an empty game one sheet. A column with 20 entries needs 2 sheets, so the
  // page has 2 if no column needs more.
  for (const TlvGLNBPlayerScore* c : Columns) count = std::max(count, TlvScoreSheet::SheetsNeeded(c->Entries()));
  return count;
}

void TlvGLNBPlayerScores::RedrawAll() {
  for (TlvGLNBPlayerScore* c : Columns) c->Draw(true);
}

void TlvGLNBPlayerScores::ShowTurnButtons() {
  // Previous shows only past the first sheet, and Next only before the last.
  PreviousButton->SetVisible(Sheet > 1);
  NextButton->SetVisible(Sheet < SheetCount);
}

void TlvGLNBPlayerScores::SetSheet(int sheet) {
  // The histories may have grown or been reset since the last count. The clamp keeps the sheet in
  // 1..SheetCount, so SetSheet(5) with 3 sheets shows sheet 3.
  SheetCount = CountSheets();
  sheet = std::clamp(sheet, 1, SheetCount);
  // Columns are redrawn only on a real change. The buttons are still reset, because SheetCount may
  // have changed.
  if (sheet != Sheet) {
    Sheet = sheet;
    RedrawAll();
  }
  ShowTurnButtons();
}

void TlvGLNBPlayerScores::ShowFirstSheet() { SetSheet(1); }

void TlvGLNBPlayerScores::ShowLastSheet() { SetSheet(CountSheets()); }

void TlvGLNBPlayerScores::SeatChanged(TGLPlayer& seat) {
  SheetCount = CountSheets();
  // On the last sheet, only the changed seat's newest entry is written. Otherwise the page turns
  // to the last sheet when the notebook is at rest, or leaves a sheet that no longer exists. While
  // the notebook moves, the page stays put and only Next appears.
  if (Sheet == SheetCount) {
    ColumnOf(seat.Index).Draw(false);
  } else if (NotebookAtRest || Sheet > SheetCount) {
    // A sheet that no longer exists (the scores were reset) is left at once.
    SetSheet(SheetCount);
  }
  NextButton->SetVisible(Sheet < SheetCount);
}

}  // namespace glyphora
