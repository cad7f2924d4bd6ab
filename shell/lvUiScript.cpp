// Running a script of input, one command a frame.
#include "shell/lvUiScript.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "notebook/lvGLNBSlotPages.h"
#include "book/lvGLBook.h"
#include "notebook/lvGLNotebook.h"
#include "platform/lvIniFile.h"
#include "platform/lvRegistry.h"
#include "scene/lvBoardDesigner.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvSceneFrame.h"
#include "scene/lvTableScene.h"

namespace glyphora {

TlvUiScript::TlvUiScript(std::string file, std::vector<TlvUiCommand> commands, TWorld world)
    : File(std::move(file)), Commands(std::move(commands)), World(std::move(world)) {}

// Fail records the reason as "FILE:LINE: why" and sets Result, so the next Step returns the code
// and runs nothing more. It returns the code so that a bool command can write "Fail(...) >= 0" to
// end itself as done.
int TlvUiScript::Fail(int code, const TlvUiCommand& c, const std::string& why) {
  Message = File + ":" + std::to_string(c.Line) + ": " + why;
  Result = code;
  return code;
}

namespace {
double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// The processor time of the whole program (every thread, the GL driver's too).
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  // Seconds and nanoseconds are joined into milliseconds, so that two readings can be subtracted
  // into processor time.
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
}  // namespace

// W runs from the section's start to the end of the last frame counted, not to this call.
void TlvUiScript::EndTiming() {
  if (TimedName.empty()) return;
  char line[256];
  std::snprintf(line, sizeof line, "time %s: %.1f ms, %d frames, slowest frame %.1f ms, most processor time in a frame %.1f ms",
                TimedName.c_str(), TimedLast - TimedStart, TimedFrames, TimedSlowest, TimedMostCpu);
  Timings.push_back(line);
  std::printf("%s\n", line);
  std::fflush(stdout);
  TimedName.clear();
}

int TlvUiScript::Step() {
  // Once a result is set, every later call only returns it.
  if (Result >= 0) return Result;
  if (!TimedName.empty()) {
    // One call a frame: the time since the last call is the frame just ended.
    const double now = NowMs(), cpu = CpuMs();
    // Only the gap between two calls is measured, so input sent during a frame counts toward that
    // frame.
    TimedSlowest = std::max(TimedSlowest, now - TimedLast);
    TimedMostCpu = std::max(TimedMostCpu, cpu - TimedLastCpu);
    TimedLast = now;
    TimedLastCpu = cpu;
    ++TimedFrames;
  }
  // Running off the end closes an open timed section, like "time" alone.
  if (Next >= Commands.size()) {
    EndTiming();
    return Result = 0;
  }
  const TlvUiCommand& c = Commands[Next];
  // A command may take many frames. When it finishes, its phase, stuck count and last pointer
  // position are reset, so the next command starts fresh. FramesLeft is not reset here, so each
  // command sets its own.
  if (Run(c)) {
    ++Next;
    Phase = 0;
    StuckFrames = 0;
    LastPixelX = LastPixelY = -1;
  }
  return Result;
}

// A pointer that no longer follows the mouse ends the script instead of waiting forever.
bool TlvUiScript::PointerStuck(int pixelX, int pixelY, const std::string& pointer) {
  const bool still = pixelX == LastPixelX && pixelY == LastPixelY;
  StuckFrames = still ? StuckFrames + 1 : 0;
  LastPixelX = pixelX;
  LastPixelY = pixelY;
  // With kStuckFrames at 300, the 301st frame in a row at the same pixel fails the script with
  // code 3.
  if (StuckFrames <= kStuckFrames) return false;
  Fail(3, Commands[Next], pointer + " does not follow the mouse");
  return true;
}

bool TlvUiScript::GlidePagePointer(int x, int y) {
  const TGLNBCursor& cursor = World.Notebook->Cursor;
  const int dx = x - cursor.PixelX, dy = y - cursor.PixelY;
  // Within 2 page pixels on both axes the pointer counts as arrived, and the caller may click in
  // this same frame.
  if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return true;
  if (PointerStuck(cursor.PixelX, cursor.PixelY, "the page pointer")) return false;
  // 50 mouse pixels are one notebook unit, and the page is 512 pixels over 5 units.
  auto mouse = [](int pagePixels, double perUnit) {
    // Turns a page-pixel gap into mouse pixels. At roughly 100 page pixels a unit, a gap of 100
    // becomes about 49 and is clamped to 24; a gap of 3 becomes 1. A gap that rounds to 0 is
    // forced to plus or minus 1, so the pointer never stalls just short.
    const int m = static_cast<int>(std::lrint(pagePixels * 50.0 / perUnit));
    return std::clamp(m == 0 ? (pagePixels > 0 ? 1 : pagePixels < 0 ? -1 : 0) : m, -24, 24);
  };
  TlvEvent e;
  e.Kind = TlvEvent::MouseMove;
  e.DX = mouse(dx, TGLNBCursor::PageWidthPx / TGLNBCursor::SizeX);
  e.DY = mouse(dy, TGLNBCursor::PageHeightPx / TGLNBCursor::SizeZ);
  World.Send(e);
  // One step is sent a frame; the caller runs this again next frame until it returns true.
  return false;
}

bool TlvUiScript::GlideArrow(float x, float z) {
  const TGLArrow& arrow = *World.Table->Arrow;
  // The arrow stops at the table's edge: when it no longer moves, it is as near as it gets.
  const bool stuck = std::fabs(arrow.Position.X - LastArrowX) < 1e-4f && std::fabs(arrow.Position.Z - LastArrowZ) < 1e-4f;
  StuckFrames = stuck ? StuckFrames + 1 : 0;
  LastArrowX = arrow.Position.X;
  LastArrowZ = arrow.Position.Z;
  if (StuckFrames > 3) return true;
  // The scene offset is scaled by 20 and turned by the arrow's negative yaw, so the mouse axes
  // match the arrow's own. With no turn, an offset of 0.5 in X gives 10 mouse pixels, and 2 gives
  // 40, clamped to 20.
  const TVector3 local = TurnYaw({(x - arrow.Position.X) * 20, 0, (z - arrow.Position.Z) * 20}, -arrow.Rotation.Y);
  const int dx = std::clamp(static_cast<int>(std::lrint(local.X)), -20, 20);
  const int dy = std::clamp(static_cast<int>(std::lrint(local.Z)), -20, 20);
  // Both round to 0 once the offset is under 0.025 on each axis: that is arrival.
  if (dx == 0 && dy == 0) return true;
  TlvEvent e;
  e.Kind = TlvEvent::MouseMove;
  e.DX = dx;
  e.DY = dy;
  World.Send(e);
  return false;
}

bool TlvUiScript::Run(const TlvUiCommand& c) {
  // Most commands use only the first argument; an empty line tail gives an empty string.
  const std::string arg = c.Args.empty() ? std::string() : c.Args[0];
  TGLNotebook* notebook = World.Notebook;
  auto send = [&](TlvEvent::TKind kind, int key, unsigned shift = 0) {
    TlvEvent e;
    e.Kind = kind;
    e.Key = key;
    e.Shift = shift;
    World.Send(e);
  };
  if (c.Name == "key") {
    int key = 0;
    unsigned shift = 0;
    UiKeyByName(arg, key, shift);
    // Press and release go out in the same frame.
    send(TlvEvent::KeyDown, key, shift);
    send(TlvEvent::KeyUp, key, shift);
    return true;
  }
  if (c.Name == "type") {
    TlvEvent e;
    e.Kind = TlvEvent::TextInput;
    e.Text = arg;
    World.Send(e);
    return true;
  }
  if (c.Name == "wheel") {
    TlvEvent e;
    e.Kind = TlvEvent::MouseWheel;
    e.Y = std::stoi(arg);
    World.Send(e);
    return true;
  }
  if (c.Name == "wait") {
    // "wait 2": the first call loads 2 and tests 2, the next tests 1, the third tests 0 and ends,
    // so two frames pass in between.
    if (Phase++ == 0) FramesLeft = std::stoi(arg);
    return FramesLeft-- <= 0;
  }
  if (c.Name == "wait-idle") {
    // A frame first, so that input sent just before has been handled.
    if (Phase == 0 && ++Phase) return false;
    if (World.Idle && World.Idle()) return true;
    // Fail does not end the command; the script stops because Step returns the Result that Fail
    // set.
    if (++Phase > kIdleWaitFrames) Fail(3, c, "the table did not come to rest");
    return false;
  }
  if (c.Name == "time") {
    // Any running section is closed first, so sections never overlap.
    EndTiming();
    if (!arg.empty()) {
      TimedName = arg;
      TimedStart = TimedLast = NowMs();
      TimedLastCpu = CpuMs();
      TimedFrames = 0;
      TimedSlowest = TimedMostCpu = 0;
    }
    return true;
  }
  if (c.Name == "expect-edition" || c.Name == "wait-dictionary" || c.Name == "expect-count" ||
      c.Name == "expect-marked")
    return RunDictionary(c);
  if (c.Name == "click-solver-cell" || c.Name == "click-solver-rack" || c.Name == "wait-solver" ||
      c.Name == "expect-solver-position")
    return RunSolver(c);
  if (c.Name == "screenshot") {
    if (World.Screenshot) World.Screenshot(arg);
    return true;
  }
  // When the book is open, these commands go to RunBook before the notebook's own handling below.
  if (BookOpen() && (c.Name == "expect-page" || c.Name == "expect-caption" || c.Name == "click" ||
                     c.Name == "right-click" || c.Name == "tick" || c.Name == "expect-checked"))
    return RunBook(c);
  if (c.Name == "expect-page") {
    // A notebook still turning or opening gets up to kCaptionWaitFrames frames; after that the
    // title is checked anyway.
    if (notebook && (notebook->Moving || notebook->Cover.Animating) && Phase++ < kCaptionWaitFrames) return false;
    const std::string shown = notebook && notebook->CurrentPage && !notebook->AtRest ? notebook->CurrentPage->Title()
                                                                                      : std::string("(the notebook is closed)");
    if (shown != arg) Fail(3, c, "expected the page \"" + arg + "\", the notebook shows \"" + shown + "\"");
    return true;
  }
  if (c.Name == "expect-game" || c.Name == "expect-seats") {
    const TGLPlayers* players = World.Table ? World.Table->Players.get() : nullptr;
    const bool running = players && players->GameRunning;
    if (c.Name == "expect-game") {
      if (running != (c.Args[1] == "running"))
        Fail(3, c, std::string("expected the game ") + c.Args[1] + ", it is " + (running ? "running" : "stopped"));
      return true;
    }
    std::string seats;
    for (int seat = 1; seat <= 4 && players; ++seat) {
      const TGLPlayer& p = players->PlayerAt(seat);
      // Seats 1 to 4 become one letter each. A person in seat 1 and a computer in seat 2 give
      // "hc--".
      seats += !p.Playing ? '-' : p.IsComputer ? 'c' : 'h';
    }
    std::string wanted = arg;
    // A short spec is padded with '-', so "hc" is compared as "hc--".
    wanted.resize(4, '-');
    if (!running || seats != wanted)
      Fail(3, c, "expected a game with the seats " + wanted + ", " +
                     (running ? "the seats are " + seats : std::string("no game is running")));
    return true;
  }
  if (c.Name == "expect-message") {
    const std::string shown = World.Message ? World.Message() : std::string();
    if (shown.find(arg) == std::string::npos)
      Fail(3, c, "expected a message with \"" + arg + "\", the scene shows \"" + shown + "\"");
    return true;
  }
  if (c.Name == "expect-page-message") {
    auto* page = notebook ? dynamic_cast<TlvGLNBSlotPage*>(notebook->CurrentPage) : nullptr;
    const std::string shown = page ? page->Message() : std::string("(no slot page is open)");
    if (shown.find(arg) == std::string::npos)
      Fail(3, c, "expected a message with \"" + arg + "\" on the page, it shows \"" + shown + "\"");
    return true;
  }
  if (c.Name == "expect-layout") {
    const int value = World.Table->Board->Layout.Value(std::stoi(c.Args[0]), std::stoi(c.Args[1]));
    if (value != std::stoi(c.Args[2]))
      Fail(3, c, "expected the layout value " + c.Args[2] + " there, the board has " + std::to_string(value));
    return true;
  }
  if (c.Name == "expect-setting") {
    std::string found = "(missing)";
    if (World.Settings) {
      try {
        const TlvIniFile ini =
            TlvIniFile::Load(World.Settings->UserFolder / "Quillmere Software" / "Glyphora3D.conf");
        const TlvIniSection* section = ini.FindSection(c.Args[0]);
        if (const TlvIniValue* v = section ? section->Find(c.Args[1]) : nullptr) found = v->Text;
      } catch (const std::exception& e) {
        found = e.what();
      }
    }
    if (found != c.Args[2])
      Fail(3, c, "expected [" + c.Args[0] + "] " + c.Args[1] + " = \"" + c.Args[2] + "\", found \"" + found + "\"");
    return true;
  }
  if (c.Name == "wait-turn" || c.Name == "pick" || c.Name == "glide" || c.Name == "release" ||
      c.Name == "press-button" || c.Name == "click-square" || c.Name == "right-click-square")
    return RunTable(c);
  // click, right-click, click-slot, tick and expect-checked
  const int button = c.Name == "right-click" ? 2 : 1;
  if (arg == "notebook" || arg == "book") {
    // Fail returns 2, so the comparison is true: the command ends and the script stops with code
    // 2.
    if (arg == "notebook" && !notebook) return Fail(2, c, "there is no notebook on the table") >= 0;
    if (arg == "book" && !World.Book) return Fail(2, c, "there is no book on the table") >= 0;
    const TVector3 at = arg == "book" ? TGLBook::RestPosition : TGLNotebook::RestPosition;
    return ClickOnTable(c, at.X, at.Z, arg == "book" ? World.Book->AtRest : notebook->AtRest);
  }
  if (c.Name == "expect-caption") {
    bool shown = false;
    if (notebook && !notebook->AtRest && notebook->CurrentPage)
      for (const TlvGLGUI* control : notebook->CurrentPage->Controls.Items) {
        const auto* label = dynamic_cast<const TlvGLNBLabel*>(control);
        const auto* edit = dynamic_cast<const TlvGLNBEdit*>(control);
        const std::string text = label ? label->Caption : edit ? edit->Text : std::string();
        // Any visible label or edit whose text holds arg is enough; empty texts never match.
        shown |= control->Visible && !text.empty() && text.find(arg) != std::string::npos;
      }
    if (!shown && ++Phase <= kCaptionWaitFrames) return false;
    if (!shown) Fail(3, c, "no control shows \"" + arg + "\"");
    return true;
  }
  const bool open = notebook && !notebook->AtRest && notebook->Cursor.Active && notebook->CurrentPage;
  std::string caption = c.Name == "expect-checked" ? c.Args[0] : arg;
  int nth = 1;
  // A trailing "#N" of digits picks the N-th match: "Computer#2" looks for the second "Computer",
  // and "#0" counts as 1. "A#" or "A#x" stays the whole caption.
  if (const size_t hash = caption.rfind('#'); hash != std::string::npos && hash + 1 < caption.size() &&
                                              caption.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
    nth = std::max(1, std::stoi(caption.substr(hash + 1)));
    caption.resize(hash);
  }
  TlvGLGUI* control = nullptr;
  if (c.Name == "click-slot") {
    auto* page = open ? dynamic_cast<TlvGLNBSlotPage*>(notebook->CurrentPage) : nullptr;
    if (page) control = &page->SlotControl(std::stoi(arg));
  } else if (open) {
    control = notebook->CurrentPage->FindCaption(caption, nth);
  }
  if (control && (c.Name == "tick" || c.Name == "expect-checked")) {
    TlvGLNBCheckBox* box = notebook->CurrentPage->CheckBoxOf(*control);
    if (!box) return Fail(2, c, "no check box goes with \"" + caption + "\"") >= 0;
    if (c.Name == "expect-checked") {
      if (box->Checked != (c.Args[1] == "yes"))
        Fail(3, c, "expected \"" + caption + "\" " + (c.Args[1] == "yes" ? "ticked" : "not ticked"));
      return true;
    }
    // tick clicks the check box itself, not the control named by the caption.
    control = box;
  }
  if (!control) {
    // A missing control is retried each frame and fails with code 2 only after kCaptionWaitFrames
    // frames.
    if (++Phase > kCaptionWaitFrames) {
      const std::string where = open ? "on the page \"" + notebook->CurrentPage->Title() + "\"" : "(the notebook is not open)";
      Fail(2, c, "no control \"" + caption + "\" " + where);
    }
    return false;
  }
  // The pointer aims at the centre of the control; the click goes out in the frame it arrives.
  if (!GlidePagePointer(control->Left + control->Width / 2, control->Top + control->Height / 2)) return false;
  send(TlvEvent::MouseDown, button);
  send(TlvEvent::MouseUp, button);
  return true;
}

// The arrow glides to an item lying on the table and clicks it (once it is at rest).
bool TlvUiScript::ClickOnTable(const TlvUiCommand& c, float x, float z, bool atRest) {
  TGLArrow* arrow = World.Table ? World.Table->Arrow.get() : nullptr;
  if (!arrow) return Fail(2, c, "there is no arrow on the table") >= 0;
  const int button = c.Name == "right-click" ? 2 : 1;
  // Phase 0 waits for an enabled arrow and an item at rest, counting in FramesLeft. Phase 1
  // glides, and the click comes one frame after arrival.
  if (Phase == 0) {
    if (!arrow->Enabled || !atRest) {
      if (++FramesLeft > kCaptionWaitFrames) Fail(2, c, "the " + c.Args[0] + " is not lying on the table");
      return false;
    }
    // Cleared here because Step does not reset FramesLeft between commands.
    FramesLeft = 0;
    Phase = 1;
  }
  if (Phase == 1) {
    if (!GlideArrow(x, z)) return false;
    Phase = 2;
    return false;
  }
  SendClick(button);
  return true;
}

void TlvUiScript::SendClick(int button) {
  TlvEvent e;
  e.Kind = TlvEvent::MouseDown;
  e.Key = button;
  World.Send(e);
  e.Kind = TlvEvent::MouseUp;
  World.Send(e);
}

// The pointer at the table: the rack whose turn it is, the board's squares.
bool TlvUiScript::RunTable(const TlvUiCommand& c) {
  TlvTableScene& table = *World.Table;
  TGLPlayers& players = *table.Players;
  auto send = [&](TlvEvent::TKind kind) {
    TlvEvent e;
    e.Kind = kind;
    e.Key = 1;
    World.Send(e);
  };
  const TGLPlayer& seat = players.CurrentPlayer();
  // A person's turn needs a running game, the state engine waiting for a human, and a current seat
  // that is not a computer and holds the turn.
  const bool ourTurn =
      players.GameRunning && table.State && table.State->State == gsWaitHuman && !seat.IsComputer && seat.IsTurn;
  if (c.Name == "wait-turn") {
    if (ourTurn) return true;
    if (++Phase > kIdleWaitFrames) Fail(3, c, "no person's turn came");
    return false;
  }
  if (c.Name == "release") {
    // release needs no turn, so a held tile can always be let go.
    send(TlvEvent::MouseUp);
    return true;
  }
  const bool designing = table.Designer && table.Designer->Active && table.Arrow && table.Arrow->Enabled;
  const bool onTheBoard = c.Name == "glide" || c.Name == "click-square" || c.Name == "right-click-square";
  // While the layout designer is active with the arrow enabled, the board commands run without a
  // turn; pick and press-button still need one.
  if (!ourTurn && !(designing && onTheBoard))
    return Fail(2, c, "it is not a person's turn at the table, nor is the layout designed") >= 0;
  TVector3 target{};
  if (onTheBoard) {
    // Squares are numbered row * 15 + column: row 7, column 7 is 112.
    target = table.Board->SlotOrigin(std::stoi(c.Args[0]) * 15 + std::stoi(c.Args[1]));
  } else if (c.Name == "pick") {
    target = seat.Rack.SlotOrigin(std::stoi(c.Args[0]));
  } else {
    const TGLRack& rack = seat.Rack;
    // The button's position is in the rack's own frame, so it is moved into scene coordinates
    // through the rack's position and yaw.
    target = FrameToScene(rack.Position, rack.Rotation.Y, rack.Buttons[std::stoi(c.Args[0])]->Position);
  }
  if (Phase == 0) {
    if (!GlideArrow(target.X, target.Z)) return false;
    Phase = 1;
    FramesLeft = 3;  // the arrow's picking catches up with where it stands
    return false;
  }
  if (FramesLeft-- > 0) return false;
  // glide ends over the square without pressing, so a tile picked earlier stays held.
  if (c.Name == "glide") return true;
  if (c.Name == "right-click-square") {
    SendClick(2);
    return true;
  }
  // pick sends only the press, leaving the tile held; press-button and click-square also release.
  send(TlvEvent::MouseDown);
  if (c.Name == "press-button" || c.Name == "click-square") send(TlvEvent::MouseUp);
  return true;
}

}  // namespace glyphora
