// The move search, every line and pure score as the solver's "Solve" runs it, on four
// kinds of position: the opening (empty board, seven tiles without a blank), mid-game
// boards without a blank and with one, and crowded boards with two blanks; each with
// three dictionaries: the American list of bench_support.h ("us"), and the built English
// ("en", about 245,000 words) and Polish ("pl", about 3.3 million) dictionaries, read
// from $GLYPHORA_BENCH_LEXICONS or else the Lexicons folder of the build.
//
// One iteration searches each of the 20 positions once, every search meeting its position
// for the first time. The counter median_us is the median over the positions of one
// search's processor time (steadier than wall time on a busy machine); the goals on
// "us": opening 10 µs, mid-game 25 µs, one blank 150 µs, two blanks 800 µs. offered
// sums the moves offered, the same in every build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>

#include "bench/bench_support.h"
#include "game/lvLexiconCatalogue.h"

namespace glyphora::bench {
namespace {

constexpr int kPositions = 20;
enum Kind { kOpening, kMidGame, kOneBlank, kTwoBlanks, kKinds };
const char* const kKindNames[kKinds] = {"opening", "midgame", "one_blank", "two_blanks"};
const char* const kDictionaryNames[] = {"us", "en", "pl"};

struct Rig {
  explicit Rig(const std::string& path) : Random(1) {
    TlvLexicon header;
    header.FullLoad = false;
    header.SetLexFileName(path);
    Language.SetEdition(EditionOfDescription(header.LexCopyright));
    Engine = std::make_unique<TlvVexletEngine>(Language, Random, path);
    Engine->Lexicon.SetCharSet(Language.EditionLetterSet);
    Engine->UseStrategy = false;
    Positions[kOpening] = OpeningPositions(Language, kPositions);
    Positions[kMidGame] = MidGamePositions(*Engine, Language, kPositions, 8, 0);
    Positions[kOneBlank] = MidGamePositions(*Engine, Language, kPositions, 8, 1);
    Positions[kTwoBlanks] = MidGamePositions(*Engine, Language, kPositions, 14, 2);
  }
  TlvLanguageManager Language;
  TlvRandom Random;
  std::unique_ptr<TlvVexletEngine> Engine;
  std::vector<Position> Positions[kKinds];
};

// One rig per dictionary, made when first measured; null when the file is missing.
Rig* RigOf(int dictionary) {
  static std::map<int, std::unique_ptr<Rig>> rigs;
  auto it = rigs.find(dictionary);
  if (it != rigs.end()) return it->second.get();
  const std::string path = dictionary == 0 ? EnglishLexicon() : BuiltLexicon(dictionary == 1 ? "EN" : "PL");
  auto& rig = rigs[dictionary];
  if (!path.empty()) rig = std::make_unique<Rig>(path);
  return rig.get();
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Searches every position once, adding each search's processor time to `seconds`;
// returns the moves offered. (Profiles collect inside this function only.)
[[gnu::noinline]] double SearchPositions(TlvVexletEngine& engine, std::vector<Position>& positions,
                                         std::vector<double>& seconds) {
  double offered = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    engine.Board = &positions[i].Board;
    engine.ForgetSearchTables();
    const double start = ThreadSeconds();
    engine.FindMoves(positions[i].Rack);
    seconds[i] += ThreadSeconds() - start;
    offered += engine.Results.Offered;
    benchmark::DoNotOptimize(engine.Results.Count());
  }
  return offered;
}

void BM_Search(benchmark::State& state) {
  Rig* rig = RigOf(static_cast<int>(state.range(0)));
  const int kind = static_cast<int>(state.range(1));
  if (!rig || rig->Positions[kind].empty()) {
    state.SkipWithError("no dictionary: see GLYPHORA_BENCH_LEXICONS");
    return;
  }
  std::vector<Position>& positions = rig->Positions[kind];
  std::vector<double> seconds(positions.size(), 0.0);
  double offered = 0;
  for (auto _ : state) offered = SearchPositions(*rig->Engine, positions, seconds);
  std::vector<double> us;
  for (double s : seconds) us.push_back(s * 1e6 / static_cast<double>(state.iterations()));
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = (us[(us.size() - 1) / 2] + us[us.size() / 2]) / 2;
  state.counters["offered"] = offered;
  state.SetLabel(std::string(kDictionaryNames[state.range(0)]) + " " + kKindNames[kind]);
}
BENCHMARK(BM_Search)->ArgsProduct({{0, 1, 2}, {kOpening, kMidGame, kOneBlank, kTwoBlanks}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphora::bench

BENCHMARK_MAIN();
