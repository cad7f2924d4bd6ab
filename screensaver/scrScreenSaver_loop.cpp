// The shell's message loop: input that ends run mode, the followed window of a preview,
// the two timers, signals, and what --frames, --screenshot, --stats and -fps ask for.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include <GL/gl.h>

#include "platform/lvImageFiles.h"
#include "platform/lvPictureWindow.h"
#include "render/lvGLReadFrame.h"
#include "screensaver/scrSaverShell.h"

namespace glyphora {

namespace {

// Only the handler writes it and Loop reads it; sig_atomic_t is the type the C standard lets a
// handler write.
volatile std::sig_atomic_t EndSignal = 0;
void OnEndSignal(int) { EndSignal = 1; }

void CatchEndSignals() {
  struct sigaction a {};
  a.sa_handler = OnEndSignal;
  sigemptyset(&a.sa_mask);
  // All three signals share one handler, and the empty mask blocks no other signal while it runs.
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &a, nullptr);
}

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of every thread of the process (the GL driver's too), in milliseconds.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // User and system time are added: 1 s of user time and 250000 µs of system time give 1250 ms.
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// The most this process has held in memory (VmHWM), in megabytes.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

}  // namespace

void TscrSaverShell::TakeStartCursor() { GlobalMousePosition(StartX, StartY); }

void TscrSaverShell::HandleEvent(const TlvEvent& e) {
  // User events are dispatched and Quit closes the window in both modes; only the cases after the
  // RunMode test are limited to run mode.
  if (e.Kind == TlvEvent::User) {
    Context.Queue.Dispatch(e);
    return;
  }
  if (e.Kind == TlvEvent::Quit) {
    Closing = true;
    return;
  }
  if (!RunMode) return;  // a preview is not ended by input
  switch (e.Kind) {
    case TlvEvent::FocusGained:
      // Regaining focus takes the start position again, so the pointer moving while the window was
      // away does not end the saver.
      TakeStartCursor();
      break;
    case TlvEvent::MouseMove: {
      int x = 0, y = 0;
      GlobalMousePosition(x, y);
      // Either axis alone counts: from a start of (100,100), (106,100) ends it, but (105,105) does
      // not.
      if (std::abs(x - StartX) > 5 || std::abs(y - StartY) > 5) Closing = true;
      break;
    }
    case TlvEvent::KeyDown:
    case TlvEvent::MouseDown:
      Closing = true;
      break;
    default:
      break;
  }
}

void TscrSaverShell::Loop() {
  CatchEndSignals();
  const int perSecond = Options.MaxFps;
  // The interval is the larger of TimerInterval (a negative value counts as 0) and one --max-fps
  // period: 1 ms and 60 per second give 16666 µs.
  const auto interval = std::max<Clock::duration>(
      std::chrono::milliseconds(std::max(Callbacks.TimerInterval, 0)),
      perSecond > 0 ? Clock::duration(std::chrono::microseconds(1000000 / perSecond)) : Clock::duration::zero());
  auto nextTick = Clock::now();
  auto nextSecond = nextTick + std::chrono::seconds(1);
  while (!Closing) {
    TlvEvent e;
    while (!Closing && Context.Queue.Poll(e)) HandleEvent(e);
    // A second copy's request brings this window forward and takes the start position again.
    if (Instance && Instance->PollRaiseRequest()) {
      Window->Raise();
      Window->FocusInput();
      TakeStartCursor();
    }
    if (X11) {
      TlvX11Windows::TNews news = X11->Poll();
      if (news.Gone) break;
      // Only a real change of size resizes the window and calls OnSaverResize.
      if (news.Resized && (news.Width != Window->ClientWidth() || news.Height != Window->ClientHeight())) {
        Window->SetSize(news.Width, news.Height);
        if (Callbacks.OnSaverResize) Callbacks.OnSaverResize(*SaverWindow);
      }
    }
    if (EndSignal || Closing) break;
    auto now = Clock::now();
    if (now >= nextTick) {
      TimerTick();
      nextTick += interval;
      // With a 16 ms interval and a 100 ms stall, one tick follows at once instead of six queued
      // ones.
      if (nextTick < now) nextTick = now;  // a late tick is not made up for
    }
    if (now >= nextSecond) {
      StatisticsTick();
      nextSecond += std::chrono::seconds(1);
    }
    // Pictures is counted in BeforeSwap, so --frames N stops after N drawn pictures rather than
    // after N ticks.
    if (Options.Frames > 0 && Pictures >= Options.Frames) break;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now()).count();
    // The wait is capped at 50 ms so signals, X11 news and raise requests are checked at least
    // that often; an event ends the wait early and is handled.
    if (wait > 0 && Context.Queue.Wait(e, static_cast<int>(std::min<long long>(wait, 50)))) HandleEvent(e);
  }
}

