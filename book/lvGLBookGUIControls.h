#pragma once
// The book's controls: plain text on parchment, each painting an opaque rectangle of
// exactly its own size (see lvGLGUI.h for the input rules they share with the
// notebook's). Texts are UTF-8.
//
//   label          a caption on one line; hot (green) only with HotTrack
//   button         a caption with a frame while the pointer is on it
//   bitmap button  a picture (or, with Frames 2, the left half normally and the right
//                  half pressed); disabled it vanishes into the parchment
//   check box      a caption with a box at its right end; the owner ticks it
//   edit           up to 15 letters of the edition: a click starts it, Return finishes
//                  it (OnReturn, then OnExit), Escape gives back the text it began with
//   image          a picture
//
// Page pixels are shown 0.7931034 as high as wide (PixelAspect), so a square box is
// drawn round(w / PixelAspect) pixels high.

#include <set>
#include <string>

#include "book/lvGLBookFontUtils.h"
#include "notebook/lvGLGUI.h"

namespace glyphora {

class TlvLanguageManager;

class TlvGLBookGUI : public TlvGLGUI {
 public:
  TlvGLBookGUI(TlvGLGUIList* list, TlvGLBookFontUtils& fonts);

  TlvBookFont Font() const { return {FontName, FontHeight, FontStyle}; }

  std::string FontName = "Arial";
  int FontHeight = -11;
  unsigned FontStyle = fsBold;
  TlvColor FontColor{0, 0, 0};
  int Charset = -1;  // -1: the ANSI set (the check box's caption only; texts are UTF-8 here)
  // What scripts call a control that shows no caption ("next page", "word").
  std::string Hint;

 protected:
  void Emit(const TlvBitmap& bitmap);  // hands the bitmap to OnPaint at the control's place
  TlvGLBookFontUtils& Fonts;
};

class TlvGLBookLabel : public TlvGLBookGUI {
 public:
  static constexpr size_t kMaxCaption = 255;  // characters

  TlvGLBookLabel(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& caption = {});
  void Paint() override;
  void SetCaption(const std::string& text);  // at most kMaxCaption characters are kept
  void SetHot(bool value);                   // only with HotTrack
  void SetHotTrack(bool value);

  std::string Caption;
  uint8_t Alignment = 0;  // 0 left, 1 centred, 2 right
  bool Hot = false;
  bool HotTrack = false;
  TNotify OnClick;

 protected:
  TlvColor TextColour() const;
  void GrowToText();  // Height to the height of "Ay" at least; AutoSize: Width to the caption
};

class TlvGLBookButton : public TlvGLBookLabel {
 public:
  TlvGLBookButton(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& caption = {});
  void Paint() override;
  void SetHot(bool value);

  TlvColor FrameColor{0, 0, 0};
  bool ShowFocusRect = true;
};

class TlvGLBookBitmapButton : public TlvGLBookGUI {
 public:
  TlvGLBookBitmapButton(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& resourceName = {});
  void Paint() override;
  void SetResourceName(const std::string& name);
  void SetHot(bool value);
  void SetDown(bool value);  // only with ShowDown
  // The picture's size (one frame), which is the control's.
  void SizeToPicture();

  std::string ResourceName;
  TlvColor FrameColor{0, 0, 0};
  bool Hot = false;
  bool HotTrack = true;
  bool Down = false;
  bool ShowDown = false;
  int Frames = 1;
  TNotify OnClick;
};

class TlvGLBookCheckBox : public TlvGLBookGUI {
 public:
  TlvGLBookCheckBox(TlvGLGUIList* list, TlvGLBookFontUtils& fonts);
  void Paint() override;
  void SetCaption(const std::string& text);
  void SetHot(bool value);
  void SetChecked(bool value);
  TlvRect BoxRect() const;  // the box, relative to the control

  std::string Caption;
  TlvColor FrameColor{0, 0, 0};
  bool Hot = false;
  bool Checked = false;
  TNotify OnClick;  // the owner decides and calls SetChecked
};

class TlvGLBookEdit : public TlvGLBookGUI {
 public:
  static constexpr int kMaxLetters = 15;

  TlvGLBookEdit(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const TlvLanguageManager& language);
  void Paint() override;
  void SetText(const std::string& text);  // no event
  // Ends an edit without an event (a page that is put away).
  void StopEditing();
  bool Allowed(char32_t upper) const { return AllowedLetters.count(upper) != 0; }
  int Length() const;  // letters of Text

  std::set<char32_t> AllowedLetters;  // upper-case letters accepted ('A'..'Z' at first)
  std::string Text;
  std::string SavedText;
  int CursorPos = -1;
  TlvColor FrameColor{0, 0, 0};
  bool Editing = false;
  TNotify OnChange;
  TNotify OnReturn;
  TNotify OnExit;

 private:
  bool Insert(char32_t lower);
  void EditKey(int& key, unsigned shift);
  char32_t UpperOf(char32_t c) const;
  char32_t LowerOf(char32_t c) const;
  const TlvLanguageManager& Language;
};

class TlvGLBookImage : public TlvGLBookGUI {
 public:
  TlvGLBookImage(TlvGLGUIList* list, TlvGLBookFontUtils& fonts, const std::string& resourceName = {});
  void Paint() override;
  void SetResourceName(const std::string& name);

  std::string ResourceName;
};

}  // namespace glyphora
