// The printed puzzle sheet: the page as a picture (glyphora-solve --print-to x.png) in
// colour and monochrome, the PDF's text, the bitmap file, and printing through a real
// CUPS server of the test's own whose queue writes what it receives into a file.
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "book/lvPrintBoard.h"
#include "engine/lvLanguageManager.h"
#include "game/lvBasicBoard.h"
#include "platform/lvImageFiles.h"
#include "tests/game/solver_fixture.h"
#include "tools/solve/lvSolveTool.h"

namespace glyphora::test {
namespace {

namespace fs = std::filesystem;

// Runs a command through popen and returns everything it wrote to standard output. If popen fails
// the result is empty, and the command's exit status is never looked at.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    // Reads in chunks of up to 4096 bytes until fread returns 0 at the end of the output.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// Relies on `command -v` printing a path only when the program is found. Its errors go to
// /dev/null, so a missing program gives an empty string and false.
bool Have(const std::string& program) { return !Shell("command -v " + program + " 2>/dev/null").empty(); }

// Pixel's three bytes are read in reverse, blue first, so the result is red, green, blue. This is
// the same order Rgb produces.
std::array<uint8_t, 3> At(const TlvBitmap& b, int x, int y) {
  const uint8_t* p = b.Pixel(x, y);
  return {p[2], p[1], p[0]};
}

// Splits a 0xRRGGBB value into red, green and blue so it compares directly with At. For example,
// 0xFF8000 gives {255, 128, 0}.
std::array<uint8_t, 3> Rgb(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// A fixed position: STONE across from F8, the rack RETAIN and a blank.
class PrintedSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test gets its own lexicon and board file in the fixture's temporary folder. Sheet and
    // the direct TlvPrintBoard tests then use them.
    Lexicon = WriteEditionLexicon(Dir, "words.lex", BagWords(3, 3000), 1);
    std::string board;
    // Fifteen lines of fifteen characters, with dots for empty squares. Row 7 has STONE in columns
    // 5 to 9.
    for (int r = 0; r < 15; ++r) board += (r == 7 ? ".....STONE....." : "...............") + std::string("\n");
    BoardFile = Dir.File("position.txt");
    WriteFile(BoardFile, board);
  }
  // Runs the solve tool in process on the fixed position, with rack RETAIN? and only the top move,
  // and appends the test's own options. Standard error is kept in Err for failure messages, and
  // the tool's status is returned.
  int Sheet(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--lexicon", Lexicon, "--board", BoardFile, "--rack", "RETAIN?", "--top", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    const int status = RunSolveTool(args, out, err);
    Err = err.str();
    return status;
  }
  // The board's square (row, col) on a page drawn at dpi.
  static TlvPrintRect Square(int dpi, int row, int col) {
    // The cell is 64 dots at 300 dpi, scaled to dpi with rounding to nearest: at 150 dpi, (9600 +
    // 150) / 300 gives 32. The 15-cell board is centred, so at 300 dpi left is (PageWidth(300) -
    // 960) / 2.
    const int cell = (64 * dpi + 150) / 300, side = 15 * cell;
    const int left = (TlvPrintBoard::PageWidth(dpi) - side) / 2, top = (TlvPrintBoard::PageHeight(dpi) - side) / 2;
    return {left + col * cell, top + row * cell, cell, cell};
  }

