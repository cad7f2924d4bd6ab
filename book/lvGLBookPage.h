#pragma once
// The base of every page of the dictionary book: its controls, the empty page (parchment,
// a rule under the header band and one over the footer, header, title, page number),
// the navigation buttons and the page-wide input rules.
//
// A page is drawn into the book's page pictures (TlvGLBookTurnPage) only while it is one
// of the two open pages (Active). Render draws the whole page into its side's back
// picture, which a page turn or ShowBackPages then shows; a control that changes
// afterwards paints into the front picture at once.
//
// Keys released: Escape closes the book, Page Up / Page Down turn back / forwards (with
// Ctrl: jump to the previous / next group of a word list), Home goes to the contents,
// F5 closes the book and opens the notebook. Keys pressed are consumed but F1 to F8.
// A right click closes the book; the wheel towards the reader turns forwards.

#include <filesystem>
#include <vector>
#include <functional>
#include <string>

#include "book/lvGLBookGUIControls.h"
#include "platform/lvDataFolders.h"

namespace glyphora {

class TlvLanguageManager;
class TlvGLBookTurnPage;
struct TlvSettingsLocation;

// What every book page may use.
struct TlvGLBookEnvironment {
  TlvGLBookFontUtils& Fonts;
  const TlvLanguageManager& Language;
  const TlvSettingsLocation& Settings;
  // Lexicons/ lies beside the program, and in the person's own data folder when the
  // program's cannot be written.
  TlvDataFolders Folders;

  std::string Text(int n) const;  // interface text n, UTF-8
};

// Navigation requests: direction 0 none, 1 the leaf turns backwards, 2 forwards;
// target 1 next spread, 2 previous, 3 contents, 4 forward jump, 5 backward jump.
enum TlvBookTarget { btNext = 1, btPrevious = 2, btContents = 3, btJumpForward = 4, btJumpBack = 5 };

class TlvGLBookPage {
 public:
  using TNotify = std::function<void(TlvGLBookPage& sender)>;
  using TNavigate = std::function<void(TlvGLBookPage& sender, int direction, int target)>;
  using TRender = std::function<void(TlvGLBookPage& sender, const TlvBitmap& page, bool isRightPage)>;
  using TKey = std::function<void(TlvGLBookPage& sender, int& key, unsigned shift)>;
  using TMouseButton = std::function<void(TlvGLBookPage& sender, int button, unsigned shift, int x, int y)>;
  using TMouseMove = std::function<void(TlvGLBookPage& sender, unsigned shift, int x, int y)>;

  enum TNavButtons { nbClose = 1, nbContents = 2, nbPrevious = 4, nbNext = 8 };

  TlvGLBookPage(TlvGLBookEnvironment& env, bool isRightPage);
  virtual ~TlvGLBookPage();
  TlvGLBookPage(const TlvGLBookPage&) = delete;
  TlvGLBookPage& operator=(const TlvGLBookPage&) = delete;

  virtual void SetActive(bool value);
  virtual void DrawBackground(TlvBitmap& bitmap);
  virtual void Render();
  virtual void ReleaseControls();
  virtual void PageTick() {}

  void AddNavButtons(int flags);
  // Input from the pointer, page pixels (x -1 over the gutter).
  void HandleKeyUp(int& key, unsigned shift);
  void HandleKeyDown(int& key, unsigned shift);
  void HandleMouseUp(int button, unsigned shift, int x, int y);
  void HandleMouseDown(int button, unsigned shift, int x, int y);
  void HandleMouseMove(unsigned shift, int x, int y);
  void HandleMouseWheel(int delta);

  // The visible control showing that caption (labels, buttons, check boxes), that text
  // or that hint (edits, picture buttons); nth counts the matches from 1.
  TlvGLGUI* FindCaption(const std::string& caption, int nth = 1) const;
  int Left() const { return IsRightPage ? 1 : 20; }  // the text area: 236 pixels from here
  // The end of every whole render: the picture goes to OnRender (the back picture of the
  // page's side) and every control paints over it, then all of it goes up at once.
  void RenderPicture(const TlvBitmap& page);
  static constexpr int kTextWidth = 236;

  TlvGLGUIList Controls;
  bool Active = false;
  TlvGLBookTurnPage* TurnPage = nullptr;
  TlvGLBookBitmapButton* CloseButton = nullptr;
  TlvGLBookBitmapButton* ContentsButton = nullptr;
  TlvGLBookBitmapButton* PrevButton = nullptr;
  TlvGLBookBitmapButton* NextButton = nullptr;
  std::string Header;  // UTF-8
  std::string Title;
  bool ShowTitle = true;  // the word list pages keep their title for scripts only
  int PageNumber = 0;
  bool IsRightPage = false;
  bool Rendered = true;
  TNotify OnClose;
  TNotify OnOpenNotebook;  // F5 (after OnClose)
  TNavigate OnNavigate;
  TRender OnRender;
  TKey OnPageKeyUp, OnPageKeyDown;
  TMouseButton OnPageMouseUp, OnPageMouseDown;
  TMouseMove OnPageMouseMove;

 protected:
  // The page's copy handler becomes every control's OnPaint.
  void WireControls();
  void Navigate(int direction, int target);

  TlvGLBookEnvironment& Env;
  TlvGLBookFontUtils& Fonts;
};

}  // namespace glyphora
