// The move search on mid-game positions: a full search (every line, pure score), as the
// solver's "Solve" runs it, with no blank, one blank and two blanks on the rack.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"

namespace glyphora::bench {
namespace {

struct Rig {
  Rig() : Engine(Language, Random, EnglishLexicon()) {
    Language.SetEdition(1);
    Engine.Lexicon.SetCharSet(Language.EditionLetterSet);
    Engine.UseStrategy = false;
    for (int blanks = 0; blanks <= 2; ++blanks)
      Positions[blanks] = MidGamePositions(Engine, Language, 20, blanks == 2 ? 14 : 8, blanks);
  }
  TlvLanguageManager Language;
  TlvRandom Random{1};
  TlvVexletEngine Engine;
  std::vector<Position> Positions[3];
};

Rig& Shared() {
  static Rig rig;
  return rig;
}

void BM_FullSearch(benchmark::State& state) {
  Rig& rig = Shared();
  const int blanks = static_cast<int>(state.range(0));
  if (state.range(1) >= static_cast<int64_t>(rig.Positions[blanks].size())) {
    state.SkipWithError("no such position: is the dictionary there?");
    return;
  }
  Position& pos = rig.Positions[blanks][state.range(1)];
  rig.Engine.Board = &pos.Board;
  for (auto _ : state) {
    rig.Engine.ForgetSearchTables();  // every search meets its position for the first time
    rig.Engine.FindMoves(pos.Rack);
    benchmark::DoNotOptimize(rig.Engine.Results.Count());
  }
  state.counters["offered"] = rig.Engine.Results.Offered;
  state.counters["tiles"] = pos.Board.TileCount;
}
BENCHMARK(BM_FullSearch)->ArgsProduct({{0, 1, 2}, benchmark::CreateDenseRange(0, 19, 1)})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glyphora::bench

BENCHMARK_MAIN();