  TempDir Dir;
  std::string Lexicon, BoardFile, Err;
  // The reference for each square's expected premium colour.
  TlvBasicBoard Standard;  // the standard layout, no letters
};

TEST_F(PrintedSheet, ThePngShowsEveryPremiumSquareInItsColourAndTheTilesOnTheBoard) {
  // The same checks run once in colour and once with --print-mono.
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    const std::string png = Dir.File(mono ? "mono.png" : "colour.png");
    std::vector<std::string> extra = {"--print-to", png};
    if (mono) extra.push_back("--print-mono");
    ASSERT_EQ(Sheet(extra), 0) << Err;
    const TlvBitmap page = LoadPng(png);
    // Without a dpi option the PNG is expected at the 300-dpi page size, which is what Square(300,
    // ...) assumes.
    ASSERT_EQ(page.Width(), TlvPrintBoard::PageWidth(300));
    ASSERT_EQ(page.Height(), TlvPrintBoard::PageHeight(300));
    int squares = 0, tiles = 0;
    for (int r = 0; r < 15; ++r)
      for (int c = 0; c < 15; ++c) {
        const TlvPrintRect s = Square(300, r, c);
        // Eight dots in from the corner: inside the outline and a tile's bevel, clear of
        // the premium text, the star and the letter.
        const auto colour = At(page, s.Left + 12, s.Top + 12);
        // The only tiles are STONE's five squares on row 7, columns 5 to 9. Every other square is
        // a bare premium or plain square.
        const bool tile = r == 7 && c >= 5 && c <= 9;
        if (tile) {
          ++tiles;
          // In monochrome both tile faces and squares must be white, so only in colour does the
          // sample tell a tile from a square.
          const std::array<uint8_t, 3> face = mono ? std::array<uint8_t, 3>{255, 255, 255}
                                                   : std::array<uint8_t, 3>{239, 239, 191};
          EXPECT_EQ(colour, face) << r << "," << c;
          continue;
        }
        ++squares;
        const std::array<uint8_t, 3> square = mono ? std::array<uint8_t, 3>{255, 255, 255}
                                                   : Rgb(Standard.PremiumColour(r, c));
        EXPECT_EQ(colour, square) << r << "," << c;
        const std::array<uint8_t, 3> black{0, 0, 0};
        // The square's left edge at half its height must be black, which is its outline.
        EXPECT_EQ(At(page, s.Left, s.Top + s.Height / 2), black) << "outlined " << r << "," << c;
      }
    // All 225 squares were checked: 5 tiles and 220 squares.
    EXPECT_EQ(squares + tiles, 225);
  }
}

TEST_F(PrintedSheet, TheBevelIsHalfAsDeepOnAMonochromePrinter) {
  TlvLanguageManager language;
  language.SetEdition(1);
  // A copy of the empty layout with one letter at row 0, column 0, so the board's first square is
  // a tile.
  TlvBasicBoard board = Standard;
  board.SetLetter(0, 0, 'A');
  auto depth = [&](bool colour) {
    TlvPrintBoard print(language);
    print.Board = &board;
    // A picture canvas, with no file name, at the 300-dpi page size.
    TlvPrintCanvas canvas(TlvPrintCanvas::Picture, "", TlvPrintBoard::PageWidth(300), TlvPrintBoard::PageHeight(300), 300);
    print.DrawPage(canvas, colour);
    const TlvBitmap page = canvas.ToBitmap();
    // BoardRect is where DrawPage put the board. The bevel is sampled down the middle of the first
    // cell, Width / 15 / 2 from the board's left.
    const TlvPrintRect s = print.BoardRect;
    int n = 0;
    // The light bevel along the tile's top, counted downwards from inside the outline.
    const std::array<uint8_t, 3> light{255, 255, 127};
    while (At(page, s.Left + s.Width / 15 / 2, s.Top + 2 + n) == light) ++n;
    return n;
  };
  const int colour = depth(true), mono = depth(false);
  EXPECT_EQ(colour, 7);  // 10 % of the 60-dot face, and the first line
  EXPECT_EQ(mono, 4);
}

TEST_F(PrintedSheet, ThePdfCarriesTheCaptionTheCoordinatesAndTheFooter) {
  // A missing pdftotext skips the test instead of failing it.
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string pdf = Dir.File("sheet.pdf");
  ASSERT_EQ(Sheet({"--print-to", pdf}), 0) << Err;
  // The "-" argument makes pdftotext write the extracted text to standard output, which Shell
  // returns.
  const std::string text = Shell("pdftotext '" + pdf + "' -");
  EXPECT_NE(text.find("Target score - "), std::string::npos) << text;
  // A and O, 1 and 15 are the first and last column letters and row numbers of a 15-by-15 board.
  for (const char* coordinate : {"A", "O", "1", "15"}) EXPECT_NE(text.find(coordinate), std::string::npos) << coordinate;
  EXPECT_NE(text.find("Printed with Glyphora 3D"), std::string::npos);
  EXPECT_NE(text.find("3W"), std::string::npos);
}

