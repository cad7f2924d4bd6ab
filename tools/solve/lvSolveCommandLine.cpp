/*
 * Turns glyphora-solve's arguments into a TlvSolveOptions and holds its usage text. Options are
 * read from left to right, each written as "--name value" or "--name=value". Numbers must be whole
 * and within a range, and every fault throws ESolveInputError naming the option. After the loop,
 * --puzzle or --fill-random sets the mode and the option combinations are checked. When help was
 * asked for, those checks are skipped.
 */
#include "tools/solve/lvSolveCommandLine.h"

#include <charconv>

#include "tools/solve/lvSolveText.h"

namespace glyphora {

namespace {

// from_chars must consume the whole value: "12x", " 12" and "+5" fail, as does an empty string,
// while "-3" parses and then meets the range check.
int64_t ParseNumber(const std::string& option, const std::string& value, int64_t low, int64_t high) {
  int64_t n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, n);
  if (value.empty() || ec != std::errc() || ptr != end)
    throw ESolveInputError(option + ": \"" + value + "\" is not a whole number");
  if (n < low || n > high)
    throw ESolveInputError(option + ": " + value + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  return n;
}

}  // namespace

TlvSolveOptions ParseSolveOptions(const std::vector<std::string>& args) {
  TlvSolveOptions o;
  bool puzzle = false, fill = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::optional<std::string> inlineValue;
    // Only arguments starting with "--" are split, at the first '=': "--top=5" gives "--top" and
    // "5", and "--layout=a=b.brd" keeps "a=b.brd".
    if (const size_t eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = option.substr(eq + 1);
      option.resize(eq);
    }
    // With no inline value, the next argument is taken as the value even if it starts with "--",
    // and i advances so the loop skips it.
    auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= args.size()) throw ESolveInputError(option + ": a value is missing");
      return args[++i];
    };
    // Rejects an inline value such as "--json=1".
    auto flag = [&]() {
      if (inlineValue) throw ESolveInputError(option + ": takes no value");
      return true;
    };
    // Help is recorded but parsing goes on, so an unknown option or a bad number after --help
    // still throws. A repeated option keeps its last value. Because --seed is capped at INT64_MAX,
    // the cast to uint64_t only ever sees a non-negative value.
    if (option == "--help" || option == "-h") o.Mode = TlvSolveMode::Help;
    else if (option == "--lexicon") o.Lexicon = value();
    else if (option == "--board") o.Board = value();
    else if (option == "--rack") { o.Rack = value(); o.RackGiven = true; }
    else if (option == "--layout") o.Layout = value();
    else if (option == "--top") o.Top = static_cast<int>(ParseNumber(option, value(), 0, 1000000));
    else if (option == "--json") o.Json = flag();
    else if (option == "--strategy") o.Strategy = flag();
    else if (option == "--skill") o.Skill = static_cast<int>(ParseNumber(option, value(), 2, 10));
    else if (option == "--long") o.Long = static_cast<int>(ParseNumber(option, value(), -5, 5));
    else if (option == "--open") o.Open = static_cast<int>(ParseNumber(option, value(), -5, 5));
    else if (option == "--box-empty") o.BoxEmpty = flag();
    else if (option == "--seed") o.Seed = static_cast<uint64_t>(ParseNumber(option, value(), 0, INT64_MAX));
    else if (option == "--repeat") o.Repeat = static_cast<int>(ParseNumber(option, value(), 1, 1000000));
    else if (option == "--puzzle") puzzle = flag();
    else if (option == "--fill-random") fill = flag();
    else if (option == "--print-to") o.PrintTo = value();
    else if (option == "--print-mono") o.PrintMono = flag();
    else if (option == "--print-dpi") o.PrintDpi = static_cast<int>(ParseNumber(option, value(), 72, 1200));
    else throw ESolveInputError(option + ": unknown option (see --help)");
  }
  // Help returns before the checks below, so "--help" alone needs no --lexicon.
  if (o.Mode == TlvSolveMode::Help) return o;
  if (!o.PrintTo.empty()) {
    // The test is case-sensitive and needs at least one character before the extension: "a.pdf"
    // passes, while ".pdf" and "A.PDF" fail.
    const std::string ext = o.PrintTo.size() > 4 ? o.PrintTo.substr(o.PrintTo.size() - 4) : "";
    if (ext != ".pdf" && ext != ".png") throw ESolveInputError("--print-to: " + o.PrintTo + " is no FILE.pdf or FILE.png");
  }
  // Both mode flags are collected during the loop, so their conflict is caught whichever order
  // they come in.
  if (puzzle && fill) throw ESolveInputError("--puzzle and --fill-random: choose one");
  if (puzzle) o.Mode = TlvSolveMode::Puzzle;
  if (fill) o.Mode = TlvSolveMode::FillRandom;
  if (o.Lexicon.empty()) throw ESolveInputError("--lexicon: the dictionary file is missing");
  // RackGiven is set even for an empty value, so `--rack ""` satisfies this check.
  if (o.Mode == TlvSolveMode::Solve && !o.RackGiven) throw ESolveInputError("--rack: the rack is missing");
  // Puzzle and fill modes reject --rack and --board; when both are given, --rack is the one named.
  if (o.Mode != TlvSolveMode::Solve && (o.RackGiven || !o.Board.empty()))
    throw ESolveInputError(std::string(o.RackGiven ? "--rack" : "--board") + ": only for solving a position");
  return o;
}

