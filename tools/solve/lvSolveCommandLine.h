#pragma once
// The command line of glyphora-solve (see SolveUsage for the whole of it).
//   glyphora-solve --lexicon English.lex --board mid.txt --rack "RETINA?" --top 3 --json

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyphora {

enum class TlvSolveMode { Solve, Puzzle, FillRandom, Help };

struct TlvSolveOptions {
  TlvSolveMode Mode = TlvSolveMode::Solve;
  std::string Lexicon;
  std::string Board;   // "" : an empty board
  std::string Rack;    // as written, UTF-8
  bool RackGiven = false;
  std::string Layout;  // "" : the standard layout
  int Top = 10;
  bool Json = false;
  bool Strategy = false;
  std::optional<int> Skill;  // 2..10
  int Long = 0;              // -5..5
  int Open = 0;              // -5..5
  bool BoxEmpty = false;
  uint64_t Seed = 1;
  int Repeat = 0;            // 0: no timing line
  std::string PrintTo;       // the printed sheet of the position or puzzle: FILE.pdf or FILE.png
  bool PrintMono = false;    // ... as a monochrome printer prints it
  int PrintDpi = 300;        // ... at this resolution
};

// Throws ESolveInputError naming the option and the value for anything malformed,
// unknown or missing ("--skill: 11 is outside 2..10").
TlvSolveOptions ParseSolveOptions(const std::vector<std::string>& args);
const char* SolveUsage();

}  // namespace glyphora