TEST_F(PrintedSheet, APuzzlePrintsWithItsTargetAndABadFileIsSaid) {
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string pdf = Dir.File("puzzle.pdf");
  std::ostringstream out, err;
  // With --puzzle and a fixed seed the tool makes its own position and prints a Target score line
  // to standard output.
  ASSERT_EQ(RunSolveTool({"--lexicon", Lexicon, "--puzzle", "--seed", "3", "--print-to", pdf}, out, err), 0) << err.str();
  // Takes stdout from "Target score" on, and the next line trims that to one line. If the text
  // were missing, find would give npos and substr would throw, which fails the test.
  const std::string target = out.str().substr(out.str().find("Target score"));
  EXPECT_NE(Shell("pdftotext '" + pdf + "' -").find(target.substr(0, target.find('\n'))), std::string::npos);
  // A path in a missing folder gives status 1, and the error names --print-to. An extension other
  // than .pdf or .png gives status 2.
  EXPECT_EQ(Sheet({"--print-to", Dir.File("no/such/folder/x.png")}), 1);
  EXPECT_NE(Err.find("--print-to"), std::string::npos);
  EXPECT_EQ(Sheet({"--print-to", Dir.File("x.jpg")}), 2) << "only PDF and PNG";
}

TEST_F(PrintedSheet, TheBitmapFileTargetWritesAPictureOfThePage) {
  TlvLanguageManager language;
  language.SetEdition(1);
  TlvPrintBoard print(language);
  print.Board = &Standard;
  print.Target = {TlvPrintTarget::BmpFile, Dir.File("GlyphoraSolution.bmp"), false, 100};
  std::string error;
  ASSERT_EQ(print.Print(error), TlvPrintOutcome::Printed) << error;
  // The written bitmap must be larger than 100 × 100 bytes.
  EXPECT_GT(fs::file_size(Dir.File("GlyphoraSolution.bmp")), 100u * 100u);
}

