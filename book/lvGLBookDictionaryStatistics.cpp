/*
 * Shows the current dictionary's word counts by first letter and by length, and lets the person
 * find, add or delete a word. ShowLexicon sets the heading, the letters the word field accepts and
 * the letter slots, and shows "..." until Groups is ready. Render and PageTick each call
 * ShowCounts the first time they find Groups ready. Clicking a count hands its letter or length to
 * OnShowLetter or OnShowLength. Add, Delete and Find convert the field through WordCode and report
 * the result in a message, which PageTick clears after kMessageTicks ticks.
 */
#include "book/lvGLBookDictionaryStatistics.h"

#include <filesystem>
#include <iostream>

#include "book/lvBookWordGroups.h"
#include "book/lvGLBookTurnPage.h"
#include "engine/lvLanguageManager.h"
#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

namespace {
constexpr TlvColor kRed{192, 0, 0};
constexpr TlvColor kBlack{0, 0, 0};
// Left edges of the three columns, shared by the letter and length sections.
constexpr int kColumns[3] = {1, 89, 177};
}  // namespace

TlvGLBookDictionaryStatistics::TlvGLBookDictionaryStatistics(TlvGLBookEnvironment& env, TlvBookWordGroups& groups)
    : TlvGLBookPage(env, true), Groups(groups) {
  Title = env.Text(16);
  PageNumber = 4;
  AddNavButtons(nbClose | nbNext);
  // Adds a 14-pixel-high label at the given place with the caller's alignment; most of the page's
  // labels come from this helper.
  auto label = [&](int left, int top, int width, uint8_t alignment) -> TlvGLBookLabel& {
    TlvGLBookLabel& l = Controls.Add<TlvGLBookLabel>(Fonts);
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = 14;
    l.Alignment = alignment;
    return l;
  };
  Heading = &label(1, 5, 235, 1);
  Section1 = &label(1, 70, 235, 0);
  Section1->SetCaption("1. " + env.Text(17) + " :");
  for (int i = 0; i < kLetterSlots; ++i) {
    // Each column holds 13 slots, so slot i = 13 starts the second column at left 89, top 94.
    const int left = kColumns[i / 13], top = 94 + 14 * (i % 13);
    LetterLabels[i] = &label(left, top, 16, 1);
    LetterCounts[i] = &label(left + 20, top, 52, 2);
    LetterCounts[i]->FontStyle = 0;
    for (TlvGLBookLabel* l : {LetterLabels[i], LetterCounts[i]}) {
      l->HotTrack = true;
      // Slots start hidden; ShowLexicon shows as many of them as the dictionary lists letters.
      l->Visible = false;
      l->OnClick = [this, i](TlvGLGUI&) {
        // An unused slot has SlotLetter 0, so clicking it does nothing.
        if (SlotLetter[i] != 0 && OnShowLetter) OnShowLetter(SlotLetter[i]);
      };
    }
  }
  Section2 = &label(1, 278, 235, 0);
  Section2->SetCaption("2. " + env.Text(18) + " :");
  for (int n = 2; n <= 15; ++n) {
    // Lengths 2..6, 7..11 and 12..15 fill the three columns; length 9 is in column 1, row 2, at
    // top 330.
    const int column = n <= 6 ? 0 : n <= 11 ? 1 : 2;
    const int row = n - (column == 0 ? 2 : column == 1 ? 7 : 12);
    const int left = kColumns[column], top = 302 + 14 * row;
    LengthLabels[n] = &label(left, top, 16, 1);
    LengthLabels[n]->Caption = std::to_string(n) + ".";
    LengthCounts[n] = &label(left + 20, top, 52, 2);
    LengthCounts[n]->FontStyle = 0;
    for (TlvGLBookLabel* l : {LengthLabels[n], LengthCounts[n]}) {
      l->HotTrack = true;
      l->OnClick = [this, n](TlvGLGUI&) {
        if (OnShowLength) OnShowLength(n);
      };
    }
  }
  KeyMap = &Controls.Add<TlvGLBookImage>(Fonts);
  KeyMap->Left = 1;
  KeyMap->Top = 280;
  KeyMap->Visible = false;
  WordEdit = &Controls.Add<TlvGLBookEdit>(Fonts, env.Language);
  WordEdit->Left = 38;
  WordEdit->Top = 405;
  WordEdit->Width = 160;
  WordEdit->Height = 20;
  WordEdit->Hint = "word";
  WordEdit->OnReturn = [this](TlvGLGUI&) { FindClick(); };
  KeyboardButton = &Controls.Add<TlvGLBookBitmapButton>(Fonts, "Keyboard");
  KeyboardButton->Left = 202;
  KeyboardButton->Top = 410;
  KeyboardButton->Hint = "keyboard";
  // The button toggles the key map, which is drawn in place of the length section.
  KeyboardButton->OnClick = [this](TlvGLGUI&) { ShowKeyMap(!KeyMap->Visible); };
  Message = &label(28, 433, 180, 1);
  Message->FontHeight = -10;
  const int lefts[3] = {23, 88, 153};
  // The buttons take captions Text(20), Text(21) and Text(22) in the order Add, Delete, Find, at
  // lefts 23, 88 and 153.
  TlvGLBookButton** buttons[3] = {&AddButton, &DeleteButton, &FindButton};
  for (int i = 0; i < 3; ++i) {
    TlvGLBookButton& b = Controls.Add<TlvGLBookButton>(Fonts, env.Text(20 + i));
    b.Left = lefts[i];
    b.Top = 450;
    b.Width = 60;
    *buttons[i] = &b;
  }
  AddButton->OnClick = [this](TlvGLGUI&) { AddClick(); };
  DeleteButton->OnClick = [this](TlvGLGUI&) { DeleteClick(); };
  FindButton->OnClick = [this](TlvGLGUI&) { FindClick(); };
}