// The raw string literal has static storage, so the returned pointer stays valid for the whole
// run.
const char* SolveUsage() {
  return R"USAGE(glyphora-solve: the word engine on the command line.

Solve a position (the best placements of a rack):
  glyphora-solve --lexicon LEX [--board FILE] --rack LETTERS [--layout FILE.brd]
                 [--top N] [--json] [--strategy] [--skill 2..10] [--long -5..5]
                 [--open -5..5] [--box-empty] [--seed N] [--repeat N]
Generate a puzzle:
  glyphora-solve --lexicon LEX --puzzle [--seed N] [--layout FILE.brd] [--json]
Either of them printed as a sheet (board, letter values, caption, rack):
  ... [--print-to FILE.pdf|FILE.png] [--print-mono] [--print-dpi N]
Fill a board by random play:
  glyphora-solve --lexicon LEX --fill-random [--seed N] [--layout FILE.brd] [--json]

--lexicon LEX    the dictionary (.lex); its edition is the first of "(EN)".."(LT)"
                 named in its description line (none: EN).
--board FILE     the position: 15 lines of 15 cells, UTF-8. A cell is "." (empty),
                 an upper-case letter (a tile) or a lower-case letter (a blank
                 standing for it); a digraph tile is written in parentheses, "(CH)",
                 or "(ch)" for a blank. Trailing spaces are ignored. Without --board
                 the board is empty.
--rack LETTERS   up to 7 tiles: letters in either case, "?" for a blank, digraphs in
                 parentheses: "RETINA?", "(CH)ORRO?".
--layout FILE    a 225-byte board layout (values 0..9 premium codes, 10 no-go), row
                 by row; default the standard layout.
--top N          print the best N results (default 10; a search keeps at most 22;
                 0 prints none, for timing with --repeat).
--json           one JSON object per line instead of text.
--strategy       rank as a computer seat (play-style rating) instead of pure score.
--skill 2..10    scan 10 x skill per cent of the lines, in random order (default all).
--long -5..5     with --strategy: -5 favours long words, +5 short ones (default 0).
--open -5..5     with --strategy: +5 favours moves forming many words, -5 few.
--box-empty      with --strategy: the tile box is empty; going out rates score + 10.
--seed N         seed of the random choices: lines scanned, ties, puzzles (default 1).
--repeat N       run the whole search N times and print a last line
                 "search: median M µs, min m µs" (JSON: search_us_median,
                 search_us_min and results).
--puzzle         generate a puzzle: prints the board in the board-file format, the
                 rack, and "Target score - S"; "No puzzle found" and exit 1 when none.
--fill-random    fill the board by random play: prints the board and the rack left.
--print-to FILE  also print the position (its best score as "Target score - S") or
                 the puzzle (its target) as the book's Print does, into a PDF or a
                 PNG instead of a printer.
--print-mono     print as a monochrome printer would: white squares and tiles.
--print-dpi N    the sheet's resolution, 72..1200 (default 300).
--help           this text.

Output of a search: one line per result, "(H8 across) - 66 RETINAS" (the column
letter, the row number, the direction, the score and the word, a blank's letter in
lower case), or "No solution found". With --json:
  {"rank":1,"score":66,"rating":66,"x":7,"y":7,"direction":"across","word":"RETINAS",
   "tiles":7,"all_tiles":true,"cross":[],"long":"(H8 across) - 66 RETINAS"}
(x column and y row from 0, cross the cross words formed). A puzzle in JSON:
  {"board":[15 lines],"rack":"...","target":S,"ms":T}; a filled board:
  {"board":[15 lines],"rack":"...","ms":T}.

Exit status: 0 done (also when no move exists), 1 no puzzle found, 2 bad input (the
message names the file, line and column, or the option).
)USAGE";
}

}  // namespace glyphora
