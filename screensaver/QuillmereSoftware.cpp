// The screen saver program (build/glyphora-saver): the mode of the command line, the
// shell of that mode, and the logo animation in it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/lvHeap.h"
#include "platform/lvSdlWindow.h"
#include "platform/lvX11Windows.h"
#include "resources/SaverResources.h"
#include "screensaver/scrConfigure.h"
#include "screensaver/scrQuillmereSoftware.h"
#include "screensaver/scrScreenSaver.h"

int main(int argc, char** argv) {
  using namespace glyphora;
  const auto programStart = std::chrono::steady_clock::now();
  KeepFreedHeapForFrames();
  // A missing XSCREENSAVER_WINDOW reaches the parser as a null pointer.
  const TscrCommandLine options =
      ParseSaverCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::getenv("XSCREENSAVER_WINDOW"));
  // Help is answered before any display is opened.
  if (options.Help) {
    std::cout << SaverUsageText();
    return 0;
  }
  if (!options.Error.empty()) {
    std::cerr << "glyphora-saver: " << options.Error << " (--help lists the options)\n";
    // Exit status 2 marks a bad command line, while 1 below marks a missing display.
    return 2;
  }
  // The password mode only prints its text and ends without opening a display.
  if (options.Mode == TscrSaverMode::ChangePassword) {
    std::puts(kPasswordText);
    return 0;
  }
  // The X error handler is installed before the SDL session opens the display.
  TlvX11Windows::InstallErrorHandler();
  TlvSdlSession sdl(true);  // a click on the dialog, or on the saver, counts even when it brings the focus
  if (!sdl.Ok()) {
    std::cerr << "glyphora-saver: no display (" << sdl.Error() << ")\n";
    return 1;
  }
  const TlvResources resources(SaverResources());
  const TlvSettingsLocation settings = TlvSettingsLocation::FromEnvironment();
  TlvFontRenderer fonts;
  TlvEventQueue queue;

  // A given seed makes the run repeatable; otherwise the wall clock's tick count seeds it.
  const auto seed = options.Seed ? *options.Seed
                                 : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // A positive --time-step swaps the real clock for a fixed clock that moves only when read.
  TscrAnimationSetup setup{resources, fonts, settings, options.ShowBackground, options.ShowDateTime,
                           options.TimeStepMs > 0 ? FixedClock(options.TimeStepMs, options.ClockAt)
                                                  : RealClock(options.ClockAt),
                           seed, ""};
  TscrLogoAnimation animation(std::move(setup));

  TscrCallbacks callbacks;
  callbacks.OnSaverCreate = [&](TscrSaverWindow& w) { animation.InitAnimation(w); };
  callbacks.OnSaverTimer = [&](TscrSaverWindow& w) { animation.DrawAnimationFrame(w); };
  callbacks.OnSaverDestroy = [&](TscrSaverWindow& w) { animation.DoneAnimation(w); };
  callbacks.OnSaverResize = [&](TscrSaverWindow& w) { animation.SetProjection(w.Width(), w.Height()); };
  // The timer is asked for 1 ms, so the pace is left to the shell and its frame limit.
  callbacks.TimerInterval = 1;
  callbacks.OnConfigure = [&](unsigned long parent) {
    ShowConfigure(resources, fonts, settings, queue, parent, options.DialogTimeoutMs, options.Screenshot);
  };
  // programStart travels with the context so the shell can report the start-up time.
  TscrShellContext context{queue, fonts, programStart, {}};
  return RunScreenSaver(options, callbacks, context);
}
