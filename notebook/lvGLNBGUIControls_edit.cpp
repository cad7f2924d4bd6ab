// The notebook's one-line text entry.
#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBGUIControls.h"
#include "platform/lvEvents.h"

namespace glyphora {

namespace {

// Trims only spaces, not tabs or other blanks; a text of spaces only becomes empty.
std::string TrimBlanks(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

TlvGLNBEdit::TlvGLNBEdit(TlvGLGUIList* list, TlvGLNBFontUtils& fonts) : TlvGLNBGUI(list, fonts) {
  Height = 30;
  OnMouseDown = [this](TlvGLGUI&, int, int, bool inside, int button) {
    // A right or middle press during an edit restores the saved text, like CancelEdit.
    if (button == mbRight || button == mbMiddle) {
      if (Editing()) {
        CursorPos = -1;
        Text = SavedText;
        SetHot(0);
        Paint();
      }
    } else if (inside) {
      // A press inside also takes the current text as the new saved text during an edit, so a
      // later cancel returns to it.
      SavedText = Text;
      Modified = false;
      if (OnEnter) OnEnter(*this);
      if (CursorPos == -1) {
        // A new edit puts the caret after the last character, counted in code points.
        CursorPos = static_cast<int>(Utf8ToU32(Text).size());
        Paint();
      }
      // Editing() needs both Hot == 1 and a caret, so the edit only counts as active after this.
      SetHot(1);
    } else if (Editing()) {
      FinishEdit();
    }
  };
  OnMouseMove = [this](TlvGLGUI&, int, int, bool inside, unsigned shift) {
    if (HotBy(inside, shift)) SetHot(1);
    else if (CursorPos == -1) SetHot(0);
  };
  OnKeyUp = [this](TlvGLGUI&, int& key, unsigned) {
    if (Editing() && key == vk::Escape) {
      CancelEdit();
      // Setting key to 0 keeps Escape from reaching anything else.
      key = 0;
    }
  };
  OnKeyDown = [this](TlvGLGUI&, int& key, unsigned shift) { HandleKeyDown(key, shift); };
  OnKeyPress = [this](TlvGLGUI&, std::string& text) {
    if (!Editing()) return;
    bool changed = false;
    for (char32_t c : Utf8ToU32(text)) changed |= Insert(c);
    // Clearing the text consumes it. The repaint and OnChange happen once for the whole batch, and
    // only if some character went in.
    text.clear();
    if (changed) {
      Paint();
      if (OnChange) OnChange(*this);
    }
  };
}

void TlvGLNBEdit::Paint() {
  if (!OnPaint) return;
  TlvBitmap bitmap;
  if (!Visible) {
    bitmap = Fonts.MakeBlankBitmap(Rect());
  } else if (Enabled) {
    bitmap = Fonts.RenderText(*this, Rect(), CursorPos, {}, Alignment, Hot, Text);
    // RenderText may have cut Text to fit, so the caret is pulled back inside it. -1 stays -1.
    CursorPos = std::min(CursorPos, static_cast<int>(Utf8ToU32(Text).size()));
  } else {
    bitmap = Fonts.RenderText(*this, Rect(), -1, {}, Alignment, 2, Text);
  }
  // The bottom row is drawn as an underline while editing or when ShowLine is set.
  if (Visible && (CursorPos >= 0 || ShowLine))
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetRGB(x, bitmap.Height() - 1, 128, 128, 128);
  Emit(bitmap, Rect());
}

void TlvGLNBEdit::SetHot(uint8_t value) {
  if (value == Hot) return;
  Hot = value;
  Paint();
}

void TlvGLNBEdit::SetText(const std::string& text) {
  if (text == Text) return;
  Text = text;
  Paint();
}

void TlvGLNBEdit::FinishEdit() {
  CursorPos = -1;
  Text = TrimBlanks(Text);
  // SetHot(0) repaints only when Hot changes. When it is already 0, this paint is what shows the
  // trimmed text.
  if (Hot == 0) Paint();
  SetHot(0);
  // Modified compares the trimmed result with the text saved when the edit began.
  Modified = Text != SavedText;
  if (OnExit) OnExit(*this);
}

void TlvGLNBEdit::CancelEdit() {
  CursorPos = -1;
  Text = SavedText;
  SetHot(0);
  Paint();
}

bool TlvGLNBEdit::Insert(char32_t c) {
  // Control characters below 32 and 127 are refused.
  if (c < 32 || c == 127) return false;
  if (UpperCase && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  // The allowed set is checked after upper-casing, so it should hold the capital forms.
  if (!AllowedChars.empty() && AllowedChars.find(c) == std::u32string::npos) return false;
  std::u32string chars = Utf8ToU32(Text);
  const size_t at = std::min(static_cast<size_t>(std::max(CursorPos, 0)), chars.size());
  chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), c);
  const std::string trial = U32ToUtf8(chars);
  // The text must stay strictly narrower than the field: with Width 100, a 100-pixel result is
  // refused.
  if (Fonts.TextWidth(*this, trial) >= Width) return false;
  Text = trial;
  CursorPos = static_cast<int>(at) + 1;
  return true;
}

void TlvGLNBEdit::HandleKeyDown(int& key, unsigned shift) {
  if (!Editing()) return;
  if ((shift & ssCtrl) && key == 'V') {
    const std::string pasted = ClipboardText ? ClipboardText() : std::string();
    if (!pasted.empty()) {
      // Control characters in the clipboard are skipped without stopping the paste.
      for (char32_t c : Utf8ToU32(pasted))
        if (c >= 32 && !Insert(c)) {
          // A character that does not fit ends the paste; one that is not allowed is left out.
          const char32_t shown = UpperCase && c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
          if (AllowedChars.empty() || AllowedChars.find(shown) != std::u32string::npos) break;
        }
      // Any non-empty clipboard repaints and fires OnChange, even when nothing went in.
      Paint();
      if (OnChange) OnChange(*this);
    }
  } else if (key == vk::Return) {
    FinishEdit();
  } else if (const TlvCaretKey done = CaretKey(key, Text, CursorPos); done != TlvCaretKey::Other) {
    Paint();
    if (done == TlvCaretKey::Changed && OnChange) OnChange(*this);
  }
  // While an edit is active only F1 to F8 reach the rest of the program.
  if (!(key >= vk::F(1) && key <= vk::F(8))) key = 0;
}

}  // namespace glyphora
