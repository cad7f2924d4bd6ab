/*
 * Shows one seat's moves as sheets of lines for its word list. SetPlayer picks the seat and moves
 * the heading to that seat's score column. A different seat is laid out again through Rebuild, and
 * SeatChanged does the same when the shown seat gets a new move. DrawSheet writes the lines only
 * while the page is shown, but it always sets the turn buttons.
 */
#include "notebook/lvGLNBPlayerWordList.h"

#include <algorithm>

#include "notebook/lvGLNBSeatHistory.h"
#include "notebook/lvGLNBWordListSheet.h"
#include "scene/lvGLPlayers.h"

namespace glyphora {

TlvGLNBPlayerWordList::TlvGLNBPlayerWordList(TlvGLNBEnvironment& env, TlvNotebookHost& host)
    : TlvGLNBPage(env), Host(host), Writer(env.Fonts, *this) {
  // One handler serves both the heading and the "Scores" button.
  auto back = [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  };
  // The heading stands on the title line: the page's name (the seat's) is kept but not written.
  TitleLabel.Visible = false;
  Heading = &Controls.Add<TlvGLNBButton>(Fonts);
  Heading->Width = 124;
  Heading->Underline = true;
  Heading->OnClick = back;
  PreviousButton = &AddBottomButton("< " + env.Text(58), [this](TlvGLGUI&) { SetSheet(Sheet - 1); });
  PreviousButton->Left = 10;
  PreviousButton->Visible = false;
  ScoresButton = &AddBottomButton(env.Text(60), back);
  ScoresButton->Left = (512 - ScoresButton->Width) / 2;
  NextButton = &AddBottomButton(env.Text(59) + " >", [this](TlvGLGUI&) { SetSheet(Sheet + 1); });
  NextButton->Left = 502 - NextButton->Width;
  NextButton->Visible = false;
}

TGLPlayer* TlvGLNBPlayerWordList::Seat() const {
  // Before the first SetPlayer (Player 0), or with no players on the host, there is no seat and
  // the list is empty.
  return Host.Players && Player >= 1 && Player <= 4 ? &Host.Players->PlayerAt(Player) : nullptr;
}

void TlvGLNBPlayerWordList::SetPlayer(int seat) {
  // Compared before assigning, so only a different seat rebuilds.
  const bool changed = seat != Player;
  Player = seat;
  ShowHeading();  // the name may have changed since
  if (changed) Rebuild();
}

void TlvGLNBPlayerWordList::ShowHeading() {
  const TGLPlayer* seat = Seat();
  const std::string name = seat ? seat->Name : std::string();
  // The clamp puts seat 0 at x 0. Seat 3 sits at 256, above its score column.
  const int left = (std::clamp(Player, 1, 4) - 1) * 128;
  // Nothing is redrawn when neither the place nor the name changed.
  if (left == Heading->Left && name == Heading->Caption) return;
  TitleLabel.Caption = name;
  // The heading is hidden before it moves and shown after, so it is drawn again at its new place
  // with its new caption.
  Heading->SetVisible(false);
  Heading->Left = left;
  Heading->Caption = name;
  Heading->SetVisible(true);
}

void TlvGLNBPlayerWordList::SeatChanged(TGLPlayer& seat) {
  if (seat.Index == Player) Rebuild();
}

void TlvGLNBPlayerWordList::Rebuild() {
  SheetCount = TlvWordListSheet::SheetCount(SeatHistory(Seat()));
  // The current sheet is kept while it still exists. On sheet 3 with now only 2 sheets, the list
  // moves to sheet 2.
  Sheet = std::min(Sheet, SheetCount);
  DrawSheet();
}

void TlvGLNBPlayerWordList::SetSheet(int sheet) {
  // Clamped like the scores page, since the turn buttons ask for one sheet past the current one.
  Sheet = std::clamp(sheet, 1, SheetCount);
  DrawSheet();
}

std::vector<TlvSheetLine> TlvGLNBPlayerWordList::SheetLines() const {
  return TlvWordListSheet::Lines(SeatHistory(Seat()), Sheet, Env.Language);
}

void TlvGLNBPlayerWordList::Paint() { DrawSheet(); }

void TlvGLNBPlayerWordList::DrawSheet() {
  if (OnPaint)
    for (const TlvSheetLine& line : SheetLines())
      Emit(Writer.Draw(line, 0, 512), {0, SheetLineTop(line.Line), 512, 30});
  // The buttons are set even when the lines are not drawn.
  PreviousButton->SetVisible(Sheet > 1);
  NextButton->SetVisible(Sheet < SheetCount);
}

}  // namespace glyphora
