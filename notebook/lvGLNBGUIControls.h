#pragma once
// The notebook's controls: text in the handwriting face on ruled paper. Each page line
// is 30 pixels; SetLine(n) puts a control on line n (Top = 30 (n - 1) + 58) so its own
// underline sits on the ruled line. Texts are UTF-8.
//
//   label    a caption; State 0 normal, 1 hot; optional underline
//   button   a label that fires OnClick when pressed and released inside it
//   checkbox a hand-drawn box (22 x 26) that enables or disables its LinkedControl
//   edit     one line of text entry: a click starts it, Enter, Escape, a click
//            elsewhere or a right click ends it; AllowedChars limits what is typed
//   memo     lines of text, a paragraph justified but for its last line
//   trackbar a slider Min..Max with a minus and a plus button beside it
//
// Alignment codes: 0 left, 1 centred, 2 right, 3 justified, 4 left and 5 centred
// with an ellipsis when the text does not fit.

#include <cstdint>
#include <string>
#include <vector>

#include "notebook/lvGLGUI.h"

namespace glyphora {

class TlvGLNBFontUtils;

struct TlvColor {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TlvColor&) const = default;
};

enum TlvFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TlvGLNBGUI : public TlvGLGUI {
 public:
  TlvGLNBGUI(TlvGLGUIList* list, TlvGLNBFontUtils& fonts);

  void SetLine(int n);

  int Line = 0;
  TlvColor Color{96, 96, 96};
  TlvColor HotColor{0, 128, 0};
  TlvColor DisabledColor{208, 208, 208};
  unsigned FontStyle = 0;  // TlvFontStyle bits
  int FontHeight = -23;
  bool UseInterfaceCharset = true;

 protected:
  // Hands a freshly drawn bitmap to the owner.
  void Emit(const TlvBitmap& bitmap, const TlvRect& rect);
  TlvGLNBFontUtils& Fonts;
};

class TlvGLNBLabel : public TlvGLNBGUI {
 public:
  TlvGLNBLabel(TlvGLGUIList* list, TlvGLNBFontUtils& fonts, const std::string& caption = {});
  void Paint() override;
  void SetState(uint8_t value);
  void SetCaption(const std::string& text);
  // Sets AutoSize and the caption at once (the width follows the caption).
  void SetAutoCaption(const std::string& text);

  std::string Caption;
  uint8_t State = 0;
  uint8_t Alignment = 0;
  bool Underline = false;
};

class TlvGLNBButton : public TlvGLNBLabel {
 public:
  TlvGLNBButton(TlvGLGUIList* list, TlvGLNBFontUtils& fonts, const std::string& caption = {});
  TNotify OnClick;
};

class TlvGLNBCheckBox : public TlvGLNBGUI {
 public:
  TlvGLNBCheckBox(TlvGLGUIList* list, TlvGLNBFontUtils& fonts);
  void Paint() override;
  void SetChecked(bool value);
  void SetHot(uint8_t value);

  TlvGLGUI* LinkedControl = nullptr;
  bool Checked = true;
  uint8_t Hot = 0;
  TNotify OnChange;
};

class TlvGLNBEdit : public TlvGLNBGUI {
 public:
  TlvGLNBEdit(TlvGLGUIList* list, TlvGLNBFontUtils& fonts);
  void Paint() override;
  void SetHot(uint8_t value);
  void SetText(const std::string& text);
  bool Editing() const { return Hot == 1 && CursorPos != -1; }
  void FinishEdit();
  void CancelEdit();

  std::u32string AllowedChars;  // empty: every character
  std::string Text;
  std::string SavedText;
  uint8_t Hot = 0;
  uint8_t Alignment = 0;
  bool ShowLine = false;
  bool UpperCase = false;
  int CursorPos = -1;  // characters before the caret; -1 when not editing
  bool Modified = false;
  TNotify OnChange;
  TNotify OnEnter;
  TNotify OnExit;
  // Where the typed and pasted characters come from (the window supplies the clipboard).
  std::function<std::string()> ClipboardText;

 private:
  bool Insert(char32_t c);  // at the caret, when allowed and it fits
  void HandleKeyDown(int& key, unsigned shift);
};

class TlvGLNBMemo : public TlvGLNBGUI {
 public:
  TlvGLNBMemo(TlvGLGUIList* list, TlvGLNBFontUtils& fonts);
  void Paint() override;
  void SetText(const std::string& text);  // split at line breaks; no repaint
  int MaxLineWidth() const;

  std::vector<std::string> Lines;
};

class TlvGLNBTrackBar : public TlvGLNBGUI {
 public:
  TlvGLNBTrackBar(TlvGLGUIList* list, TlvGLNBFontUtils& fonts);
  void Paint() override;
  void SetWidth(int width);
  void SetLine(int n);
  void SetAllEnabled(bool value);
  void SetPosition(int value);
  void SetHot(uint8_t value);
  void SetMax(int value);
  void SetMin(int value);
  // Sets the position without painting or firing OnChange (owners filling controls).
  void SetPositionQuietly(int value);

  int Position = 2147483647;
  uint8_t Hot = 0;
  int Max = 10;
  int Min = 0;
  TlvGLNBButton& PlusButton;
  TlvGLNBButton& MinusButton;
  TNotify OnChange;

 private:
  int PositionAt(int x) const;
};

}  // namespace glyphora
