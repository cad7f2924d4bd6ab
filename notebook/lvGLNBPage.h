#pragma once
// The base of every notebook page: its controls (the page itself first, so it hears
// input like them), the title on line 0, the "X" in the top right corner and the
// page-wide reactions: Escape or a right click closes the notebook, F6 goes on to
// the dictionary book.
//
// Pages are made once with the notebook and live as long as it; a page's controls
// draw only while the notebook shows that page (it sets their OnPaint).

#include <functional>
#include <string>

#include "notebook/lvGLNBGUIControls.h"

namespace glyphora {

class TlvLanguageManager;
struct TlvSettingsLocation;

// What every page may use: the handwriting face, the interface texts and the settings.
struct TlvGLNBEnvironment {
  TlvGLNBFontUtils& Fonts;
  const TlvLanguageManager& Language;
  const TlvSettingsLocation& Settings;
  bool DebugSwitch = false;  // started with the developer switch, or under a debugger
  // The clipboard's text for the edits' Ctrl+V (none in tests).
  std::function<std::string()> ClipboardText;

  std::string Text(int n) const;  // interface text n of the interface language, UTF-8
};

class TlvGLNBPage : public TlvGLNBGUI {
 public:
  explicit TlvGLNBPage(TlvGLNBEnvironment& env);
  ~TlvGLNBPage() override = default;

  virtual void CloseClick(TlvGLGUI& sender);
  virtual void PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift);
  virtual void PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button);

  void SetTitle(const std::string& text);
  // The visible control whose caption (or text) is that one, for scripts; nth counts
  // the matches in the page's order from 1 (four rows may each have a "Computer").
  TlvGLGUI* FindCaption(const std::string& caption, int nth = 1) const;
  // The check box that goes with a control: the one linked to it, else the nearest on
  // its line; none when there is none.
  TlvGLNBCheckBox* CheckBoxOf(const TlvGLGUI& control) const;
  std::string Title() const { return TitleLabel.Caption; }

  TlvGLGUIList Controls;
  TlvGLNBLabel& TitleLabel;
  TlvGLNBButton& CloseButton;
  TNotify OnClose;
  TNotify OnOpenBook;  // F6 (the dictionary book opens on its contents)

 protected:
  // An underlined button with that caption at the left edge of line 32 (owners place it).
  TlvGLNBButton& AddBottomButton(const std::string& caption, TNotify onClick);
  // "< Return" at that left edge on line 32, underlined, firing onClick.
  TlvGLNBButton& AddReturnButton(int left, TNotify onClick);
  // "Apply" centred on line 32, underlined, disabled until something changes.
  TlvGLNBButton& AddApplyButton(TNotify onClick);
  // An AutoSize label with that caption on line n at left.
  TlvGLNBLabel& AddLabel(const std::string& caption, int line, int left);
  // An AutoSize label centred on the page.
  TlvGLNBLabel& AddCentredLabel(const std::string& caption, int line);

  TlvGLNBEnvironment& Env;
};

}  // namespace glyphora
