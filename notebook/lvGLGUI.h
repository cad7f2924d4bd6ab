#pragma once
// The base of every control drawn on a page in the scene (the notebook's and the
// book's): its place on the page, enabled and visible states, and the input rules.
//
// Controls never draw into the frame: Paint builds a small bitmap of the control's
// rectangle and hands it to OnPaint (set by the page's owner only while the page is
// shown), which copies it into the page texture at the rectangle's top-left corner.
// Coordinates are page pixels, x to the right, y downwards.
//
// Input: the page pointer calls the entry points (KeyDown, MouseDown, ...) of every
// control of the page with page coordinates; each control decides whether it wants
// the event and passes it to its own event slots with coordinates relative to itself.
// There is no keyboard focus. Mouse buttons: 0 left, 1 right, 2 middle.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lvBitmap.h"

namespace glyphora {

struct TlvRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
};

enum TlvMouseButton : int { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

class TlvGLGUI;

// The controls of a page in creation order; the list owns what Add made and frees it
// from the last to the first.
class TlvGLGUIList {
 public:
  TlvGLGUIList() = default;
  ~TlvGLGUIList();
  TlvGLGUIList(const TlvGLGUIList&) = delete;
  TlvGLGUIList& operator=(const TlvGLGUIList&) = delete;

  // Creates a control of type T(list, args...); its constructor appends it.
  template <class T, class... A>
  T& Add(A&&... args) {
    auto control = std::make_unique<T>(this, std::forward<A>(args)...);
    T& made = *control;
    Owned.push_back(std::move(control));
    return made;
  }

  std::vector<TlvGLGUI*> Items;  // every control, in creation order (a page puts itself first)

 private:
  std::vector<std::unique_ptr<TlvGLGUI>> Owned;
};

class TlvGLGUI {
 public:
  using TNotify = std::function<void(TlvGLGUI& sender)>;
  using TPaint = std::function<void(TlvGLGUI& sender, const TlvBitmap& bitmap, const TlvRect& rect)>;
  using TKey = std::function<void(TlvGLGUI& sender, int& key, unsigned shift)>;
  using TKeyPress = std::function<void(TlvGLGUI& sender, std::string& text)>;
  using TMouseButton = std::function<void(TlvGLGUI& sender, int x, int y, bool inside, int button)>;
  using TMouseMove = std::function<void(TlvGLGUI& sender, int x, int y, bool inside, unsigned shift)>;
  using TMouseWheel = std::function<void(TlvGLGUI& sender, int x, int y, int delta, bool inside)>;

  // Appends the control to the list when one is given.
  explicit TlvGLGUI(TlvGLGUIList* list);
  virtual ~TlvGLGUI() = default;
  TlvGLGUI(const TlvGLGUI&) = delete;
  TlvGLGUI& operator=(const TlvGLGUI&) = delete;

  virtual void Paint() {}
  virtual void SetEnabled(bool value);
  void SetVisible(bool value);  // hiding paints the control once as empty paper
  void Refresh();               // paints when it has an OnPaint and is visible

  // Input entry points, page coordinates.
  void KeyUp(int& key, unsigned shift);
  void KeyDown(int& key, unsigned shift);
  void KeyPress(std::string& text);  // typed text (UTF-8)
  void MouseDown(int x, int y, int button);
  void MouseMove(int x, int y, unsigned shift);
  void MouseUp(int x, int y, int button);
  void MouseWheel(int x, int y, int delta);

  TlvRect Rect() const { return {Left, Top, Width, Height}; }
  bool Inside(int x, int y) const { return Rect().Contains(x, y); }
  // Hot tracking: inside, with no button or modifier held or only the left button.
  static bool HotBy(bool inside, unsigned shift);

  bool Enabled = true;
  bool Visible = true;
  bool Hiding = false;
  bool AutoSize = false;
  int Left = 0, Top = 0;
  int Width = 75, Height = 25;
  int Tag = 0;
  float PixelAspect = 1.0f;
  bool Pressed = false;

  TPaint OnPaint;
  TKey OnKeyUp;
  TKey OnKeyDown;
  TKeyPress OnKeyPress;
  TMouseButton OnMouseUp;
  TMouseButton OnMouseDown;
  TMouseMove OnMouseMove;
  TMouseWheel OnMouseWheel;
};

}  // namespace glyphora
