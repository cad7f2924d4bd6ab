/*
 * Runs glyphora-solve in-process. RunSolveTool parses the options and sets the language's edition
 * from the dictionary before building the solver and the text parser that depend on it. It then
 * loads the lexicon, applies any layout file and dispatches to one of three runs. RunSolve reads a
 * board and rack and searches, RunPuzzle generates a puzzle and RunFill a random board; each
 * writes results to out and messages to err, and returns 0 or 1. Any exception becomes a message
 * on err and status 2.
 */
#include "tools/solve/lvSolveTool.h"

#include <chrono>

#include "book/lvPrintBoard.h"
#include "game/lvBoardLayout.h"
#include "game/lvPuzzleSolver.h"
#include "lexicon/lvLetterCodes.h"
#include "lexicon/lvRegularFile.h"
#include "tools/solve/lvSolveCommandLine.h"
#include "tools/solve/lvSolveOutput.h"
#include "tools/solve/lvSolveText.h"

namespace glyphora {

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// FullLoad is set false before SetLexFileName, and the edition is taken from LexCopyright; the
// solver loads the lexicon separately afterwards.
int DictionaryEdition(const std::string& path) {
  if (const std::string problem = RegularFileProblem(path); !problem.empty())
    throw ESolveInputError(path + ": cannot open the dictionary: " + problem);
  TlvLexicon header;
  header.FullLoad = false;
  header.SetLexFileName(path);
  return EditionOfDescription(header.LexCopyright);
}

void ReadLayoutFile(const std::string& path, TlvPuzzleSolver& solver) {
  std::string layout;
  try {
    layout = ReadRegularFile(path, 4096);
  } catch (const EFileReadError& e) {
    throw ESolveInputError(path + ": cannot open the layout file: " + e.Reason);
  }
  // The layout is checked for exactly kBoardSquares bytes and by LayoutProblem before it touches
  // the solver, then built on a scratch board and copied in.
  if (layout.size() != kBoardSquares)
    throw ESolveInputError(path + ": a layout has 225 bytes; this file has " + std::to_string(layout.size()));
  if (const std::string problem = LayoutProblem(layout); !problem.empty())
    throw ESolveInputError(path + ": " + problem);
  TlvBasicBoard board;
  TlvBoardLayout(board).ReadLayout(layout);
  solver.CopyLayout(board);
}

// One search as the options ask: the book's pure-score "Solve", or a computer seat's
// FindMove with its play style and skill.
void Search(TlvPuzzleSolver& solver, const TlvSolveOptions& o, const std::string& rack) {
  // Without --strategy or --skill this is the plain Solve; either option switches to the engine's
  // FindMove.
  if (!o.Strategy && !o.Skill) {
    solver.Solve();
    return;
  }
  TlvVexletEngine& engine = solver.Engine;
  engine.UseStrategy = o.Strategy;
  // --skill 7 gives 70 percent and no --skill gives 100. --long is negated: --long 3 sets
  // LengthWeight to -3.
  engine.SkillPercent = o.Skill ? 10 * *o.Skill : 100;
  engine.LengthWeight = -o.Long;
  engine.OpenWeight = o.Open;
  engine.BoxEmpty = o.BoxEmpty;
  engine.Abort = false;
  solver.Player.FindMove(rack);
}

// The sheet of the position, the rack and the caption, when --print-to asks for it.
int PrintSheet(TlvPuzzleSolver& solver, const TlvSolveOptions& o, const std::string& caption, std::ostream& err) {
  if (o.PrintTo.empty()) return 0;
  TlvPrintBoard print(solver.Language);
  print.Board = &solver.Board;
  // Rack codes are upper-cased for the printed sheet; blanks stay "?".
  for (char ch : solver.RackString())
    print.Rack.push_back(ch == '?' ? '?' : static_cast<char>(UpCaseLetter(static_cast<uint8_t>(ch))));
  print.Caption = caption;
  // Any name not ending in .pdf is printed as PNG.
  const bool pdf = o.PrintTo.substr(o.PrintTo.size() - 4) == ".pdf";
  print.Target = {pdf ? TlvPrintTarget::PdfFile : TlvPrintTarget::PngFile, o.PrintTo, o.PrintMono, o.PrintDpi};
  std::string error;
  // A print failure is reported on err and turns the run's status into 1.
  if (print.Print(error) == TlvPrintOutcome::Printed) return 0;
  err << "glyphora-solve: --print-to: " << error << "\n";
  return 1;
}

std::string TargetCaption(const TlvPuzzleSolver& solver) {
  // There is no caption when the search found nothing.
  if (solver.Results().Count() == 0) return {};
  return solver.Language.LoadTextUtf8(28) + " - " + std::to_string(solver.Results().Item(0).Score);
}

int RunSolve(TlvPuzzleSolver& solver, const TlvSolveOptions& o, const TlvSolveText& text, std::ostream& out,
             std::ostream& err) {
  // The board file is checked against solver.Board, so a layout read earlier decides which squares
  // are no-go.
  if (!o.Board.empty()) {
    const TlvBoardLetters letters = text.ReadBoardFile(o.Board, solver.Board);
    for (int i = 0; i < kBoardSquares; ++i)
      if (letters[i] != 0) solver.SetCell(i / kBoardSize, i % kBoardSize, letters[i]);
  }
  const std::string rack = text.ParseRack(o.Rack);
  // ParseRack accepts an empty --rack, so emptiness is rejected here.
  if (rack.empty()) throw ESolveInputError("--rack:1:1: the rack is empty");
  solver.SetRack(rack);

  std::vector<double> times;
  // --repeat N runs the search N times for timing; 0 still runs it once but prints no timing line.
  for (int run = 0; run < std::max(1, o.Repeat); ++run) {
    const Clock::time_point start = Clock::now();
    Search(solver, o, rack);
    times.push_back(MicrosecondsSince(start));
  }
  const TlvScanResultsList& results = solver.Results();
  // --top limits the lines printed; in JSON mode an empty result list prints nothing.
  const int shown = std::min(o.Top, results.Count());
  for (int i = 0; i < shown; ++i)
    out << (o.Json ? ResultJson(results.Item(i), i + 1, solver.Language) : results.Item(i).LongText(solver.Language))
        << "\n";
  if (results.Count() == 0 && !o.Json) out << solver.Language.LoadTextUtf8(29) << "\n";
  if (o.Repeat > 0) {
    const TlvTimingSummary t = SummariseTimes(times);
    if (o.Json)
      out << "{\"search_us_median\":" << t.MedianUs << ",\"search_us_min\":" << t.MinUs
          << ",\"results\":" << results.Count() << "}\n";
    else
      out << "search: median " << t.MedianUs << " \xC2\xB5s, min " << t.MinUs << " \xC2\xB5s\n";
  }
  return PrintSheet(solver, o, TargetCaption(solver), err);
}

int RunPuzzle(TlvPuzzleSolver& solver, const TlvSolveOptions& o, const TlvSolveText& text, std::ostream& out,
              std::ostream& err) {
  const Clock::time_point start = Clock::now();
  const bool found = solver.GeneratePuzzle();
  const long long ms = MillisecondsSince(start);
  // In JSON mode the failure message goes to err, which keeps non-JSON text out of out.
  if (!found) {
    (o.Json ? err : out) << solver.Language.LoadTextUtf8(30) << "\n";
    return 1;
  }
  const std::vector<std::string> board = text.BoardLines(solver.Board);
  const std::string rack = text.RackText(solver.RackString());
  // The target is the score of the first result after generation.
  const int target = solver.Results().Item(0).Score;
  if (o.Json) {
    out << "{\"board\":" << JsonStringArray(board) << ",\"rack\":" << JsonString(rack) << ",\"target\":" << target
        << ",\"ms\":" << ms << "}\n";
  } else {
    for (const std::string& line : board) out << line << "\n";
    out << rack << "\n" << solver.Language.LoadTextUtf8(28) << " - " << target << "\n";
  }
  return PrintSheet(solver, o, TargetCaption(solver), err);
}

int RunFill(TlvPuzzleSolver& solver, const TlvSolveOptions& o, const TlvSolveText& text, std::ostream& out,
            std::ostream& err) {
  const Clock::time_point start = Clock::now();
  const TlvFillResult fill = solver.FillRandomBoard();
  const long long ms = MillisecondsSince(start);
  // The time limit is shown in whole seconds: 2500 ms prints as 2.
  if (solver.TimedOut) {
    err << "glyphora-solve: no move found on a fresh board within " << solver.TimeLimitMs / 1000 << " s\n";
    return 1;
  }
  const std::vector<std::string> board = text.BoardLines(solver.Board);
  const std::string rack = text.RackText(fill.Rack);
  if (o.Json) {
    out << "{\"board\":" << JsonStringArray(board) << ",\"rack\":" << JsonString(rack) << ",\"ms\":" << ms << "}\n";
  } else {
    for (const std::string& line : board) out << line << "\n";
    out << rack << "\n";
  }
  // Filling prints no sheet, even when --print-to is given.
  return 0;
}

}  // namespace

int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const TlvSolveOptions o = ParseSolveOptions(args);
    if (o.Mode == TlvSolveMode::Help) {
      out << SolveUsage();
      return 0;
    }
    TlvLanguageManager language;
    // SetEdition must come before TlvSolveText is built, since its code map is taken from the
    // current edition.
    language.SetEdition(DictionaryEdition(o.Lexicon));
    TlvRandom random(o.Seed);
    TlvPuzzleSolver solver(language, random);
    solver.LoadLexicon(o.Lexicon);
    // The layout is read before the board file, whose letters are checked against it.
    if (!o.Layout.empty()) ReadLayoutFile(o.Layout, solver);
    const TlvSolveText text(language);
    switch (o.Mode) {
      case TlvSolveMode::Puzzle: return RunPuzzle(solver, o, text, out, err);
      case TlvSolveMode::FillRandom: return RunFill(solver, o, text, out, err);
      default: return RunSolve(solver, o, text, out, err);
    }
  } catch (const std::exception& e) {
    err << "glyphora-solve: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace glyphora
