/*
 * Turns the input hook's events into page events. Mouse motion moves the pointer in notebook
 * units, and its page pixel is recomputed after every move. Buttons, wheel and motion then go to
 * every control of the current page at that pixel. Keys do not depend on Active, only on the hook
 * being on. Draw renders the pointer model at its position.
 */
#include "notebook/lvGLNBCursor.h"

#include <algorithm>
#include <cmath>

#include "notebook/lvGLNBPage.h"
#include "platform/lvEvents.h"

namespace glyphora {

TGLNBCursor::TGLNBCursor(TlvInputHub& hub) : Input(std::make_unique<TlvInputInterface>(hub)) {
  UpdatePixels();
  // The pointer moves even while inactive; only delivery to the controls needs Active and a page.
  Input->OnMouseMove = [this](unsigned shift, int dx, int dy) {
    MoveX(dx);
    MoveZ(dy);
    if (!Active || !Page) return;
    const unsigned held = MouseShift(shift);
    for (TlvGLGUI* c : Page->Controls.Items) c->MouseMove(PixelX, PixelY, held);
  };
  Input->OnMouseDown = [this](int button, unsigned, int, int) {
    if (!Active || !Page) return;
    for (TlvGLGUI* c : Page->Controls.Items) c->MouseDown(PixelX, PixelY, button);
  };
  Input->OnMouseUp = [this](int button, unsigned, int, int) {
    if (!Active || !Page) return;
    // A control may switch pages: the page that heard the press hears the release.
    TlvGLNBPage* page = Page;
    const std::vector<TlvGLGUI*> controls = page->Controls.Items;
    for (TlvGLGUI* c : controls) c->MouseUp(PixelX, PixelY, button);
  };
  Input->OnMouseWheel = [this](unsigned, int delta, bool& handled) {
    // The wheel is marked handled even when no control receives it.
    handled = true;
    if (!Active || !Page) return;
    for (TlvGLGUI* c : Page->Controls.Items) c->MouseWheel(PixelX, PixelY, delta);
  };
  Input->OnKeyDown = [this](int& key, unsigned shift) {
    if (Page) {
      const std::vector<TlvGLGUI*> controls = Page->Controls.Items;
      for (TlvGLGUI* c : controls) {
        // A control that sets key to 0 has taken it, and the later controls do not see it.
        if (key == 0) break;
        c->KeyDown(key, shift);
      }
    }
    // Only F1 to F8 leave this handler unconsumed.
    if (!(key >= vk::F(1) && key <= vk::F(8))) key = 0;
  };
  Input->OnKeyUp = [this](int& key, unsigned shift) {
    if (Page) {
      const std::vector<TlvGLGUI*> controls = Page->Controls.Items;
      // Walks a copy in reverse, stopping once a control consumes the key.
      for (auto it = controls.rbegin(); it != controls.rend() && key != 0; ++it) (*it)->KeyUp(key, shift);
    }
    key = 0;
  };
  Input->OnKeyPress = [this](std::string& text) {
    if (!Page) return;
    for (TlvGLGUI* c : Page->Controls.Items) {
      // Stops once a control has emptied the text.
      if (text.empty()) break;
      c->KeyPress(text);
    }
  };
}

// Adds ssLeft while the hook reports the left button held, so the controls' drag rules see it even
// when shift lacks the bit.
unsigned TGLNBCursor::MouseShift(unsigned shift) const { return shift | (Input->LeftDown ? ssLeft : 0u); }

void TGLNBCursor::SetActive(bool value) {
  Active = value;
  SetInputActive(value);
}

// The hook alone: keys keep reaching the page while mouse delivery stays off.
void TGLNBCursor::SetInputActive(bool value) { Input->SetEnabled(value); }

void TGLNBCursor::UpdatePixels() {
  // Example: the start PosX 0 gives 2.5 * 512 / 5 = 256, and PosZ 0 gives (1 - 4 / 7.918) * 1024,
  // about 507. Z 4 maps to y 1024 and z -3.918 to y 0.
  PixelX = static_cast<int>(std::nearbyint(std::fabs(PosX - OriginX) * PageWidthPx / SizeX));
  PixelY = static_cast<int>(std::nearbyint((1 - std::fabs(PosZ - OriginZ) / SizeZ) * PageHeightPx));
}

void TGLNBCursor::MoveX(int delta) {
  // 50 mouse pixels make one unit, about 102 page pixels across.
  PosX = std::clamp(PosX + delta / 50.0f, OriginX, OriginX + SizeX);
  UpdatePixels();
}

void TGLNBCursor::MoveZ(int delta) {
  // A positive dy raises PosZ toward the near edge, so page y grows.
  PosZ = std::clamp(PosZ + delta / 50.0f, OriginZ - SizeZ, OriginZ);
  UpdatePixels();
}

void TGLNBCursor::MoveToPixel(int x, int y) {
  // The inverse of UpdatePixels, with the pixel first clamped to the page: y 0 gives PosZ -3.918
  // and y 1024 gives 4.
  PosX = OriginX + SizeX * std::clamp(x, 0, PageWidthPx) / PageWidthPx;
  PosZ = OriginZ - SizeZ * (1 - static_cast<float>(std::clamp(y, 0, PageHeightPx)) / PageHeightPx);
  UpdatePixels();
}

void TGLNBCursor::SetHeight(float y) { PosY = y; }

void TGLNBCursor::Draw() const {
  if (!Active || !ArrowList) return;
  glPushMatrix();
  glTranslatef(PosX, PosY, PosZ);
  // Half size; the matrix push and pop leave the caller's transform as it was.
  glScalef(0.5f, 0.5f, 0.5f);
  glCallList(ArrowList);
  glPopMatrix();
}

}  // namespace glyphora