void TlvGLBookDictionaryStatistics::SetActive(bool value) {
  TlvGLBookPage::SetActive(value);
  // Any switch of the page, on or off, ends editing and clears the message along with its
  // countdown.
  WordEdit->StopEditing();
  MessageTicks = 0;
  Message->SetCaption("");
}

void TlvGLBookDictionaryStatistics::Render() {
  // With no OnRender set, the page is not drawn and the counts are not filled from here.
  if (!OnRender) return;
  TlvBitmap page(TlvGLBookTurnPage::kWidth, TlvGLBookTurnPage::kHeight, 24);
  DrawBackground(page);
  // The frame encloses the word tools; its caption is drawn over the top edge on a parchment
  // strip, so the line does not run through the text.
  FrameRect(page, {1, 390, 235, 91}, kBlack);
  const std::string caption = " " + Env.Text(19) + " ";
  const TlvBookFont font{"Arial", -11, fsBold};
  FillRect(page, {9, 383, Fonts.TextWidth(font, caption), Fonts.TextHeight(font)}, kParchment);
  Fonts.DrawText(page, font, 9, 383, caption, kBlack);
  // The counts are filled the first time Groups is found ready, whether that happens here or in
  // PageTick.
  if (!CountsShown && Groups.Ready()) ShowCounts();
  RenderPicture(page);
}

void TlvGLBookDictionaryStatistics::PageTick() {
  // The message clears when its countdown reaches zero; with a count of 0 it stays as it is.
  if (MessageTicks > 0 && --MessageTicks == 0) Message->SetCaption("");
  if (!CountsShown && Groups.Ready()) ShowCounts();
}

void TlvGLBookDictionaryStatistics::ShowLexicon(const std::string& titleUtf8) {
  const TlvLanguageManager& language = Env.Language;
  Heading->SetCaption(titleUtf8);
  const std::string& listed = Groups.ListedLetters();
  // The field takes the edition's single letters (and Y in HU, for GY, LY, NY and TY).
  WordEdit->AllowedLetters.clear();
  // Every non-zero display byte is checked; only a letter whose UTF-8 form is a single code point
  // is accepted, so a byte that decodes to two characters is left out.
  for (int c = 1; c < 256; ++c)
    if (language.DisplayLetterSet.test(c) || (language.Edition == 9 && c == 'Y')) {
      const std::u32string u = Utf8ToU32(language.DisplayToUtf8(std::string(1, static_cast<char>(c))));
      if (u.size() == 1) WordEdit->AllowedLetters.insert(u[0]);
    }
  WordEdit->StopEditing();
  WordEdit->SetText("");
  for (int i = 0; i < kLetterSlots; ++i) {
    const bool used = i < static_cast<int>(listed.size());
    // Slots beyond the listed letters get 0, which also turns off their clicks.
    SlotLetter[i] = used ? static_cast<uint8_t>(listed[i]) : 0;
    if (used) {
      const std::string display =
          language.DisplayToUtf8(language.CodeToDisplay(UpCaseLetter(SlotLetter[i])));
      // Only the first character of the upper-case letter's display form is shown.
      LetterLabels[i]->SetCaption(U32ToUtf8(Utf8ToU32(display).substr(0, 1)));
      LetterCounts[i]->SetCaption("...");
    }
    LetterLabels[i]->SetVisible(used);
    LetterCounts[i]->SetVisible(used);
  }
  for (int n = 2; n <= 15; ++n) LengthCounts[n]->SetCaption("...");
  CountsShown = false;
  // If Groups is already ready, the counts appear at once instead of on a later tick.
  if (Groups.Ready()) ShowCounts();
  KeyMap->ResourceName.clear();
  KeyMap->SetResourceName("KeyMap" + language.EditionCodeCurrent());
  // The keyboard button is enabled only when the language reports no keyboard support, and an open
  // key map is closed once the button is disabled.
  KeyboardButton->SetEnabled(!language.KeyboardSupported);
  if (!KeyboardButton->Enabled && KeyMap->Visible) ShowKeyMap(false);
}

