/*
 * Lists the dictionaries found on disk as a scrollable ten-row page of check boxes and keeps track
 * of the selected one. ScanLexicons fills Entries and resets the scroll, and RefreshRows paints
 * the visible window starting at TopIndex. ClickRow and Choose set Selected and fire OnSelect;
 * Loaded later writes the title to the settings only when the choice was made on the page.
 * RestoreSelection looks for the user's stored title, then the machine's, and otherwise takes the
 * top row.
 */
#include "book/lvGLBookDictionarySelect.h"

#include <stdexcept>

#include "book/lvBookWordGroups.h"
#include "engine/lvLanguageManager.h"
#include "platform/lvCodePage.h"
#include "platform/lvEvents.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"

namespace glyphora {

TlvGLBookDictionarySelect::TlvGLBookDictionarySelect(TlvGLBookEnvironment& env) : TlvGLBookPage(env, false) {
  Title = env.Text(13);
  PageNumber = 3;
  AddNavButtons(nbContents | nbPrevious);
  // Row n starts at y = 72 + 41*n (row 9 at 441); the box and the flag both call ClickRow with the
  // row, not the entry, so clicks follow the scroll.
  for (int n = 0; n < kRows; ++n) {
    const int y = 72 + 41 * n;
    TLexiconInfoGUI& row = Rows[n];
    row.Index = &Controls.Add<TlvGLBookLabel>(Fonts);
    row.Index->Left = 20;
    row.Index->Top = y;
    row.Index->Width = 15;
    row.Index->Height = 21;
    row.Box = &Controls.Add<TlvGLBookCheckBox>(Fonts);
    row.Box->Left = 37;
    row.Box->Top = y;
    row.Box->Width = 215;
    row.Box->Height = 21;
    row.Box->OnClick = [this, n](TlvGLGUI&) { ClickRow(n); };
    row.Flag = &Controls.Add<TlvGLBookBitmapButton>(Fonts);
    row.Flag->Left = 37;
    row.Flag->Top = y + 21;
    row.Flag->OnClick = [this, n](TlvGLGUI&) { ClickRow(n); };
    // Word count and version share the line under the title, in a smaller plain font.
    for (TlvGLBookLabel** label : {&row.Count, &row.Version}) {
      *label = &Controls.Add<TlvGLBookLabel>(Fonts);
      (*label)->Top = y + 17;
      (*label)->Width = 70;
      (*label)->Height = 12;
      (*label)->FontHeight = -9;
      (*label)->FontStyle = 0;
    }
    row.Count->Left = 60;
    row.Version->Left = 135;
  }
  UpButton = &Controls.Add<TlvGLBookBitmapButton>(Fonts, "BookNavUpPage");
  UpButton->Left = 241;
  UpButton->Top = 21;
  UpButton->Hint = "scroll up";
  UpButton->OnClick = [this](TlvGLGUI&) { ScrollTo(TopIndex - 1); };
  DownButton = &Controls.Add<TlvGLBookBitmapButton>(Fonts, "BookNavDownPage");
  DownButton->Left = 241;
  DownButton->Top = 475;
  DownButton->Hint = "scroll down";
  DownButton->OnClick = [this](TlvGLGUI&) { ScrollTo(TopIndex + 1); };
  // The scroll buttons stay hidden until ScanLexicons finds more entries than rows.
  UpButton->Visible = DownButton->Visible = false;
  OnPageKeyUp = [this](TlvGLBookPage&, int& key, unsigned shift) {
    if (key == vk::Up || key == vk::Down) {
      TlvGLBookBitmapButton* b = key == vk::Up ? UpButton : DownButton;
      // Up and Down scroll only when the matching button is shown and enabled, but the key is
      // consumed either way.
      if (b->Visible && b->Enabled) ScrollTo(TopIndex + (key == vk::Up ? -1 : 1));
      key = 0;
      return;
    }
    // Letters with any modifier other than Shift are left for other handlers.
    if (key < 'A' || key > 'Z' || (shift & ~static_cast<unsigned>(ssShift)) != 0) return;
    // 'C' gives entry 2 and Shift+'C' entry 28; only an entry in the visible window is chosen, but
    // the key is consumed regardless.
    const int entry = key - 'A' + ((shift & ssShift) ? 26 : 0);
    if (entry >= TopIndex && entry < TopIndex + kRows && entry < static_cast<int>(Entries.size()))
      ClickRow(entry - TopIndex);
    key = 0;
  };
}

void TlvGLBookDictionarySelect::ScanLexicons(const std::function<void(const std::string&)>& tell) {
  TlvLexiconShelf shelf = ReadLexiconShelf(Env.Folders.Both("Lexicons"), Env.Language.InstalledLanguage);
  for (const std::string& problem : shelf.Problems)
    if (tell) tell(problem);
  Entries = std::move(shelf.Entries);
  // Entries has already been replaced, so after this exception the page holds no entries.
  if (Entries.empty()) throw std::runtime_error("No dictionaries found");
  TopIndex = 0;
  // With 12 entries the buttons are shown, with Down enabled and Up disabled at the top.
  const bool scrolls = Entries.size() > static_cast<size_t>(kRows);
  UpButton->Visible = DownButton->Visible = scrolls;
  UpButton->Enabled = false;
  DownButton->Enabled = scrolls;
  RefreshRows();
}

std::string TlvGLBookDictionarySelect::TitleUtf8(const TlvLexiconFileInfo& info) const {
  return TlvCodePage(TlvLanguageManager::EditionCodePage(info.Edition)).ToUtf8(info.Title);
}

std::string TlvGLBookDictionarySelect::FlagOf(const TlvLexiconFileInfo& info) const {
  const std::string flag = "Flag" + TlvLanguageManager::EditionCode(info.Edition);
  // The variant's own flag picture is used only when the entry has a variant and that picture
  // exists; otherwise the edition's plain flag is used.
  return !info.Variant.empty() && Fonts.HasPicture(flag + info.Variant) ? flag + info.Variant : flag;
}

void TlvGLBookDictionarySelect::RefreshRows() {
  for (int n = 0; n < kRows; ++n) {
    const int entry = TopIndex + n;
    TLexiconInfoGUI& row = Rows[n];
    const bool shown = entry < static_cast<int>(Entries.size());
    for (TlvGLBookGUI* c : std::initializer_list<TlvGLBookGUI*>{row.Index, row.Box, row.Flag, row.Count, row.Version})
      c->SetVisible(shown);
    if (!shown) continue;
    const TlvLexiconFileInfo& info = Entries[entry];
    // Index letters run a..z for entries 0..25 and A..Z from 26 on, so entry 30 shows 'E',
    // matching the keys handled in the constructor.
    const char letter = static_cast<char>(entry < 26 ? 'a' + entry : 'A' + entry - 26);
    row.Index->SetCaption(std::string(1, letter) + ".");
    row.Box->SetCaption(TitleUtf8(info));
    row.Box->SetChecked(entry == Selected);
    row.Flag->SetResourceName(FlagOf(info));
    row.Count->SetCaption(WithThousands(info.WordCount) + " " + Env.Text(14));
    const TlvCodePage page(TlvLanguageManager::EditionCodePage(info.Edition));
    row.Version->FontColor = info.Unusable ? TlvColor{192, 0, 0} : TlvColor{0, 0, 0};
    row.Version->Caption.clear();  // the colour may change with the same caption
    // An unusable dictionary shows the red notice Text(170) in place of its version; the version
    // is converted from the dictionary's code page.
    row.Version->SetCaption(info.Unusable ? Env.Text(170) : Env.Text(15) + " " + page.ToUtf8(info.Version));
  }
  if (UpButton->Visible) {
    UpButton->SetEnabled(TopIndex > 0);
    // With 14 entries the last top index is 4, so Down turns off once TopIndex reaches 4.
    DownButton->SetEnabled(TopIndex < static_cast<int>(Entries.size()) - kRows);
  }
}

void TlvGLBookDictionarySelect::ScrollTo(int top) {
  // last is 0 when every entry fits on one screen, so any scroll request clamps to 0 and changes
  // nothing.
  const int last = std::max(0, static_cast<int>(Entries.size()) - kRows);
  top = std::clamp(top, 0, last);
  if (top == TopIndex) return;
  TopIndex = top;
  RefreshRows();
}

void TlvGLBookDictionarySelect::ShowLoading(int entry) {
  const int row = entry - TopIndex;
  // An entry scrolled out of view gets no mark.
  if (row < 0 || row >= kRows) return;
  Rows[row].Count->SetCaption(Env.Text(0) + "...");
}

void TlvGLBookDictionarySelect::ClickRow(int row) {
  if (!SelectEnabled) return;
  const int entry = TopIndex + row;
  if (entry >= static_cast<int>(Entries.size())) return;
  // The tick moves to the clicked row at once; Selected and OnSelect change only when a different
  // entry is picked, so clicking the current one just ticks it again.
  for (int n = 0; n < kRows; ++n) Rows[n].Box->SetChecked(n == row);
  if (entry != Selected) Choose(entry, true);
}

void TlvGLBookDictionarySelect::Choose(int entry, bool remember) {
  Selected = entry;
  // remember marks a choice made on the page, which Loaded stores once the book has loaded it.
  RememberChoice = remember;
  if (OnSelect) OnSelect(*this);
}

void TlvGLBookDictionarySelect::Loaded(int entry) {
  // The title is stored only if no other choice replaced this one; the flag is cleared either way,
  // so a later load that did not come from the page does not write the settings.
  if (RememberChoice && entry == Selected) StoreTitle(TitleUtf8(Entries[entry]));
  RememberChoice = false;
}

void TlvGLBookDictionarySelect::MarkSelected(int entry) {
  Selected = entry;
  // Ticks compare against the absolute entry, so a selection scrolled out of view ticks no row.
  for (int n = 0; n < kRows; ++n) Rows[n].Box->SetChecked(TopIndex + n == entry);
}

void TlvGLBookDictionarySelect::StoreTitle(const std::string& titleUtf8) const {
  TlvRegistry reg(Env.Settings);
  // Written under the settings' root key; nothing is written if that key cannot be opened.
  if (reg.OpenKey(settings::RootKey, true)) reg.WriteString(settings::Lexicon, titleUtf8);
}

std::string TlvGLBookDictionarySelect::SelectedTitle() const {
  return Selected >= 0 && Selected < static_cast<int>(Entries.size()) ? Entries[Selected].Title : std::string();
}

std::string TlvGLBookDictionarySelect::SelectedTitleUtf8() const {
  return Selected >= 0 && Selected < static_cast<int>(Entries.size()) ? TitleUtf8(Entries[Selected]) : std::string();
}

int TlvGLBookDictionarySelect::FindTitle(const std::string& title) const {
  for (size_t i = 0; i < Entries.size(); ++i)
    if (TitleUtf8(Entries[i]) == title || Entries[i].Title == title) return static_cast<int>(i);
  return -1;
}

bool TlvGLBookDictionarySelect::HasTitle(const std::string& title) const { return FindTitle(title) >= 0; }

void TlvGLBookDictionarySelect::RestoreSelection() {
  std::string title;
  {
    TlvRegistry user(Env.Settings);
    if (user.OpenKey(settings::RootKey, false)) title = user.ReadString(settings::Lexicon, "");
  }
  if (title.empty()) {
    TlvRegistry machine(Env.Settings, TlvRegistryRoot::LocalMachine);
    if (machine.OpenKey(settings::RootKey, false)) title = machine.ReadString(settings::Lexicon, "");
  }
  // With nothing stored anywhere, the title of the row at the top of the list is used.
  if (title.empty() && !Entries.empty()) title = TitleUtf8(Entries[TopIndex]);
  SelectByTitle(title);
}

void TlvGLBookDictionarySelect::SelectByTitle(const std::string& title) {
  if (Entries.empty()) return;
  // A title that matches the current selection does nothing, so OnSelect does not fire again for
  // it.
  if (Selected >= 0 && (title == SelectedTitleUtf8() || title == SelectedTitle())) return;
  int entry = FindTitle(title);
  // An unknown title falls back to the top row, chosen without remembering it, so the stored title
  // stays as it was.
  if (entry < 0) entry = TopIndex;
  MarkSelected(entry);
  Choose(entry, false);
}

}  // namespace glyphora
