// One seat's column of the score sheet and its heading.
#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBSeatHistory.h"

namespace glyphora {

TlvGLNBPlayerScore::TlvGLNBPlayerScore(TlvGLGUIList* list, TlvGLNBFontUtils& fonts, TlvGLNBPlayerScores& page,
                                       int seat, TGLPlayer* player)
    : TlvGLNBGUI(list, fonts),
      Seat(seat),
      Player(player),
      Heading(list->Add<TlvGLNBButton>(fonts)),
      Page(page),
      Writer(fonts, *this) {
  // Seat n's column starts at x (n - 1) * 128, so seat 3 starts at 256. The heading is 4 px
  // narrower than its column, which leaves a gap between headings.
  Left = (seat - 1) * 128;
  Width = 128;
  Height = 30;
  SetLine(1);
  Heading.Left = Left;
  Heading.Width = 124;
  Heading.Underline = true;
  // A column without a player gets an empty heading.
  Heading.Caption = player ? player->Name : std::string();
  Heading.OnClick = [this](TlvGLGUI&) {
    if (OnPlayerClick) OnPlayerClick(*this);
  };
}

// Without a player there are 0 entries, which CountSheets turns into a single sheet.
int TlvGLNBPlayerScore::Entries() const { return Player ? Player->HistoryCount() : 0; }

std::vector<TlvSheetLine> TlvGLNBPlayerScore::SheetLines(bool full) const {
  const std::vector<const TlvScanResult*> history = SeatHistory(Player);
  // The sheet number comes from the page, so every column draws the sheet the page shows.
  return TlvScoreSheet::Lines(history, Page.Sheet, full, Width);
}

void TlvGLNBPlayerScore::Draw(bool full) {
  // Nothing is written while the notebook is not on this page (OnPaint unset) or while the column
  // is hidden.
  if (!OnPaint || !Visible) return;
  for (const TlvSheetLine& line : SheetLines(full))
    Emit(Writer.Draw(line, Left, Width), {Left, SheetLineTop(line.Line), Width, 30});
}

void TlvGLNBPlayerScore::Paint() {
  if (!OnPaint) return;
  if (Visible) {
    Draw(true);
  } else if (Hiding) {
    // A column being hidden blanks its whole sheet area, so its earlier writing goes.
    const TlvRect all{Left, SheetLineTop(TlvScoreSheet::FirstLine), Width, 30 * TlvScoreSheet::LinesPerSheet};
    Emit(Fonts.MakeBlankBitmap(all), all);
  }
}

void TlvGLNBPlayerScore::ShowColumn(bool value) {
  SetVisible(value);
  Heading.SetVisible(value);
}

void TlvGLNBPlayerScore::SetName(const std::string& name) { Heading.SetCaption(name); }

}  // namespace glyphora
