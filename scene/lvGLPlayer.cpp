/*
 * Drives one seat: its settings feed the shared move search, its rack mirrors turn, score and
 * concealment, and its two move paths write letters into the board model. A computer move copies
 * the seat's weights into the engine, takes the found word's new letters from the rack and flies
 * them to their squares, or else falls back to an exchange. A human move checks the tiles placed
 * this turn, asks for blank names when needed and commits through the engine. Score changes reach
 * the rack's plate and the seat's listeners through MoveMade and ResetScore.
 */
#include "scene/lvGLPlayer.h"

#include "game/lvPlacementReason.h"

#include <stdexcept>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "scene/lvGLBlankEntry.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

// The rack is built into RackHolder, declared before Rack, so the reference binds to a live
// object; the seat index doubles as the rack's side at the table.
TGLPlayer::TGLPlayer(TlvGameScene& scene, TlvVexletEngine& engine, int index)
    : EnginePlayer(engine), Index(index), RackHolder(std::make_unique<TGLRack>(scene, *this, index)),
      Rack(*RackHolder), Scene(scene) {}

TGLPlayer::~TGLPlayer() = default;

void TGLPlayer::SetName(const std::string& nameUtf8) {
  // Names longer than 255 bytes keep only their first 255 bytes before the plate shows them.
  Name = nameUtf8.size() > 255 ? nameUtf8.substr(0, 255) : nameUtf8;
  Rack.SetName(Name);
}

void TGLPlayer::SetComputer(bool value) {
  // Setting the same value again does nothing; otherwise the rack's tiles are re-concealed, since
  // IsConcealed depends on both this flag and ConcealTiles.
  if (value == IsComputer) return;
  IsComputer = value;
  ApplyConcealment();
}

void TGLPlayer::SetConceal(bool value) {
  if (value == ConcealTiles) return;
  ConcealTiles = value;
  ApplyConcealment();
}

// Only tiles now in the rack's slots are updated; a tile arriving later takes the setting only
// when this runs again.
void TGLPlayer::ApplyConcealment() {
  for (TTile* tile : Rack.Slots)
    if (tile) tile->SetConcealed(IsConcealed());
}

void TGLPlayer::SetTurn(bool value) {
  if (value == IsTurn) return;
  IsTurn = value;
  Rack.SetActive(value);
}

// Resets the engine-side player and every per-game flag kept here, then shows the resulting total
// on the plate and tells OnScoreAdjusted.
void TGLPlayer::ResetScore() {
  EnginePlayer.Reset();
  ScorelessTurns = 0;
  WentOut = false;
  ExchangeMode = false;
  Rack.SetScore(EnginePlayer.Total);
  if (OnScoreAdjusted) OnScoreAdjusted(*this);
}

void TGLPlayer::MoveMade() {
  Rack.SetScore(EnginePlayer.Total);
  if (OnMoveMade) OnMoveMade(*this);
}

void TGLPlayer::PlayIfComputer() {
  if (Playing && IsComputer) ComputerMove();
}

void TGLPlayer::ComputerMove() {
  const std::string letters = Rack.RackLetters();
  if (letters.empty()) return;
  // The engine is shared by all seats, so this seat's weights and skill are copied into it before
  // each search; with the box empty the search always runs at 100 percent skill.
  TlvVexletEngine& engine = EnginePlayer.Engine;
  const int inBox = Scene.Box ? Scene.Box->TilesInBox : 0;
  engine.LengthWeight = LengthWeight;
  engine.OpenWeight = OpenWeight;
  engine.UseStrategy = UseStrategy;
  engine.BoxEmpty = inBox == 0;
  engine.SkillPercent = inBox > 0 ? SkillPercent : 100;
  const TlvScanResult* move = EnginePlayer.FindMove(letters);
  if (move) {
    ScorelessTurns = 0;
    // Bytes with the high bit set are letters to lay from the rack (low seven bits the code); the
    // rest are already on the board. Direction 1 runs down: from X 7, Y 3 the byte at i 2 lands on
    // row 5, column 7, otherwise on row 3, column 9.
    for (size_t i = 0; i < move->Word.size(); ++i) {
      const auto ch = static_cast<uint8_t>(move->Word[i]);
      if (!(ch & 0x80)) continue;
      const uint8_t code = ch & 0x7F;
      TTile* tile = Rack.TakeLetter(code);
      // The search used this rack's own letters, so a letter the rack cannot give stops the move
      // with an exception.
      if (!tile) throw std::runtime_error("Error - failed to get letter from rack");
      const int row = move->Direction == 1 ? move->Y + static_cast<int>(i) : move->Y;
      const int col = move->Direction == 1 ? move->X : move->X + static_cast<int>(i);
      Scene.Board->Board.SetLetter(row, col, code);
      Scene.Board->PlaceTileAnimated(row, col, tile);
    }
    return;
  }
  // With no move the turn counts as scoreless, the rack is marked for a pending exchange, the
  // exchange button is pressed and released, and the state engine's Delay is set to 40.
  ++ScorelessTurns;
  Rack.ExchangePending = true;
  Rack.Buttons[0]->SetPressed(true);
  Rack.Buttons[0]->SetPressed(false);
  if (Scene.State) Scene.State->Delay = 40;
}

