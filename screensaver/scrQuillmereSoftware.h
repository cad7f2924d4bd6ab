#pragma once
// The screen saver's picture: the maker's metallic emblem with a coloured globe in a
// spinning ring at each corner, turning in front of an optional background disc whose
// picture streams outward, with the optional day, date and time in the lower left
// corner. Timed by the clock (scrLogoMotion.h), not by frames. The shell calls
// InitAnimation, DrawAnimationFrame on each timer tick, and DoneAnimation.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include <GL/gl.h>

#include "platform/lvFontRenderer.h"
#include "platform/lvRegistry.h"
#include "platform/lvResources.h"
#include "screensaver/scrClock.h"
#include "screensaver/scrGL2DLabel.h"
#include "screensaver/scrLogoMotion.h"
#include "screensaver/scrScreenSaver.h"
#include "screensaver/scrSettings.h"
#include "screensaver/scrTextures.h"

namespace glyphora {

struct TscrAnimationSetup {
  const TlvResources& Resources;
  TlvFontRenderer& Fonts;
  TlvSettingsLocation Settings;
  std::optional<bool> ShowBackground, ShowDateTime;  // over the stored settings
  TscrClock Clock;
  uint64_t Seed = 0;             // the random start (the direction of the first orbit)
  const char* LocaleName = "";   // day and month names: "" the environment's
};

class TscrLogoAnimation {
 public:
  explicit TscrLogoAnimation(TscrAnimationSetup setup);
  ~TscrLogoAnimation();
  TscrLogoAnimation(const TscrLogoAnimation&) = delete;
  TscrLogoAnimation& operator=(const TscrLogoAnimation&) = delete;

  // OnSaverCreate: the context (raises EscrOpenGLError), the settings, the labels, the GL
  // state, textures and display lists, the motion's start and the projection.
  void InitAnimation(TscrSaverWindow& window);
  // OnSaverTimer: nothing before the context exists; the first tick only notes the
  // time; every later one draws a picture, swaps, and moves Angle on by the time since
  // the tick before.
  void DrawAnimationFrame(TscrSaverWindow& window);
  // OnSaverDestroy: everything made by InitAnimation, the context last.
  void DoneAnimation(TscrSaverWindow& window);
  // Viewport over the whole window, 10-degree perspective from 5 to 100 units; a height
  // of 0 counts as 1.
  void SetProjection(int width, int height);

  bool Ready = false;
  TscrLogoMotion Motion;
  TscrSettings Settings;

 private:
  void InitGLState();
  void DrawOverlay();
  void DrawLabels();
  void DrawEmblem();
  void DrawQuadrant(int k);

  TscrAnimationSetup Setup;
  std::mt19937_64 Random;
  TscrClockTexts Texts;
  std::unique_ptr<TscrTextures> Textures;
  std::array<std::unique_ptr<TscrGL2DLabel>, 3> Labels;  // day, date, time
  GLuint LogoList = 0, WorldList = 0, RingList = 0;
  float Disc[2][kDiscPoints][2] = {};
};

}  // namespace glyphora
