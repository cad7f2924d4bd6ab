// The dictionary book's own work, without a window, on the largest dictionary (Polish,
// 3.3 million words; $GLYPHORA_BENCH_BOOK_LEXICON or build/Lexicons/PL.lex): choosing
// it (the file loaded into the engine, the edition switched, every page told), its
// statistics worked out in the book's per-frame slices, and a spread of the word lists
// drawn (its 144 words found from the survey's marks and printed on two pages), among
// them the last spread of the largest length group. Goals, for whole frames at
// 1024 x 768 (scripts/bench-book.sh measures those in the program): choosing 1 s,
// statistics 300 ms with no frame over 50 ms, a spread's frame 30 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookDictionaryStatistics.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "lexicon/lvLexiconFile.h"
#include "tests/book/book_fixture.h"

namespace glyphora::bench {
namespace {

namespace fs = std::filesystem;

std::string BookLexicon() {
  if (const char* p = std::getenv("GLYPHORA_BENCH_BOOK_LEXICON")) return p;
  return GLYPHORA_BUILD_LEXICONS "/PL.lex";
}

// A book over a folder with a small English dictionary and the large one; the large
// one chosen, its survey done.
struct Shelf {
  Shelf() {
    Rig.AddDictionary("en.lex", "English", "v (EN)", test::ManyWords(2000));
    const fs::path big = BookLexicon();
    std::error_code ec;
    fs::create_symlink(fs::absolute(big), Rig.Dir.Path / "Lexicons" / big.filename(), ec);
    if (ec) fs::copy_file(big, Rig.Dir.Path / "Lexicons" / big.filename());
    Rig.MakeBook();
    TlvLexicon header;
    header.FullLoad = false;
    header.SetLexFileName(big.string());
    Title = Rig.Book->DictionarySelect->TitleUtf8(
        Rig.Book->DictionarySelect->Entries[Rig.Book->DictionarySelect->FindTitle(header.LexTitle)]);
    Choose(Title);
  }
  void Choose(const std::string& title) {
    Rig.Book->SelectDictionary(title);
    Rig.Book->Groups.Finish();
    Rig.Settle();
  }
  // The length with the most words.
  int LargestLength() {
    int best = 2;
    for (int n = 2; n <= 15; ++n)
      if (Rig.Book->Groups.LengthCount(n) > Rig.Book->Groups.LengthCount(best)) best = n;
    return best;
  }
  test::BookRig Rig;
  std::string Title;
};

Shelf& TheShelf() {
  static Shelf* shelf = new Shelf;
  return *shelf;
}

// The frame in which a dictionary chosen on the page is loaded: the file read into the
// engine, the edition switched and every page given the new dictionary.
void BM_ChooseTheLargeDictionary(benchmark::State& state) {
  Shelf& shelf = TheShelf();
  for (auto _ : state) {
    state.PauseTiming();
    shelf.Choose("English");
    state.ResumeTiming();
    shelf.Rig.Book->SelectDictionary(shelf.Title);
  }
  state.counters["words"] = shelf.Rig.Engine.Lexicon.WordCount();
  shelf.Rig.Book->Groups.Finish();
}
BENCHMARK(BM_ChooseTheLargeDictionary)->Unit(benchmark::kMillisecond)->Iterations(5);

// The statistics: the survey in the book's slices of kSurveyMsPerFrame a frame, from
// the dictionary's start to the counts on the page. Counters: the slices (frames) it
// takes and the longest slice.
void BM_StatisticsInFrameSlices(benchmark::State& state) {
  Shelf& shelf = TheShelf();
  TGLBook& book = *shelf.Rig.Book;
  double slices = 0, longest = 0;
  for (auto _ : state) {
    book.Groups.SetLexicon(&shelf.Rig.Engine.Lexicon);
    int n = 0;
    while (!book.Groups.Ready()) {
      const auto began = std::chrono::steady_clock::now();
      book.Groups.Step(TGLBook::kSurveyMsPerFrame);
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
      ++n;
    }
    book.Statistics->ShowCounts();
    slices = n;
  }
  state.counters["frames"] = slices;
  state.counters["longestSliceMs"] = longest;
}
BENCHMARK(BM_StatisticsInFrameSlices)->Unit(benchmark::kMillisecond)->Iterations(5);

// Turning to the last spread of the largest length group from the first spread of the
// next one (Page Up there): the words found from the marks, two pages drawn.
void BM_LastSpreadOfTheLargestLengthGroup(benchmark::State& state) {
  Shelf& shelf = TheShelf();
  TlvGLBookWordsByLength& list = *shelf.Rig.Book->WordsByLength;
  const int length = shelf.LargestLength();
  list.ShowLength(length + 1);
  int spread = 0;
  for (auto _ : state) {
    list.PrevSpread();
    state.PauseTiming();
    if (list.CurrentLength() != length || !list.AtLastPage) state.SkipWithError("not the group's last spread");
    spread = list.PageIndex / 2 + 1;
    list.NextSpread();
    state.ResumeTiming();
  }
  state.counters["length"] = length;
  state.counters["words"] = shelf.Rig.Book->Groups.LengthCount(length);
  state.counters["spread"] = spread;
}
BENCHMARK(BM_LastSpreadOfTheLargestLengthGroup)->Unit(benchmark::kMillisecond);

// Any spread: a spread of a group, both lists, chosen at random.
void BM_AnySpread(benchmark::State& state) {
  Shelf& shelf = TheShelf();
  TGLBook& book = *shelf.Rig.Book;
  TGLBookWordsBase* lists[2] = {book.WordsByLetter.get(), book.WordsByLength.get()};
  book.WordsByLength->ShowLength(2);
  book.WordsByLetter->ShowLetter(static_cast<uint8_t>(book.Groups.ListedLetters()[0]));
  TlvRandom random(11);
  for (auto _ : state) {
    TGLBookWordsBase& list = *lists[random.Below(2)];
    list.Group = random.Below(list.GroupCount());
    const int32_t size = list.GroupSize(list.Group);
    const int spreads = std::max(1, (size + 143) / 144);
    list.PageIndex = 2 * random.Below(spreads);
    list.RenderSpread();
  }
}
BENCHMARK(BM_AnySpread)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphora::bench

BENCHMARK_MAIN();
