#pragma once
// Plays the human seats through the pointer, as a person would: it asks the move search
// for a move, then glides the arrow to each rack tile, picks it up, carries it to its
// square and lets go, names blanks with the keys of blank entry, and presses the done
// button. Every action goes through the same input hooks as the mouse and keyboard, so
// picking, carrying, dropping and the move check run exactly as for a person. It is
// used by tests and by anyone who wants to watch the pointer at work (--robot).

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/lvEvents.h"

#include "render/lvGLVector.h"

namespace glyphora {

class TlvTableScene;
class TlvVexletEngine;
class TlvLanguageManager;

class TlvPointerRobot {
 public:
  // send: how an event reaches the program (the window system's queue, so it takes the
  // whole way a real one takes; it arrives before the next frame).
  TlvPointerRobot(TlvTableScene& table, TlvVexletEngine& engine, const TlvLanguageManager& language,
                  std::function<void(const TlvEvent&)> send);
  void Step();  // once per frame

  int MovesPlayed = 0;   // done presses after a planned word
  int Passes = 0;

 private:
  struct TAction {
    enum TKind { MoveTo, Press, Release, Wait, NameBlanks, Done } Kind;
    TVector3 Target{};
    int Frames = 0;
  };
  bool OurTurn() const;
  void Plan();
  void PlanPass();
  TVector3 ButtonPosition(int button) const;
  void Send(int kind, int key, int dx, int dy, unsigned shift = 0);
  bool Run(TAction& action);  // true when the action is finished

  std::function<void(const TlvEvent&)> SendEvent;
  TlvTableScene& Table;
  TlvVexletEngine& Engine;
  const TlvLanguageManager& Language;
  std::deque<TAction> Actions;
  std::map<int, uint8_t> BlankLetters;  // square -> upper-case code the blank stands for
  int FailedPlans = 0;
  bool PlanRan = false;
};

}  // namespace glyphora
