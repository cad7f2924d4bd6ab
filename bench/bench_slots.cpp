// Saving and loading a whole game: the table taken, written, flushed and renamed into its
// slot; and the slot read, checked whole and put back on the table. Goal: 50 ms each, so
// the slot pages answer at once.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "game/lvSavedGame.h"
#include "game/lvSlotFile.h"
#include "scene/lvTableGame.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::bench {
namespace {

// A computer game played to its end on the English dictionary: full histories.
test::SceneRig& PlayedGame() {
  static test::SceneRig* rig = [] {
    auto* r = new test::SceneRig(EnglishLexicon(), 17, 1);
    r->Scene.Options.UseTileBox = false;
    r->SetSeats("cccc");
    r->Players->StartGame();
    r->RunGame(2000000);
    return r;
  }();
  return *rig;
}

void BM_SaveGameSlot(benchmark::State& state) {
  test::SceneRig& rig = PlayedGame();
  test::TempDir dir;
  const std::filesystem::path slot = SlotPath(dir.Path, TlvSlotKind::Game, 1);
  size_t bytes = 0;
  for (auto _ : state) {
    TlvSavedGame game = SaveTableGame(rig.Scene);
    game.Description = "Benchmark";
    game.DictionaryTitle = "English";
    const std::string file = WriteSavedGame(game);
    bytes = file.size();
    if (!WriteSlotFile(slot, file).empty()) state.SkipWithError("the slot was not written");
  }
  state.counters["fileBytes"] = static_cast<double>(bytes);
  state.counters["historyEntries"] = rig.TotalHistory();
}
BENCHMARK(BM_SaveGameSlot)->Unit(benchmark::kMillisecond);

void BM_LoadGameSlot(benchmark::State& state) {
  test::SceneRig& rig = PlayedGame();
  test::TempDir dir;
  const std::filesystem::path slot = SlotPath(dir.Path, TlvSlotKind::Game, 1);
  TlvSavedGame saved = SaveTableGame(rig.Scene);
  saved.DictionaryTitle = "English";
  WriteSlotFile(slot, WriteSavedGame(saved));
  test::SceneRig table(EnglishLexicon(), 18, 1);
  for (auto _ : state) {
    const TlvSlotFileRead file = ReadSlotFile(slot);
    const TlvSavedGameRead read = ReadSavedGame(file.Bytes);
    if (!read.Problem.empty() || !SavedGameTileProblem(read.Game, EditionTiles(1)).empty())
      state.SkipWithError("the slot did not read back");
    LoadTableGame(table.Scene, read.Game, {});
  }
}
BENCHMARK(BM_LoadGameSlot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphora::bench

BENCHMARK_MAIN();
