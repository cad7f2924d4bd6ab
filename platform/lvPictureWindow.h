#pragma once
// A borderless, always-on-top window that shows one picture, optionally shaped by a
// mask (the error dialog with its curved top corners).

#include <cstdint>
#include <vector>

#include "platform/lvBitmap.h"

struct SDL_Window;

namespace glyphora {

class TlvPictureWindow {
 public:
  // shape: width x height bytes, non-zero inside the window; empty for a rectangle.
  TlvPictureWindow(const char* title, int x, int y, int width, int height, const std::vector<uint8_t>& shape);
  ~TlvPictureWindow();
  TlvPictureWindow(const TlvPictureWindow&) = delete;
  TlvPictureWindow& operator=(const TlvPictureWindow&) = delete;

  bool Exists() const { return Window != nullptr; }
  uint32_t Id() const;
  SDL_Window* Handle() const { return Window; }
  // Paints the picture (the window's size) and shows the window.
  void Paint(const TlvBitmap& picture);
  void Move(int x, int y);
  void GetPosition(int& x, int& y) const;
  void SetHandCursor(bool hand);
  void Raise();

 private:
  SDL_Window* Window = nullptr;
  void* HandCursor = nullptr;
  void* ArrowCursor = nullptr;
};

void ScreenSize(int& width, int& height);
void GlobalMousePosition(int& x, int& y);

}  // namespace glyphora
