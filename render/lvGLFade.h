#pragma once
// Darkens the whole picture for transitions: a fade runs 60 frames and reports its
// end (OnFadeEnd) one frame later. Drawn at frame stage 12.

#include <functional>

#include <GL/gl.h>

namespace glyphora {

class TGLFade {
 public:
  using TEvent = std::function<void(TGLFade& sender)>;

  TGLFade();
  ~TGLFade();
  TGLFade(const TGLFade&) = delete;
  TGLFade& operator=(const TGLFade&) = delete;

  // Immediately clear (fadeIn true) or black (false), not running.
  void SetState(bool fadeIn);
  void Start(bool fadeIn);
  // One frame: counts down, fires OnFadeEnd, returns the black overlay's alpha.
  float Step();
  // Step() and, when the alpha is above 0, the blended full-screen quad.
  void Draw();

  GLuint List = 0;
  bool Active = false;
  bool FadingIn = true;
  static constexpr int Length = 60;
  int FramesLeft = 0;
  TEvent OnFadeEnd;
};

}  // namespace glyphora
