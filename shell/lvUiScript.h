#pragma once
// A line-based script that drives the program as a person would (--ui-script FILE), for
// tests, demonstrations and checking a page by eye. One command a line; "#" starts a
// comment line. Every input goes through the window system's event queue, the way the
// mouse and keyboard come in.
//
//   key NAME              a key pressed and released: F1..F12, Escape, Enter, Tab, Space,
//                         Backspace, Delete, Home, End, Left, Right, Up, Down, a letter or
//                         digit; "Ctrl+", "Shift+", "Alt+" in front hold those down
//   type TEXT             the text typed
//   click TEXT            the page pointer glides to the visible control of the open
//                         page whose caption (or text) is TEXT and clicks it; "click
//                         notebook" glides the arrow to the notebook on the table.
//                         With the dictionary book open, either of its two pages:
//                         controls without a caption go by a name (word, keyboard,
//                         next page, previous page, contents, close, scroll up,
//                         scroll down, next group, previous group); "click book"
//                         glides the arrow to the book on the table
//   right-click TEXT      the same with the right button
//   tick TEXT             click the check box that goes with the control TEXT (the one
//                         linked to it, else the nearest on its line)
//                         A caption may end in "#N" for its N-th match on the page
//                         ("Computer#2", the second row's)
//   expect-checked TEXT yes|no    that check box is ticked or not
//   expect-game running|stopped   a game is being played or not
//   expect-seats SPEC     the seats of the game: h person, c computer, - not playing
//   wait-turn             until a person's seat has the turn at the table
//   pick SLOT             the arrow glides to that slot (0..6) of the rack whose turn it
//                         is and takes its tile up (the left button held)
//   glide ROW COLUMN      the arrow glides over that square of the board (0..14)
//   click-square ROW COLUMN, right-click-square ROW COLUMN
//                         the arrow glides over that square and clicks (the layout
//                         designer steps the square's premium up or down)
//   release               the left button let go
//   press-button N        the arrow glides to the rack's button N (0 exchange, 1 hint,
//                         2 done) and clicks it
//   wheel N               the wheel turned N steps (negative: towards the user)
//   wait FRAMES           that many frames pass
//   wait-idle             until nothing on the table moves (or in the book, and the
//                         survey of a dictionary is done); a frame passes first, so
//                         that input sent just before has been handled
//   screenshot FILE.png   the frame as drawn
//   click-slot N          the page pointer clicks slot row N (1..10) of a SAVE or LOAD
//                         page: its description to edit, or its load button
//   expect-page TITLE     the notebook is open on that page (the book: either page's title)
//   expect-caption TEXT   a visible control of the open page(s) shows a caption or text
//                         that holds TEXT
//   expect-layout ROW COLUMN VALUE   the board's layout value there (0..10)
//   expect-page-message TEXT         the message on the open slot page holds TEXT
//   expect-message TEXT   the message shown over the scene holds that text
//   expect-setting SECTION KEY VALUE   the settings file holds that value (as written
//                         after "type:"; SECTION and KEY may be quoted with "...")
//   expect-edition CODE   the game's edition is CODE (EN, FR, ... LT) and the tiles on
//                         the table are its set: every letter's count and value
//   wait-dictionary TITLE until the book has loaded the dictionary with that title
//                         into the game (the survey of its words may still run)
//   expect-count LABEL COUNT   the book's statistics page shows COUNT beside the
//                         letter or length LABEL ("A", "7"), as printed ("1,234");
//                         waits for the counts of a dictionary just loaded or edited
//   expect-marked WORD    the open word-list spread shows WORD marked (bold and
//                         underlined: green for a word found, red for the nearest one)
//   click-solver-cell ROW COLUMN   the book's pointer clicks that cell (0..14) of the
//                         solver's board (the book open on "Glyphora Solution")
//   click-solver-rack N   ... that cell (0..6) of the solver's rack
//   wait-solver           until Solve or Puzzle has ended on the solver's page
//   expect-solver-position   the solver's board shows the game board's letters and its
//                         rack the letters of the rack whose turn it is (after a hint)
//   time NAME             ends the section timed before and starts timing NAME;
//                         "time" alone only ends it (so does the end of the script).
//                         Each section ends with a line on stdout: "time NAME: W ms,
//                         F frames, slowest frame S ms, most processor time in a frame
//                         C ms" (frames measured from one frame's end to the next, so
//                         input handled between counts; the processor time is the
//                         program's, all its threads, which a busy machine does not
//                         stretch as it does the wall time)
//
// An unknown command stops at once (exit code 2, naming file and line); a caption that
// is not on the page does too; an expectation that fails ends the program with exit
// code 3 and a message naming the line. When the script ends, the program ends in order.

