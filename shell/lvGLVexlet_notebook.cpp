// The notebook in the main window: its pages' environment, what they act on, and its
// links to the pointer, the players and the sequencer.
#include <GL/gl.h>

#include "platform/lvSdlWindow.h"
#include "platform/lvSettingsNames.h"
#include "render/lvGLThread.h"
#include <chrono>
#include <cstdio>
#include <thread>

#include "notebook/lvGLNBSlots.h"

#include "scene/lvGLArrow.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLTiles.h"
#include "book/lvGLBookDictionarySelect.h"
#include "shell/lvGLVexlet.h"

namespace glyphora {

// Builds NotebookHost from the table, camera, watch, video manager and sound, and then the
// notebook itself. All of these are dereferenced here, so they must already exist. The arrow is
// added later by LinkNotebook.
void TfrmGLVexlet::CreateNotebook() {
  NotebookEnv = std::make_unique<TlvGLNBEnvironment>(
      TlvGLNBEnvironment{*NotebookFonts, *LanguageManager, Context.Settings, Context.Options.DeveloperMode,
                         [] { return ClipboardText(); }});
  TlvNotebookHost& host = NotebookHost;
  host.Scene = &TableScene->Scene;
  host.Players = TableScene->Players.get();
  host.Camera = Camera.get();
  host.Watch = Watch.get();
  host.Video = VideoModeManager.get();
  host.SetTileLooks = [this](const std::string& font, bool uppercase) {
    // Tile faces are redrawn only when the font or the case actually changes, and only once tiles
    // exist.
    if (TableScene->Looks.TileFont == font && TableScene->Looks.Uppercase == uppercase) return;
    TableScene->Looks.TileFont = font;
    TableScene->Looks.Uppercase = uppercase;
    if (TableScene->Tiles) TableScene->Tiles->RedrawFaces();
  };
  host.ShowPaths = [this](bool show) {
    // Sets ShowPath on the notebook, the pencil and the watch, skipping any of them that is null.
    for (TGLItemBase* item : std::initializer_list<TGLItemBase*>{Notebook.get(), Pencil.get(), Watch.get()})
      if (item) item->ShowPath = show;
  };
  host.ExitProgram = [this] { ShutDown(nullptr); };
  host.Folders = Context.Folders;
  // Gives edition 0 for a title that is not listed or is marked unusable.
  host.DictionaryEdition = [this](const std::string& title) {
    const TlvGLBookDictionarySelect& select = *Book->DictionarySelect;
    const int at = select.FindTitle(title);
    return at >= 0 && !select.Entries[at].Unusable ? select.Entries[at].Edition : 0;
  };
  host.CurrentDictionaryTitle = [this] { return DictionaryTitle; };
  host.SelectDictionaryByTitle = [this](const std::string& title) { return SelectDictionaryByTitle(title); };
  host.RestoreLayout = [this] { RestoreLayout(); };
  // Assigned only for a positive SavePaceMs. With 50, each pause between save pieces sleeps 50 ms
  // on the calling thread.
  if (const int pace = Context.Options.SavePaceMs; pace > 0)
    host.BetweenSavePieces = [pace] { std::this_thread::sleep_for(std::chrono::milliseconds(pace)); };
  // Index 0, 1 or 2 gives the vendor, renderer or version string. An unready context, an
  // out-of-range index or a null glGetString result gives an empty string.
  host.GLString = [this](int which) -> std::string {
    if (!OpenGL || !OpenGL->Ready) return {};
    const GLenum names[3] = {GL_VENDOR, GL_RENDERER, GL_VERSION};
    if (which < 0 || which > 2) return {};
    const auto* text = reinterpret_cast<const char*>(glGetString(names[which]));
    return text ? text : "";
  };
  Tlv3DSound* sound = Sound.get();
  host.SoundAvailable = sound->Initialised;
  host.SetMusicVolume = [sound](int volume) { sound->SetMusicGlobalVolume(volume); };
  host.SetEffectsVolume = [sound](int volume) { sound->SetEffectsGlobalVolume(volume); };
  host.IsMusicPlaying = [sound] { return sound->IsMusicPlaying(); };
  host.PlayResource = [sound](const std::string& name) { sound->PlayResource(name, true); };
  host.PlayEffect = [sound](int effect, const TVector3& at) { sound->PlayEffect(effect, at); };
  host.TrackCount = [sound] { return sound->TrackCount(); };
  host.TrackIndex = [sound] { return sound->TrackIndex; };
  host.TrackCaption = [sound] { return sound->TrackCaption; };
  host.PlayTrack = [sound](int index) { sound->PlayTrack(index); };
  Notebook = std::make_unique<TGLNotebook>(*NotebookEnv, host, TableScene->InputHub);
  Notebook->BuildLooks(*Textures, *Loader);
}

// Once the arrow, the sequencer and the render thread's creators are there.
void TfrmGLVexlet::LinkNotebook() {
  TGLArrow& arrow = *TableScene->Arrow;
  NotebookHost.Arrow = &arrow;
  Notebook->Cursor.ArrowList = arrow.DrawList;
  arrow.OnNotebookKey = [this] { Notebook->OpenNotebook(); };
  // Clicks that hit nothing are ignored; a hit passes its name to the notebook.
  arrow.OnClick = [this](const TGLHitItem* hit) {
    if (hit) Notebook->Picked(hit->Name);
  };
  TlvGameScene& scene = TableScene->Scene;
  scene.NotebookOutOfTheWay = [this] { return Notebook->OutOfTheWay(); };
  // At the end of a game the notebook comes up, unless the run plays itself.
  scene.ShowMainMenu = [this] { MainMenuPending = !Context.Options.Autoplay; };
  scene.ShowMessage = [this](const std::string& text) { ShowCaption(text); };
}

// Where the introduction would end: the notebook comes up by itself when the settings
// ask for it ("Intro open notebook", true until the first orderly exit).
void TfrmGLVexlet::OpenNotebookAtStart() {
  TlvRegistry reg(Context.Settings);
  // Opens when the settings root key cannot be opened or the stored flag is true, the same test
  // CreateIntro uses.
  const bool open = !reg.OpenKey(settings::RootKey, false) ||
                    reg.ReadBool(settings::IntroOpenNotebook, settings::IntroOpenNotebookDefault);
  if (open) Notebook->OpenNotebook();
}

void TfrmGLVexlet::StartScript() {
  // With no script option this does nothing. A script that fails to read prints its error, sets
  // exit code 2 and shuts down.
  if (Context.Options.UiScript.empty()) return;
  std::string error;
  std::vector<TlvUiCommand> commands = ReadUiScript(Context.Options.UiScript, error);
  if (!error.empty()) {
    std::fprintf(stderr, "Glyphora3D: %s\n", error.c_str());
    ExitCode = 2;
    ShutDown(nullptr);
    return;
  }
  TlvUiScript::TWorld world;
  world.Notebook = Notebook.get();
  world.Book = Book.get();
  world.Table = TableScene.get();
  world.Settings = &Context.Settings;
  // Send queues script events as input to this window. Screenshot only records the file name in
  // ScriptShot for later. Message shows the caption only while CaptionFrames is positive.
  world.Send = [this](const TlvEvent& e) { Queue.PushInput(e, Window->Id()); };
  world.Screenshot = [this](const std::string& file) { ScriptShot = file; };
  world.Idle = [this] { return TableIdle(); };
  world.Message = [this] { return CaptionFrames > 0 ? CaptionText : std::string(); };
  Script = std::make_unique<TlvUiScript>(Context.Options.UiScript, std::move(commands), std::move(world));
}

// --load-board and --load-game: a slot that cannot be loaded is told and ends the run.
void TfrmGLVexlet::LoadSlotsAtStart() {
  const TlvCommandLine& o = Context.Options;
  // Prints the slot's problem, or "the slot is empty" when there is no message, then sets exit
  // code 2 and shuts down.
  auto refuse = [&](const char* option, int slot, const std::string& why) {
    std::fprintf(stderr, "Glyphora3D: %s %d: %s\n", option, slot, why.empty() ? "the slot is empty" : why.c_str());
    ExitCode = 2;
    ShutDown(nullptr);
  };
  if (o.LoadBoard > 0) {
    const TlvSlotLoad load = Notebook->Slots->LoadSlot(TlvSlotKind::Board, o.LoadBoard);
    // The board slot loads first; if it fails, the game slot is never tried.
    if (!load.Loaded) return refuse("--load-board", o.LoadBoard, load.Message);
  }
  if (o.LoadGame > 0) {
    const TlvSlotLoad load = Notebook->Slots->LoadSlot(TlvSlotKind::Game, o.LoadGame);
    if (!load.Loaded) return refuse("--load-game", o.LoadGame, load.Message);
    // A session is made only after a game loads, and it adopts that game instead of calling Start.
    Session = std::make_unique<TlvGameSession>(o, Context.Settings, *TableScene, *LanguageManager, *Engine,
                                               DictionaryTitle);
    Session->SendInput = [this](const TlvEvent& e) { Queue.PushInput(e, Window->Id()); };
    Session->AdoptLoadedGame(o.LoadGame);
  }
}

// True only when nothing on the table is animating or waiting. Parts of the scene that are null
// count as idle. The script's Idle callback uses this.
bool TfrmGLVexlet::TableIdle() const {
  const TlvGameScene& scene = TableScene->Scene;
  if (Notebook->Moving || Notebook->Cover.Animating || Notebook->OpenPending || Notebook->ClosePending) return false;
  if (!BookIdle()) return false;
  if (Camera->MoveFramesLeft > 0 || Camera->Turning) return false;
  if (scene.Tiles && scene.Tiles->Common.MovingCount != 0) return false;
  if (scene.Box && (scene.Box->Moving || scene.Box->Collecting || scene.Box->Shaking)) return false;
  if (scene.Board && scene.Board->Moving) return false;
  // A running state engine with a positive Delay counts as busy; a stopped engine or a zero delay
  // counts as idle.
  return !(scene.State && scene.State->Running && scene.State->Delay > 0);
}

}  // namespace glyphora
