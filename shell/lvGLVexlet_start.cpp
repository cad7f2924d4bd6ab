// The deferred start: the program's objects one step at a time, each with its stage
// number for error reports. The order is binding: later constructors use the objects
// made before them. Steps whose objects belong to later parts only count their dot.

#include <ctime>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "book/lvGLBookDictionarySelect.h"
#include "game/lvBoardLayout.h"
#include "game/lvDefaultLayout.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "platform/lvHeap.h"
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
      /* -2 */ {true, [&] {
         NotebookFonts = std::make_unique<TlvGLNBFontUtils>(*Fonts, Context.Resources, Context.Folders.Program);
       }},
      /* -3 */ {true, [&] { Engine = std::make_unique<TlvVexletEngine>(*LanguageManager, GameRandom); }},
      /* -4 */ {true, [&] { CreateSound(); }},
      /* -5 */ {false, [&] { InitGLState(); }},
      /* -6 */ {true, [&] { Textures = std::make_unique<TlvTextures>(Context.Resources, LanguageManager->InstalledLanguageCode()); }},
      /* -7 */ {true, [&] { CreateBook(); }},
      /* -8 */ {true, [&] { Floor = std::make_unique<TGLFloor>(*Textures); }},
      /* -9 */ {true, [&] {
         TlvRegistry reg(Context.Settings);
         if (reg.OpenKey(settings::RootKey, false)) {
           TableScene->Looks.TileFont = reg.ReadString(settings::TileFont, settings::TileFontDefault);
           TableScene->Looks.Uppercase = reg.ReadBool(settings::TileUppercase, true);
         }
         TableScene->CreateTable();
       }},
      /* -10 */ {true, [&] {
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
      /* -12 */ {true, [&] {
         TableScene->CreateBoard();
         RestoreLayout();
       }},
      /* -13 */ {true, [&] {
         TableScene->CreatePlayers(LanguageManager->LoadTextUtf8(109));
         Camera = std::make_unique<TGLCamera>();
         TableScene->Players->Camera = Camera.get();
       }},
      /* -14 */ {true, [&] {
         Camera->SetPosition({0, 23.5f, 0});  // second row, first seat of the players' camera table
         Camera->SetTarget({0, 0.6f, -20});
         Camera->FieldOfView = 40;
         Camera->SetShowAxes(false);
         Camera->SetLookAtTarget(true);
         Camera->SetKeepLevel(true);
         TableScene->CreateTileBox();
       }},
      /* -15 */ {true, [&] { CreateNotebook(); }},
      /* -16 */ {true, [&] { TableScene->CreateTiles(); }},
      /* -17 */ {true, [&] {
         TableScene->CreateArrow(*Camera);
         TableScene->DrawPickablesBeforeRacks = [this] {
           Book->Draw(true);
           Notebook->Draw(true);
           Pencil->Draw(true);
         };
         TableScene->DrawPickablesAfterRacks = [this] { Watch->Draw(true); };
         TableScene->InputHub.SetRelativeMouse = [this](bool on) { Window->SetRelativeMouse(on); };
         TableScene->Arrow->HasTimeToSpare = [this] { return RenderThread && RenderThread->IdleTime > 5; };
       }},
      /* -18 */ {false, [&] {
         TableScene->Arrow->SetPosition({0, 0.6f, -20});
         TableScene->Arrow->SetEnabled(true);
         Fade = std::make_unique<TGLFade>();
       }},
      /* -19 */ {false, [&] { CreateIntro(); }},
      /* -20 */ {false, [&] { TableScene->CreateStateEngine(); }},
      /* -21 */ {false, [&] {
         TableScene->CreateBlankEntry();
         LinkNotebook();
         LinkBook();
         LinkSound();
       }},
      /* -22 */ {false, [&] {
         TableScene->LinkEngine();
         int fps = Context.Options.Fps > 0 ? Context.Options.Fps : TGLThread::ReadMaxFps(Context.Settings);
         RenderThread = std::make_unique<TGLThread>(
             false, [this] { RenderFrame(); },
             [this](const std::function<void()>& fn) { return Queue.RunOnMainThread(fn); }, fps,
             [] { return TickCount(); });
         RenderThread->KeepDrawTimes = Context.Options.Stats;
         NotebookHost.Thread = RenderThread.get();
         RenderThread->Unthrottled = Context.Options.Fps == 0;
       }},
      /* -23 */ {false, [&] {
         if (Intro) WarmUpTableDrawing();
         // The table's first frames then find the heap their triangles need (32 MB covers
         // two frames in flight of a busy table at 1920 x 1080).
         PrepareHeapForFrames(std::size_t{32} << 20);
         LoadingLabel.reset();
         StartDone = true;
         SetActive(true);
         if (Context.Options.ScreenshotEvery > 0) {
           std::error_code ec;
           // When the folder cannot be made, the first picture tells why it was not written.
           std::filesystem::create_directories(Context.Options.ScreenshotDir, ec);
         }
         LoadSlotsAtStart();
         if (Closed) return;
         if (Context.Options.LoadGame > 0) {
           // The loaded game runs on.
         } else if (Context.Options.NewGame) {
           Session = std::make_unique<TlvGameSession>(Context.Options, Context.Settings, *TableScene, *LanguageManager,
                                                      *Engine, DictionaryTitle);
           Session->SendInput = [this](const TlvEvent& e) { Queue.PushInput(e, Window->Id()); };
           Session->MeasureResources = [this] { return CountResources(); };
           Session->Start();
         } else if (Context.Options.OpenBook) {
           Book->OpenBook(-1);
         } else if (!Intro) {  // else the introduction brings the notebook at its end
           OpenNotebookAtStart();
         }
         StartScript();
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
namespace glyphora {

// "Default.brd" beside the program replaces the built-in layout; a bad one is named on
// stderr and the built-in layout is used.
void TfrmGLVexlet::RestoreLayout() {
  const TlvDefaultLayout layout = ReadDefaultLayout(Context.Folders.Read(kDefaultLayoutName));
  if (layout.Values) {
    TableScene->Board->Layout.ReadLayout(*layout.Values);
  } else {
    TableScene->Board->Layout.ReadLayout(
        std::string_view(reinterpret_cast<const char*>(StandardLayout().data()), kBoardSquares));
  }
  if (!layout.Problem.empty()) std::cerr << "Glyphora3D: " << layout.Problem << "; using the built-in layout\n";
}

// A saved game's dictionary, chosen through the book. When it is not listed or does not
// load, the game on the table keeps the dictionary it had.
std::string TfrmGLVexlet::SelectDictionaryByTitle(const std::string& title) {
  if (title == DictionaryTitle) return {};
  TlvGLBookDictionarySelect& select = *Book->DictionarySelect;
  const int at = select.FindTitle(title);
  if (at < 0 || select.Entries[at].Unusable)
    return "its dictionary \"" + LanguageManager->TextToUtf8(title) + "\" is not installed";
  const std::string oldTitle = DictionaryTitle;
  std::string problem;
  try {
    Book->SelectDictionary(title);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty() && Book->DictionaryTitle() != select.Entries[at].Title)
    problem = "its dictionary \"" + LanguageManager->TextToUtf8(title) + "\" does not load";
  if (!problem.empty()) {
    try {
      Book->SelectDictionary(oldTitle);
    } catch (const std::exception&) {
    }
    DictionaryTitle = Book->DictionaryTitle();
    return problem;
  }
  DictionaryTitle = Book->DictionaryTitle();
  if (Session) Session->DictionaryTitle = DictionaryTitle;
  return {};
}

}  // namespace glyphora