// A private print server: its own configuration, socket, spool and device program in a
// temporary folder, one raw queue whose device writes the job into a file.
class PrivateCups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each missing requirement skips the test, since the server cannot run without it.
    if (!Have("cupsd") && !fs::exists("/usr/sbin/cupsd")) GTEST_SKIP() << "cupsd is not installed (package cups)";
    if (geteuid() != 0) GTEST_SKIP() << "cupsd runs its queues as root here; not root";
    if (!fs::exists("/usr/lib/cups/daemon/cups-exec")) GTEST_SKIP() << "no /usr/lib/cups/daemon/cups-exec (package cups-daemon)";
    for (const char* d : {"spool", "cache", "state", "log", "tmp", "out", "bin/backend", "bin/daemon"})
      fs::create_directories(Dir.Path / d);
    // Mode 755 on the root, so processes other than the owner can enter the folder and read it.
    fs::permissions(Dir.Path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // The server's programs are the system's, but for a device of ours that keeps what
    // it receives in the file its URI names.
    fs::create_symlink("/usr/lib/cups/daemon/cups-exec", Dir.Path / "bin/daemon/cups-exec");
    // Filters come from the system; only the backend folder holds a program of the test's own.
    fs::create_directory_symlink("/usr/lib/cups/filter", Dir.Path / "bin/filter");
    const fs::path backend = Dir.Path / "bin/backend/tofile";
    // Called with no arguments, the backend prints its device line and exits. Otherwise it strips
    // "tofile:" from DEVICE_URI, copies the job file ($6) or standard input to out.part, then
    // renames it, so the output file appears only when complete.
    WriteFile(backend.string(),
              "#!/bin/sh\n"
              "if [ $# -eq 0 ]; then echo 'direct tofile \"Unknown\" \"A file\"'; exit 0; fi\n"
              "out=${DEVICE_URI#tofile:}\n"
              "if [ -n \"$6\" ]; then cp \"$6\" \"$out.part\"; else cat > \"$out.part\"; fi && mv \"$out.part\" \"$out\"\n");
    // Readable, writable and executable by the owner only.
    fs::permissions(backend, fs::perms::owner_all);
    Socket = (Dir.Path / "cups.sock").string();
    // Listens only on a Unix socket in the temporary folder, with no web interface or browsing.
    // Every location is allowed.
    WriteFile(Dir.File("cupsd.conf"), "Listen " + Socket +
                                          "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    const std::string root = Dir.Path.string();
    // Every folder and log the server uses is redirected into the temporary folder.
    WriteFile(Dir.File("cups-files.conf"), "ServerRoot " + root + "\nServerBin " + root + "/bin\nRequestRoot " + root +
                                               "/spool\nCacheDir " + root + "/cache\nStateDir " + root +
                                               "/state\nTempDir " + root + "/tmp\nAccessLog " + root +
                                               "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root +
                                               "/log/page_log\nSystemGroup root\n");
    // The child execs cupsd in the foreground (-f), so Server is the daemon's own pid and TearDown
    // can stop it. If execl fails, _exit(127) keeps the child from going on to run the test.
    Server = fork();
    if (Server == 0) {
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", Dir.File("cupsd.conf").c_str(), "-s",
            Dir.File("cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // The cups library and Print talk to the default server, which this points at the private
    // socket.
    setenv("CUPS_SERVER", Socket.c_str(), 1);
    // Waits up to 200 × 25 ms = 5 s for the socket to appear.
    for (int i = 0; i < 200 && !fs::exists(Socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (!fs::exists(Socket)) GTEST_SKIP() << "cupsd did not start: " << Shell("cat '" + root + "/log/error_log' 2>&1");
  }
  void TearDown() override {
    // Unsetting first keeps later tests off this socket. kill and waitpid stop and reap the server
    // started in SetUp.
    unsetenv("CUPS_SERVER");
    if (Server > 0) {
      kill(Server, SIGTERM);
      waitpid(Server, nullptr, 0);
    }
  }
  // Makes the raw queue "sheet" with -E, sends it to the tofile backend, and makes it the default
  // with -d so Print needs no printer name. lpadmin's output is returned only for failure
  // messages.
  std::string AddQueue() {
    const std::string out = Dir.File("out/received.pdf");
    const std::string made =
        Shell("lpadmin -h '" + Socket + "' -p sheet -E -v 'tofile:" + out + "' -m raw 2>&1 && lpadmin -h '" + Socket +
            "' -d sheet 2>&1");
    return made;
  }

  TempDir Dir;
  std::string Socket;
  pid_t Server = -1;
};

TEST_F(PrivateCups, APrinterReceivesThePageAsAPdfJobNamedForThePuzzle) {
  if (!Have("lpadmin")) GTEST_SKIP() << "lpadmin is not installed (package cups-client)";
  const std::string made = AddQueue();
  TlvLanguageManager language;
  language.SetEdition(1);
  TlvBasicBoard board;
  board.SetLetter(7, 7, 'Q');
  TlvPrintBoard print(language);
  print.Board = &board;
  print.Caption = "Target score - 41";
  print.Rack = "AB?";
  std::string error;
  ASSERT_EQ(print.Print(error), TlvPrintOutcome::Printed) << error << " " << made;
  const fs::path out = Dir.Path / "out" / "received.pdf";
  // Waits up to 400 × 25 ms = 10 s for the received file to exist with a non-zero size.
  for (int i = 0; i < 400 && (!fs::exists(out) || fs::file_size(out) == 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(fs::exists(out)) << Shell("cat '" + Dir.File("log/error_log") + "'");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the job finishes writing
  cups_job_t* jobs = nullptr;
  // Over the default connection, which CUPS_SERVER points at the socket, this lists all jobs of
  // the queue, completed ones too. Exactly one job is expected.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "sheet", 0, CUPS_WHICHJOBS_ALL);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(jobs[0].title, "Glyphora 3D Puzzle");
  EXPECT_STREQ(jobs[0].format, "application/pdf");
  cupsFreeJobs(count, jobs);
  // The text check is done only when pdftotext is installed; the job checks above run either way.
  if (Have("pdftotext")) {
    const std::string text = Shell("pdftotext '" + out.string() + "' -");
    EXPECT_NE(text.find("Target score - 41"), std::string::npos) << text;
    EXPECT_NE(text.find("15"), std::string::npos);
  }
}

// No AddQueue here, so the server has no queue: with a board Print gives NoPrinter, and with a
// null board it gives Failed.
TEST_F(PrivateCups, WithoutAQueueThereIsNoPrinterAndNothingIsSent) {
  TlvLanguageManager language;
  language.SetEdition(1);
  TlvBasicBoard board;
  TlvPrintBoard print(language);
  print.Board = &board;
  std::string error;
  EXPECT_EQ(print.Print(error), TlvPrintOutcome::NoPrinter);
  print.Board = nullptr;
  EXPECT_EQ(print.Print(error), TlvPrintOutcome::Failed) << "no board, nothing printed";
}

}  // namespace
}  // namespace glyphora::test
