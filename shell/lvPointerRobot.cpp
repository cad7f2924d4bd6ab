/*
 * Plays the current human seat by sending synthetic pointer and key events. Step runs once per
 * frame. On that seat's turn, while the board is idle, it asks Plan for a queue of actions built
 * from the engine's first result, then executes them through Run, some instantly and some over
 * several frames. Plan falls back to a pass when no move exists, when the rack lacks a needed
 * tile, or after two plans that left the turn unchanged.
 */
#include "shell/lvPointerRobot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "platform/lvEvents.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBlankEntry.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvSceneFrame.h"
#include "scene/lvTableScene.h"

namespace glyphora {

namespace {

// A MoveTo of 100 pixels takes five frames: four of 24 pixels and one of 4.
constexpr int kStepPixels = 24;  // the most the mouse moves per frame

}  // namespace

TlvPointerRobot::TlvPointerRobot(TlvTableScene& table, TlvVexletEngine& engine, const TlvLanguageManager& language,
                                 std::function<void(const TlvEvent&)> send)
    : SendEvent(std::move(send)), Table(table), Engine(engine), Language(language) {}

bool TlvPointerRobot::OurTurn() const {
  const TGLPlayers& players = *Table.Players;
  const TGLPlayer& p = players.PlayerAt(players.Current);
  // All four conditions must hold: the game is running, the state waits for a human, the seat is
  // not a computer, and it has the turn.
  return players.GameRunning && Table.State->State == gsWaitHuman && !p.IsComputer && p.IsTurn;
}

TVector3 TlvPointerRobot::ButtonPosition(int button) const {
  const TGLRack& rack = Table.Players->PlayerAt(Table.Players->Current).Rack;
  // The button's position is taken from the current seat's rack frame and turned into scene
  // coordinates by the rack's position and yaw.
  return FrameToScene(rack.Position, rack.Rotation.Y, rack.Buttons[button]->Position);
}

void TlvPointerRobot::Send(int kind, int key, int dx, int dy, unsigned shift) {
  TlvEvent e;
  e.Kind = static_cast<TlvEvent::TKind>(kind);
  e.Key = key;
  e.DX = dx;
  e.DY = dy;
  e.Shift = shift;
  // Without SendEvent the event goes straight to the table's input hub.
  if (SendEvent) SendEvent(e);
  else Table.InputHub.Dispatch(e);
}

// With an empty box only button 0 is pressed. Otherwise button 2 follows after 10 frames. Passes
// counts each planned pass.
void TlvPointerRobot::PlanPass() {
  ++Passes;
  const bool boxEmpty = Table.Box->TilesInBox == 0;
  Actions.push_back({TAction::MoveTo, ButtonPosition(0)});
  Actions.push_back({TAction::Wait, {}, 4});
  Actions.push_back({TAction::Press});
  Actions.push_back({TAction::Release});
  if (boxEmpty) return;
  // Exchange mode with nothing set aside: the turn passes.
  Actions.push_back({TAction::Wait, {}, 10});
  Actions.push_back({TAction::MoveTo, ButtonPosition(2)});
  Actions.push_back({TAction::Wait, {}, 4});
  Actions.push_back({TAction::Press});
  Actions.push_back({TAction::Release});
}

void TlvPointerRobot::Plan() {
  TGLPlayer& player = Table.Players->CurrentPlayer();
  TGLRack& rack = player.Rack;
  BlankLetters.clear();
  // After two plans that left the turn unchanged, the placed tiles are recalled and the seat
  // passes, so a rejected move is not retried forever.
  if (FailedPlans >= 2) {
    FailedPlans = 0;
    Table.Board->RecallPlacedTiles();
    PlanPass();
    return;
  }
  const std::string letters = rack.RackLetters();
  // The engine uses the seat's weights, but skill is fixed at 100 and only the first result is
  // used.
  Engine.LengthWeight = player.LengthWeight;
  Engine.OpenWeight = player.OpenWeight;
  Engine.UseStrategy = player.UseStrategy;
  Engine.BoxEmpty = Table.Box->TilesInBox == 0;
  Engine.SkillPercent = 100;
  Engine.FindMoves(letters);
  if (letters.empty() || Engine.Results.Count() == 0) {
    PlanPass();
    return;
  }
  const TlvScanResult move = Engine.Results.Item(0);
  std::vector<bool> used(7, false);
  for (size_t i = 0; i < move.Word.size(); ++i) {
    const auto ch = static_cast<uint8_t>(move.Word[i]);
    // Only bytes with the high bit set are tiles to place. Other bytes are squares already on the
    // board, but they still advance the position index i.
    if (!(ch & 0x80)) continue;
    const uint8_t code = ch & 0x7F;
    // Bit 0x20 of the 7-bit code marks a blank. A blank takes any unused blank tile; a letter
    // takes the first unused non-blank tile with that code.
    const bool blank = (code & 0x20) != 0;
    int slot = -1;
    for (int s = 0; s < 7 && slot < 0; ++s) {
      const TTile* t = rack.TileInSlot(s);
      if (!t || used[s]) continue;
      if (blank ? t->IsBlank() : (!t->IsBlank() && t->Code() == code)) slot = s;
    }
    if (slot < 0) {
      PlanPass();
      return;
    }
    used[slot] = true;
    // Direction 1 runs down the rows, any other value runs across. A word at X = 7, Y = 7 going
    // across puts its third letter on square 7 * 15 + 9 = 114.
    const int row = move.Direction == 1 ? move.Y + static_cast<int>(i) : move.Y;
    const int col = move.Direction == 1 ? move.X : move.X + static_cast<int>(i);
    const int square = row * 15 + col;
    // The blank's letter is stored in upper case under its square, for NameBlanks to key in later.
    if (blank) BlankLetters[square] = UpCaseLetter(code);
    Actions.push_back({TAction::MoveTo, rack.SlotOrigin(slot)});
    Actions.push_back({TAction::Wait, {}, 3});
    Actions.push_back({TAction::Press});
    Actions.push_back({TAction::MoveTo, Table.Board->SlotOrigin(square)});
    Actions.push_back({TAction::Wait, {}, 3});
    Actions.push_back({TAction::Release});
    Actions.push_back({TAction::Wait, {}, 6});
  }
  Actions.push_back({TAction::MoveTo, ButtonPosition(2)});
  Actions.push_back({TAction::Wait, {}, 4});
  Actions.push_back({TAction::Press});
  Actions.push_back({TAction::Release});
  // After button 2 the blank entry is expected. NameBlanks keys in the letters, and then a press
  // and a release follow at the same pointer position.
  if (!BlankLetters.empty()) {
    Actions.push_back({TAction::Wait, {}, 10});
    Actions.push_back({TAction::NameBlanks});
    Actions.push_back({TAction::Wait, {}, 10});
    Actions.push_back({TAction::Press});
    Actions.push_back({TAction::Release});
  }
  // Done counts the move. The queue then empties, and if the turn is still ours on the next Step,
  // that counts as a failed plan.
  Actions.push_back({TAction::Done});
}

bool TlvPointerRobot::Run(TAction& a) {
  TGLArrow& arrow = *Table.Arrow;
  switch (a.Kind) {
    case TAction::MoveTo: {
      // The scene distance is scaled by 20 and rotated into the arrow's frame by its negative yaw,
      // giving pixel deltas. MoveTo repeats over frames until both rounded deltas are 0.
      const TVector3 delta = SubVector(a.Target, arrow.Position);
      const TVector3 local = TurnYaw({delta.X * 20, 0, delta.Z * 20}, -arrow.Rotation.Y);
      const int dx = std::clamp(static_cast<int>(std::lrint(local.X)), -kStepPixels, kStepPixels);
      const int dy = std::clamp(static_cast<int>(std::lrint(local.Z)), -kStepPixels, kStepPixels);
      if (dx == 0 && dy == 0) return true;
      Send(TlvEvent::MouseMove, 0, dx, dy);
      return false;
    }
    case TAction::Press:
      Send(TlvEvent::MouseDown, 1, 0, 0);
      return true;
    case TAction::Release:
      Send(TlvEvent::MouseUp, 1, 0, 0);
      return true;
    case TAction::Wait:
      // Frames counts down once per call, so a Wait of 4 finishes on its fourth frame.
      return --a.Frames <= 0;
    case TAction::NameBlanks: {
      TGLBlankEntry& entry = *Table.BlankEntry;
      if (!entry.Active) return true;
      // Every blank starts at "?"; Up n times shows the n-th letter of the edition.
      for (size_t n = 0; n < entry.Blanks.size(); ++n) {
        const auto it = BlankLetters.find(entry.Blanks[n]->Slot);
        const size_t at = it == BlankLetters.end() ? std::string::npos
                                                   : Language.EditionLetters.find(static_cast<char>(LowCaseLetter(it->second)));
        for (size_t k = 0; at != std::string::npos && k <= at; ++k) Send(TlvEvent::KeyDown, vk::Up, 0, 0);
        if (n + 1 < entry.Blanks.size()) Send(TlvEvent::KeyDown, vk::Right, 0, 0);
      }
      Send(TlvEvent::KeyDown, vk::Return, 0, 0);
      return true;
    }
    case TAction::Done:
      ++MovesPlayed;
      return true;
  }
  return true;
}

void TlvPointerRobot::Step() {
  if (!OurTurn()) {
    Actions.clear();
    PlanRan = false;
    FailedPlans = 0;
    return;
  }
  // Nothing happens while the board animates, while there is no arrow, or while the arrow is
  // disabled and the blank entry is closed.
  if (Table.Board->Moving || !Table.Arrow || (!Table.Arrow->Enabled && !Table.BlankEntry->Active)) return;
  if (Actions.empty()) {
    // Each empty queue while the turn is still ours counts as one failure. Plan passes at the
    // second.
    if (PlanRan) ++FailedPlans;  // the turn is still ours: the last plan did not end it
    Plan();
    PlanRan = true;
  }
  // Instant actions (press, release, naming, done) run one after another in the same frame. A
  // MoveTo or Wait ends the frame, whether still running or just finished.
  while (!Actions.empty()) {
    TAction& a = Actions.front();
    const bool takesFrames = a.Kind == TAction::MoveTo || a.Kind == TAction::Wait;
    if (!Run(a)) return;
    Actions.pop_front();
    if (takesFrames) return;
  }
}

}  // namespace glyphora
