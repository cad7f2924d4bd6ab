// Speed of the printed puzzle sheet: the whole page drawn at 300 and 600 dpi into a
// picture (goal: at most 1 s at 600 dpi) and into a PDF, on a board half full of tiles
// with a rack and a caption.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "book/lvPrintBoard.h"
#include "engine/lvLanguageManager.h"
#include "game/lvBasicBoard.h"

namespace glyphora {
namespace {

struct Sheet {
  Sheet() {
    language.SetEdition(1);
    for (int r = 0; r < 15; ++r)
      for (int c = 0; c < 15; ++c)
        if ((r * 7 + c * 3) % 2 == 0) board.SetLetter(r, c, static_cast<uint8_t>('A' + (r + c) % 26));
  }
  void Draw(TlvPrintCanvas& canvas) {
    TlvPrintBoard print(language);
    print.Board = &board;
    print.Rack = "RETAIN?";
    print.Caption = "Target score - 52";
    print.DrawPage(canvas, true);
  }
  TlvLanguageManager language;
  TlvBasicBoard board;
};

void BM_PrintPicture(benchmark::State& state) {
  Sheet sheet;
  const int dpi = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TlvPrintCanvas canvas(TlvPrintCanvas::Picture, "", TlvPrintBoard::PageWidth(dpi), TlvPrintBoard::PageHeight(dpi), dpi);
    sheet.Draw(canvas);
    benchmark::DoNotOptimize(canvas.Width());
  }
}
BENCHMARK(BM_PrintPicture)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_PrintPdf(benchmark::State& state) {
  Sheet sheet;
  const std::string file = (std::filesystem::temp_directory_path() / "bench_print.pdf").string();
  for (auto _ : state) {
    TlvPrintCanvas canvas(TlvPrintCanvas::Pdf, file, TlvPrintBoard::PageWidth(600), TlvPrintBoard::PageHeight(600), 600);
    sheet.Draw(canvas);
    canvas.Finish();
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphora

BENCHMARK_MAIN();
