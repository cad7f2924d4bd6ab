#pragma once
// The run and preview modes of the shell (scrScreenSaver.h): their window, message loop
// and timers. Private to the screen saver.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lvEvents.h"
#include "platform/lvSingleInstance.h"
#include "platform/lvX11Windows.h"
#include "render/lvGLOverlay.h"
#include "screensaver/scrScreenSaver.h"

namespace glyphora {

class TscrSaverShell {
 public:
  TscrSaverShell(const TscrCommandLine& options, const TscrCallbacks& callbacks, TscrShellContext& context);
  ~TscrSaverShell();
  // Preview or run to the end; the exit code.
  int Run();

 private:
  int MakeWindow();
  void Loop();
  void HandleEvent(const TlvEvent& e);
  void TakeStartCursor();
  void BeforeSwap();
  void TimerTick();
  void StatisticsTick();
  void PrintStats() const;

  const TscrCommandLine& Options;
  const TscrCallbacks& Callbacks;
  TscrShellContext& Context;
  const bool RunMode;

  std::unique_ptr<TlvSingleInstance> Instance;
  std::unique_ptr<TlvX11Windows> X11;  // outlives the window: X errors about it stay harmless
  std::unique_ptr<TlvWindow> Window;
  std::unique_ptr<TscrSaverWindow> SaverWindow;
  unsigned long Target = 0;  // preview: the window drawn inside

  bool Closing = false;
  int StartX = 0, StartY = 0;  // StartCursor

  long Pictures = 0;
  bool PictureDrawn = false;
  std::vector<int64_t> FrameUs;
  double FirstPictureMs = 0;
  double FirstPictureCpuMs = 0, LastPictureCpuMs = 0;
  std::string Renderer;
  std::chrono::steady_clock::time_point FirstPicture, LastPicture;
  // -fps: the pictures of the last second, shown in the upper left.
  long PicturesAtLastSecond = 0;
  std::unique_ptr<TGLOverlay> FpsLabel;
  std::string FpsText, FpsShown;
};

}  // namespace glyphora
