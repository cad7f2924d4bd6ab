// Window-level keys and the developer keys.
#include <algorithm>

#include "scene/lvGLPlayers.h"
#include "shell/lvGLVexlet.h"

namespace glyphora {

// Returns true when the key is consumed, and FormKeyDown then stops. F4 and F10 work even during
// the intro; any other key is swallowed while the intro runs. The last return swallows every
// unmatched key outside developer mode, so only developers reach the camera keys.
bool TfrmGLVexlet::HandleFunctionKey(int key, unsigned shift) {
  if (key == vk::F(4)) {
    if (shift & ssAlt) ShutDown(nullptr);
    else Window->Minimise();
    return true;
  }
  if (key == vk::F(10)) {
    if (Context.Options.DeveloperMode && VideoModeManager)
      VideoModeManager->SetFullScreen(!VideoModeManager->FullScreen);
    return true;
  }
  if (IntroRunning()) return true;
  // The view set is the key's offset from F1.
  if (key == vk::F(1) || key == vk::F(2) || key == vk::F(3)) {  // the three heights of the seat views
    if (TableScene && TableScene->Players) TableScene->Players->SetViewSet(key - vk::F(1));
    return true;
  }
  if (key == vk::F(7) || key == vk::F(8)) {  // the previous or next music track
    if (Sound) {
      if (key == vk::F(7)) Sound->PreviousTrack();
      else Sound->NextTrack();
    }
    return true;
  }
  return !Context.Options.DeveloperMode;
}

void TfrmGLVexlet::FormKeyDown(int key, unsigned shift) {
  if (!Active) return;
  if (HandleFunctionKey(key, shift) || !Camera) return;
  const float turn = 0.034906585f;  // 2 degrees
  const bool ctrl = shift & ssCtrl, alt = shift & ssAlt, shifted = shift & ssShift;
  switch (key) {
    case vk::Left:
    case vk::Right: {
      // Ctrl+Left/Right moves along the camera's first axis argument 1. Otherwise the camera turns
      // with axis argument 1, or 2 with Shift, opposite to the sign, so Left turns by +2 degrees.
      const float sign = key == vk::Left ? -1.0f : 1.0f;
      if (ctrl) Camera->Move(1, false, sign);
      else Camera->Turn(shifted ? 2 : 1, -sign * turn);
      break;
    }
    case vk::Up:
    case vk::Down: {
      // Ctrl moves with argument 0. Alt moves with argument 2 and the opposite sign. Plain Up/Down
      // turns with argument 0.
      const float sign = key == vk::Up ? -1.0f : 1.0f;
      if (ctrl) Camera->Move(0, false, sign);
      else if (alt) Camera->Move(2, false, -sign);
      else Camera->Turn(0, -sign * turn);
      break;
    }
    case 'G':
      if (!shift) ScreenshotPending = true;
      break;
    case 'Z':
      // Z narrows the field by one degree and Shift+Z widens it, clamped to 1..150. FormResize
      // then runs with the new value.
      Camera->FieldOfView = std::clamp(Camera->FieldOfView + (shifted ? 1.0f : -1.0f), 1.0f, 150.0f);
      FormResize();
      break;
    case 'I':
      // Only a bare I, with no modifier, restarts the intro.
      if (!shift && Intro) Intro->Restart();
      break;
    default:  // A..D current seat come with their part
      break;
  }
}

}  // namespace glyphora