bool TGLPlayer::CommitHumanMove() {
  TlvVexletEngine& engine = EnginePlayer.Engine;
  // The callback lives only for this check and is cleared at the end: an unknown word marks the
  // play unconnected, so it cannot commit, and its upper-cased, decoded form goes to
  // OnMissingWord.
  engine.Tools.OnExistFail = [this](TlvLexiconTools&, const std::string& word) {
    LastWord.Connected = false;
    std::string upper = word;
    for (char& c : upper) c = static_cast<char>(UpCaseLetter(static_cast<uint8_t>(c)));
    if (Scene.OnMissingWord) Scene.OnMissingWord(Scene.Language.DisplayToUtf8(Scene.Language.DecodeWord(upper, false)));
  };
  std::vector<std::pair<int, int>> blanks;
  LastCheck = ValidatePlacement(*Scene.Board, Scene.Board->Board, engine.Tools, LastWord, blanks);
  // A placement refused for its shape says why; the tiles stay where they are.
  const TlvRefusalReason reason = ExplainRefusal(*Scene.Board, LastCheck);
  if (reason != TlvRefusalReason::None && Scene.ShowMessage)
    Scene.ShowMessage(Scene.Language.LoadTextUtf8(RefusalText(reason)));
  bool blankEntry = false;
  // Blanks still needing a letter load the entry with the tiles on their squares; an entry left
  // open from earlier also blocks the commit, and with no entry object NeedsBlankNames alone does.
  if (LastCheck == TlvPlacementResult::NeedsBlankNames && Scene.BlankEntry) {
    Scene.BlankEntry->Clear();
    for (auto [row, col] : blanks)
      if (TTile* tile = Scene.Board->TileOnSquare(row, col)) Scene.BlankEntry->Add(tile);
    Scene.BlankEntry->SetActive(true);
  }
  if (Scene.BlankEntry) blankEntry = Scene.BlankEntry->Active;
  if (LastCheck == TlvPlacementResult::NeedsBlankNames) blankEntry = true;
  bool committed = false;
  // Only a connected word with every blank named goes to the engine; if the engine refuses it, the
  // tiles stay placed and false comes back.
  if (LastWord.Connected && !blankEntry) {
    if (const TlvScanResult* move = EnginePlayer.PlayHumanWord(LastWord)) {
      committed = true;
      ScorelessTurns = 0;
      // Same reading of the move's bytes as in ComputerMove; only tiles on newly laid squares
      // become tsCommitted.
      for (size_t i = 0; i < move->Word.size(); ++i) {
        const auto ch = static_cast<uint8_t>(move->Word[i]);
        if (!(ch & 0x80)) continue;
        const int row = move->Direction == 1 ? move->Y + static_cast<int>(i) : move->Y;
        const int col = move->Direction == 1 ? move->X : move->X + static_cast<int>(i);
        Scene.Board->Board.SetLetter(row, col, ch & 0x7F);
        if (TTile* tile = Scene.Board->TileOnSquare(row, col)) tile->State = tsCommitted;
      }
    }
  }
  engine.Tools.OnExistFail = nullptr;
  return LastWord.Connected && !blankEntry && committed;
}

// Sums the first n history entries; n past the history stops at its end, n of zero or less gives
// 0, and empty entries add nothing.
int32_t TGLPlayer::ScoreAfter(int n) const {
  int32_t sum = 0;
  for (int i = 0; i < n && i < HistoryCount(); ++i)
    if (const TlvScanResult* r = HistoryEntry(i)) sum += r->Score;
  return sum;
}

}  // namespace glyphora
