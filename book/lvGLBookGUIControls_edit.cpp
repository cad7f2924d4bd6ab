// The book's word field: up to 15 letters of the current edition.
#include <algorithm>

#include "book/lvGLBookGUIControls.h"
#include "engine/lvLanguageManager.h"
#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvEvents.h"

namespace glyphora {

TlvGLBookEdit::TlvGLBookEdit(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const TlvLanguageManager& language)
    : TlvGLBookGUI(list, fonts), Language(language) {
  for (char32_t c = 'A'; c <= 'Z'; ++c) AllowedLetters.insert(c);
  OnMouseDown = [this](TlvGLGUI&, int, int, bool inside, int button) {
    if (button != mbLeft) return;
    // A left click inside starts editing with the caret at the end and saves the text for Escape.
    // A left click outside while editing ends the edit with OnExit only, keeping the typed text
    // and leaving CursorPos as it was.
    if (inside && !Editing) {
      Editing = true;
      CursorPos = Length();
      SavedText = Text;
      Paint();
    } else if (!inside && Editing) {
      Editing = false;
      Paint();
      if (OnExit) OnExit(*this);
    }
  };
  OnKeyUp = [this](TlvGLGUI&, int& key, unsigned) {
    if (!Editing) return;
    // Escape restores the saved text and fires no event; every key release while editing is
    // swallowed.
    if (key == vk::Escape) {
      CursorPos = -1;
      Editing = false;
      Text = SavedText;
      Paint();
    }
    key = 0;
  };
  OnKeyDown = [this](TlvGLGUI&, int& key, unsigned shift) { EditKey(key, shift); };
  OnKeyPress = [this](TlvGLGUI&, std::string& text) {
    // Typed text is used only where the platform keyboard covers the edition; otherwise EditKey
    // maps key codes. A letter is kept if its upper case is allowed, and it is stored in lower
    // case. The text is cleared, and a whole batch gives one repaint and one OnChange.
    if (!Editing || CursorPos == -1 || !Language.KeyboardSupported) return;
    bool changed = false;
    for (char32_t c : Utf8ToU32(text))
      if (Allowed(UpperOf(c))) changed |= Insert(LowerOf(c));
    text.clear();
    if (changed) {
      Paint();
      if (OnChange) OnChange(*this);
    }
  };
}

int TlvGLBookEdit::Length() const { return static_cast<int>(Utf8ToU32(Text).size()); }

// Letters are compared and stored through the edition's code page, whose case rules
// the tiles follow (Polish Ą and ą, Greek Σ and σ).
char32_t TlvGLBookEdit::UpperOf(char32_t c) const {
  std::string one;
  AppendUtf8(one, c);
  const std::string display = Language.Utf8ToDisplay(one);
  // A character that is not one byte of the display code page, or that maps to "?", is returned
  // unchanged.
  if (display.size() != 1 || display == "?") return c;
  const std::u32string back = Utf8ToU32(Language.DisplayToUtf8(std::string(1, static_cast<char>(
                                  Language.DisplayUpCase(static_cast<uint8_t>(display[0]))))));
  return back.size() == 1 ? back[0] : c;
}

char32_t TlvGLBookEdit::LowerOf(char32_t c) const {
  std::string one;
  AppendUtf8(one, c);
  const std::string display = Language.Utf8ToDisplay(one);
  if (display.size() != 1 || display == "?") return c;
  const std::u32string back = Utf8ToU32(Language.DisplayToUtf8(std::string(1, static_cast<char>(
                                  Language.DisplayLowCase(static_cast<uint8_t>(display[0]))))));
  return back.size() == 1 ? back[0] : c;
}

bool TlvGLBookEdit::Insert(char32_t lower) {
  std::u32string chars = Utf8ToU32(Text);
  if (static_cast<int>(chars.size()) >= kMaxLetters) return false;
  // The caret is clamped into 0..size. Example: "ab" with the caret at 1, plus 'x', gives "axb"
  // with the caret at 2. At 15 letters nothing is inserted.
  const size_t at = std::min(static_cast<size_t>(std::max(CursorPos, 0)), chars.size());
  chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), lower);
  Text = U32ToUtf8(chars);
  CursorPos = static_cast<int>(at) + 1;
  return true;
}

void TlvGLBookEdit::EditKey(int& key, unsigned shift) {
  if (!Editing || CursorPos == -1) return;
  if (!Language.KeyboardSupported) {
    // The edition's letters come through the program's own key map.
    const uint8_t ch = (shift & (ssCtrl | ssAlt)) ? 0 : Language.KeyToChar(key);
    if (ch != 0) {
      const std::u32string typed = Utf8ToU32(Language.DisplayToUtf8(std::string(1, static_cast<char>(ch))));
      if (typed.size() == 1 && Allowed(UpperOf(typed[0])) && Insert(LowerOf(typed[0]))) {
        Paint();
        if (OnChange) OnChange(*this);
      }
      key = 0;
      return;
    }
  }
  // Return ends the edit and fires OnReturn, then OnExit.
  if (key == vk::Return) {
    CursorPos = -1;
    Editing = false;
    Paint();
    if (OnReturn) OnReturn(*this);
    if (OnExit) OnExit(*this);
  } else if (const TlvCaretKey done = CaretKey(key, Text, CursorPos); done != TlvCaretKey::Other) {
    Paint();
    if (done == TlvCaretKey::Changed && OnChange) OnChange(*this);
  }
  // Every key is consumed except F1 to F8, which are left unconsumed.
  if (!(key >= vk::F(1) && key <= vk::F(8))) key = 0;
}

void TlvGLBookEdit::SetText(const std::string& text) {
  if (text == Text) return;
  Text = text;
  Paint();
}

void TlvGLBookEdit::StopEditing() {
  if (!Editing && CursorPos == -1) return;
  Editing = false;
  CursorPos = -1;
  Paint();
}

void TlvGLBookEdit::Paint() {
  if (!OnPaint) return;
  if (!Visible) {
    if (Hiding) Emit(Fonts.MakeParchment(Width, Height));
    return;
  }
  TlvBitmap b = Fonts.MakeParchment(Width, Height);
  FrameRect(b, {0, 0, Width, Height}, FrameColor);
  const TlvBookFont font = Font();
  // The text box is as wide as fifteen 'w's and one line high, centred in the control, so the text
  // starts at the same place whatever its length.
  const int boxW = Fonts.TextWidth(font, "wwwwwwwwwwwwwww"), boxH = Fonts.TextHeight(font);
  const TlvRect box{(Width - boxW) / 2, (Height - boxH) / 2, boxW, boxH};
  Fonts.DrawText(b, font, box.Left, box.Top, Text, FontColor);
  if (Editing && CursorPos >= 0) {
    const std::u32string chars = Utf8ToU32(Text);
    const size_t n = std::min(static_cast<size_t>(CursorPos), chars.size());
    // The caret is a one-pixel line just left of the end of the text before it, or at the box's
    // left edge when the caret is at the start.
    const int x = n == 0 ? box.Left : box.Left + Fonts.TextWidth(font, U32ToUtf8(chars.substr(0, n))) - 1;
    for (int y = box.Top; y < box.Top + box.Height; ++y)
      if (x >= 0 && x < b.Width() && y >= 0 && y < b.Height()) b.SetRGB(x, y, 0, 0, 0);
  }
  Emit(b);
}

}  // namespace glyphora
