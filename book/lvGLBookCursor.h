#pragma once
// The pointer over the open book: the game's arrow, half its size, hovering over the
// spread. PosX runs from -4.8 (the left page's outer edge) to 4.8, PosZ from -3.45 (the
// pages' top) to 3.45; 50 mouse pixels move it one unit. Over the gutter (|PosX| < 0.45)
// no page pixel is under it (PixelX -1), so nothing is hit; moving to the other page
// releases every control of the page it left.
//
// Keys released reach every control of the left page, then of the right page, then the
// page under the pointer (HandleKeyUp); while the pointer is hidden (a page turning)
// only Escape and F5 do. Keys pressed and typed text reach the controls of both pages
// while it is shown.

#include <memory>

#include <GL/gl.h>

#include "scene/lvInputInterface.h"

namespace glyphora {

class TlvGLBookPage;

class TGLBookCursor {
 public:
  static constexpr float kMaxX = 4.8f, kMaxZ = 3.45f, kGutter = 0.45f;

  explicit TGLBookCursor(TlvInputHub& hub);

  // The previous page of that side is deactivated, the new one activated.
  void SetLeftPage(TlvGLBookPage* page);
  void SetRightPage(TlvGLBookPage* page);
  void SetInputActive(bool value);
  void SetVisible(bool value);
  void MoveX(int delta);
  void MoveZ(int delta);
  void SetHeight(float y) { PosY = y; }
  // Puts the pointer over a page pixel of a side (tests and scripts).
  void MoveToPixel(int side, int x, int y);
  // In the book's frame.
  void Draw() const;
  TlvGLBookPage* PageUnder() const { return Side == 0 ? LeftPage : RightPage; }
  // The pointer position over the pixel (x, y) of a side, as MoveX / MoveZ would give it.
  static float PosXOf(int side, int pixelX);
  static float PosZOf(int pixelY);

  bool Visible = false;
  float PosX = 0, PosY = -1.525f, PosZ = 0;
  int PixelX = -1, PixelY = 256;
  bool OverPage = false;
  int Side = 0;
  TlvGLBookPage* LeftPage = nullptr;
  TlvGLBookPage* RightPage = nullptr;
  std::unique_ptr<TlvInputInterface> Input;
  GLuint ArrowList = 0;

 private:
  void UpdatePixelX();
  unsigned MouseShift(unsigned shift) const;
};

}  // namespace glyphora
