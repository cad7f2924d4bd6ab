#pragma once
// A game started from the command line (until the notebook starts games) and its
// automation: seats and options from the settings and the command line, the tile check
// after every turn, frame statistics, the robot that plays human seats through the
// pointer, and the JSON report at exit. (The window writes the screenshots.)

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lvEvents.h"
#include "platform/lvRegistry.h"
#include "shell/lvCommandLine.h"

namespace glyphora {

class TlvTableScene;
class TlvLanguageManager;
class TlvVexletEngine;
class TlvPointerRobot;
class TlvJsonWriter;

// What one game of a run of several left behind (--games).
struct TlvGameRecord {
  std::string Ending;
  int Turns = 0;
  bool TilesOk = true;
  long ResidentKb = 0;  // the process's resident memory after the game
  int Textures = 0;     // GL texture names in use
  int DisplayLists = 0; // GL display lists in use
};

// The program's resources at a moment (the window measures them).
struct TlvResourceCount {
  long ResidentKb = 0;
  int Textures = 0;
  int DisplayLists = 0;
};

struct TlvFrameRecord {
  double Ms = 0;             // the whole frame, drawing and the game's tick
  bool ComputerMove = false; // a computer searched its move in this frame
};

class TlvGameSession {
 public:
  TlvGameSession(const TlvCommandLine& options, const TlvSettingsLocation& settings, TlvTableScene& table,
                 TlvLanguageManager& language, TlvVexletEngine& engine, std::string dictionaryTitle);
  ~TlvGameSession();

  // Seats and options from the settings, then the command line's seats; starts the game.
  void Start();
  // Takes on the game just loaded from a game slot (--load-game) instead of starting
  // one: with --autoplay its playing seats become computers. The report keeps the table
  // as loaded under "loaded", and the tile check runs on it at once.
  void AdoptLoadedGame(int slot);
  // After every drawn frame: the frame's time, turn bookkeeping, the robot.
  // Returns false once an automated game has ended and shown its end for a moment.
  bool AfterFrame(long frame, double frameMs, bool computerMoved);
  void WriteReport(const std::string& file, double framesPerSecond) const;

  // How the robot's input events reach the program (see TlvPointerRobot).
  std::function<void(const TlvEvent& event)> SendInput;
  // The program's memory and GL objects, measured after each game of a run (--games).
  std::function<TlvResourceCount()> MeasureResources;
  std::vector<TlvGameRecord> Games;
  std::vector<std::string> TileProblems;
  std::vector<TlvFrameRecord> Frames;
  std::string Ending;  // how the game ended: "out", "passes", "aborted", "running"
  std::string DictionaryTitle;  // in the dictionary's own bytes

  // The table as the report shows it, one object: "layout" (15 rows of layout values,
  // '#' for no-go), "board" (15 rows, '.' empty, a blank in lower case) and "seats".
  void WriteTable(TlvJsonWriter& j) const;

 private:
  int HistoryTotal() const;
  void StartNextGame();
  const TlvCommandLine& Options;
  const TlvSettingsLocation& Settings;
  TlvTableScene& Table;
  TlvLanguageManager& Language;
  TlvVexletEngine& Engine;
  std::unique_ptr<TlvPointerRobot> Robot;
  int LoadedSlot = 0;
  std::string LoadedTable;  // the "loaded" object of the report
  int SeenHistory = 0;
  int Turns = 0;
  long EndFrame = -1;
  bool Started = false;
};

}  // namespace glyphora