void TscrSaverShell::TimerTick() {
  if (!Callbacks.OnSaverTimer) return;
  // BeforeSwap sets PictureDrawn, so a tick that draws nothing, such as the animation's first one,
  // leaves the statistics alone.
  PictureDrawn = false;
  const auto began = Clock::now();
  Callbacks.OnSaverTimer(*SaverWindow);
  if (!PictureDrawn) return;
  const auto ended = Clock::now();
  // BeforeSwap has already counted the picture, so 1 here means the first one; the renderer is
  // read while the context is current.
  if (Pictures == 1) {
    FirstPicture = ended;
    FirstPictureMs = Ms(ended - Context.ProgramStart);
    FirstPictureCpuMs = ProcessCpuMs();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Renderer = renderer ? renderer : "unknown";
  }
  LastPicture = ended;
  LastPictureCpuMs = ProcessCpuMs();
  // The frame time covers the whole callback, the swap included.
  if (Options.Stats) FrameUs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(ended - began).count());
}

void TscrSaverShell::StatisticsTick() {
  if (!Options.ShowFps) return;
  char text[32];
  // This only changes the text; BeforeSwap draws it on the next picture and renders it again only
  // when the text differs.
  std::snprintf(text, sizeof text, "%ld fps", Pictures - PicturesAtLastSecond);
  PicturesAtLastSecond = Pictures;
  FpsText = text;
}

void TscrSaverShell::BeforeSwap() {
  // This runs just before the buffer swap, so the fps label lands in the same picture and the
  // screenshot reads it from the back buffer.
  ++Pictures;
  PictureDrawn = true;
  const int w = Window->ClientWidth(), h = Window->ClientHeight();
  if (Options.ShowFps && !FpsText.empty()) {
    if (!FpsLabel) FpsLabel = std::make_unique<TGLOverlay>();
    if (FpsShown != FpsText) {
      FpsLabel->SetPicture(Context.Fonts.RenderLine(TlvFontSpec{"Arial", -16, true}, FpsText));
      FpsLabel->Backdrop = true;
      FpsShown = FpsText;
    }
    FpsLabel->Draw(12, 10, w, h);
  }
  // The screenshot is the last picture of a --frames run; a failure to write it is reported on
  // stderr without ending the run.
  if (!Options.Screenshot.empty() && Options.Frames > 0 && Pictures == Options.Frames) {
    try {
      SavePng(ReadBackBuffer(w, h), Options.Screenshot);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "glyphora-saver: the screenshot was not written: %s\n", e.what());
    }
  }
}

void TscrSaverShell::PrintStats() const {
  std::printf("renderer: %s\nsize: %dx%d\npictures: %ld\n", Renderer.empty() ? "none" : Renderer.c_str(),
              Window->ClientWidth(), Window->ClientHeight(), Pictures);
  if (!FrameUs.empty()) {
    // The first frame is dropped unless it is the only one: with 10 frames, 9 are sorted, the
    // median is index 4 and the 90th percentile is index 8.
    std::vector<int64_t> steady(FrameUs.begin() + std::min<size_t>(FrameUs.size() - 1, 1), FrameUs.end());
    std::sort(steady.begin(), steady.end());
    std::printf("median frame ms: %.2f\np90 frame ms: %.2f\nslowest frame ms (after the first): %.2f\n",
                steady[steady.size() / 2] / 1000.0, steady[steady.size() * 9 / 10] / 1000.0, steady.back() / 1000.0);
    std::printf("first picture ms: %.1f\nstartup to first frame ms: %.1f\n", FrameUs.front() / 1000.0,
                FirstPictureMs);
    // The same in processor time (every thread, the GL driver's too): what start-up
    // costs without the other programs of a busy machine.
    std::printf("cpu ms to first frame (all threads): %.1f\n", FirstPictureCpuMs);
    // The rate counts Pictures - 1 intervals between the first and the last picture.
    const double seconds = Ms(LastPicture - FirstPicture) / 1000.0;
    if (Pictures > 1 && seconds > 0) {
      std::printf("pictures per second: %.1f\n", (Pictures - 1) / seconds);
      std::printf("cpu ms per picture (all threads): %.2f\n", (LastPictureCpuMs - FirstPictureCpuMs) / (Pictures - 1));
    }
  }
  // Peak memory is printed even when no picture was drawn.
  std::printf("peak resident MB: %.1f\n", PeakResidentMb());
}

}  // namespace glyphora
