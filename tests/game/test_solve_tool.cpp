// glyphora-solve: board files, racks, output formats, errors and the three modes, run
// in process on small dictionaries; one test runs the built program itself.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include "game/lvBoardLayout.h"
#include "lexicon/lvLexiconFile.h"
#include "tests/game/solver_fixture.h"
#include "tools/solve/lvSolveText.h"
#include "tools/solve/lvSolveTool.h"

namespace glyphora {
namespace {

using test::TempDir;
using test::WriteFile;

// Captures one in-process run: the exit status RunSolveTool returns and everything it wrote to
// standard output and to standard error.
struct ToolRun {
  int Status;
  std::string Out, Err;
};

// Runs the tool on argument strings as they would follow the program name, with string streams in
// place of the console so each test can compare the exact text.
ToolRun Solve(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunSolveTool(args, out, err);
  return {status, out.str(), err.str()};
}

// Splits output with getline, so a final newline adds no empty entry; "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Fifteen rows: the given ones first, the rest empty.
std::string Board(std::vector<std::string> rows) {
  // resize pads missing rows with 15 dots and cuts any beyond fifteen; Board({}) gives 15 lines of
  // 16 characters each, 240 in all.
  rows.resize(15, std::string(15, '.'));
  std::string text;
  for (const std::string& r : rows) text += r + "\n";
  return text;
}

const std::string kEmpty(15, '.');

// Gives each test its own temporary folder, removed with the fixture, and helpers that write files
// into it.
class SolveTool : public ::testing::Test {
 protected:
  std::string File(const std::string& name, const std::string& contents) {
    const std::string path = Dir.File(name);
    WriteFile(path, contents);
    return path;
  }
  // Count numbers each dictionary file, so several lexicons in one test, such as an English and an
  // edition 4 one, never overwrite each other.
  std::string Lexicon(const std::vector<std::string>& words, int edition = 1) {
    return test::WriteEditionLexicon(Dir, "words" + std::to_string(++Count) + ".lex", words, edition);
  }
  TempDir Dir;
  int Count = 0;
};

TEST_F(SolveTool, TextAndJsonResults) {
  const std::string lex = Lexicon({"cat", "ta", "ax"});
  const std::string board = File("b.txt", Board({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".......CAT....."}));
  ToolRun text = Solve({"--lexicon", lex, "--board", board, "--rack", "AX"});
  EXPECT_EQ(text.Status, 0) << text.Err;
  // X on the double letter under the A; AX beside the T, forming TA; A under the T.
  EXPECT_EQ(text.Out, "(I8 down) - 17 AX\n(J9 across) - 11 AX\n(J8 down) - 2 TA\n");

  // JSON x and y count from zero, while the long form names the column by letter and the row from
  // one: x 8, y 7 is I8, and x 9, y 8 is J9. Lower-case "ax" works like "AX", and --top 2 keeps
  // the first two of the three moves above.
  ToolRun json = Solve({"--lexicon", lex, "--board", board, "--rack", "ax", "--json", "--top", "2"});
  EXPECT_EQ(json.Status, 0) << json.Err;
  EXPECT_EQ(json.Out,
            "{\"rank\":1,\"score\":17,\"rating\":17,\"x\":8,\"y\":7,\"direction\":\"down\",\"word\":\"AX\",\"tiles\":1,"
            "\"all_tiles\":false,\"cross\":[],\"long\":\"(I8 down) - 17 AX\"}\n"
            "{\"rank\":2,\"score\":11,\"rating\":11,\"x\":9,\"y\":8,\"direction\":\"across\",\"word\":\"AX\","
            "\"tiles\":2,\"all_tiles\":false,\"cross\":[\"TA\"],\"long\":\"(J9 across) - 11 AX\"}\n");
}

TEST_F(SolveTool, BlankShowsInLowerCaseAndNoMoveIsSaid) {
  const std::string lex = Lexicon({"cat", "cats"});
  const std::string board = File("b.txt", Board({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".......CAT....."}));
  // The blank is printed in lower case inside the word, here the S that extends CAT.
  ToolRun blank = Solve({"--lexicon", lex, "--board", board, "--rack", "?", "--json"});
  EXPECT_EQ(blank.Out,
            "{\"rank\":1,\"score\":5,\"rating\":5,\"x\":7,\"y\":7,\"direction\":\"across\",\"word\":\"CATs\",\"tiles\":1,"
            "\"all_tiles\":false,\"cross\":[],\"long\":\"(H8 across) - 5 CATs\"}\n");
  ToolRun none = Solve({"--lexicon", lex, "--board", board, "--rack", "Q"});
  EXPECT_EQ(none.Status, 0);
  EXPECT_EQ(none.Out, "No solution found\n");
  // With --json, no move gives no output at all rather than the message.
  EXPECT_EQ(Solve({"--lexicon", lex, "--board", board, "--rack", "Q", "--json"}).Out, "");
}

TEST_F(SolveTool, SpanishDigraphsOnTheBoardAndInTheRack) {
  const std::string lex = Lexicon({"chorro", "llama"}, 4);
  // Parentheses make a two-letter tile one cell: O, (RR), O take three columns, so this row holds
  // 15 cells in 18 characters.
  const std::string row = ".......O(RR)O.....";
  const std::string board = File("b.txt", Board({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, row}));
  ToolRun tile = Solve({"--lexicon", lex, "--board", board, "--rack", "(CH)"});
  EXPECT_EQ(tile.Out, "(G8 across) - 15 CHORRO\n") << tile.Err;  // CH 5, O 1, RR 8, O 1
  ToolRun blank = Solve({"--lexicon", lex, "--board", board, "--rack", "?", "--json"});
  EXPECT_NE(blank.Out.find("\"word\":\"chORRO\""), std::string::npos) << blank.Out;
  // A blank in place of CH scores nothing, so the same play drops from 15 to 10, and the blank
  // digraph shows as lower-case ch.
  EXPECT_NE(blank.Out.find("\"long\":\"(G8 across) - 10 chORRO\""), std::string::npos) << blank.Out;

  // The board written back reads as it was given.
  TlvLanguageManager language;
  language.SetEdition(4);
  TlvSolveText text(language);
  TlvRandom random(1);
  TlvPuzzleSolver solver(language, random);
  // Digraphs in both cases, lower-case cells and a multi-byte character all appear here; each row
  // still counts 15 cells, the first being five tiles and ten dots.
  const std::string given = Board({"(CH)o(rr)O(LL)..........", kEmpty, "\xC3\x91" "ANDU(ll)........."});
  const TlvBoardLetters letters = text.ParseBoard(given, "b.txt", solver.Board);
  // Cell i lies at row i / 15 and column i % 15; i 112 is row 7, column 7, the centre.
  for (int i = 0; i < kBoardSquares; ++i) solver.SetCell(i / 15, i % 15, letters[i]);
  std::string written;
  // Joining BoardLines with newlines must give back the given text byte for byte, so the writer
  // keeps the case and the parentheses the parser accepted.
  for (const std::string& line : text.BoardLines(solver.Board)) written += line + "\n";
  EXPECT_EQ(written, given);
  // ParseRack turns each tile, digraph or not, into a single byte, and takes "(ch)" as readily as
  // "(RR)".
  EXPECT_EQ(text.ParseRack("(ch)?(RR)\xC3\xB1"), std::string("b?s") + static_cast<char>(LowCaseLetter(78)));
  // RackText writes digraph tiles back in upper case inside parentheses.
  EXPECT_EQ(text.RackText(std::string("b?s")), "(CH)?(RR)");
}

TEST_F(SolveTool, InputErrorsNameFileLineAndColumn) {
  const std::string lex = Lexicon({"cat"});
  const std::string sp = Lexicon({"chorro"}, 4);
  // 225 bytes give one layout value per cell of the 15 by 15 board; 7 * 15 + 7 = 112 is the
  // centre.
  std::string holed(225, '\0');
  holed[7 * 15 + 7] = 10;  // the centre is a no-go square
  const std::string layout = File("holed.brd", holed);
  const std::string shortLayout = File("short.brd", std::string(10, '\0'));
  std::string high(225, '\0');
  high[7 * 15 + 7] = static_cast<char>(200);  // the centre holds no layout value
  const std::string highLayout = File("high.brd", high);
  const std::string folder = Dir.Path.string();
  // 70000 trailing spaces lift the file past the 65536-byte limit named in the expected message.
  const std::string bigBoard = File("big.txt", Board({}) + std::string(70000, ' '));
  // Each case gives its own dictionary, board path and rack; More holds further options, and an
  // empty Board leaves --board out.
  struct Case {
    const char* Name;
    std::string Lexicon, Board, Rack;
    std::vector<std::string> More;
    std::string Message;  // the start of the message after "glyphora-solve: "
  };
  const std::string sixteen = Board({}) + "...............\n";
  const Case cases[] = {
      {"fourteen lines", lex, File("a.txt", Board({}).substr(16)), "A", {}, Dir.File("a.txt") + ":15:1: a board has 15 lines; this one has 14"},
      {"sixteen lines", lex, File("b.txt", sixteen), "A", {}, Dir.File("b.txt") + ":16:1: a board has 15 lines"},
      {"sixteen cells", lex, File("c.txt", Board({kEmpty, kEmpty, kEmpty + "."})), "A", {}, Dir.File("c.txt") + ":3:16: a line has 15 cells"},
      {"fourteen cells", lex, File("d.txt", Board({kEmpty, kEmpty, kEmpty.substr(1)})), "A", {}, Dir.File("d.txt") + ":3:15: a line has 15 cells; this one has 14"},
      {"letter outside the edition", lex, File("e.txt", Board({kEmpty, "...\xC3\x91..........."})), "A", {},
       Dir.File("e.txt") + ":2:4: \"\xC3\x91\" is not a letter of the EN edition"},
      {"digraph outside the edition", lex, File("f.txt", Board({kEmpty, kEmpty, kEmpty, kEmpty, "(CH)..............."})), "A", {},
       Dir.File("f.txt") + ":5:1: \"CH\" is not a letter of the EN edition"},
      {"column after a digraph", sp, File("g.txt", Board({"(CH)1............."})), "A", {},
       Dir.File("g.txt") + ":1:5: \"1\" is not a letter of the SP edition"},
      {"unclosed parenthesis", lex, File("h.txt", Board({"(AB............"})), "A", {}, Dir.File("h.txt") + ":1:1: \"(\" without \")\""},
      {"blank without a letter", lex, File("i.txt", Board({"?.............."})), "A", {}, Dir.File("i.txt") + ":1:1: \"?\" has no letter"},
      {"not UTF-8", lex, File("j.txt", Board({"..\xFF............"})), "A", {}, Dir.File("j.txt") + ":1:3: not valid UTF-8"},
      {"letter on a no-go square", lex, File("k.txt", Board({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".......A......."})),
       "A", {"--layout", layout}, Dir.File("k.txt") + ":8:8: a letter on a no-go square"},
      {"board file missing", lex, Dir.File("missing.txt"), "A", {}, Dir.File("missing.txt") + ": cannot open the board file"},
      {"eight tiles", lex, "", "RETINAS?", {}, "--rack:1:8: a rack holds at most 7 tiles"},
      {"rack letter outside the edition", lex, "", "AB(CH)", {}, "--rack:1:3: \"CH\" is not a letter of the EN edition"},
      {"empty rack", lex, "", "", {}, "--rack:1:1: the rack is empty"},
      {"dictionary missing", Dir.File("none.lex"), "", "A", {}, Dir.File("none.lex") + ": cannot open the dictionary"},
      {"short layout", lex, "", "A", {"--layout", shortLayout}, shortLayout + ": a layout has 225 bytes; this file has 10"},
      {"layout value above no-go", lex, "", "A", {"--layout", highLayout},
       highLayout + ": byte 112 (row 7, column 7) is 200, not a layout value 0..10"},
      {"board file is a directory", lex, folder, "A", {}, folder + ": cannot open the board file: is a directory"},
      {"layout file is a directory", lex, "", "A", {"--layout", folder}, folder + ": cannot open the layout file: is a directory"},
      {"dictionary is a directory", folder, "", "A", {}, folder + ": cannot open the dictionary: is a directory"},
      {"board file too large", lex, bigBoard, "A", {}, bigBoard + ": cannot open the board file: is larger than 65536 bytes"},
      {"skill out of range", lex, "", "A", {"--skill", "11"}, "--skill: 11 is outside 2..10"},
      {"not a number", lex, "", "A", {"--top", "x3"}, "--top: \"x3\" is not a whole number"},
      {"unknown option", lex, "", "A", {"--frob"}, "--frob: unknown option"},
  };
  // Every case must fail with status 2, begin its error with the program name and the message, and
  // print nothing on standard output.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--lexicon", c.Lexicon, "--rack", c.Rack};
    // Cases with an empty Board run without --board, which the tool accepts, as the other tests
    // show.
    if (!c.Board.empty()) args.insert(args.end(), {"--board", c.Board});
    args.insert(args.end(), c.More.begin(), c.More.end());
    const ToolRun run = Solve(args);
    EXPECT_EQ(run.Status, 2) << c.Name;
    // rfind with start 0 can only match at position 0, so this checks that the error begins with
    // the expected text while whatever follows may vary.
    EXPECT_EQ(run.Err.rfind("glyphora-solve: " + c.Message, 0), 0u) << c.Name << ": " << run.Err;
    EXPECT_EQ(run.Out, "") << c.Name;
  }
}

TEST_F(SolveTool, ADictionaryWithALetterItsEditionHasNoTileForIsRefused) {
  // "c{t": code 123 in an English list, as one flipped bit in a letter byte gives. After
  // "cat" its record begins with the byte 123 | 0x80.
  const std::string image = BuildLexiconImage("Test", "Test words (EN)", {"at", "cat", "c{t", "ta"});
  const std::string lex = File("flipped.lex", image);
  // The first 0xFB in the image, 123 | 0x80 = 251, is the byte offset the message must name.
  const std::string message = "glyphora-solve: Lexicon file " + lex + ", byte " + std::to_string(image.find('\xFB')) +
                              ": letter code 123 is not a letter of edition EN\n";
  // Solving, random filling and puzzle mode must each give the same refusal word for word.
  for (const std::vector<std::string>& mode : {std::vector<std::string>{"--rack", "CAT"}, {"--fill-random"}, {"--puzzle"}}) {
    std::vector<std::string> args = {"--lexicon", lex, "--seed", "1"};
    args.insert(args.end(), mode.begin(), mode.end());
    const ToolRun run = Solve(args);
    EXPECT_EQ(run.Status, 2) << mode[0];
    EXPECT_EQ(run.Err, message) << mode[0];
    EXPECT_EQ(run.Out, "") << mode[0];
  }
}

TEST_F(SolveTool, RepeatPrintsTimingsLast) {
  const std::string lex = Lexicon({"cat", "act", "at", "ta"});
  // --top 1 leaves one move line and --repeat adds the timing line after it, two lines in all.
  ToolRun text = Solve({"--lexicon", lex, "--rack", "CAT", "--repeat", "5", "--top", "1"});
  std::vector<std::string> lines = Lines(text.Out);
  ASSERT_EQ(lines.size(), 2u) << text.Out;
  EXPECT_TRUE(std::regex_match(lines[1], std::regex("search: median [0-9]+ \xC2\xB5s, min [0-9]+ \xC2\xB5s"))) << lines[1];
  ToolRun json = Solve({"--lexicon", lex, "--rack", "CAT", "--repeat", "3", "--json", "--top", "1"});
  lines = Lines(json.Out);
  ASSERT_EQ(lines.size(), 2u) << json.Out;
  // In JSON the timings come as one more object after the results, with the number of results
  // found.
  EXPECT_TRUE(std::regex_match(lines[1], std::regex("\\{\"search_us_median\":[0-9]+,\"search_us_min\":[0-9]+,\"results\":[0-9]+\\}")))
      << lines[1];
}

TEST_F(SolveTool, StrategyRatesByPlayStyle) {
  const std::string lex = Lexicon({"cat", "act", "at", "ta", "cats", "scat"});
  ToolRun pure = Solve({"--lexicon", lex, "--rack", "CATS", "--json"});
  ToolRun seat = Solve({"--lexicon", lex, "--rack", "CATS", "--json", "--strategy", "--long", "-5", "--open", "5"});
  const std::regex scoreRating("\"score\":([0-9]+),\"rating\":([0-9]+)");
  // Counts the result lines whose score and rating differ; every line must hold both fields.
  auto differing = [&](const std::string& out) {
    int count = 0;
    for (const std::string& line : Lines(out)) {
      std::smatch m;
      EXPECT_TRUE(std::regex_search(line, m, scoreRating)) << line;
      // Comparing sub_matches compares their matched text, and the bool adds 0 or 1.
      count += m[1] != m[2];
    }
    return count;
  };
  EXPECT_EQ(differing(pure.Out), 0);
  // Every move gains 5 a letter and 5 a word formed, far more than any lookout costs.
  EXPECT_EQ(differing(seat.Out), static_cast<int>(Lines(seat.Out).size()));
}

TEST_F(SolveTool, PuzzleReplaysAndItsOutputSolvesToTheTarget) {
  const std::string lex = Lexicon(test::BagWords(11, 20000));
  ToolRun first = Solve({"--lexicon", lex, "--puzzle", "--seed", "2"});
  ASSERT_EQ(first.Status, 0) << first.Err;
  // The same seed must give the same puzzle, character for character.
  EXPECT_EQ(Solve({"--lexicon", lex, "--puzzle", "--seed", "2"}).Out, first.Out);
  const std::vector<std::string> lines = Lines(first.Out);
  // Fifteen board lines, the rack, then the target line: 17 in all.
  ASSERT_EQ(lines.size(), 17u) << first.Out;
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[16], m, std::regex("Target score - ([0-9]+)")));
  const std::string target = m[1];

  std::string board;
  for (int i = 0; i < 15; ++i) board += lines[i] + "\n";
  // Solving the printed board and rack must reach the target as the best score, so the puzzle text
  // reads back to the same position.
  ToolRun solved = Solve({"--lexicon", lex, "--board", File("p.txt", board), "--rack", lines[15], "--top", "1"});
  // The long form is "(square direction) - score WORD", so the spaces around the number keep 17
  // from matching 170.
  EXPECT_NE(solved.Out.find(" - " + target + " "), std::string::npos) << solved.Out;

  // The JSON form holds the 15 board rows as strings, the same rack as the text form, the target
  // and a time in ms.
  ToolRun json = Solve({"--lexicon", lex, "--puzzle", "--seed", "2", "--json"});
  EXPECT_TRUE(std::regex_match(json.Out, std::regex("\\{\"board\":\\[(\"[^\"]+\",){14}\"[^\"]+\"\\],\"rack\":\"" + lines[15] +
                                                    "\",\"target\":" + target + ",\"ms\":[0-9]+\\}\n")))
      << json.Out;
}

