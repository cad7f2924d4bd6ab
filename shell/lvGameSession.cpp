/*
 * Runs a game session on the table for command-line runs. Start, or AdoptLoadedGame after a slot
 * load, sets up the seats and an optional pointer robot. AfterFrame, called once per frame,
 * records frame times, counts turns from the growth of the players' histories, runs tile checks,
 * steps the robot and, under autoplay, records each finished game and starts the next. Frames,
 * Games and TileProblems build up over the whole session, while Turns, SeenHistory and EndFrame
 * belong to the current game. WriteReport turns all of this, plus the current table, into one JSON
 * file.
 */
#include "shell/lvGameSession.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "platform/lvSettingsNames.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvTableScene.h"
#include "scene/lvTileCheck.h"
#include "shell/lvJsonWriter.h"
#include "shell/lvPointerRobot.h"

namespace glyphora {

TlvGameSession::TlvGameSession(const TlvCommandLine& options, const TlvSettingsLocation& settings,
                               TlvTableScene& table, TlvLanguageManager& language, TlvVexletEngine& engine,
                               std::string dictionaryTitle)
    : DictionaryTitle(std::move(dictionaryTitle)), Options(options), Settings(settings), Table(table),
      Language(language), Engine(engine) {}

TlvGameSession::~TlvGameSession() = default;

void TlvGameSession::Start() {
  // Scene options are read only when the root key opens; otherwise they keep the values the scene
  // already has.
  TlvRegistry reg(Settings);
  TlvSceneOptions& o = Table.Scene.Options;
  if (reg.OpenKey(settings::RootKey, false)) {
    o.UseTileBox = reg.ReadBool(settings::UseTileBox1, true);
    o.BoxDuringGame = reg.ReadBool(settings::UseTileBox2, false);
    o.TrackPlayers = reg.ReadBool(settings::TrackPlayers, false);
    o.DisplayTime = reg.ReadBool(settings::ShowTime, true);
  }
  const bool conceal = reg.KeyOpen() && reg.ReadBool(settings::ConcealTiles, false);
  TGLPlayers& players = *Table.Players;
  for (int seat = 1; seat <= 4; ++seat) {
    TGLPlayer& p = players.PlayerAt(seat);
    // Per-seat defaults apply when the seat's key is missing; a positive Options.Skill then
    // overrides whatever the settings held.
    int skill = settings::PlayerSkillDefault, longWords = 0, open = 0;
    TlvRegistry seatKey(Settings);
    if (seatKey.OpenKey(std::string(settings::PlayerKeyPrefix) + std::to_string(seat), false)) {
      const std::string name = seatKey.ReadString(settings::PlayerName, "");
      if (!name.empty()) p.SetName(name);
      skill = seatKey.ReadInteger(settings::PlayerSkill, skill);
      longWords = seatKey.ReadInteger(settings::PlayerLong, 0);
      open = seatKey.ReadInteger(settings::PlayerOpen, 0);
    }
    if (Options.Skill > 0) skill = Options.Skill;
    // Skill is clamped to 1..10 and then scaled to a percentage: 0 gives 10, 7 gives 70 and 15
    // gives 100.
    p.SkillPercent = std::clamp(skill, 1, 10) * 10;
    p.LengthWeight = -longWords;
    p.OpenWeight = open;
    // Options.Seats gives one character per seat: '-' or no character leaves the seat out, 'c'
    // makes a computer, and anything else a human. Autoplay makes every seat a computer. With
    // "hc", seat 1 is human, seat 2 a computer, and seats 3 and 4 do not play.
    const char kind = seat <= static_cast<int>(Options.Seats.size()) ? Options.Seats[seat - 1] : '-';
    p.Playing = kind != '-';
    p.SetComputer(Options.Autoplay || kind == 'c');
    p.SetConceal(conceal);
    p.Rack.SetClockVisible(o.DisplayTime);
  }
  if (Options.Robot) Robot = std::make_unique<TlvPointerRobot>(Table, Engine, Language, SendInput);
  // A refused StartGame leaves Started false, so AfterFrame only records frame times.
  Started = players.StartGame();
  Ending = Started ? "running" : "refused";
}

void TlvGameSession::AdoptLoadedGame(int slot) {
  TGLPlayers& players = *Table.Players;
  if (Options.Autoplay)
    for (int seat = 1; seat <= 4; ++seat)
      if (players.PlayerAt(seat).Playing) players.PlayerAt(seat).SetComputer(true);
  if (Options.Robot) Robot = std::make_unique<TlvPointerRobot>(Table, Engine, Language, SendInput);
  // LoadedTable is a JSON snapshot of the table as loaded; WriteReport embeds it unchanged under
  // "loaded".
  LoadedSlot = slot;
  TlvJsonWriter j;
  j.BeginObject();
  j.Key("slot").Number(slot);
  WriteTable(j);
  j.EndObject();
  LoadedTable = j.Text();
  for (const std::string& p : CheckTiles(Table.Scene)) TileProblems.push_back("load: " + p);
  // Starting from the loaded history keeps the moves already in the saved game from counting as
  // turns.
  SeenHistory = HistoryTotal();
  Started = players.GameRunning;
  Ending = Started ? "running" : "refused";
}

int TlvGameSession::HistoryTotal() const {
  int n = 0;
  for (int seat = 1; seat <= 4; ++seat) n += Table.Players->PlayerAt(seat).HistoryCount();
  return n;
}

// Returns false only when an autoplay run has recorded Options.Games games and should end. Frame
// times are recorded even before a game has started.
bool TlvGameSession::AfterFrame(long frame, double frameMs, bool computerMoved) {
  Frames.push_back({frameMs, computerMoved});
  if (!Started) return true;
  const int history = HistoryTotal();
  // Any change in the history total counts as exactly one turn, so two moves landing between
  // frames count once.
  if (history != SeenHistory) {
    SeenHistory = history;
    ++Turns;
    for (const std::string& p : CheckTiles(Table.Scene))
      TileProblems.push_back("turn " + std::to_string(Turns) + ": " + p);
  }
  if (Robot && Table.Players->GameRunning) Robot->Step();
  // EndFrame is set only at the first frame without a running game. The ending is "out" if any
  // playing seat went out, otherwise "passes".
  if (!Table.Players->GameRunning && EndFrame < 0) {
    EndFrame = frame;
    bool out = false;
    for (int seat = 1; seat <= 4; ++seat) {
      const TGLPlayer& p = Table.Players->PlayerAt(seat);
      out = out || (p.Playing && p.WentOut);
    }
    Ending = out ? "out" : "passes";
    for (const std::string& p : CheckTiles(Table.Scene)) TileProblems.push_back("end: " + p);
  }
  // An automated game shows its end for two seconds of frames, then closes, or the next
  // game of the run begins.
  if (!(Options.Autoplay && EndFrame >= 0 && frame - EndFrame >= 60)) return true;
  // TilesOk looks at every tile problem since the session began, because StartNextGame does not
  // clear TileProblems.
  TlvGameRecord record{Ending, Turns, TileProblems.empty()};
  if (MeasureResources) {
    const TlvResourceCount count = MeasureResources();
    record.ResidentKb = count.ResidentKb;
    record.Textures = count.Textures;
    record.DisplayLists = count.DisplayLists;
  }
  Games.push_back(record);
  // With Options.Games set to 3, the third record returns false. A value of 0 or less ends the run
  // after the first game.
  if (static_cast<int>(Games.size()) >= Options.Games) return false;
  StartNextGame();
  return true;
}

void TlvGameSession::StartNextGame() {
  // Only the per-game counters reset; Frames, Games and TileProblems carry on across games.
  SeenHistory = 0;
  Turns = 0;
  EndFrame = -1;
  Started = Table.Players->StartGame();
  Ending = Started ? "running" : "refused";
}

void TlvGameSession::WriteTable(TlvJsonWriter& j) const {
  const TGLBoard& board = *Table.Board;
  j.Key("layout").BeginArray();
  for (int row = 0; row < kBoardSize; ++row) {
    std::string line;
    // Each layout row becomes one string with one premium character per square.
    for (int col = 0; col < kBoardSize; ++col) line += LayoutValueToPremium(board.Layout.Value(row, col));
    j.String(line);
  }
  j.EndArray();
  j.Key("board").BeginArray();
  for (int row = 0; row < kBoardSize; ++row) {
    std::string line;
    for (int col = 0; col < kBoardSize; ++col) {
      const uint8_t letter = board.Board.GetLetter(row, col);
      // Empty squares are written as '.'.
      line += letter ? Language.DisplayToUtf8(Language.CodeToDisplay(letter)) : std::string(".");
    }
    j.String(line);
  }
  j.EndArray();
  j.Key("seats").BeginArray();
  for (int seat = 1; seat <= 4; ++seat) {
    const TGLPlayer& p = Table.Players->PlayerAt(seat);
    j.BeginObject();
    j.Key("seat").Number(seat);
    j.Key("name").String(p.Name);
    j.Key("playing").Bool(p.Playing);
    j.Key("kind").String(p.IsComputer ? "computer" : "human");
    j.Key("skill").Number(p.SkillPercent / 10);
    j.Key("total").Number(p.EnginePlayer.Total);
    j.Key("wentOut").Bool(p.WentOut);
    j.Key("rack").String(Language.DisplayToUtf8(Language.DecodeWord(p.Rack.RackLetters(), false)));
    j.Key("history").BeginArray();
    for (const TlvMoveEntry& m : p.EnginePlayer.Moves) {
      j.BeginObject();
      // A result with an empty word is the final rack adjustment. A result with a word is a placed
      // word. No result and no text is a pass. Anything else is written as text only.
      if (m.Result && m.Result->Word.empty()) {  // the final adjustment: the rack's letters
        j.Key("text").String(Language.DisplayToUtf8(Language.DecodeWord(m.Text, false)));
        j.Key("score").Number(m.Result->Score);
        j.Key("adjustment").Bool(true);
      } else if (m.Result) {
        j.Key("text").String(m.Result->LongText(Language));
        const TlvScanResult& r = *m.Result;
        j.Key("score").Number(r.Score);
        j.Key("word").String(Language.DisplayToUtf8(Language.DecodeWord(r.DisplayWord(), false)));
        j.Key("row").Number(r.Y);
        j.Key("column").Number(r.X);
        // Only direction 1 is written as "down"; every other value is written as "across".
        j.Key("direction").String(r.Direction == 1 ? "down" : "across");
        j.Key("crossWords").BeginArray();
        for (const TlvWordInfo& w : r.CrossWords) j.String(Language.DisplayToUtf8(Language.DecodeWord(w.Word, false)));
        j.EndArray();
      } else if (m.Text.empty()) {
        j.Key("pass").Bool(true);
      } else {
        j.Key("text").String(Language.DisplayToUtf8(Language.DecodeWord(m.Text, false)));
      }
      j.EndObject();
    }
    j.EndArray();
    j.EndObject();
  }
  j.EndArray();
}

void TlvGameSession::WriteReport(const std::string& file, double framesPerSecond) const {
  TlvJsonWriter j;
  j.BeginObject();
  j.Key("edition").String(Language.EditionCodeCurrent());
  j.Key("dictionary").String(Language.DisplayToUtf8(DictionaryTitle));
  j.Key("seed").Number(static_cast<double>(Options.Seed));
  j.Key("ending").String(Ending);
  j.Key("turns").Number(Turns);
  j.Key("tilesInBox").Number(Table.Box ? Table.Box->TilesInBox : 0);
  int onBoard = 0;
  if (Table.Board)
    for (const TTile* tile : Table.Board->Tiles) onBoard += tile ? 1 : 0;
  j.Key("tilesOnBoard").Number(onBoard);
  WriteTable(j);
  if (LoadedSlot > 0) j.Key("loaded").Raw(LoadedTable);
  std::vector<double> times;
  double computerMax = 0, sum = 0;
  for (const TlvFrameRecord& f : Frames) {
    times.push_back(f.Ms);
    sum += f.Ms;
    if (f.ComputerMove) computerMax = std::max(computerMax, f.Ms);
  }
  std::sort(times.begin(), times.end());
  // Quantiles are taken by index floor(q*(n-1)). With 10 frames the median is index 4 and p95 is
  // index 8 (0.95*9 = 8.55).
  auto at = [&](double q) { return times.empty() ? 0.0 : times[static_cast<size_t>(q * (times.size() - 1))]; };
  j.Key("frames").BeginObject();
  j.Key("count").Number(static_cast<double>(Frames.size()));
  j.Key("averageDrawMs").Number(times.empty() ? 0 : sum / times.size());
  j.Key("medianDrawMs").Number(at(0.5));
  j.Key("p95DrawMs").Number(at(0.95));
  j.Key("maxDrawMs").Number(times.empty() ? 0 : times.back());
  j.Key("maxComputerMoveFrameMs").Number(computerMax);
  j.Key("framesPerSecond").Number(framesPerSecond);
  const TGLArrow* arrow = Table.Arrow.get();
  j.Key("selectionPasses").Number(arrow ? static_cast<double>(arrow->PickCount) : 0);
  // With no selection passes the average is 0, which avoids a division by zero.
  j.Key("averageSelectionPassMs").Number(arrow && arrow->PickCount ? arrow->PickMs / arrow->PickCount : 0);
  j.EndObject();
  j.Key("games").BeginArray();
  for (const TlvGameRecord& g : Games) {
    j.BeginObject();
    j.Key("ending").String(g.Ending);
    j.Key("turns").Number(g.Turns);
    j.Key("tileCheckOk").Bool(g.TilesOk);
    j.Key("residentKb").Number(static_cast<double>(g.ResidentKb));
    j.Key("textures").Number(g.Textures);
    j.Key("displayLists").Number(g.DisplayLists);
    j.EndObject();
  }
  j.EndArray();
  j.Key("tileCheck").BeginObject();
  j.Key("ok").Bool(TileProblems.empty());
  j.Key("problems").BeginArray();
  for (const std::string& p : TileProblems) j.String(p);
  j.EndArray();
  j.EndObject();
  j.EndObject();
  // Any existing report is truncated. The stream check after writing also catches a file that
  // never opened.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << j.Text() << "\n";
  if (!out) throw std::runtime_error("the report could not be written to " + file);
}

}  // namespace glyphora
