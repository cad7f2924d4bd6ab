/*
 * Lays out the four slot pages and ties them to TlvGLNBSlots. The base page places ten slot
 * numbers, three message lines, Return and, for boards, Menu. Each subclass makes one row control
 * per slot through AddRow and fills it in ShowRow, which RefreshRows calls for every slot with the
 * caption the slots read from disk. A save page saves when an edit is left; a load page loads on a
 * button click. Both refresh every row afterwards and show the outcome; Paint refreshes and clears
 * the message.
 */
#include "notebook/lvGLNBSlotPages.h"

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBSlots.h"

namespace glyphora {

namespace {

// Three message lines, 25 to 27, run from x 10 to 502.
constexpr int kMessageLeft = 10, kMessageWidth = 492, kFirstMessageLine = 25;
const TlvColor kMessageColour{176, 32, 32};

int TitleText(TlvSlotKind kind, bool save) {
  if (kind == TlvSlotKind::Game) return save ? 50 : 45;
  return save ? 99 : 100;
}

}  // namespace

TlvGLNBSlotPage::TlvGLNBSlotPage(TlvGLNBEnvironment& env, TlvGLNBSlots& slots, TlvSlotKind kind, int title)
    : TlvGLNBPage(env), Kind(kind), Slots(slots) {
  SetTitle(env.Text(title));
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    TlvGLNBLabel& number = Controls.Add<TlvGLNBLabel>(Fonts);
    number.Left = 40;
    number.Width = 40;
    number.Alignment = 2;
    number.SetLine(2 * slot + 3);
    number.SetCaption(std::to_string(slot) + ".");
    Numbers[slot - 1] = &number;
  }
  for (size_t i = 0; i < MessageLines.size(); ++i) {
    TlvGLNBLabel& line = Controls.Add<TlvGLNBLabel>(Fonts);
    line.Left = kMessageLeft;
    line.Width = kMessageWidth;
    line.Color = kMessageColour;
    line.SetLine(kFirstMessageLine + static_cast<int>(i));
    MessageLines[i] = &line;
  }
  ReturnButton = &AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
  // Only board pages get Menu; on game pages MenuButton stays null.
  if (kind == TlvSlotKind::Board) {
    MenuButton = &Controls.Add<TlvGLNBButton>(Fonts);
    MenuButton->Underline = true;
    MenuButton->SetLine(32);
    MenuButton->SetAutoCaption(env.Text(57));
    MenuButton->Left = (512 - MenuButton->Width) / 2;
    MenuButton->OnClick = [this](TlvGLGUI&) {
      if (OnMenu) OnMenu(*this);
    };
  }
}

// slot must be 1..kSlotCount; the Tag is how the row's handler finds its slot again.
void TlvGLNBSlotPage::AddRow(int slot, TlvGLNBGUI& control) {
  control.Left = 90;
  control.Width = 360;
  control.Tag = slot;
  control.SetLine(2 * slot + 3);
  Rows[slot - 1] = &control;
}

void TlvGLNBSlotPage::Paint() {
  RefreshRows();
  ShowMessage({});
}

void TlvGLNBSlotPage::RefreshRows() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TlvSlotCaption caption = Slots.ReadSlotCaption(Kind, slot);
    ShowRow(slot, caption.Exists, caption.Loadable, caption.Description);
  }
}

// The words of the message on up to three lines of the page's width.
void TlvGLNBSlotPage::ShowMessage(const std::string& text) {
  // Greedy wrap: a word joins the current line while the joined text still fits kMessageWidth, and
  // otherwise starts the next line.
  std::array<std::string, 3> lines;
  size_t line = 0, at = 0;
  while (line < lines.size()) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    // find gives npos after the last word; the min turns that into the text's end.
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    const std::string trial = lines[line].empty() ? word : lines[line] + " " + word;
    // A word on an empty line is never measured, so a word wider than the page still gets a line
    // of its own.
    if (!lines[line].empty() && Fonts.TextWidth(*MessageLines[line], trial) > kMessageWidth) {
      // Once a third line overflows, line reaches 3 and the loop ends; the remaining words are
      // dropped.
      if (++line < lines.size()) lines[line] = word;
    } else {
      lines[line] = trial;
    }
    at = end;
  }
  // All three captions are set, so an empty text blanks every line.
  for (size_t i = 0; i < lines.size(); ++i) MessageLines[i]->SetCaption(lines[i]);
}

// Joins the non-empty lines with single spaces, so the wrapped message reads as one sentence
// again.
std::string TlvGLNBSlotPage::Message() const {
  std::string text;
  for (const TlvGLNBLabel* line : MessageLines)
    if (!line->Caption.empty()) text += (text.empty() ? "" : " ") + line->Caption;
  return text;
}

TlvGLNBSavePage::TlvGLNBSavePage(TlvGLNBEnvironment& env, TlvGLNBSlots& slots, TlvSlotKind kind)
    : TlvGLNBSlotPage(env, slots, kind, TitleText(kind, true)) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    TlvGLNBEdit& edit = Controls.Add<TlvGLNBEdit>(Fonts);
    edit.ClipboardText = env.ClipboardText;
    edit.OnEnter = [this](TlvGLGUI& sender) {
      auto& e = static_cast<TlvGLNBEdit&>(sender);
      // An edit showing the empty-slot text is cleared on entry, so typing starts fresh.
      if (e.Text == Slots.EmptySlotText(Kind)) e.Text.clear();
    };
    edit.OnExit = [this](TlvGLGUI& sender) { Leave(static_cast<TlvGLNBEdit&>(sender)); };
    AddRow(slot, edit);
  }
}

void TlvGLNBSavePage::Leave(TlvGLNBEdit& edit) {
  // An emptied edit becomes the empty-slot text again, which SaveSlot takes as deleting the slot's
  // file.
  if (edit.Text.empty()) edit.SetText(Slots.EmptySlotText(Kind));
  const std::string message = Slots.SaveSlot(Kind, edit.Tag, edit.Text);
  RefreshRows();
  ShowMessage(message);
}

void TlvGLNBSavePage::ShowRow(int slot, bool, bool, const std::string& description) {
  TlvGLNBEdit& edit = Edit(slot);
  // An edit still being typed into keeps its text through a refresh.
  if (!edit.Editing()) edit.SetText(description);
}

TlvGLNBLoadPage::TlvGLNBLoadPage(TlvGLNBEnvironment& env, TlvGLNBSlots& slots, TlvSlotKind kind)
    : TlvGLNBSlotPage(env, slots, kind, TitleText(kind, false)) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    TlvGLNBButton& button = Controls.Add<TlvGLNBButton>(Fonts);
    button.Alignment = 0;
    button.OnClick = [this](TlvGLGUI& sender) {
      // The button's Tag, set in AddRow, is the slot to load.
      const TlvSlotLoad load = Slots.LoadSlot(Kind, sender.Tag);
      RefreshRows();
      ShowMessage(load.Message);
      if (load.Loaded && OnLoaded) OnLoaded(*this);
    };
    AddRow(slot, button);
  }
}

void TlvGLNBLoadPage::ShowRow(int slot, bool, bool loadable, const std::string& description) {
  TlvGLNBButton& button = Button(slot);
  // A slot that cannot be loaded shows its description on a disabled button.
  button.SetCaption(description);
  button.SetEnabled(loadable);
}

}  // namespace glyphora