TEST_F(SolveTool, NoPuzzleOnALayoutWithoutStartSquares) {
  const std::string lex = Lexicon(test::BagWords(11, 2000));
  std::string bytes(225, '\0');
  const std::string layout = File("plain.brd", bytes);
  ToolRun run = Solve({"--lexicon", lex, "--puzzle", "--layout", layout});
  // Status 1 tells "no puzzle" apart from the input errors, which give 2.
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "No puzzle found\n");
}

TEST_F(SolveTool, FillRandomPrintsAReadableBoardAndTheRackLeft) {
  const std::string lex = Lexicon(test::BagWords(11, 20000));
  ToolRun text = Solve({"--lexicon", lex, "--fill-random", "--seed", "3"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  const std::vector<std::string> lines = Lines(text.Out);
  ASSERT_EQ(lines.size(), 16u);
  std::string board;
  for (int i = 0; i < 15; ++i) board += lines[i] + "\n";
  // The filled board must hold at least one letter.
  EXPECT_NE(board.find_first_not_of(".\n"), std::string::npos);
  // An empty rack line would be refused as an empty rack, so a blank takes its place; what matters
  // is that the board reads back without error.
  ToolRun readBack = Solve({"--lexicon", lex, "--board", File("f.txt", board), "--rack", lines[15].empty() ? "?" : lines[15]});
  EXPECT_EQ(readBack.Status, 0) << readBack.Err;
  ToolRun json = Solve({"--lexicon", lex, "--fill-random", "--seed", "3", "--json"});
  EXPECT_TRUE(std::regex_match(json.Out, std::regex("\\{\"board\":\\[(\"[^\"]+\",){14}\"[^\"]+\"\\],\"rack\":\"[A-Z?]*\",\"ms\":[0-9]+\\}\n")))
      << json.Out;
}

TEST(SolveProgram, HelpAndExitStatus) {
  // GLYPHORA_SOLVE_TOOL is the path of the built program, set when the test is compiled.
  const std::string tool = GLYPHORA_SOLVE_TOOL;
  TempDir dir;
  const std::string out = dir.File("help.txt");
  // std::system returns a wait status, so WIFEXITED must hold before WEXITSTATUS gives the exit
  // code.
  int status = std::system((tool + " --help > " + out).c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string help = test::ReadFile(out);
  for (const char* option : {"--lexicon", "--board", "--rack", "--layout", "--top", "--json", "--strategy", "--skill",
                             "--long", "--open", "--box-empty", "--seed", "--repeat", "--puzzle", "--fill-random"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  // Standard error goes to the file here, since the dictionary error is written there.
  status = std::system((tool + " --lexicon " + dir.File("none.lex") + " --rack A 2> " + out).c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(test::ReadFile(out).find("none.lex: cannot open the dictionary"), std::string::npos);
}

TEST(SolveProgram, AFifoOrADeviceIsRefusedAtOnce) {
  // As the program under a time limit: reading a FIFO or /dev/zero never ends.
  TempDir dir;
  const std::string lex = test::WriteEditionLexicon(dir, "w.lex", {"cat"}, 1);
  const std::string fifo = dir.File("board.fifo");
  // 0600 gives only the owner read and write.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string err = dir.File("err.txt");
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    for (const char* option : {"--board", "--layout"}) {
      // timeout 20 ends a run that blocks on the FIFO or keeps reading /dev/zero, which then shows
      // as a status other than 2; the paths are quoted for the shell.
      const std::string run = "timeout 20 " + std::string(GLYPHORA_SOLVE_TOOL) + " --lexicon '" + lex + "' --rack A " +
                              option + " '" + path + "' >/dev/null 2>'" + err + "'";
      const int status = std::system(run.c_str());
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 2) << option << " " << path;
      EXPECT_NE(test::ReadFile(err).find(path + ": cannot open the "), std::string::npos) << test::ReadFile(err);
      // For both --board and --layout the refusal names the path and says it is not a regular
      // file.
      EXPECT_NE(test::ReadFile(err).find("is not a regular file"), std::string::npos) << test::ReadFile(err);
    }
  }
}

}  // namespace
}  // namespace glyphora
