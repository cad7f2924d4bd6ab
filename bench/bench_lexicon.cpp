// Loading a dictionary, looking words up and listing a letter group.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "bench/bench_support.h"
#include "lexicon/lvLexiconFile.h"
#include "lexicon/lvLexiconTools.h"

namespace glyphora::bench {
namespace {

// Reads the file once outside the timing only to report its size; each timed iteration opens,
// reads and parses the file again, so the disk read counts in the measured time as well as the
// parse.
void BM_LoadEnglish(benchmark::State& state) {
  const std::string path = EnglishLexicon();
  std::string image;
  {
    std::ifstream in(path, std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (auto _ : state) {
    // The whole load: the file read and the node array with its skip indices.
    TlvLexicon lexicon;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    auto data = ParseLexicon(bytes, path);
    benchmark::DoNotOptimize(data->NodeCount);
  }
  state.counters["bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_LoadEnglish)->Unit(benchmark::kMillisecond);

// Loads the English dictionary, lists its words through ListWords('?', 0, 0) and draws 4096 of
// them with seed 3, so every run looks up the same words in the same order.
struct Words {
  Words() {
    Lexicon.SetLexFileName(EnglishLexicon());
    TlvLexiconTools tools(&Lexicon);
    tools.ListWords('?', 0, 0);
    TlvRandom random(3);
    for (int i = 0; i < 4096; ++i) Sample.push_back(tools.Words[random.Below(static_cast<int32_t>(tools.Words.size()))]);
  }
  TlvLexicon Lexicon;
  std::vector<std::string> Sample;
};

Words& Shared() {
  // Built once on first use and shared by both lookup benchmarks, so the load and sampling stay
  // out of their timings.
  static Words words;
  return words;
}

void BM_WordExists(benchmark::State& state) {
  Words& w = Shared();
  TlvLexiconTools tools(&w.Lexicon);
  size_t i = 0;
  for (auto _ : state) {
    // Since 4096 is a power of two, the mask wraps the index over the samples: the 4097th call (i
    // = 4096) reads sample 0 again.
    benchmark::DoNotOptimize(tools.WordExists(w.Sample[i++ & 4095]));
  }
}
BENCHMARK(BM_WordExists);

void BM_ListLetterGroup(benchmark::State& state) {
  Words& w = Shared();
  TlvLexiconTools tools(&w.Lexicon);
  for (auto _ : state) {
    tools.ListWords('s', 0, 0);
    benchmark::DoNotOptimize(tools.Words.size());
  }
  // Reports the size of the last listing, the same in every iteration as the group never changes.
  state.counters["words"] = static_cast<double>(tools.Words.size());
}
BENCHMARK(BM_ListLetterGroup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphora::bench

BENCHMARK_MAIN();
