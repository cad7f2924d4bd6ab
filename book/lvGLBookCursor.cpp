/*
 * Turns relative mouse motion into a pointer position over the open book and routes input to the
 * pages' controls. Mouse deltas change PosX and PosZ, and UpdatePixelX and MoveZ turn these into a
 * side and a page pixel (PixelX, PixelY), which the mouse handlers pass to PageUnder. Key events
 * are filtered by Visible and offered to both pages' controls in turn, with later handlers skipped
 * once one zeroes the key. SetLeftPage and SetRightPage deactivate the page a side held before and
 * activate the new one.
 */
#include "book/lvGLBookCursor.h"

#include <algorithm>
#include <cmath>

#include "book/lvGLBookPage.h"
#include "platform/lvEvents.h"

namespace glyphora {

TGLBookCursor::TGLBookCursor(TlvInputHub& hub) : Input(std::make_unique<TlvInputInterface>(hub)) {
  Input->OnMouseMove = [this](unsigned shift, int dx, int dy) {
    if (!Visible) return;
    MoveX(dx);
    MoveZ(dy);
    if (TlvGLBookPage* page = PageUnder()) page->HandleMouseMove(MouseShift(shift), PixelX, PixelY);
  };
  Input->OnMouseDown = [this](int button, unsigned shift, int, int) {
    if (!Visible) return;
    if (TlvGLBookPage* page = PageUnder()) page->HandleMouseDown(button, MouseShift(shift), PixelX, PixelY);
  };
  Input->OnMouseUp = [this](int button, unsigned shift, int, int) {
    if (!Visible) return;
    if (TlvGLBookPage* page = PageUnder()) page->HandleMouseUp(button, MouseShift(shift), PixelX, PixelY);
  };
  // The wheel is reported handled to the hub even while the pointer is hidden.
  Input->OnMouseWheel = [this](unsigned, int delta, bool& handled) {
    handled = true;
    if (!Visible) return;
    if (TlvGLBookPage* page = PageUnder()) page->HandleMouseWheel(delta);
  };
  Input->OnKeyUp = [this](int& key, unsigned shift) {
    // While hidden, Escape and F5 still fall through to the controls and the page under the
    // pointer; any other key is swallowed.
    if (!Visible && key != vk::Escape && key != vk::F(5)) {
      key = 0;
      return;
    }
    for (TlvGLBookPage* page : {LeftPage, RightPage}) {
      if (!page) continue;
      // The control list is copied before the loop, so a handler that adds or removes controls
      // does not change the list being walked.
      const std::vector<TlvGLGUI*> controls = page->Controls.Items;
      for (TlvGLGUI* c : controls)
        if (key != 0) c->KeyUp(key, shift);
    }
    if (key != 0)
      if (TlvGLBookPage* page = PageUnder()) page->HandleKeyUp(key, shift);
    // Every released key is consumed here, whether or not anything used it.
    key = 0;
  };
  Input->OnKeyDown = [this](int& key, unsigned shift) {
    if (Visible) {
      for (TlvGLBookPage* page : {LeftPage, RightPage}) {
        if (!page) continue;
        const std::vector<TlvGLGUI*> controls = page->Controls.Items;
        for (TlvGLGUI* c : controls)
          if (key != 0) c->KeyDown(key, shift);
      }
      if (key != 0)
        if (TlvGLBookPage* page = PageUnder()) page->HandleKeyDown(key, shift);
    }
    // Only F1..F8 are left set for handlers after the book, even while hidden; any other key is
    // zeroed.
    if (!(key >= vk::F(1) && key <= vk::F(8))) key = 0;
  };
  Input->OnKeyPress = [this](std::string& text) {
    if (!Visible) return;
    for (TlvGLBookPage* page : {LeftPage, RightPage}) {
      if (!page) continue;
      for (TlvGLGUI* c : page->Controls.Items)
        if (!text.empty()) c->KeyPress(text);
    }
  };
  // Starts the pointer on the right page at pixel (128, 256), the middle of the page's 256 by 512
  // pixel range.
  MoveToPixel(1, 128, 256);
}

// Adds ssLeft while the interface reports the left button held, so pages see drags in the shift
// state.
unsigned TGLBookCursor::MouseShift(unsigned shift) const { return shift | (Input->LeftDown ? ssLeft : 0u); }

void TGLBookCursor::SetLeftPage(TlvGLBookPage* page) {
  // Setting the same page again is a no-op, so it is not deactivated and reactivated.
  if (LeftPage == page) return;
  if (LeftPage) LeftPage->SetActive(false);
  LeftPage = page;
  if (LeftPage) LeftPage->SetActive(true);
}

void TGLBookCursor::SetRightPage(TlvGLBookPage* page) {
  if (RightPage == page) return;
  if (RightPage) RightPage->SetActive(false);
  RightPage = page;
  if (RightPage) RightPage->SetActive(true);
}

void TGLBookCursor::SetInputActive(bool value) { Input->SetEnabled(value); }

void TGLBookCursor::SetVisible(bool value) {
  if (value == Visible) return;
  Visible = value;
  // Whatever was hot or pressed under a pointer that goes is let go.
  if (!value)
    for (TlvGLBookPage* page : {LeftPage, RightPage})
      if (page) page->ReleaseControls();
}

void TGLBookCursor::UpdatePixelX() {
  // h is the distance from the gutter in pixels: PosX 2.625 gives (2.625 - 0.45) * 256 / 4.35 =
  // 128, and the outer edge 4.8 gives 256.
  const int h = static_cast<int>(std::nearbyint((std::fabs(PosX) - kGutter) * 256 / 4.35f));
  if (PosX <= -kGutter) {
    // Crossing from the right page to the left releases the right page's controls, but only if the
    // pointer was over that page and not in the gutter.
    if (Side == 1 && OverPage && RightPage) RightPage->ReleaseControls();
    Side = 0;
    OverPage = true;
    PixelX = 256 - h;
  } else if (PosX >= kGutter) {
    // Side != 1 also holds on the first arrival at the right page, so the left page's controls are
    // released then too.
    if (Side != 1 && LeftPage) LeftPage->ReleaseControls();
    Side = 1;
    OverPage = true;
    PixelX = h;
  } else {
    OverPage = false;
    // Side keeps its last value, so PageUnder still returns the page last crossed, and it receives
    // PixelX -1.
    PixelX = -1;
  }
}

void TGLBookCursor::MoveX(int delta) {
  // A delta of 100 moves 2 units; the result is clamped to the book's edges.
  PosX = std::clamp(PosX + delta / 50.0f, -kMaxX, kMaxX);
  UpdatePixelX();
}

void TGLBookCursor::MoveZ(int delta) {
  PosZ = std::clamp(PosZ + delta / 50.0f, -kMaxZ, kMaxZ);
  // PosZ -3.45 maps to pixel 0 and 3.45 to 512 (6.9 units over 512 pixels), so PosZ 0 gives pixel
  // 256.
  PixelY = static_cast<int>(std::nearbyint((PosZ + kMaxZ) * 512 / 6.9f));
}

float TGLBookCursor::PosXOf(int side, int pixelX) {
  // Inverse of UpdatePixelX: pixel 128 on side 1 gives 0.45 + 2.175 = 2.625, and on side 0 gives
  // -2.625.
  const float h = (side == 0 ? 256 - pixelX : pixelX) * 4.35f / 256;
  return side == 0 ? -(kGutter + h) : kGutter + h;
}

float TGLBookCursor::PosZOf(int pixelY) { return pixelY * 6.9f / 512 - kMaxZ; }

void TGLBookCursor::MoveToPixel(int side, int x, int y) {
  PosX = std::clamp(PosXOf(side, x), -kMaxX, kMaxX);
  PosZ = std::clamp(PosZOf(y), -kMaxZ, kMaxZ);
  UpdatePixelX();
  // MoveZ(0) recomputes PixelY from the clamped PosZ without moving it.
  MoveZ(0);
}

void TGLBookCursor::Draw() const {
  if (!Visible || !ArrowList) return;
  // The matrix is pushed and popped around a quarter turn about Z, the move to the pointer
  // position and the half scale, so the book's frame is unchanged for later drawing.
  glPushMatrix();
  glRotatef(-90, 0, 0, 1);
  glTranslatef(PosX, PosY, PosZ);
  glScalef(0.5f, 0.5f, 0.5f);
  glCallList(ArrowList);
  glPopMatrix();
}

}  // namespace glyphora