void TlvGLBookDictionaryStatistics::ShowCounts() {
  // Groups.Finish runs before any count is read.
  Groups.Finish();
  for (int i = 0; i < kLetterSlots; ++i)
    if (SlotLetter[i] != 0) LetterCounts[i]->SetCaption(WithThousands(Groups.LetterCount(SlotLetter[i])));
  const TlvLexiconSurvey& survey = Groups.Survey;
  for (int n = 2; n <= 15; ++n) {
    // Lengths outside the survey's minimum..maximum show "0" without reading WordsByLength.
    const bool within = n >= survey.MinLength && n <= survey.MaxLength;
    LengthCounts[n]->SetCaption(within ? WithThousands(survey.WordsByLength[n]) : "0");
  }
  CountsShown = true;
}

void TlvGLBookDictionaryStatistics::ShowKeyMap(bool show) {
  // The key map takes the place of the length section.
  if (show) {
    for (TlvGLBookLabel* l : {Section2}) l->SetVisible(false);
    for (int n = 2; n <= 15; ++n) {
      LengthLabels[n]->SetVisible(false);
      LengthCounts[n]->SetVisible(false);
    }
    KeyMap->SetVisible(true);
  } else {
    KeyMap->SetVisible(false);
    Section2->SetVisible(true);
    for (int n = 2; n <= 15; ++n) {
      LengthLabels[n]->SetVisible(true);
      LengthCounts[n]->SetVisible(true);
    }
  }
}

void TlvGLBookDictionaryStatistics::SetWordText(const std::string& code) {
  WordEdit->StopEditing();
  // The code is lower-cased, decoded into display letters and shown as UTF-8.
  WordEdit->SetText(Env.Language.DisplayToUtf8(Env.Language.DecodeWord(LowerWord(code), false)));
}

void TlvGLBookDictionaryStatistics::ShowMessage(const std::string& text, TlvColor colour) {
  Message->FontColor = colour;
  Message->Caption.clear();  // repaint in the new colour even with the same text
  Message->SetCaption(" " + text);
  MessageTicks = kMessageTicks;
}

std::string TlvGLBookDictionaryStatistics::WordCode() const {
  // An empty field gives an empty code, which FindClick takes as nothing to look for.
  if (WordEdit->Text.empty()) return {};
  return Env.Language.EncodeWord(Env.Language.Utf8ToDisplay(WordEdit->Text));
}

// A dictionary shipped in a folder the person cannot write is edited as their own copy in
// their data folder; the shipped one stays as it was.
bool TlvGLBookDictionaryStatistics::OwnCopy(TlvLexicon& lexicon) {
  // Editing goes ahead in place when the folders are not separate or the lexicon has no file name.
  if (!Env.Folders.Separate() || lexicon.LexFileName().empty()) return true;
  const std::filesystem::path file = lexicon.LexFileName();
  std::string why;
  // MakeOwnCopy returns an empty path on failure, with the reason in why.
  const std::filesystem::path own = MakeOwnCopy(Env.Folders, file, std::filesystem::path("Lexicons") / file.filename(), why);
  if (own.empty()) {
    lexicon.LastEditError = why;
    std::cerr << "Glyphora3D: " << why << "\n";
    return false;
  }
  // Later saves go to the copy; when the path is the same file, the name is left alone.
  if (own != file) lexicon.SetLexFileName(own.string());
  return true;
}

void TlvGLBookDictionaryStatistics::Edit(bool add) {
  const std::string text = WordEdit->Text;
  const int letters = WordEdit->Length();
  if (letters == 0) return;
  const std::string code = WordCode();
  // A word must have 2..15 characters in its code and more than one letter in the field; otherwise
  // Text(23) is shown in red and nothing is edited.
  if (letters == 1 || code.size() < 2 || code.size() > 15) {
    ShowMessage(Env.Text(23), kRed);
    return;
  }
  TlvLexicon* lexicon = Groups.Lexicon();
  if (!lexicon) return;
  if (!OwnCopy(*lexicon)) {
    ShowMessage(text + " - " + Env.Text(171), kRed);
    return;
  }
  // A false result is shown as Text(171) when LastEditError is set, and otherwise as Text(25) or
  // Text(27).
  const bool done = add ? lexicon->AddWord(code) : lexicon->DeleteWord(code);
  if (done) {
    ShowMessage(text + " - " + Env.Text(add ? 24 : 26), kBlack);
    // Only the callback for the edit that was made runs, and only when it is set.
    if (add ? OnWordAdded : OnWordDeleted) (add ? OnWordAdded : OnWordDeleted)(*this);
  } else if (!lexicon->LastEditError.empty()) {
    ShowMessage(text + " - " + Env.Text(171), kRed);
  } else {
    ShowMessage(text + " - " + Env.Text(add ? 25 : 27), kRed);
  }
}

void TlvGLBookDictionaryStatistics::AddClick() { Edit(true); }
void TlvGLBookDictionaryStatistics::DeleteClick() { Edit(false); }

void TlvGLBookDictionaryStatistics::FindClick() {
  const std::string code = WordCode();
  if (code.empty()) return;
  // OnFind gets the typed code and the nearest word Groups finds; when that is empty, nothing
  // fires.
  const std::string found = Groups.NearestWord(code);
  if (!found.empty() && OnFind) OnFind(code, found);
}

}  // namespace glyphora
