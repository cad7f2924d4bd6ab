// Scripts on the dictionary book: its two open pages answer clicks, check boxes and
// expectations as a notebook page does; the book's pointer glides over either page.
#include <algorithm>
#include <cmath>

#include "book/lvGLBook.h"
#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookDictionaryStatistics.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "engine/lvLanguageManager.h"
#include "engine/lvTileDefinitions.h"
#include "scene/lvGLTiles.h"
#include "scene/lvTableScene.h"
#include "shell/lvUiScript.h"

namespace glyphora {

namespace {

// The caption, text or name a book control shows to scripts.
std::string ShownText(const TlvGLGUI& control) {
  // Labels and check boxes give their Caption, edit boxes their Text, and any other control type
  // gives an empty string, so such controls can never satisfy expect-caption.
  if (const auto* label = dynamic_cast<const TlvGLBookLabel*>(&control)) return label->Caption;
  if (const auto* box = dynamic_cast<const TlvGLBookCheckBox*>(&control)) return box->Caption;
  if (const auto* edit = dynamic_cast<const TlvGLBookEdit*>(&control)) return edit->Text;
  return {};
}

}  // namespace

// True only when a book exists and is not AtRest.
bool TlvUiScript::BookOpen() const { return World.Book && !World.Book->AtRest; }

// Returns true once the book's cursor is over the requested page and within 2 pixels of the target
// on both axes. Otherwise it sends at most one mouse move toward the target and returns false, so
// the caller must call again on a later frame until it arrives.
bool TlvUiScript::GlideBookPointer(int side, int x, int y) {
  const TGLBookCursor& cursor = World.Book->Cursor;
  if (cursor.Side == side && cursor.OverPage && std::abs(cursor.PixelX - x) <= 2 && std::abs(cursor.PixelY - y) <= 2)
    return true;
  // When PointerStuck answers true for the cursor's current pixel, no move is sent and the call
  // still returns false.
  if (PointerStuck(cursor.PixelX, cursor.PixelY, "the book's pointer")) return false;
  // 50 mouse pixels move the pointer one book unit.
  auto mouse = [](float units) {
    // A gap of 0.1 book units gives lrint(5) = 5 mouse pixels. A gap of 0.005 rounds to 0 and is
    // raised to 1, so tiny gaps still move. A gap of 2.0 gives 100, which is clamped to 24, so
    // long distances are covered in several frames.
    const int m = static_cast<int>(std::lrint(units * 50));
    return std::clamp(m == 0 ? (units > 0 ? 1 : units < 0 ? -1 : 0) : m, -24, 24);
  };
  TlvEvent e;
  e.Kind = TlvEvent::MouseMove;
  // The target's x on the given side and its y are converted to book units, and only the
  // difference from the cursor's current PosX/PosZ is sent.
  e.DX = mouse(TGLBookCursor::PosXOf(side, x) - cursor.PosX);
  e.DY = mouse(TGLBookCursor::PosZOf(y) - cursor.PosZ);
  World.Send(e);
  // The move has only been sent, not yet applied, so the pointer is not reported as arrived on
  // this frame.
  return false;
}

// Returns true when the command is finished, whether it passed or was reported through Fail, and
// false to be run again next frame. Phase counts the frames spent waiting.
bool TlvUiScript::RunBook(const TlvUiCommand& c) {
  TGLBook& book = *World.Book;
  // The pages are only searched when they are open, the cursor is visible and nothing is moving,
  // turning or loading.
  const bool settled = book.PagesOpen && book.Cursor.Visible && !book.Moving && !book.TurnPage.Turning &&
                       book.LoadingFrames == 0;
  // expect-checked always carries two arguments from the reader. Other commands use their first
  // argument, or an empty string when they have none.
  const std::string arg = c.Name == "expect-checked" ? c.Args[0] : c.Args.empty() ? std::string() : c.Args[0];
  // Either page pointer may be null, and every use below checks for that.
  TlvGLBookPage* pages[2] = {book.Cursor.LeftPage, book.Cursor.RightPage};
  if (c.Name == "expect-page") {
    // Post-increment: waits while Phase is below kCaptionWaitFrames, then checks the titles even
    // if the book never settled.
    if (!settled && Phase++ < kCaptionWaitFrames) return false;
    const std::string left = pages[0] ? pages[0]->Title : "", right = pages[1] ? pages[1]->Title : "";
    // Passes when either page's title equals the argument exactly.
    if (arg != left && arg != right)
      Fail(3, c, "expected the page \"" + arg + "\", the book shows \"" + left + "\" and \"" + right + "\"");
    return true;
  }
  if (c.Name == "expect-caption") {
    bool shown = false;
    for (TlvGLBookPage* page : pages)
      for (const TlvGLGUI* control : page ? page->Controls.Items : std::vector<TlvGLGUI*>{})
        shown |= control->Visible && !ShownText(*control).empty() && ShownText(*control).find(arg) != std::string::npos;
    if (!shown && ++Phase <= kCaptionWaitFrames) return false;
    if (!shown) Fail(3, c, "no control of the book shows \"" + arg + "\"");
    return true;
  }
  // click, right-click, tick, expect-checked: the control on either page ("#N": the N-th).
  std::string caption = arg;
  int nth = 1;
  // A trailing "#N" with only digits after it selects the N-th match, so "OK#2" becomes caption
  // "OK" with nth 2. "OK#" and "A#x" stay literal, and "#0" is raised to 1.
  if (const size_t hash = caption.rfind('#'); hash != std::string::npos && hash + 1 < caption.size() &&
                                              caption.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
    nth = std::max(1, std::stoi(caption.substr(hash + 1)));
    caption.resize(hash);
  }
  TlvGLGUI* control = nullptr;
  int side = 0;
  if (settled) {
    for (int s = 0; s < 2 && !control; ++s) {
      if (!pages[s]) continue;
      int before = 0;
      // Counts the matches on this page by probing FindCaption with k = 1, 2, … until it returns
      // null.
      for (int k = 1; pages[s]->FindCaption(caption, k); ++k) before = k;
      if (nth <= before) {
        control = pages[s]->FindCaption(caption, nth);
        side = s;
      } else {
        // The count carries over to the right page. For example, nth 3 with 2 matches on the left
        // page becomes the 1st match on the right page.
        nth -= before;
      }
    }
  }
  if (!control) {
    // Not found or not settled: keeps waiting, and after kCaptionWaitFrames frames reports failure
    // code 2 on each further frame.
    if (++Phase > kCaptionWaitFrames) {
      const std::string left = pages[0] ? pages[0]->Title : "", right = pages[1] ? pages[1]->Title : "";
      Fail(2, c, "no control \"" + caption + "\" on the book's pages \"" + left + "\" and \"" + right + "\"");
    }
    return false;
  }
  if (c.Name == "expect-checked") {
    const auto* box = dynamic_cast<const TlvGLBookCheckBox*>(control);
    if (!box) return Fail(2, c, "\"" + caption + "\" is no check box") >= 0;
    // A second argument of "yes" expects the box ticked; "no" expects it clear.
    if (box->Checked != (c.Args[1] == "yes"))
      Fail(3, c, "expected \"" + caption + "\" " + (c.Args[1] == "yes" ? "ticked" : "not ticked"));
    return true;
  }
  // Aims at the control's centre. For example, Left 100 and Width 40 give x = 120. The click is
  // only sent once the glide reports arrival.
  if (!GlideBookPointer(side, control->Left + control->Width / 2, control->Top + control->Height / 2)) return false;
  // right-click uses button 2; click and tick both use button 1.
  SendClick(c.Name == "right-click" ? 2 : 1);
  return true;
}

// The game's edition and the book's dictionary.
bool TlvUiScript::RunDictionary(const TlvUiCommand& c) {
  const std::string& arg = c.Args[0];
  if (c.Name == "expect-edition") {
    const TlvLanguageManager& language = World.Table->Scene.Language;
    // The edition code must match exactly before the tiles are compared.
    const std::string shown = language.EditionCodeCurrent();
    if (shown != arg) return Fail(3, c, "expected the edition " + arg + ", the game's is " + shown) >= 0;
    // The tiles on the table: as many of each letter, with its value, as the edition's set.
    const TTiles* tiles = World.Table->Tiles.get();
    const TlvEditionTiles& set = EditionTiles(TlvLanguageManager::EditionFromCode(arg));
    // For each row of the edition's tile set, counts the tiles on the table that have both the
    // row's letter and its value.
    for (int row = 0; row < set.RowCount; ++row) {
      const TlvTileDefinition& def = set.Rows[row];
      int count = 0;
      for (int i = 0; tiles && i < tiles->Count(); ++i) {
        const TTile& tile = *tiles->TileAt(i);
        // A row with Code 0 stands for blanks; every other row matches only non-blank tiles with
        // the same code.
        if (def.Code == 0 ? tile.IsBlank() : !tile.IsBlank() && tile.Code() == def.Code)
          count += tile.Shared->Value == def.Value;
      }
      // Reports only the first row that mismatches. With no tile collection every count is 0.
      if (count != def.Count) {
        const std::string letter = def.Code ? language.DisplayToUtf8(language.CodeToDisplay(def.Code)) : "blank";
        return Fail(3, c, "the tiles on the table are not the " + arg + " set: " + std::to_string(count) + " of " +
                              letter + " worth " + std::to_string(def.Value) + ", the set has " +
                              std::to_string(def.Count)) >= 0;
      }
    }
    return true;
  }
  TGLBook* book = World.Book;
  if (!book) return Fail(2, c, "there is no book") >= 0;
  if (c.Name == "wait-dictionary") {
    const TlvGLBookDictionarySelect& select = *book->DictionarySelect;
    // Loaded means no loading frames remain, LoadedEntry is a valid index, and that entry's title
    // equals the argument exactly.
    const bool loaded = book->LoadingFrames == 0 && book->LoadedEntry >= 0 &&
                        book->LoadedEntry < static_cast<int>(select.Entries.size()) &&
                        select.TitleUtf8(select.Entries[book->LoadedEntry]) == arg;
    if (loaded) return true;
    if (++Phase > kIdleWaitFrames)
      Fail(3, c, "the dictionary \"" + arg + "\" was not loaded; the game's is \"" + select.SelectedTitleUtf8() + "\"");
    return false;
  }
  // A frame first, so that input sent just before has been handled.
  if (Phase == 0 && ++Phase) return false;
  if (c.Name == "expect-count") {
    const TlvGLBookDictionaryStatistics& stats = *book->Statistics;
    // Waits, counting on from Phase 1, until the counts are shown and loading has finished, for at
    // most kIdleWaitFrames frames.
    if ((!stats.CountsShown || book->LoadingFrames > 0) && ++Phase <= kIdleWaitFrames) return false;
    std::string label = arg, shown;
    // A trailing period is dropped, so "A." looks up the label "A".
    if (!label.empty() && label.back() == '.') label.pop_back();
    bool found = false;
    // Visible letter labels are tried first, so a letter label that reads like a number wins over
    // the length rows.
    for (int i = 0; i < TlvGLBookDictionaryStatistics::kLetterSlots && !found; ++i)
      if (stats.LetterLabels[i]->Visible && stats.LetterLabels[i]->Caption == label) {
        found = true;
        shown = stats.LetterCounts[i]->Caption;
      }
    // Lengths 2 to 15 are matched as decimal text. For example, "7" reads LengthCounts[7].
    for (int n = 2; n <= 15 && !found; ++n)
      if (label == std::to_string(n)) {
        found = true;
        shown = stats.LengthCounts[n]->Caption;
      }
    if (!found) return Fail(2, c, "the statistics page has no letter or length \"" + arg + "\"") >= 0;
    // Compared as text, so any commas in the expected count must match the page's own formatting.
    if (shown != c.Args[1])
      Fail(3, c, "expected the count " + c.Args[1] + " beside \"" + arg + "\", the page shows \"" + shown + "\"");
    return true;
  }
  // expect-marked: once the spread has been turned to.
  const bool settled = book->PagesOpen && book->Cursor.Visible && !book->Moving && !book->TurnPage.Turning;
  // Spread 2 shows the words-by-letter list and spread 3 the words-by-length list; any other
  // spread has no list.
  const TGLBookWordsBase* list = book->CurrentSpread == 2   ? static_cast<const TGLBookWordsBase*>(book->WordsByLetter.get())
                                 : book->CurrentSpread == 3 ? static_cast<const TGLBookWordsBase*>(book->WordsByLength.get())
                                                            : nullptr;
  if ((!settled || !list) && ++Phase <= kCaptionWaitFrames) return false;
  if (!list) return Fail(3, c, "the book is not open on a word list") >= 0;
  // The mark must match exactly; an empty DrawnMark means no word is marked.
  if (list->DrawnMark != arg)
    Fail(3, c, "expected \"" + arg + "\" marked on the word list, " +
                   (list->DrawnMark.empty() ? std::string("no word is") : "\"" + list->DrawnMark + "\" is"));
  return true;
}

}  // namespace glyphora
