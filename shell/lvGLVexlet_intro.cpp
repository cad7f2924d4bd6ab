// The introduction in the main window: made at stage -19 (it starts at once), its
// demonstration game played out on a worker thread while the logo turns, and the
// developer key I that starts it again.
#include <chrono>
#include <iostream>

#include "book/lvGLBookDictionarySelect.h"
#include "game/lvPuzzleSolver.h"
#include "notebook/lvGLNBAboutPage.h"
#include "notebook/lvGLNBOptions.h"
#include "scene/lvGLBoard.h"
#include "platform/lvSettingsNames.h"
#include "shell/lvGLVexlet.h"

namespace glyphora {

bool TfrmGLVexlet::IntroRunning() const { return Intro && Intro->Running; }

void TfrmGLVexlet::CreateIntro() {
  if (!Context.Options.PlaysIntro()) {
    StartSoundWithoutIntro();
    return;
  }
  TlvIntroHost host;
  host.Scene = &TableScene->Scene;
  host.Camera = Camera.get();
  host.Fade = Fade.get();
  host.Notebook = Notebook.get();
  host.Book = Book.get();
  host.Pencil = Pencil.get();
  host.Watch = Watch.get();
  TlvRegistry reg(Context.Settings);
  host.OpenNotebookAtEnd = !reg.OpenKey(settings::RootKey, false) ||
                           reg.ReadBool(settings::IntroOpenNotebook, settings::IntroOpenNotebookDefault);
  host.TitleText = "Glyphora 3D v" + TlvGLNBAboutPage::FileVersion();
  host.MakerText = "A Quillmere Software game";
  host.ShowIntro = [this] { return Notebook->Options && Notebook->Options->ShowIntro(); };
  host.OpenNotebook = [this] { Notebook->OpenNotebook(); };
  host.StartDemoGame = [this] { StartDemoGame(); };
  host.TakeDemoGame = [this] { return TakeDemoGame(); };
  Tlv3DSound* sound = Sound.get();
  host.SetMusicEnabled = [sound](bool on) { sound->SetMusicEnabled(on); };
  host.FadeOutMusic = [sound] { sound->FadeOutAll(); };
  host.SetEffectsEnabled = [sound](bool on) { sound->SetEffectsEnabled(on); };
  host.PlayMusic = [sound](const std::string& name) { sound->PlayResource(name, false); };
  host.LoadPlayList = [this] { Sound->LoadPlayList(Context.Folders.Both("Music")); };
  host.PlayFirstTrack = [sound] { sound->PlayTrack(0); };
  Intro = std::make_unique<TGLIntro>(std::move(host), GameRandom, Context.Resources, *Loader, *Fonts);
}

// The finished game of the board, played by the computer against itself with the
// current dictionary, away from the frames (it takes a second or more).
void TfrmGLVexlet::StartDemoGame() {
  if (DemoGame.valid()) DemoGame.wait();
  std::string file;
  const TlvGLBookDictionarySelect& select = *Book->DictionarySelect;
  for (const TlvLexiconFileInfo& e : select.Entries)
    if (e.Title == Book->DictionaryTitle()) file = e.FileName;
  if (!file.empty() && std::filesystem::path(file).is_relative()) file = Context.Folders.Read(std::filesystem::path("Lexicons") / file).string();
  const uint64_t seed = GameRandom.Next64();
  const TlvBasicBoard layout = TableScene->Board->Board;  // the worker reads its own copy
  DemoGame = std::async(std::launch::async, [this, file, seed, layout]() -> TlvDemoGame {
    TlvDemoGame game;
    game.Letters.assign(kBoardSquares, '\0');
    try {
      TlvRandom random(seed);
      TlvPuzzleSolver solver(*LanguageManager, random);
      solver.LoadLexicon(file);
      solver.CopyLayout(layout);
      const TlvFillResult fill = solver.FillRandomBoard();
      for (int square = 0; square < kBoardSquares; ++square)
        game.Letters[static_cast<size_t>(square)] =
            static_cast<char>(solver.Cell(square / kBoardSize, square % kBoardSize));
      game.Rack = fill.Rack;
    } catch (const std::exception& e) {
      std::cerr << "Glyphora3D: no demonstration game: " << e.what() << "\n";
      game.Letters.assign(kBoardSquares, '\0');
      game.Rack = LanguageManager->TileBag;  // every tile left over: an empty board
    }
    return game;
  });
}

TlvDemoGame TfrmGLVexlet::TakeDemoGame() {
  if (!DemoGame.valid()) StartDemoGame();
  return DemoGame.get();
}

void TfrmGLVexlet::DrawIntro() {
  if (Intro) Intro->Update();
}

}  // namespace glyphora