#include <functional>
#include <string>
#include <vector>

#include "platform/lvEvents.h"

namespace glyphora {

class TGLNotebook;
class TGLBook;
class TlvGLGUI;
class TlvTableScene;
struct TlvSettingsLocation;

struct TlvUiCommand {
  int Line = 0;
  std::string Name;
  std::vector<std::string> Args;  // the rest of the line: one argument, or three for expect-setting
};

// Reads the script; on a line it cannot take, Error says "FILE:LINE: why".
std::vector<TlvUiCommand> ReadUiScript(const std::string& file, std::string& error);
// The virtual key and shift state of a key name; false when there is no such key.
bool UiKeyByName(const std::string& name, int& key, unsigned& shift);

class TlvUiScript {
 public:
  struct TWorld {
    TGLNotebook* Notebook = nullptr;
    TGLBook* Book = nullptr;
    TlvTableScene* Table = nullptr;
    const TlvSettingsLocation* Settings = nullptr;
    std::function<void(const TlvEvent&)> Send;
    std::function<void(const std::string& file)> Screenshot;  // the frame now drawn
    std::function<bool()> Idle;                                 // nothing on the table moves
    std::function<std::string()> Message;                       // the message over the scene, if any
  };

  TlvUiScript(std::string file, std::vector<TlvUiCommand> commands, TWorld world);

  // Once per drawn frame. Returns -1 while it runs; 0 when it has ended; 2 or 3 when a
  // command failed (Message says why).
  int Step();
  std::string Message;
  // The lines of the timed sections (also printed on stdout as each ends).
  std::vector<std::string> Timings;

 private:
  static constexpr int kCaptionWaitFrames = 150;  // a page still on its way gets this long
  static constexpr int kIdleWaitFrames = 20000;
  static constexpr int kStuckFrames = 300;  // a pointer that has not moved for this long is stuck

  bool Run(const TlvUiCommand& c);  // true when the command is done
  bool GlidePagePointer(int x, int y);
  // Counts the frames a pointer has not moved; past kStuckFrames the script fails.
  bool PointerStuck(int pixelX, int pixelY, const std::string& pointer);
  // A press and release of the mouse button (1 left, 2 right) where the pointer is.
  void SendClick(int button);
  bool GlideArrow(float x, float z);
  bool RunTable(const TlvUiCommand& c);
  // The dictionary book open in front of the camera: clicks, check boxes and
  // expectations on its two pages.
  bool BookOpen() const;
  bool RunBook(const TlvUiCommand& c);
  bool GlideBookPointer(int side, int x, int y);
  bool ClickOnTable(const TlvUiCommand& c, float x, float z, bool atRest);
  // The game's edition and dictionary: expect-edition, wait-dictionary, expect-count,
  // expect-marked.
  bool RunDictionary(const TlvUiCommand& c);
  // The solver's spread: click-solver-cell, click-solver-rack, wait-solver,
  // expect-solver-position.
  bool RunSolver(const TlvUiCommand& c);
  void EndTiming();
  int Fail(int code, const TlvUiCommand& c, const std::string& why);

  std::string File;
  std::vector<TlvUiCommand> Commands;
  TWorld World;
  size_t Next = 0;
  int Phase = 0;       // the running command's progress
  int FramesLeft = 0;
  int Result = -1;
  float LastArrowX = 0, LastArrowZ = 0;
  int LastPixelX = -1, LastPixelY = -1;
  int StuckFrames = 0;
  // The section being timed: its name, start, frames and slowest frame.
  std::string TimedName;
  double TimedStart = 0, TimedLast = 0, TimedSlowest = 0, TimedLastCpu = 0, TimedMostCpu = 0;
  int TimedFrames = 0;
};

}  // namespace glyphora
