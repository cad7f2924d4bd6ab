#pragma once
// The page pointer: the game's arrow, half its size, hovering over the open notebook's
// page. It owns an input hook; while the hook is on, keys go to the page's controls,
// and while the pointer is Active so do the mouse's steps, buttons and wheel, with
// the pointer's place in page pixels. 50 mouse pixels move it one notebook unit; it
// never leaves the page (x -2.5..2.5, z -3.918 (the binding) .. 4 (the near edge)).
//
// Keys pressed reach the controls first to last and are consumed, except F1 to F8;
// keys released reach them last to first (the page itself last, so an edit that takes
// Escape keeps the page from closing) and are consumed.

#include <memory>

#include <GL/gl.h>

#include "scene/lvInputInterface.h"

namespace glyphora {

class TlvGLNBPage;

class TGLNBCursor {
 public:
  static constexpr int PageWidthPx = 512, PageHeightPx = 1024;
  static constexpr float OriginX = -2.5f, OriginZ = 4.0f, SizeX = 5.0f, SizeZ = 7.918f;

  explicit TGLNBCursor(TlvInputHub& hub);

  void SetActive(bool value);       // the pointer shown, mouse input delivered; the hook too
  void SetInputActive(bool value);  // the hook alone
  void MoveX(int delta);
  void MoveZ(int delta);
  void SetHeight(float y);
  void Draw() const;
  // Puts the pointer on a page pixel (tests and the start position).
  void MoveToPixel(int x, int y);

  TlvGLNBPage* Page = nullptr;
  bool Active = false;
  float PosX = 0, PosY = 0.15f, PosZ = 0;
  int PixelX = 256, PixelY = 507;
  std::unique_ptr<TlvInputInterface> Input;
  GLuint ArrowList = 0;  // the game pointer's model (set once the arrow exists)

 private:
  void UpdatePixels();
  unsigned MouseShift(unsigned shift) const;
};

}  // namespace glyphora
