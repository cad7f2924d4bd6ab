/*
 * Assembles a whole table scene for tests and steps it frame by frame without drawing. The
 * constructors choose a lexicon: either written from a word list into a temporary folder, or an
 * existing file. Build creates each part and hangs it on the shared scene. Frame advances box,
 * board, table, racks and tiles in a fixed order, then ticks the sequencer. RunGame repeats
 * frames, counting a turn whenever the players' combined history changes and collecting the tile
 * check's problems for that turn.
 */
#include "tests/scene/scene_harness.h"

#include "scene/lvTileCheck.h"
#include "tests/game/solver_fixture.h"

namespace glyphora::test {

namespace {

void Advance(TGLItemBase& item) {
  item.AdvancePosition();
  item.AdvanceRotation();
}

}  // namespace

SceneRig::SceneRig(const std::vector<std::string>& words, uint64_t seed, int edition)
    : Random(seed), Scene(Random, Language) {
  // Dir is the first member, so the folder exists before the lexicon is written into it.
  Build(WriteEditionLexicon(Dir, "words.lex", words, edition), edition);
}

SceneRig::SceneRig(const std::string& lexiconFile, uint64_t seed, int edition) : Random(seed), Scene(Random, Language) {
  Build(lexiconFile, edition);
}

void SceneRig::Build(const std::string& lexiconFile, int edition) {
  // The edition is set first. The engine and the lexicon's character set below both read Language.
  Language.SetEdition(edition);
  Engine = std::make_unique<TlvVexletEngine>(Language, Random, lexiconFile);
  Engine->Lexicon.SetCharSet(Language.EditionLetterSet);
  Scene.Engine = Engine.get();
  Scene.RenewTiles = [this] {
    // The scene's pointer is cleared before the assignment destroys the old tile set, so the scene
    // never points at a freed set.
    Scene.Tiles = nullptr;
    Tiles = std::make_unique<TTiles>(Language, nullptr);
    Scene.Tiles = Tiles.get();
  };
  // Each part's pointer goes into Scene right after it is made, before the next part is built from
  // Scene.
  Board = std::make_unique<TGLBoard>(Scene);
  Scene.Board = Board.get();
  Designer = std::make_unique<TlvBoardDesigner>(*Board);
  Scene.Designer = Designer.get();
  Board->Board.NoGoChar = Engine->GameLine.LexNoGo;
  // Engine and board share one logical board, with the no-go character taken from the engine's
  // game line.
  Engine->Board = &Board->Board;
  Table = std::make_unique<TGLTable>(Scene);
  Scene.Table = Table.get();
  Players = std::make_unique<TGLPlayers>(Scene, *Engine, "Player ");
  Scene.Players = Players.get();
  Box = std::make_unique<TGLTileBox>(Scene);
  Scene.Box = Box.get();
  Box->NewTileSet();
  State = std::make_unique<TGLStateEngine>(Scene);
  Scene.State = State.get();
}

SceneRig::~SceneRig() {
  // Runs before any member is destroyed. It is skipped when no tile set was ever made.
  if (Tiles) Tiles->ResetAll();
}

void SceneRig::SetSeats(const std::string& spec) {
  for (int seat = 1; seat <= 4; ++seat) {
    // Seats past the end of spec count as '-'. So "c" gives seat 1 to the computer and leaves
    // seats 2 to 4 out.
    const char c = seat <= static_cast<int>(spec.size()) ? spec[seat - 1] : '-';
    TGLPlayer& p = Players->PlayerAt(seat);
    p.Playing = c != '-';
    // Any character but 'h', '-' included, marks the seat as a computer.
    p.SetComputer(c != 'h');
  }
}

void SceneRig::Frame() {
  // The moving count is rebuilt from the tiles every frame.
  Tiles->Common.MovingCount = 0;
  Box->StepActions();
  Advance(*Box);
  Board->StepLift();
  Advance(*Board);
  Table->StepActions();
  for (int seat = 1; seat <= 4; ++seat) Players->PlayerAt(seat).Rack.StepActions();
  for (int i = 0; i < Tiles->Count(); ++i) {
    TTile& tile = *Tiles->TileAt(i);
    Advance(tile);
    if (tile.FadeCounter > 0) --tile.FadeCounter;
    if (tile.Moving) ++Tiles->Common.MovingCount;
  }
  // The sequencer ticks last, after all motion for the frame.
  State->Tick();
}

int SceneRig::TotalHistory() const {
  int n = 0;
  for (int seat = 1; seat <= 4; ++seat) n += Players->PlayerAt(seat).HistoryCount();
  return n;
}

bool SceneRig::RunGame(int frameLimit) {
  int seen = TotalHistory();
  for (int frame = 0; frame < frameLimit; ++frame) {
    Frame();
    const int now = TotalHistory();
    // A change counts as one turn even if several history entries appeared in the same frame.
    if (now != seen) {
      seen = now;
      ++Turns;
      for (const std::string& p : CheckTiles(Scene)) TileProblems.push_back("turn " + std::to_string(Turns) + ": " + p);
    }
    // Checked after the turn accounting, so the final turn is checked too.
    if (!Players->GameRunning) return true;
  }
  return false;
}

}  // namespace glyphora::test
