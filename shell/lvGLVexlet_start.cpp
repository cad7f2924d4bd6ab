// The deferred start: the program's objects one step at a time, each with its stage
// number for error reports. The order is binding: later constructors use the objects
// made before them. Steps whose objects belong to later parts only count their dot.

#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lvSettingsNames.h"
#include "shell/lvGLVexlet.h"

namespace glyphora {

namespace {

struct TStartStep {
  bool Dot;  // the step adds "." to the "Loading" caption
  std::function<void()> Run;
};

}  // namespace

void TfrmGLVexlet::HandleDeferredStart() {
  const int failAt = Context.Options.FailAtStage;
  bool stop = false;
  const std::vector<TStartStep> steps = {
      /* -1 */ {true, [&] {
         if (!OpenGL || !OpenGL->Ready) {
           Closed = true;  // no OpenGL: close without a message
           stop = true;
         }
       }},
      /* -2 notebook font utility */ {true, [] {}},
      /* -3 word engine */ {true, [] {}},
      /* -4 sound system */ {true, [] {}},
      /* -5 */ {false, [&] { InitGLState(); }},
      /* -6 */ {true, [&] { Textures = std::make_unique<TlvTextures>(Context.Resources, LanguageManager->InstalledLanguageCode()); }},
      /* -7 book (selects and loads the stored dictionary) */ {true, [] {}},
      /* -8 */ {true, [&] { Floor = std::make_unique<TGLFloor>(*Textures); }},
      /* -9 */ {true, [&] { Table = std::make_unique<TGLTableStandIn>(*Textures); }},
      /* -10 */ {true, [&] {
         Loader = std::make_unique<Tlv3DObjectLoader>(Context.Resources);
         Pencil = std::make_unique<TGLPencil>(*Textures, *Loader, (Random() & 1) != 0);
       }},
      /* -11 */ {true, [&] {
         Watch = std::make_unique<TGLWatch>(*Textures, *Loader, [] {
           std::time_t now = std::time(nullptr);
           std::tm local{};
           localtime_r(&now, &local);
           return local;
         });
       }},
      /* -12 board */ {true, [] {}},
      /* -13 players, then the camera */ {true, [&] { Camera = std::make_unique<TGLCamera>(); }},
      /* -14 */ {true, [&] {
         Camera->SetPosition({0, 23.5f, 0});  // second row, first seat of the players' camera table
         Camera->SetTarget({0, 0.6f, -20});
         Camera->FieldOfView = 40;
         Camera->SetShowAxes(false);
         Camera->SetLookAtTarget(true);
         Camera->SetKeepLevel(true);
         // tile box (later)
       }},
      /* -15 notebook */ {true, [] {}},
      /* -16 tile set */ {true, [] {}},
      /* -17 arrow */ {true, [] {}},
      /* -18 arrow placed at (0, 0.6, -20) with its pointer input on (later); fade */ {false, [&] {
         Fade = std::make_unique<TGLFade>();
       }},
      /* -19 introduction */ {false, [] {}},
      /* -20 game state machine */ {false, [] {}},
      /* -21 blank entry */ {false, [] {}},
      /* -22 engine linked to the board (later); the render thread */ {false, [&] {
         int fps = Context.Options.Fps > 0 ? Context.Options.Fps : TGLThread::ReadMaxFps(Context.Settings);
         RenderThread = std::make_unique<TGLThread>(
             false, [this] { RenderFrame(); },
             [this](const std::function<void()>& fn) { return Queue.RunOnMainThread(fn); }, fps,
             [] { return TickCount(); });
         RenderThread->KeepDrawTimes = Context.Options.Stats;
       }},
      /* -23 */ {false, [&] {
         LoadingLabel.reset();
         StartDone = true;
         SetActive(true);
       }},
  };
  Stage = -1;
  try {
    for (const TStartStep& step : steps) {
      if (Stage == -1) {
        TlvEvent pending;
        while (Queue.Poll(pending)) {
          if (pending.Kind == TlvEvent::Quit) {
            ShutDown(nullptr);
            return;
          }
        }
      }
      if (Stage == failAt) throw std::runtime_error("start-up failure requested at stage " + std::to_string(Stage));
      step.Run();
      if (stop) return;
      if (step.Dot) StepLoadingLabel();
      --Stage;
    }
  } catch (const std::exception& e) {
    AppException(e);
    return;
  }
  if (Window) Window->Raise();
}

}  // namespace glyphora
