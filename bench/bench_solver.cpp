// Speed of the puzzle solver: puzzle generation and the random fill over 20 seeds
// (goals: median at most 1 s and 200 ms), and the pure-score search on the generated
// puzzle positions.
//
// The dictionary comes from GLYPHORA_BENCH_LEXICON, else build/Lexicons/English.lex,
// else the system's American English word list made into a dictionary (see
// bench_support.h); the benchmarks are skipped when there is none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "bench/bench_support.h"
#include "game/lvPuzzleSolver.h"

namespace glyphora {
namespace {

constexpr int kSeeds = 20;

// $GLYPHORA_BENCH_LEXICON, else the built English dictionary, else one made from the
// system word list.
const std::string& LexiconPath() {
  static const std::string path = [] {
    const char* env = std::getenv("GLYPHORA_BENCH_LEXICON");
    if (env && *env) return std::string(env);
    const std::string built = "build/Lexicons/English.lex";
    if (std::filesystem::is_regular_file(built)) return built;
    std::cerr << "bench_solver: no dictionary at " << built << "; using the system word list\n";
    return bench::EnglishLexicon();
  }();
  return path;
}

// A solver of the dictionary's edition.
struct Rig {
  explicit Rig(uint64_t seed) : Random(seed) {
    TlvLexicon header;
    header.FullLoad = false;
    header.SetLexFileName(LexiconPath());
    Language.SetEdition(EditionOfDescription(header.LexCopyright));
    Solver = std::make_unique<TlvPuzzleSolver>(Language, Random);
    Solver->LoadLexicon(LexiconPath());
  }
  TlvLanguageManager Language;
  TlvRandom Random;
  std::unique_ptr<TlvPuzzleSolver> Solver;
};

bool Skip(benchmark::State& state) {
  if (std::filesystem::is_regular_file(LexiconPath())) return false;
  state.SkipWithError("no dictionary: set GLYPHORA_BENCH_LEXICON to a .lex file");
  return true;
}

void ReportTimes(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
  state.counters["max_ms"] = ms.back();
}

// One seed per iteration, seeds 1..20.
void BM_GeneratePuzzle(benchmark::State& state) {
  if (Skip(state)) return;
  std::vector<double> ms;
  int found = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    Rig rig(++seed);
    const auto start = std::chrono::steady_clock::now();
    found += rig.Solver->GeneratePuzzle();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    ms.push_back(elapsed.count() * 1000);
  }
  ReportTimes(state, ms);
  state.counters["found"] = found;
}
BENCHMARK(BM_GeneratePuzzle)->Iterations(kSeeds)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillRandomBoard(benchmark::State& state) {
  if (Skip(state)) return;
  std::vector<double> ms;
  uint64_t seed = 0;
  for (auto _ : state) {
    Rig rig(++seed);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(rig.Solver->FillRandomBoard());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    ms.push_back(elapsed.count() * 1000);
  }
  ReportTimes(state, ms);
}
BENCHMARK(BM_FillRandomBoard)->Iterations(kSeeds)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Solve" (every line, pure score) on the positions and racks of generated puzzles.
void BM_SolvePuzzlePosition(benchmark::State& state) {
  if (Skip(state)) return;
  std::vector<std::unique_ptr<Rig>> rigs;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    auto rig = std::make_unique<Rig>(seed);
    if (rig->Solver->GeneratePuzzle()) rigs.push_back(std::move(rig));
  }
  if (rigs.empty()) {
    state.SkipWithError("no puzzle generated");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    rigs[i]->Solver->Solve();
    benchmark::DoNotOptimize(rigs[i]->Solver->Results().Count());
    i = (i + 1) % rigs.size();
  }
}
BENCHMARK(BM_SolvePuzzlePosition)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glyphora

BENCHMARK_MAIN();
