/*
 * Implements the base control's state changes and input gates. The setters repaint only on an
 * actual change. Each input entry point hands its event to the slot only while the control is
 * visible and enabled, turning page coordinates into control-relative ones. Pressed ties
 * MouseDown, MouseMove and MouseUp into one press.
 */
#include "notebook/lvGLGUI.h"

#include "platform/lvEvents.h"

namespace glyphora {

TlvGLGUIList::~TlvGLGUIList() {
  while (!Owned.empty()) Owned.pop_back();
}

TlvGLGUI::TlvGLGUI(TlvGLGUIList* list) {
  if (list) list->Items.push_back(this);
}

void TlvGLGUI::SetEnabled(bool value) {
  if (value == Enabled) return;
  Enabled = value;
  Paint();
}

void TlvGLGUI::SetVisible(bool value) {
  if (value == Visible) return;
  Visible = value;
  // Hiding is true only during this Paint, so a Paint override can tell that it must draw the
  // hidden state.
  Hiding = true;
  Paint();
  Hiding = false;
}

void TlvGLGUI::Refresh() {
  if (OnPaint && Visible) Paint();
}

bool TlvGLGUI::HotBy(bool inside, unsigned shift) {
  const unsigned held = shift & (ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle);
  // Example: the left button alone counts as hot; left with Shift, or the right button, does not.
  return inside && (held == 0 || held == ssLeft);
}

void TlvGLGUI::KeyUp(int& key, unsigned shift) {
  if (OnKeyUp && Visible && Enabled) OnKeyUp(*this, key, shift);
}

void TlvGLGUI::KeyDown(int& key, unsigned shift) {
  if (OnKeyDown && Visible && Enabled) OnKeyDown(*this, key, shift);
}

void TlvGLGUI::KeyPress(std::string& text) {
  if (OnKeyPress && Visible && Enabled) OnKeyPress(*this, text);
}

void TlvGLGUI::MouseDown(int x, int y, int button) {
  // Cleared first, so a hidden or disabled control never starts a press; OnMouseDown still hears
  // the event, with inside false.
  Pressed = false;
  if (Visible && Enabled) Pressed = Inside(x, y);
  if (OnMouseDown) OnMouseDown(*this, x - Left, y - Top, Pressed, button);
}

void TlvGLGUI::MouseMove(int x, int y, unsigned shift) {
  // A drag that began elsewhere does not disturb this control.
  if ((shift & ssLeft) && !Pressed) return;
  if (!Visible || !Enabled || !OnMouseMove) return;
  // During its own press the control reports inside even after the pointer has left it.
  OnMouseMove(*this, x - Left, y - Top, Inside(x, y) || Pressed, shift);
}

void TlvGLGUI::MouseUp(int x, int y, int button) {
  if (OnMouseUp && Visible && Enabled) {
    // A press counts only if the button is released inside. Pressed is cleared below in every
    // case, even when no handler runs.
    if (Pressed) Pressed = Inside(x, y);
    OnMouseUp(*this, x - Left, y - Top, Pressed, button);
  }
  Pressed = false;
}

void TlvGLGUI::MouseWheel(int x, int y, int delta) {
  if (OnMouseWheel && Visible && Enabled) OnMouseWheel(*this, x - Left, y - Top, delta, Inside(x, y));
}

}  // namespace glyphora
